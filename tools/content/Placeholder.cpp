#include "tools/content/Placeholder.h"

#include "ofFreeImage.h"
#include "ofPixels.h"

#include <FreeImage.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

PlaceholderLabelWatcher& labelWatcher() {
  static PlaceholderLabelWatcher watcher;
  return watcher;
}

void tellLabel(const std::string& path, const std::string& label) {
  if (labelWatcher()) labelWatcher()(path, label);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) { return std::tolower(a) == b; });
}

struct Box {
  double x, y, w, h;
};

// A circle a shape holds whole: where a second shape can stand inside it.
struct Room {
  double cx, cy, r;
};

// The five-pointed star a box holds: one point up, as large as fits, its
// points and notches centred in the box; the notches lie at kStarNotch of
// the points' radius.
constexpr double kStarNotch = 0.45;

Room starIn(const Box& b) {
  const double r = std::min(b.w / (2 * std::sin(0.4 * M_PI)), b.h / (1 + std::cos(0.2 * M_PI)));
  return {b.x + b.w / 2, b.y + (b.h - r * (1 + std::cos(0.2 * M_PI))) / 2 + r, r};
}

void shapePath(cairo_t* cr, const Box& b, PlaceholderShape shape) {
  const double x = b.x, y = b.y, w = b.w, h = b.h;
  switch (shape) {
    case PlaceholderShape::Rectangle:
      cairo_rectangle(cr, x, y, w, h);
      break;
    case PlaceholderShape::Disc:
      cairo_arc(cr, x + w / 2, y + h / 2, std::min(w, h) / 2, 0, 2 * M_PI);
      break;
    case PlaceholderShape::Rounded: {
      double r = std::min(w, h) * 0.18;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
      cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
      cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
      cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
      cairo_close_path(cr);
      break;
    }
    case PlaceholderShape::Triangle:
      cairo_move_to(cr, x + w / 2, y);
      cairo_line_to(cr, x + w, y + h);
      cairo_line_to(cr, x, y + h);
      cairo_close_path(cr);
      break;
    case PlaceholderShape::Star: {
      const Room star = starIn(b);
      for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5, d = i % 2 == 0 ? star.r : star.r * kStarNotch;
        cairo_line_to(cr, star.cx + d * std::sin(a), star.cy - d * std::cos(a));
      }
      cairo_close_path(cr);
      break;
    }
  }
}

// The largest circle the shape drawn in the box holds.
Room roomOf(const Box& b, PlaceholderShape shape) {
  switch (shape) {
    case PlaceholderShape::Triangle: {
      // The inscribed circle: twice the area over the perimeter.
      const double side = std::hypot(b.w / 2, b.h), r = b.w * b.h / (b.w + 2 * side);
      return {b.x + b.w / 2, b.y + b.h - r, r};
    }
    case PlaceholderShape::Star: {
      // The circle inside the notches.
      const Room star = starIn(b);
      return {star.cx, star.cy, star.r * kStarNotch * std::cos(0.2 * M_PI)};
    }
    default:
      return {b.x + b.w / 2, b.y + b.h / 2, std::min(b.w, b.h) / 2};
  }
}

// The box in which the shape is drawn whole inside the circle, as large as
// the circle allows.
Box boxInside(const Room& c, PlaceholderShape shape) {
  switch (shape) {
    case PlaceholderShape::Rectangle:
    case PlaceholderShape::Rounded: {
      const double half = c.r / std::sqrt(2.0);
      return {c.cx - half, c.cy - half, 2 * half, 2 * half};
    }
    case PlaceholderShape::Triangle: {
      // Equilateral, its corners on the circle.
      const double half = c.r * std::sin(M_PI / 3);
      return {c.cx - half, c.cy - c.r, 2 * half, 1.5 * c.r};
    }
    case PlaceholderShape::Star: {
      const double half = c.r * std::sin(0.4 * M_PI);
      return {c.cx - half, c.cy - c.r, 2 * half, c.r * (1 + std::cos(0.2 * M_PI))};
    }
    case PlaceholderShape::Disc:
      break;
  }
  return {c.cx - c.r, c.cy - c.r, 2 * c.r, 2 * c.r};
}

// Black or white, whichever reads better on `fill`, in the labels' face.
void labelInk(cairo_t* cr, Rgba fill) {
  double luminance = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
  double ink = luminance > 140 ? 0.0 : 1.0;
  cairo_set_source_rgb(cr, ink, ink, ink);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

void drawLabel(cairo_t* cr, double x, double y, double w, double h, const std::string& label, Rgba fill,
               double labelSize) {
  labelInk(cr, fill);
  double size = labelSize > 0 ? labelSize : std::max(6.0, std::min(h * 0.3, 28.0));
  cairo_text_extents_t ext;
  for (;;) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, label.c_str(), &ext);
    if (ext.width <= w * 0.9 || size <= 6.0) break;
    size *= 0.85;
  }
  cairo_move_to(cr, x + (w - ext.width) / 2 - ext.x_bearing, y + (h - ext.height) / 2 - ext.y_bearing);
  cairo_show_text(cr, label.c_str());
}

// A rectangle fills the whole cell, its border cut by the cell's edges and
// never wider than a few pixels: a full-frame backdrop keeps a thin frame, and
// what stands near the screen's edges stays clear of it. Any other shape
// stands whole inside the cell: its border's outer edge keeps a pixel of
// transparent margin, so no edge of the picture cuts it flat (corners are
// joined round, so no sharp point reaches further). Returns the box the
// shape's outline was drawn in.
Box drawShape(cairo_t* cr, const Box& cell, Rgba fill, PlaceholderShape shape) {
  double border = std::max(1.0, std::min(cell.w, cell.h) * 0.03);
  if (shape == PlaceholderShape::Rectangle) border = std::min(border, 6.0);
  const double inset = shape == PlaceholderShape::Rectangle ? 1 : border / 2 + 1;
  const Box outline{cell.x + inset, cell.y + inset, cell.w - 2 * inset, cell.h - 2 * inset};
  shapePath(cr, outline, shape);
  cairo_set_source_rgba(cr, fill.r / 255.0, fill.g / 255.0, fill.b / 255.0, fill.a / 255.0);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, border);
  const bool pointed = shape == PlaceholderShape::Triangle || shape == PlaceholderShape::Star;
  if (pointed) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, fill.r / 510.0, fill.g / 510.0, fill.b / 510.0, 1.0);
  cairo_stroke(cr);
  if (pointed) cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  return outline;
}

void drawCell(cairo_t* cr, double x, double y, double w, double h, const std::string& label, Rgba fill,
              PlaceholderShape shape, double labelSize = 0) {
  drawShape(cr, {x, y, w, h}, fill, shape);
  drawLabel(cr, x, y, w, h, label, fill, labelSize);
}

// A row of lights across a sprite frame, `rowAt` of its height down (under
// its label), one per frame, the frame's own lit: the light runs along the
// row as the sprite plays, while the label stays the same. Lit and unlit
// lights are neither black nor white, so they never read as the label's ink.
void drawRunningLights(cairo_t* cr, double x, double y, double w, double h, int frames, int lit, Rgba fill,
                       double rowAt = 0.8) {
  const double luminance = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
  const double on = luminance > 140 ? 0.15 : 0.92;  // contrasting, as the label's ink
  const double row = 0.7 * w, step = row / frames;
  const double radius = std::max(2.0, std::min(step * 0.32, h * 0.05));
  const double cy = y + h * rowAt;
  for (int k = 0; k < frames; ++k) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + (w - row) / 2 + step * (k + 0.5), cy, radius, 0, 2 * M_PI);
    if (k == lit) {
      cairo_set_source_rgb(cr, on, on * 0.9, on * 0.5);
      cairo_fill(cr);
    } else {
      cairo_set_source_rgb(cr, fill.r / 510.0, fill.g / 510.0, fill.b / 510.0);
      cairo_set_line_width(cr, std::max(1.0, radius * 0.35));
      cairo_stroke(cr);
    }
  }
}

// The lines of a panel, each stretched to span its width, in a panel that
// starts `dx` pixels right of the picture's left edge.
void drawLines(cairo_t* cr, const std::string& path, double dx, const std::vector<PlaceholderLine>& lines,
               Rgba fill) {
  labelInk(cr, fill);
  for (const PlaceholderLine& line : lines) {
    tellLabel(path, line.text);
    cairo_text_extents_t ext;
    cairo_set_font_size(cr, 100);
    cairo_text_extents(cr, line.text.c_str(), &ext);
    if (ext.width <= 0) continue;
    cairo_set_font_size(cr, 100 * (line.right - line.left) / ext.width);
    cairo_text_extents(cr, line.text.c_str(), &ext);
    cairo_move_to(cr, dx + line.left - ext.x_bearing, line.baseline);
    cairo_show_text(cr, line.text.c_str());
  }
}

// The fill of a shape that stands inside another of `fill`: lighter on a
// dark fill, darker on a light one.
Rgba tintOf(Rgba fill) {
  const double luminance = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
  auto mix = [&](uint8_t c) {
    return static_cast<uint8_t>(std::lround(luminance < 150 ? c + (255 - c) * 0.55 : c * 0.6));
  };
  return {mix(fill.r), mix(fill.g), mix(fill.b), fill.a};
}

void save(cairo_surface_t* surface, const std::string& path) {
  cairo_surface_flush(surface);
  if (endsWith(path, ".png")) {
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + path);
    }
    return;
  }
  // JPEG through the toolkit's encoder: cairo's premultiplied BGRA flattened
  // onto black.
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  ofPixels pixels;
  pixels.allocate(w, h, 3);
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = data + y * stride;
    unsigned char* dst = pixels.getData() + static_cast<std::size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      dst[x * 3 + 0] = src[x * 4 + 2];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 0];
    }
  }
  std::vector<unsigned char> bytes;
  std::string error;
  bool ok = ofFreeImageEncode(pixels, FIF_JPEG, JPEG_QUALITYGOOD, bytes, error);
  if (ok) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ok = static_cast<bool>(file);
  }
  if (!ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writePlaceholderImage(const std::string& path, int w, int h, const std::string& label, Rgba fill,
                           PlaceholderShape shape, double labelSize) {
  tellLabel(path, label);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  drawCell(cr, 0, 0, w, h, label, fill, shape, labelSize);
  cairo_destroy(cr);
  save(surface, path);
  cairo_surface_destroy(surface);
}

void writePlaceholderPanel(const std::string& path, int w, int h, Rgba fill, PlaceholderShape shape,
                           const std::vector<PlaceholderLine>& lines) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  drawCell(cr, 0, 0, w, h, "", fill, shape);
  drawLines(cr, path, 0, lines, fill);
  cairo_destroy(cr);
  save(surface, path);
  cairo_surface_destroy(surface);
}

void writeShapeInShapeImage(const std::string& path, int w, int h, const std::string& label, Rgba fill,
                            PlaceholderShape outer, PlaceholderShape inner) {
  tellLabel(path, label);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  const Box outline = drawShape(cr, {0, 0, double(w), double(w)}, fill, outer);
  Room room = roomOf(outline, outer);
  // The outer shape's colour shows round the inner one: a ring round a
  // shape that meets its circle all round, less between a star's points.
  room.r *= inner == PlaceholderShape::Star ? 0.9 : 0.8;
  drawShape(cr, boxInside(room, inner), tintOf(fill), inner);
  if (h > w) {
    const double plate = h - w;
    drawCell(cr, 0, w, w, plate, label, fill, PlaceholderShape::Rounded, plate * 0.7);
  }
  cairo_destroy(cr);
  save(surface, path);
  cairo_surface_destroy(surface);
}

void writeSpriteStrip(const std::string& path, int w, int h, int frames, const std::string& label, Rgba fill) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * frames, h);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < frames; ++i) {
    tellLabel(path, label);
    drawCell(cr, i * w, 0, w, h, label, fill, PlaceholderShape::Rounded);
    drawRunningLights(cr, i * w, 0, w, h, frames, i, fill);
  }
  cairo_destroy(cr);
  save(surface, path);
  cairo_surface_destroy(surface);
}

void writeSpriteStripPanel(const std::string& path, int w, int h, int frames, Rgba fill,
                           const std::vector<PlaceholderLine>& lines, double lightsAt) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * frames, h);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < frames; ++i) {
    drawCell(cr, i * w, 0, w, h, "", fill, PlaceholderShape::Rounded);
    drawLines(cr, path, i * w, lines, fill);
    drawRunningLights(cr, i * w, 0, w, h, frames, i, fill, lightsAt);
  }
  cairo_destroy(cr);
  save(surface, path);
  cairo_surface_destroy(surface);
}

PlaceholderLabelWatcher watchPlaceholderLabels(PlaceholderLabelWatcher watcher) {
  std::swap(labelWatcher(), watcher);
  return watcher;
}
