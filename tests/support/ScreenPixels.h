#pragma once
// What the X server shows: the pixels of a screen rectangle of the current
// display ($DISPLAY), read back from the server (XGetImage on the root
// window, as a screenshot tool does), sampled evenly so a large rectangle
// costs no more than a small one. End-to-end tests poll them for what a
// program draws; ProgramUnderTest::shareIn maps design-frame rectangles here.

#include "tools/content/Placeholder.h"  // Rgba

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Bool
#undef Status

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace test_support {

// Pixels of a screen rectangle, every `step`-th pixel each way, row by row.
struct ScreenSamples {
  int x = 0, y = 0;  // the rectangle's top-left screen pixel
  int step = 1;
  int columns = 0, rows = 0;
  std::vector<Rgba> pixels;
  // The screen pixel of sample i.
  int screenX(std::size_t i) const { return x + static_cast<int>(i % static_cast<std::size_t>(columns)) * step; }
  int screenY(std::size_t i) const { return y + static_cast<int>(i / static_cast<std::size_t>(columns)) * step; }
};

// The rectangle (clipped to the screen) sampled so that at most about
// `maxSamples` pixels are kept. Empty when there is no display.
inline ScreenSamples readScreen(int x, int y, int width, int height, int maxSamples = 40000) {
  ScreenSamples samples;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return samples;
  const int screen = DefaultScreen(display);
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(DisplayWidth(display, screen), x + width);
  const int y1 = std::min(DisplayHeight(display, screen), y + height);
  XImage* image = x1 > x0 && y1 > y0 ? XGetImage(display, RootWindow(display, screen), x0, y0, unsigned(x1 - x0),
                                                 unsigned(y1 - y0), AllPlanes, ZPixmap)
                                     : nullptr;
  if (image != nullptr) {
    const int w = x1 - x0, h = y1 - y0;
    samples.x = x0;
    samples.y = y0;
    samples.step = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(w) * h / std::max(1, maxSamples)))));
    samples.columns = (w + samples.step - 1) / samples.step;
    samples.rows = (h + samples.step - 1) / samples.step;
    // The masks say where each channel lies (TrueColor, 8 bits a channel on Xvfb).
    auto channel = [](unsigned long pixel, unsigned long mask) {
      if (mask == 0) return std::uint8_t(0);
      int shift = 0;
      while (((mask >> shift) & 1) == 0) ++shift;
      const unsigned long top = mask >> shift;
      return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / top);
    };
    samples.pixels.reserve(std::size_t(samples.columns) * samples.rows);
    for (int row = 0; row < samples.rows; ++row) {
      for (int column = 0; column < samples.columns; ++column) {
        const unsigned long pixel = XGetPixel(image, column * samples.step, row * samples.step);
        samples.pixels.push_back(Rgba{channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                      channel(pixel, image->blue_mask), 255});
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return samples;
}

// Whether two colours differ by at most `tolerance` on every channel.
inline bool colourNear(const Rgba& a, const Rgba& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Share (0..1) of the samples that match; with `centreX`/`centreY`, the mean
// screen pixel of those samples (left alone when none matches).
inline double shareOf(const ScreenSamples& samples, const std::function<bool(const Rgba&)>& matches,
                      double* centreX = nullptr, double* centreY = nullptr) {
  if (samples.pixels.empty()) return 0;
  std::size_t matching = 0;
  double sx = 0, sy = 0;
  for (std::size_t i = 0; i < samples.pixels.size(); ++i) {
    if (!matches(samples.pixels[i])) continue;
    ++matching;
    sx += samples.screenX(i);
    sy += samples.screenY(i);
  }
  if (matching > 0 && centreX != nullptr && centreY != nullptr) {
    *centreX = sx / matching;
    *centreY = sy / matching;
  }
  return static_cast<double>(matching) / static_cast<double>(samples.pixels.size());
}

// Distinct colours among the samples: a blank frame has one or two.
inline std::size_t distinctColours(const ScreenSamples& samples) {
  std::set<std::uint32_t> colours;
  for (const Rgba& c : samples.pixels) colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
  return colours.size();
}

// Distinct colours of the whole screen.
inline std::size_t screenColours() { return distinctColours(readScreen(0, 0, 1 << 16, 1 << 16)); }

}  // namespace test_support
