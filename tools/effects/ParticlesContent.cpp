/*
 * Draws white particle pictures with cairo, describes seven particle effects as plain structs, and
 * turns those into preset XML. Two entry points share this work: each first writes the common
 * pictures, buttons and presets, then its own panel file with its own draw mode and order of
 * effects. An effect is known by its preset file name, which links the preset list, the label
 * table, the button pictures and the panels. A new effect therefore needs an entry in the presets,
 * in the labels and in both panel lists.
 */
#include "tools/effects/ParticlesContent.h"

#include <cairo.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"

namespace {

// ---- pictures -------------------------------------------------------------

void savePng(cairo_surface_t* surface, const std::string& path) {
  // Takes over the surface: it is destroyed before the status is checked, so it is freed on
  // failure too, and callers must not use it afterwards. Cairo keeps an error inside the surface,
  // so a surface that could not be created is also reported here.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// A soft round glow: opaque white in the middle, transparent at the rim.
// `squash` < 1 flattens it sideways (flame frames).
void writeGlow(const std::string& path, int size, double squash = 1.0, double rise = 0.0) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const double c = size / 2.0;
  // A glow moved off the middle is smaller by as much, so it stays whole.
  const double radius = c - std::abs(rise) * size;
  // The move comes before the scaling, so the glow is squashed about its own middle. Cairo's y
  // axis points down, so a negative rise lifts it. With size 64 and rise -0.15 the radius is 32 -
  // 9.6 = 22.4 and the middle lies at y = 22.4: the top just touches the picture's edge.
  cairo_translate(cr, c, c + rise * size);
  cairo_scale(cr, squash, 1.0);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
  // Cairo ties the pattern to the coordinates in force at this call, so it must follow the move
  // and the scaling, or the gradient would not fit the squashed circle. The context keeps its own
  // reference, so the pattern can be released after the fill.
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_destroy(cr);
  savePng(surface, path);
}

// A star with `points` tips in white.
void writeStar(const std::string& path, int size, int points) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const double c = size / 2.0;
  // The outline alternates between tips at 0.95 of the half size and notches at 0.4, starting with
  // a tip straight up (-90 degrees). Five points give ten corners 36 degrees apart; at size 64 the
  // radii are 30.4 and 12.8.
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? c * 0.95 : c * 0.4;
    const double a = M_PI * i / points - M_PI / 2;
    if (i == 0)
      cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
    else
      cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  savePng(surface, path);
}

// A thin ring with a light spot: a bubble.
void writeBubble(const std::string& path, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const double c = size / 2.0;
  // The line is centred on its radius, so half its width lies outside it. At size 64 the ring
  // reaches 27.2 + 2.56 = 29.76 of the 32 pixels available and is not cut off.
  cairo_set_line_width(cr, size * 0.08);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_arc(cr, c, c, c * 0.85, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  // The light spot sits up and to the left of the middle, clear of the ring, so the picture has a
  // visible upright position.
  cairo_arc(cr, c * 0.7, c * 0.7, c * 0.15, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_destroy(cr);
  savePng(surface, path);
}

// ---- presets --------------------------------------------------------------

struct Curve {
  // The curves in this file run from time 0 to time 1 in rising order, whatever the particle's
  // life is.
  std::vector<std::pair<double, double>> points;  // time, value
};

// Uses the same 0 to 1 time as Curve, with channels from 0 to 255. The pictures drawn above are
// pure white, so an effect's colours come from these points.
struct ColourPoint {
  double time;
  int r, g, b;
};

// One kind of particle of an emitter. presetXml writes the defaults out as well, so a preset sets
// only what differs. Life and number together tell how crowded an effect gets: 150 per second
// living 1.2 seconds are about 180 at a time, before the variations.
struct ParticleType {
  std::string image;
  int life = 20;    // tenths of a second
  int number = 60;  // per second
  // The braces are, from outside in, the Curve, its vector and the single points; the assignments
  // in presets() need the same three levels.
  Curve size{{{0, 48}, {1, 12}}};
  Curve velocity{{{0, 3}, {1, 1}}};
  Curve alpha{{{0, 255}, {0.7, 200}, {1, 0}}};
  std::vector<ColourPoint> colour{{0, 255, 255, 255}, {1, 255, 255, 255}};
  Curve weight{{{0, 0}, {1, 0}}};
  Curve spin{{{0, 0}, {1, 0}}};
  int visibility = 100;
  int lifeVariation = 20, numberVariation = 20, sizeVariation = 20, velocityVariation = 30, weightVariation = 0,
      spinVariation = 50;
  // The presets below use "random", "specify" and "align_to_motion"; the angle goes into the XML
  // beside the type, as an attribute.
  std::string angleType = "random";
  int angle = 360;
  std::string blend = "add";
  bool randomImage = false;
  int fpsAnimation = 30;
};

// Holds the values of all shapes at once: the line presets set ax to by, the circle sets length
// and the polygon sets polygon. presetXml writes the fields whatever the shape is. The default
// middle is that of a 1920 x 1080 screen.
struct Emitter {
  std::string shape = "point";
  double centerX = 960, centerY = 540;
  double length = 0;
  bool outEmission = false, inEmission = false, attach = false;
  int ax = 0, ay = 0, bx = 0, by = 0;
  bool throughLine = false, lineLifeTime = false;
  std::vector<std::pair<double, double>> polygon;
  bool colourBlend = true;
  double emissionAngle = 90, emissionRange = 360;
  int modNumber = 100;
  std::vector<ParticleType> types;
};

// An obstacle that particles bounce off, with its outline as a polygon. See the bubbles preset for
// one outline around the origin and one in screen coordinates.
struct Deflector {
  double friction = 0.8;
  double centerX = 0, centerY = 0;
  std::vector<std::pair<double, double>> polygon;
};

// Puts an emitter or deflector on the screen from the start. The id is its position in the
// preset's own list, counted from 0, so reordering that list means changing the ids.
struct StaticObject {
  int x, y, id;
};

// One effect and the file it is saved as. The order of emitters and deflectors matters, because
// the static entries refer to them by position.
struct Preset {
  std::string file;
  int fps = 90;
  int oscType = 0, oscId = 0;
  std::vector<Emitter> emitters;
  std::vector<Deflector> deflectors;
  std::vector<StaticObject> staticEmitters, staticDeflectors;
};

// The tag is used for both the opening and the closing element. An empty curve would give an
// element without points.
void writeCurve(std::ostringstream& out, const char* tag, const Curve& curve) {
  out << "        <" << tag << ">\n";
  for (const auto& [time, value] : curve.points)
    out << "          <point time=\"" << time << "\" value=\"" << value << "\"/>\n";
  out << "        </" << tag << ">\n";
}

// Writes the emitters with their particles first, then the deflectors, then the static entries
// that refer to them by position. Strings go in unescaped, so image paths and type names must not
// hold characters such as "&" or "<".
std::string presetXml(const Preset& preset) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ofxEmitter>\n";
  out << "  <fps>" << preset.fps << "</fps>\n  <borderImage></borderImage>\n";
  out << "  <osc>\n    <type>" << preset.oscType << "</type>\n    <id>" << preset.oscId << "</id>\n  </osc>\n";
  for (const Emitter& e : preset.emitters) {
    out << "  <emitter>\n    <shape>\n";
    out << "      <type>" << e.shape << "</type>\n";
    out << "      <center_x>" << e.centerX << "</center_x>\n      <center_y>" << e.centerY << "</center_y>\n";
    // The count comes from the same vector as the polygon_point elements further down, so the two
    // agree; it is 0 for the other shapes.
    out << "      <length>" << e.length << "</length>\n      <shape_points>" << e.polygon.size() << "</shape_points>\n";
    out << "      <debug_shape>0</debug_shape>\n";
    // The stream has no boolalpha set, so the flags come out as 0 and 1. Turning it on would
    // change them to words.
    out << "      <out_emission>" << e.outEmission << "</out_emission>\n";
    out << "      <in_emission>" << e.inEmission << "</in_emission>\n";
    out << "      <attach>" << e.attach << "</attach>\n";
    out << "      <line_position Ax=\"" << e.ax << "\" Ay=\"" << e.ay << "\" Bx=\"" << e.bx << "\" By=\"" << e.by
        << "\"/>\n";
    out << "      <through_line>" << e.throughLine << "</through_line>\n";
    out << "      <line_life_time>" << e.lineLifeTime << "</line_life_time>\n";
    for (const auto& [x, y] : e.polygon) out << "      <polygon_point x=\"" << x << "\" y=\"" << y << "\"/>\n";
    out << "    </shape>\n";
    // The emitter's own colours and alpha are constants; what tells the effects apart is written
    // with each particle.
    out << "    <colors>\n      <color>\n        <function>0</function>\n        <blend>" << e.colourBlend
        << "</blend>\n        <color_start r=\"255\" g=\"255\" b=\"255\"/>\n        <color_end r=\"255\" g=\"255\" "
           "b=\"255\"/>\n      </color>\n";
    out << "      <alpha>\n        <function>0</function>\n        <alpha_start>255</alpha_start>\n        "
           "<alpha_end>0</alpha_end>\n      </alpha>\n    </colors>\n";
    out << "    <emission>\n      <order>1</order>\n      <emission_angle>" << e.emissionAngle
        << "</emission_angle>\n      <emission_range>" << e.emissionRange
        << "</emission_range>\n      <angle>0</angle>\n    </emission>\n";
    out << "    <modification>\n      <life>100</life>\n      <number>" << e.modNumber
        << "</number>\n      <size>100</size>\n      <velocity>100</velocity>\n      <weight>100</weight>\n      "
           "<spin>100</spin>\n      <motion_rand>0</motion_rand>\n      <bounce>0</bounce>\n      <zoom>100</zoom>\n  "
           "    <visibility>100</visibility>\n      <tint_strength>0</tint_strength>\n    </modification>\n";
    out << "    <particles>\n";
    for (const ParticleType& p : e.types) {
      out << "      <particle>\n";
      out << "        <image>" << p.image << "</image>\n        <life>" << p.life << "</life>\n        <number>"
          << p.number << "</number>\n";
      writeCurve(out, "size", p.size);
      writeCurve(out, "velocity", p.velocity);
      writeCurve(out, "alpha", p.alpha);
      out << "        <color>\n";
      // Colour points carry three channels in place of one value, so writeCurve cannot write them.
      for (const ColourPoint& c : p.colour)
        out << "          <point time=\"" << c.time << "\" r=\"" << c.r << "\" g=\"" << c.g << "\" b=\"" << c.b
            << "\"/>\n";
      out << "        </color>\n";
      writeCurve(out, "weight", p.weight);
      writeCurve(out, "spin", p.spin);
      out << "        <motion_rand>0</motion_rand>\n        <bounce>0</bounce>\n";
      out << "        <visibility>" << p.visibility << "</visibility>\n";
      out << "        <motion_rand_over_life>0</motion_rand_over_life>\n        "
             "<bounce_over_life>0</bounce_over_life>\n";
      out << "        <life_variation>" << p.lifeVariation << "</life_variation>\n        <number_variation>"
          << p.numberVariation << "</number_variation>\n        <size_variation>" << p.sizeVariation
          << "</size_variation>\n        <velocity_variation>" << p.velocityVariation
          << "</velocity_variation>\n        <weight_variation>" << p.weightVariation
          << "</weight_variation>\n        <spin_variation>" << p.spinVariation << "</spin_variation>\n";
      out << "        <angle_type angle=\"" << p.angle << "\">" << p.angleType << "</angle_type>\n";
      out << "        <blend_type>" << p.blend << "</blend_type>\n        <random_image>" << p.randomImage
          << "</random_image>\n        <fps_animation>" << p.fpsAnimation << "</fps_animation>\n";
      out << "      </particle>\n";
    }
    out << "    </particles>\n  </emitter>\n";
  }
  for (const Deflector& d : preset.deflectors) {
    out << "  <deflector>\n    <draw_shape>1</draw_shape>\n    <friction>" << d.friction << "</friction>\n";
    out << "    <center_x>" << d.centerX << "</center_x>\n    <center_y>" << d.centerY << "</center_y>\n";
    for (const auto& [x, y] : d.polygon) out << "    <polygon_point x=\"" << x << "\" y=\"" << y << "\"/>\n";
    out << "  </deflector>\n";
  }
  for (const StaticObject& s : preset.staticEmitters)
    out << "  <static_emitter x=\"" << s.x << "\" y=\"" << s.y << "\" id=\"" << s.id << "\"/>\n";
  for (const StaticObject& s : preset.staticDeflectors)
    out << "  <static_deflector x=\"" << s.x << "\" y=\"" << s.y << "\" id=\"" << s.id << "\"/>\n";
  out << "</ofxEmitter>\n";
  return out.str();
}

// These paths serve both as the image of a particle type and as the target in writeShared, so a
// preset and its picture cannot drift apart. A path without an extension is a folder, to which
// writeShared adds the file names.
const char* const kGlow = "particles/img/glow.png";
const char* const kStars = "particles/img/stars";  // a folder: three stars
const char* const kFlame = "particles/img/flame";  // a folder: six frames
const char* const kBubble = "particles/img/bubble.png";

// Builds the list afresh on each call. Every effect is filled in its own block, so short names can
// be used again, and is then copied into the list; changes made after its push_back would be lost.
std::vector<Preset> presets() {
  std::vector<Preset> list;

  // A soft light that follows the finger.
  Preset light;
  light.file = "light.xml";
  {
    Emitter e;
    ParticleType p;
    p.image = kGlow;
    p.life = 12;
    p.number = 150;
    p.size = {{{0, 64}, {1, 16}}};
    p.velocity = {{{0, 2.5}, {1, 0.5}}};
    p.colour = {{0, 255, 255, 220}, {0.5, 255, 220, 120}, {1, 255, 160, 60}};
    // Copies the particle as it stands, so its fields have to be set before this line. The same
    // holds for the emitters in the next one.
    e.types = {p};
    light.emitters = {e};
    // Id 0 is the only emitter, placed in the middle of the screen.
    light.staticEmitters = {{960, 540, 0}};
  }
  list.push_back(light);

  // A campfire at the bottom: rising flames and sparks from a line.
  Preset campfire;
  campfire.file = "campfire 01c.xml";
  {
    Emitter fire;
    fire.centerY = 940;
    // Narrows the spread from the default full circle to 40 degrees, with emissionAngle left at
    // 90.
    fire.emissionRange = 40;
    ParticleType flame;
    flame.image = kGlow;
    flame.life = 18;
    flame.number = 200;
    flame.size = {{{0, 80}, {1, 24}}};
    flame.velocity = {{{0, 4}, {1, 2}}};
    flame.colour = {{0, 255, 230, 120}, {0.4, 255, 140, 30}, {1, 180, 30, 10}};
    fire.types = {flame};
    Emitter sparks;
    sparks.shape = "line";
    sparks.ax = 900, sparks.ay = 960, sparks.bx = 1020, sparks.by = 960;
    sparks.outEmission = true;
    // Starts from the finished flame, so the picture and the life of 18 carry over. A later change
    // to those in the flame changes the sparks too.
    ParticleType spark = flame;
    spark.number = 30;
    spark.size = {{{0, 12}, {1, 4}}};
    spark.velocity = {{{0, 6}, {1, 3}}};
    spark.weight = {{{0, -1}, {1, -0.5}}};
    spark.colour = {{0, 255, 255, 200}, {1, 255, 120, 0}};
    sparks.types = {spark};
    campfire.emitters = {fire, sparks};
    // Ids 0 and 1 are the fire and the sparks, in the order of the line above.
    campfire.staticEmitters = {{960, 940, 0}, {960, 960, 1}};
  }
  list.push_back(campfire);

  // Stars thrown out of and into a ring: one of three pictures each.
  Preset sparkles;
  sparkles.file = "sparkles.xml";
  {
    Emitter e;
    e.shape = "circle";
    e.length = 160;
    e.outEmission = e.inEmission = true;
    ParticleType star;
    star.image = kStars;
    // Each star takes one picture of the folder. The flames preset leaves this off, and there the
    // folder's pictures are the frames of one animation.
    star.randomImage = true;
    star.life = 15;
    star.number = 60;
    star.size = {{{0, 40}, {1, 10}}};
    star.velocity = {{{0, 2}, {1, 1}}};
    star.spin = {{{0, 6}, {1, 2}}};
    star.colour = {{0, 255, 240, 120}, {0.5, 255, 120, 220}, {1, 120, 200, 255}};
    e.types = {star};
    sparkles.emitters = {e};
  }
  list.push_back(sparkles);

  // Lights running along a line from end to end, changing colour on the way;
  // beside it a line that sends dots to both sides.
  Preset rainbow;
  rainbow.file = "rainbow line.xml";
  {
    Emitter through;
    through.shape = "line";
    // The slanted line has its middle at ((810 + 1110) / 2, (600 + 480) / 2) = (960, 540), the
    // middle of the screen.
    through.ax = 810, through.ay = 600, through.bx = 1110, through.by = 480;
    through.throughLine = through.lineLifeTime = true;
    // This particle hides the preset of the same name declared at the top of the function for the
    // rest of the block.
    ParticleType light;
    light.image = kGlow;
    light.number = 40;
    light.size = {{{0, 36}, {1, 36}}};
    light.velocity = {{{0, 4}, {1, 4}}};
    light.velocityVariation = 20;
    // Stays opaque to the end. The default curve would fade the light out before it reached the
    // far end of the line.
    light.alpha = {{{0, 255}, {1, 255}}};
    light.colour = {
        {0, 255, 40, 40}, {0.25, 255, 220, 40}, {0.5, 40, 255, 80}, {0.75, 40, 120, 255}, {1, 200, 60, 255}};
    through.types = {light};
    Emitter sides;
    sides.shape = "line";
    sides.ax = 400, sides.ay = 300, sides.bx = 1500, sides.by = 300;
    sides.outEmission = sides.inEmission = true;
    // Copies the running light with its five colours and velocity variation. The alpha is set
    // again below, because these dots do fade out.
    ParticleType dot = light;
    dot.number = 30;
    dot.size = {{{0, 20}, {1, 6}}};
    dot.velocity = {{{0, 2}, {1, 1}}};
    dot.alpha = {{{0, 255}, {1, 0}}};
    dot.life = 20;
    sides.types = {dot};
    rainbow.emitters = {through, sides};
  }
  list.push_back(rainbow);

  // A hexagon that sends light outward from its edges.
  Preset polygon;
  polygon.file = "polygon.xml";
  {
    Emitter e;
    e.shape = "polygon";
    for (int i = 0; i < 6; ++i) {
      // Corners 60 degrees apart on a circle of radius 90 around the middle of the screen, rounded
      // to whole pixels: i = 0 gives (1050, 540), i = 1 gives (1005, 618).
      const double a = M_PI * i / 3;
      e.polygon.push_back({std::round(960 + 90 * std::cos(a)), std::round(540 + 90 * std::sin(a))});
    }
    e.outEmission = true;
    ParticleType p;
    p.image = kGlow;
    p.number = 120;
    p.size = {{{0, 30}, {1, 8}}};
    p.colour = {{0, 120, 255, 255}, {1, 60, 80, 255}};
    e.types = {p};
    polygon.emitters = {e};
  }
  list.push_back(polygon);

  // Bubbles rain from the top and bounce off fingers (touches become
  // deflectors) and off a block in the middle.
  Preset bubbles;
  bubbles.file = "bubbles.xml";
  // The one preset that changes oscType, since touches act as deflectors here. The oscId stays 0,
  // which is the finger's place in the list of deflectors.
  bubbles.oscType = 1;
  {
    Emitter follow;  // the mouse's emitter
    ParticleType bubble;
    bubble.image = kBubble;
    // Keeps the bubbles upright. With the default "random" the light spot would point a different
    // way on each one.
    bubble.angleType = "specify";
    bubble.angle = 0;
    bubble.life = 30;
    bubble.number = 40;
    bubble.size = {{{0, 40}, {1, 40}}};
    bubble.velocity = {{{0, 2}, {1, 2}}};
    bubble.alpha = {{{0, 255}, {0.8, 255}, {1, 0}}};
    bubble.colour = {{0, 160, 220, 255}, {1, 200, 240, 255}};
    bubble.blend = "alpha";
    follow.types = {bubble};
    Emitter rain;
    rain.shape = "line";
    rain.ax = 0, rain.ay = 0, rain.bx = 1920, rain.by = 0;
    rain.outEmission = true;
    // Takes picture, angle, size, colours and blend from the bubble above; only life, speed and
    // number differ.
    ParticleType drop = bubble;
    // 8 seconds in place of 3, as these bubbles start at the top edge and have the height of the
    // screen before them.
    drop.life = 80;
    drop.velocity = {{{0, 3}, {1, 3}}};
    drop.number = 30;
    rain.types = {drop};
    bubbles.emitters = {follow, rain};
    Deflector finger;
    // A square of 120 pixels around the origin, because the finger gives the place. The block's
    // outline is in screen coordinates instead: 400 x 80 pixels around its middle (960, 700).
    finger.polygon = {{-60, -60}, {60, -60}, {60, 60}, {-60, 60}};
    Deflector block;
    block.centerX = 960, block.centerY = 700;
    block.polygon = {{760, 660}, {1160, 660}, {1160, 740}, {760, 740}};
    // The order gives the ids: finger 0, block 1. The static entry below names only 1, so no
    // finger deflector stands on the screen from the start.
    bubbles.deflectors = {finger, block};
    bubbles.staticEmitters = {{0, 0, 1}};
    bubbles.staticDeflectors = {{960, 700, 1}};
  }
  list.push_back(bubbles);

  // Little animated flames (six frames) turned along their flight.
  Preset flames;
  flames.file = "flames.xml";
  {
    Emitter e;
    e.emissionRange = 90;
    ParticleType p;
    p.image = kFlame;
    // At 12 frames a second the six pictures take half a second, a quarter of the particle's life
    // of 2 seconds.
    p.fpsAnimation = 12;
    p.angleType = "align_to_motion";
    p.angle = 90;
    p.life = 20;
    p.number = 50;
    p.size = {{{0, 56}, {1, 24}}};
    p.colour = {{0, 255, 200, 80}, {1, 255, 60, 20}};
    e.types = {p};
    flames.emitters = {e};
    flames.staticEmitters = {{960, 540, 0}};
  }
  list.push_back(flames);
  return list;
}

// ---- panels and shared files ------------------------------------------------

// The pictures of a preset's own button, plain and lit.
std::string buttonPicture(const std::string& presetFile, bool lit) {
  // Cuts at the last dot: "campfire 01c.xml" gives "particles/buttons/campfire 01c_active.png"
  // when lit. A name without a dot is kept whole, since rfind then returns npos.
  const std::string stem = presetFile.substr(0, presetFile.rfind('.'));
  return "particles/buttons/" + stem + (lit ? "_active" : "") + ".png";
}

// Lays the effect buttons out from the left in the order given, 6 apart, and puts the three tools
// at fixed places on the right. Seven effects take positions 2 to 38. Up to 13 fit at full
// spacing, the last at 74; more would run into the tool at 82.
std::string panelXml(int drawMode, const std::vector<std::string>& effects) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<particlesDemo>\n  <draw_mode>" << drawMode << "</draw_mode>\n";
  double x = 2;
  for (const std::string& effect : effects) {
    out << "  <button posX=\"" << x << "\" posY=\"3\" effect=\"" << effect << "\" image=\""
        << buttonPicture(effect, false) << "\" image_active=\"" << buttonPicture(effect, true) << "\"/>\n";
    x += 6;
  }
  out << "  <button posX=\"82\" posY=\"3\" type=\"drawmode\"/>\n";
  out << "  <button posX=\"88\" posY=\"3\" type=\"clear\"/>\n";
  out << "  <button posX=\"94\" posY=\"3\" type=\"photo\"/>\n";
  out << "</particlesDemo>\n";
  return out.str();
}

// Writes what both screens need. Running it for each of them only writes the same files again with
// the same content.
void writeShared(ContentBuild& build) {
  const ContentFolder& folder = build.folder();
  writePlaceholderImage(folder.prepare("particles/button.png"), 90, 90, "Эффект", kPresetButtonFill);
  writePlaceholderImage(folder.prepare("particles/button_active.png"), 90, 90, "Эффект", kPresetButtonLitFill);
  // Each preset's button shows the preset's name.
  for (const ParticlePresetLabel& preset : particlePresetLabels()) {
    // buttonPicture also names these files in panelXml, so a panel finds its picture as long as
    // the label's file equals the effect name in the panel.
    writePlaceholderImage(folder.prepare(buttonPicture(preset.file, false)), 90, 90, preset.label, kPresetButtonFill);
    writePlaceholderImage(folder.prepare(buttonPicture(preset.file, true)), 90, 90, preset.label,
                          kPresetButtonLitFill);
  }
  // The tools say what they do, in the presets' words.
  writePlaceholderImage(folder.prepare("particles/button_drawmode.png"), 90, 90, "рисуй", {90, 160, 90, 255});
  writePlaceholderImage(folder.prepare("particles/button_clear.png"), 90, 90, "сотри", {160, 90, 90, 255});
  writePlaceholderImage(folder.prepare("particles/button_photo.png"), 90, 90, "фото", {150, 130, 60, 255});

  // The colour of lit buttons: red, green and blue in turn, for ever.
  writeAnimationFile(folder, "particles/animations.xml", {}, {},
                     {AnimationDesc3D("colorButtonAnimation",
                                      {KeyPoint3D(0, 255, 90, 90), KeyPoint3D(1, 90, 255, 90),
                                       KeyPoint3D(2, 90, 90, 255), KeyPoint3D(3, 255, 90, 90)},
                                      true)});

  writeGlow(folder.prepare(kGlow), 64);
  writeBubble(folder.prepare(kBubble), 64);
  // The tips go from four to six: star_0 has four, star_1 five and star_2 six.
  for (int i = 0; i < 3; ++i)
    writeStar(folder.prepare(std::string(kStars) + "/star_" + std::to_string(i) + ".png"), 64, 4 + i);
  // From frame 0 to frame 5 squash goes from 0.5 to 0.9 and rise from 0 to -0.15, which cuts the
  // glow's radius from 32 to 22.4 pixels.
  for (int i = 0; i < 6; ++i) {
    // The flame narrows and rises over its frames.
    writeGlow(folder.prepare(std::string(kFlame) + "/flame_" + std::to_string(i) + ".png"), 64, 0.5 + 0.08 * i,
              -0.03 * i);
  }
  // Both screens get all seven presets, under the file names that their panels give as effects.
  for (const Preset& preset : presets()) folder.writeText("particles/presets/" + preset.file, presetXml(preset));
}

}  // namespace

// The file must equal the preset's file name exactly, including spaces and ".xml", because the
// button's path is made from it. The table is built once, so the reference stays valid.
const std::vector<ParticlePresetLabel>& particlePresetLabels() {
  static const std::vector<ParticlePresetLabel> labels = {
      {"light.xml", "свет"},     {"campfire 01c.xml", "костёр"}, {"sparkles.xml", "искры"},
      {"rainbow line.xml", "радуга"}, {"polygon.xml", "фигура"},     {"bubbles.xml", "пузыри"},
      {"flames.xml", "огоньки"},
  };
  return labels;
}

// Draw mode 0, with the light first in the panel.
void writeParticlesDemoContent(ContentBuild& build) {
  writeShared(build);
  build.folder().writeText("particles/particlesDemo.xml",
                           panelXml(0, {"light.xml", "campfire 01c.xml", "sparkles.xml", "rainbow line.xml",
                                        "polygon.xml", "bubbles.xml", "flames.xml"}));
}

// The same seven effects with draw mode 1 and the sparkles first. The panel has a file name of its
// own, so both screens can share one data folder.
void writeColorPaintContent(ContentBuild& build) {
  writeShared(build);
  build.folder().writeText("particles/color_paint.xml",
                           panelXml(1, {"sparkles.xml", "rainbow line.xml", "polygon.xml", "bubbles.xml", "flames.xml",
                                        "light.xml", "campfire 01c.xml"}));
}
