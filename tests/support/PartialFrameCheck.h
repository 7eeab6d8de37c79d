#pragma once
// Frames drawn in part checked against whole frames of the same state, in a
// real program window on an X server of the test's own (Xvfb).
//
// Each step of a script runs one loop frame the program's way (partial
// frames on: only the changed part drawn, clipped, and copied to the
// window). When that frame was drawn, the same state is drawn again whole
// (no update in between, partial frames off, the app saying it cannot tell
// where the picture changed), and what the X server shows after each is
// compared pixel for pixel. A part too small, a stale buffer or a wrong
// mapping into the window leaves pixels of an older picture, which the
// whole frame does not show.
//
//   PartialFrameCheck check(1920, 1080);
//   check.app.screen = &screen;              // any screen with the effect calls
//   const PartialFrameCheck::Step s = check.step(clock);
//   EXPECT_EQ(s.differing, 0);
//
// The window and its server live as long as the process (a function's
// static object, so that the server ends with it): one per test program.

#include <gtest/gtest.h>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofGLHeaders.h"
#include "ofLoopClock.h"
#include "tests/support/XvfbDisplay.h"
#include "tests/support/UntilReady.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Bool
#undef Status

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// The loop's app around one screen: its update, draw, needsDraw,
// changedArea(s) and mouse input. While `reference` holds it does not update
// and cannot tell where the picture changed (whole frames). While `quiet`
// holds it updates but draws nothing: for getting a screen where a script
// starts without paying for its frames.
template <class Screen>
class PartialFrameApp : public ofBaseApp {
 public:
  void update() override {
    if (screen != nullptr && !reference) screen->update();
  }
  void draw() override {
    if (screen != nullptr && !quiet) screen->draw();
  }
  bool needsDraw() override { return screen != nullptr && !quiet && screen->needsDraw(); }
  bool changedArea(ofRectangle& area) override {
    if (reference || screen == nullptr) return false;
    if (asked) asked();
    return screen->changedArea(area);
  }
  bool changedAreas(std::vector<ofRectangle>& areas) override {
    if (reference || screen == nullptr) return false;
    if (asked) asked();
    return screen->changedAreas(areas);
  }
  bool windowPartsUseDepth() override { return screen == nullptr || screen->windowPartsUseDepth(); }
  bool windowPartsCovered() override { return screen != nullptr && screen->windowPartsCovered(); }
  void mousePressed(int x, int y, int button) override {
    if (screen != nullptr) screen->mousePressed(x, y, button);
  }
  void mouseReleased(int x, int y, int button) override {
    if (screen != nullptr) screen->mouseReleased(x, y, button);
  }
  Screen* screen = nullptr;
  bool reference = false;
  bool quiet = false;
  // Called when the loop asks where the frame changes, after the update and
  // before the draw: the place to look at the state a frame shows.
  std::function<void()> asked;
};

// The test's own X server, made before the window and so ended after it.
inline XvfbDisplay& partialFrameServer(int width, int height) {
  static XvfbDisplay server(width, height);
  return server;
}

template <class Screen>
class PartialFrameCheck;

// The check of a test program, made at its first use.
template <class Screen>
PartialFrameCheck<Screen>& partialFrameCheck(int width, int height) {
  static PartialFrameCheck<Screen> check(width, height);
  return check;
}

template <class Screen>
class PartialFrameCheck {
 public:
  // What one step saw.
  struct Step {
    bool drawn = false;
    ofFramePlan plan;    // the program's plan of the frame (when drawn)
    long differing = 0;  // pixels that differ from the whole frame's
  };

  PartialFrameCheck(int width, int height) : width_(width), height_(height) {
    XvfbDisplay& server = partialFrameServer(width, height);
    if (server.name().empty()) return;
    setenv("DISPLAY", server.name().c_str(), 1);
    ofSetupOpenGL(width, height, OF_WINDOW);
    window_ = ofGetWindowPtr();
    ofSetEscapeQuitsApp(false);
    window_->startApp(&app);
    // The window can be read back once the server shows all of it: mapped,
    // and placed in the screen's top-left corner.
    window_->setWindowPosition(0, 0);
    Display* shown = window_->getX11Display();
    for (int i = 0; i < 1000 && !shows(shown); ++i) {
      window_->runFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Whether the window is up, shown whole and able to present parts.
  bool ready() const { return window_ != nullptr && shows(window_->getX11Display()); }
  ofAppGlutWindow& window() { return *window_; }

  // One loop frame 1/60 s later, not compared; true when it was drawn.
  bool frame(ofManualClock& clock) {
    clock.advanceMicros(16667);
    const uint64_t before = window_->getFramesDrawn();
    window_->runFrame();
    return window_->getFramesDrawn() > before;
  }

  // Updates the screen on the stepped clock until it is ready, drawing
  // nothing (its scenes are read by loader threads in real time: the bound
  // is against a hang only), then shows it in the window, whole first.
  bool show(Screen& screen, ofManualClock& clock) {
    stepUntilReady([&] { return screen.isReady(); },
                   [&](int) {
                     clock.stepFrame(60);
                     screen.update();
                   });
    app.screen = &screen;
    window_->requestRedraw();
    return screen.isReady();
  }

  // Loop frames, not compared, until `done` holds (checked before each), at
  // most `limit`.
  bool frames(ofManualClock& clock, int limit, const std::function<bool()>& done) {
    for (int i = 0; i < limit && !done(); ++i) frame(clock);
    return done();
  }

  // Loop frames, not compared, until the screen prints its at-rest line for
  // `state` (its sequences and sounds run in real time: the bound is against
  // a hang).
  bool restsIn(Screen& screen, ofManualClock& clock, const std::string& state) {
    for (int i = 0; i < 20000; ++i) {
      if (frames(clock, 1, [&] { return screen.reportedRest() == state; })) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // What a run of steps saw.
  struct Run {
    int drawn = 0, inPart = 0;
    long largestPart = 0;  // window pixels of the largest frame drawn in parts
  };
  // Steps until `done` holds (checked before each), at most `limit`. Each
  // drawn frame whose pixels differ from the whole frame's fails the test,
  // named with `describe()`.
  Run steps(
      ofManualClock& clock, int limit, const std::function<bool()>& done = [] { return false; },
      const std::function<std::string()>& describe = [] { return std::string(); }) {
    Run run;
    for (int frame = 0; frame < limit && !done(); ++frame) {
      const Step s = step(clock);
      if (!s.drawn) continue;
      ++run.drawn;
      const bool part = s.plan.kind == ofFramePlan::kPart;
      if (part) {
        ++run.inPart;
        long pixels = 0;
        for (const ofFramePlan::Box& b : s.plan.parts) pixels += static_cast<long>(b.width) * b.height;
        run.largestPart = std::max(run.largestPart, pixels);
      }
      EXPECT_EQ(s.differing, 0) << "frame " << frame << " (" << (part ? "in part" : "whole") << ") " << describe();
    }
    return run;
  }

  // One loop frame 1/60 s later the program's way; when drawn, the same
  // state drawn whole and compared. Writes both pictures as PPM files when
  // `keep` names a path prefix ("<keep>part.ppm", "<keep>whole.ppm").
  Step step(ofManualClock& clock, const std::string& keep = "") {
    Step result;
    clock.advanceMicros(16667);
    window_->getFramePlanner().setEnabled(true);
    const uint64_t before = window_->getFramesDrawn();
    window_->runFrame();
    result.drawn = window_->getFramesDrawn() > before;
    if (!result.drawn) return result;
    result.plan = window_->getLastFramePlan();
    std::vector<uint8_t> part, whole;
    grab(part);
    app.reference = true;
    window_->getFramePlanner().setEnabled(false);
    window_->requestRedraw();
    window_->runFrame();
    window_->getFramePlanner().setEnabled(true);
    app.reference = false;
    grab(whole);
    result.differing = part.size() == whole.size() ? 0 : -1;
    for (size_t i = 0; result.differing >= 0 && i + 2 < part.size(); i += 3) {
      if (part[i] != whole[i] || part[i + 1] != whole[i + 1] || part[i + 2] != whole[i + 2]) ++result.differing;
    }
    if (!keep.empty()) {
      writePpm(keep + "part.ppm", part);
      writePpm(keep + "whole.ppm", whole);
    }
    return result;
  }

  PartialFrameApp<Screen> app;

 private:
  bool shows(Display* shown) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(shown, window_->getX11Window(), &attributes);
    int x = -1, y = -1;
    Window child;
    XTranslateCoordinates(shown, window_->getX11Window(), DefaultRootWindow(shown), 0, 0, &x, &y, &child);
    return attributes.map_state == IsViewable && x == 0 && y == 0 && attributes.width >= width_ &&
           attributes.height >= height_;
  }

  // The window's pixels as the X server shows them, RGB.
  void grab(std::vector<uint8_t>& rgb) {
    Display* display = window_->getX11Display();
    glFinish();
    XSync(display, False);
    XImage* image = XGetImage(display, window_->getX11Window(), 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    rgb.clear();
    if (image == nullptr) return;
    rgb.reserve(static_cast<size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        rgb.push_back(static_cast<uint8_t>((pixel & image->red_mask) >> 16));
        rgb.push_back(static_cast<uint8_t>((pixel & image->green_mask) >> 8));
        rgb.push_back(static_cast<uint8_t>(pixel & image->blue_mask));
      }
    }
    XDestroyImage(image);
  }

  void writePpm(const std::string& path, const std::vector<uint8_t>& rgb) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width_ << " " << height_ << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  }

  int width_, height_;
  ofAppGlutWindow* window_ = nullptr;
};

}  // namespace test_support
