#include "tools/robot_game/CheckpointBadge.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace checkpoint_badge {
namespace {

// Both pictures are of one size and drawn at one place and scale, so the
// tick keeps its place beside the ring.
constexpr int kSide = 240;
constexpr double kMiddle = kSide / 2.0;
// The clear middle: a 180-pixel robot standing on a 216-pixel cell, its
// words and number, stay inside it (the board shrinks robot and badge alike,
// the badge a little more on small cells).
constexpr double kRingInner = 97, kRingOuter = 103, kRayTip = 115;
constexpr int kRays = 12;
constexpr double kTickRadius = 30;
constexpr double kTickOffset = 84;  // from the middle, right and down

const char* const kDir = "Robby/img/map_event_animation/";

void setColour(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r / 255, g / 255, b / 255); }

void save(cairo_surface_t* surface, const std::string& path) {
  cairo_surface_flush(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// A yellow ring with pointed rays outward, outlined darker.
void writeRays(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, kMiddle, kMiddle);
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * M_PI * i / kRays, half = M_PI / kRays / 2.2;
    cairo_move_to(cr, kRingInner * std::cos(a - half), kRingInner * std::sin(a - half));
    cairo_line_to(cr, kRayTip * std::cos(a), kRayTip * std::sin(a));
    cairo_line_to(cr, kRingInner * std::cos(a + half), kRingInner * std::sin(a + half));
    cairo_close_path(cr);
  }
  setColour(cr, 250, 220, 90);
  cairo_fill_preserve(cr);
  setColour(cr, 125, 110, 45);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  const double ring = (kRingInner + kRingOuter) / 2, width = kRingOuter - kRingInner;
  cairo_arc(cr, 0, 0, ring, 0, 2 * M_PI);
  cairo_set_line_width(cr, width + 3);
  cairo_stroke_preserve(cr);
  setColour(cr, 250, 220, 90);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_destroy(cr);
  save(surface, path);
}

// An orange disc with a white tick, at the lower right corner.
void writeTick(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, kMiddle + kTickOffset, kMiddle + kTickOffset);
  cairo_arc(cr, 0, 0, kTickRadius, 0, 2 * M_PI);
  setColour(cr, 249, 137, 12);
  cairo_fill_preserve(cr);
  setColour(cr, 125, 68, 6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double r = kTickRadius;
  cairo_move_to(cr, -0.45 * r, 0);
  cairo_line_to(cr, -0.1 * r, 0.38 * r);
  cairo_line_to(cr, 0.5 * r, -0.35 * r);
  setColour(cr, 250, 250, 250);
  cairo_set_line_width(cr, 0.2 * r);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_destroy(cr);
  save(surface, path);
}

}  // namespace
}  // namespace checkpoint_badge

void writeCheckpointBadge(const ContentFolder& folder, LayerDesc& layer) {
  using namespace checkpoint_badge;
  for (ObjectDesc& o : layer.objects) {
    if (o.name != "checkpont_rays" && o.name != "checkpont_like") continue;
    o.w = o.h = kSide;
    o.fileName = std::string(kDir) + o.name + ".png";
    const std::string path = folder.prepare(o.fileName);
    if (o.name == "checkpont_rays") {
      writeRays(path);
    } else {
      writeTick(path);
    }
  }
}
