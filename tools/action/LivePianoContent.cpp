/*
 * Builds the sample content of the live piano game: a loading scene, a game scene of six layers
 * and the animation file. The layer functions return descriptions, and some of them also write
 * pictures and tones to the folder as they go. The note table is shared by the piano's keys, the
 * characters' tones and the public pitch lookup, so the names and pitches agree. Each character
 * layer is made by the same code from one row of the character table.
 */
#include "tools/action/LivePianoContent.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/Tone.h"

namespace live_piano_content {
namespace {

const char* const kScene = "LivePianoGame/game.xml";
const char* const kType = "live_piano_game";

struct Note {
  const char* name;
  const char* label;
  double hz;  // the piano's octave, equal temperament about 440 Hz
};
// The row's index sets the key's place from left to right. The name is used for the button, its
// "_active" picture and each character's tone.
const Note kNotes[] = {{"do", "до", 261.63}, {"re", "ре", 293.66}, {"mi", "ми", 329.63}, {"fa", "фа", 349.23},
                       {"sol", "соль", 392.00}, {"la", "ля", 440.00}, {"si", "си", 493.88}};

struct Character {
  const char* layer;
  const char* label;
  float x;          // left edge of its frames
  double octave;    // factor on the piano's pitches
  Rgba colour;
  Rgba face;        // eyes and mouth: dark on a light fill, light on a dark one
};
// The characters stand 660 apart. The octave factor doubles or halves the pitch: "la" is 220 Hz
// for the cow, 880 for the pig and 440 for the piano.
const Character kCharacters[] = {{"cow", "Корова", 150, 0.5, {235, 235, 225, 255}, {70, 40, 40, 255}},
                                 {"pig", "Свинка", 810, 2.0, {245, 170, 190, 255}, {110, 30, 50, 255}},
                                 {"piano", "Пианино", 1470, 1.0, {90, 70, 60, 255}, {250, 200, 190, 255}}};
// A character flushes toward this colour as it sings louder.
constexpr Rgba kFlush{230, 80, 80, 255};
// Must be at least 2, since frameOf divides by kFrames - 1.
constexpr int kFrames = 5;

// The piano: the case, a row of lights, seven keys under a cover strip.
constexpr float kCaseX = 360, kCaseY = 520;
constexpr int kCaseW = 1200, kCaseH = 540;
// Seven keys and six gaps take 7 * 150 + 6 * 10 = 1110, so the keys run from 400 to 1510, inside
// the case's 360 to 1560.
constexpr float kKeysX = 400, kKeysY = 640;
constexpr int kKeyW = 150, kKeyGap = 10, kKeyH = 390, kCoverH = 90;
constexpr int kNoteMs = 700;

// A picture whose file carries the layer's name, for names several layers share.
ObjectDesc own(const ContentFolder& folder, const std::string& layer, ObjectDesc o) {
  // Without the layer prefix the "selection" and "pad" pictures of the three characters would
  // overwrite each other. An empty label is replaced by the object's name, so a picture without
  // words needs " ".
  o.fileName = "LivePianoGame/img/" + layer + "_" + o.name + ".png";
  writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, o.label.empty() ? o.name : o.label, o.fill, o.shape);
  return o;
}

ObjectDesc ownTone(const ContentFolder& folder, const std::string& layer, const std::string& name, double hz) {
  ObjectDesc o = ObjectDesc::sound(name, hz, kNoteMs);
  // The same note name occurs in each character's layer at another pitch, so the file name must
  // carry the layer.
  o.fileName = "LivePianoGame/sounds/" + layer + "_" + name + ".wav";
  writeTone(folder.prepare(o.fileName), hz, kNoteMs);
  return o;
}

// Moves each colour channel linearly from a to b and keeps a's alpha. With t = 0.35 a channel
// going from 235 to 80 becomes 180.75, rounded to 181. Keep t within 0 to 1, or a channel may
// leave the range of uint8_t.
Rgba mix(Rgba a, Rgba b, double t) {
  const auto channel = [t](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), a.a};
}

// Draws a face on a character's frame picture, around the name in its
// middle: two eyes above it and a mouth below it, open by `open` (0 shut,
// 1 wide).
void drawFace(const std::string& path, Rgba colour, double open) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the surface's status, not a null pointer, and the error
  // surface is still released.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("cannot read " + path);
  }
  const double w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
  for (const double eyeX : {0.36 * w, 0.64 * w}) {
    // Starts the second eye apart from the first; otherwise cairo would join the two arcs with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, eyeX, 0.3 * h, 0.045 * w, 0, 2 * M_PI);
  }
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, 0.74 * h);
  // The unit circle is stretched into an ellipse. The floor of 0.015 keeps a shut mouth visible as
  // a thin line and avoids a zero scale, which would put the context into an error state.
  cairo_scale(cr, (0.12 + 0.05 * open) * w, std::max(0.015, 0.11 * open) * h);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Undoes the scaling but keeps the path, which cairo does not save with the graphics state, so
  // the fill still finds the ellipse.
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  // The status is kept so that the surface can be released before a failure throws.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// A character's frame: a disc with its name, growing, flushing and opening
// its mouth wider from frame to frame. The name stays the same in every
// frame; only the first is opaque.
ObjectDesc frameOf(const ContentFolder& folder, const Character& c, int frame) {
  // Half the growth is taken off the position, so the centre stays at (x + 150, 250): frame 1 is
  // 220 wide from x + 40, frame 5 is 252 wide from x + 24.
  const int grow = 8 * (frame - 1);
  const double loud = static_cast<double>(frame - 1) / (kFrames - 1);
  ObjectDesc o = labelled(ObjectDesc::image(c.layer + std::to_string(frame), c.x + 40 - grow / 2.0f, 140 - grow / 2.0f,
                                            220 + grow, 220 + grow, mix(c.colour, kFlush, 0.35 * loud)),
                          c.label, PlaceholderShape::Disc);
  o.fileName = "LivePianoGame/img/" + o.name + ".png";
  const std::string path = folder.prepare(o.fileName);
  writePlaceholderImage(path, o.w, o.h, o.label, o.fill, o.shape);
  // Must follow the placeholder, because drawFace reads that file back and overwrites it.
  drawFace(path, c.face, loud);
  // Only the object's colour is made transparent; the picture file keeps its opaque fill.
  if (frame > 1) o.colour.a = 0;
  return o;
}

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "LivePianoGame/load.xml", kType, "Живое пианино", Rgba{230, 80, 80, 255},
                    Rgba{80, 120, 230, 255});
}

LayerDesc backgroundLayer(const ContentFolder& folder) {
  LayerDesc layer("background");
  // The loading scene beside it has a backdrop with the title.
  ObjectDesc back = backdropObject(kType);
  back.label = " ";
  layer.objects.push_back(own(folder, layer.name, back));
  layer.objects.push_back(labelled(ObjectDesc::image("title", 660, 20, 600, 90, Rgba{250, 220, 120, 255}), "Живое пианино"));
  return layer;
}

LayerDesc bodyLayer() {
  LayerDesc layer("piano_body");
  layer.objects.push_back(labelled(ObjectDesc::image("case", kCaseX, kCaseY, kCaseW, kCaseH, Rgba{70, 45, 35, 255}), " "));
  const char* const lights[] = {"blue_led", "green_led", "red_led", "yellow_led", "violet_led"};
  const Rgba lightColours[] = {{60, 110, 240, 255}, {60, 200, 90, 255}, {235, 60, 60, 255}, {245, 215, 50, 255},
                               {170, 80, 220, 255}};
  for (int i = 0; i < 5; ++i) {
    // Splits the case into six equal parts of 200 and centres a light on each inner boundary.
    // Subtracting 30, half a light's width, puts the first at x = 530 and the last at 1330.
    const float x = kCaseX + kCaseW * (i + 1) / 6.0f - 30;
    layer.objects.push_back(
        transparent(labelled(ObjectDesc::image(lights[i], x, kCaseY + 25, 60, 60, lightColours[i]), " ", PlaceholderShape::Disc)));
  }
  for (int i = 0; i < 7; ++i) {
    const float x = kKeysX + static_cast<float>(i * (kKeyW + kKeyGap));
    layer.objects.push_back(
        labelled(ObjectDesc::button(kNotes[i].name, x, kKeysY, kKeyW, kKeyH, Rgba{250, 250, 245, 255}), kNotes[i].label));
    // Has exactly the key's rectangle and label, so showing it looks like the key changing colour.
    layer.objects.push_back(transparent(labelled(
        ObjectDesc::image(std::string(kNotes[i].name) + "_active", x, kKeysY, kKeyW, kKeyH, Rgba{250, 200, 90, 255}),
        kNotes[i].label)));
  }
  layer.objects.push_back(ObjectDesc::sound("appear", 659, 600));
  layer.objects.push_back(ObjectDesc::sound("start", 523, 2400));
  return layer;
}

LayerDesc coverLayer() {
  LayerDesc layer("piano_cover");
  // Spans the whole row of keys, gaps included, so it follows any change to the key sizes.
  const int w = 7 * kKeyW + 6 * kKeyGap;
  layer.objects.push_back(labelled(ObjectDesc::image("cover", kKeysX, kKeysY, w, kCoverH, Rgba{110, 75, 55, 255}), " ",
                                   PlaceholderShape::Rectangle));
  return layer;
}

// A character: its selection mark behind, five frames (the first shown,
// the others as it sings), its pad below, a tone per note.
LayerDesc characterLayer(const ContentFolder& folder, const Character& c) {
  LayerDesc layer(c.layer);
  // Selection, frames and pad share the centre line x + 150, so a change to one width needs a
  // matching change to its offset.
  layer.objects.push_back(own(folder, c.layer,
                              transparent(labelled(ObjectDesc::image("selection", c.x - 20, 120, 340, 380, Rgba{255, 230, 90, 255}),
                                                   " "))));
  for (int frame = 1; frame <= kFrames; ++frame) layer.objects.push_back(frameOf(folder, c, frame));
  layer.objects.push_back(
      own(folder, c.layer, labelled(ObjectDesc::image("pad", c.x + 30, 390, 240, 90, Rgba{120, 180, 230, 255}), c.label)));
  for (const Note& n : kNotes) layer.objects.push_back(ownTone(folder, c.layer, n.name, n.hz * c.octave));
  return layer;
}

std::vector<AnimationDesc> animations() {
  std::vector<AnimationDesc> list;
  const char* const colours[] = {"blue", "green", "red", "yellow", "violet"};
  for (int i = 0; i < 5; ++i) {
    // The lights come on one after another, 0.08 apart. The last starts at 0.32 and is full at
    // 0.47; the closing key at 0.7 gives all five sequences the same length.
    const float delay = 0.08f * static_cast<float>(i);
    list.push_back({std::string(colours[i]) + "LedOn", {{0, 0}, {0, delay}, {255, delay + 0.15f}, {255, 0.7f}}});
  }
  for (int i = 0; i < 5; ++i) list.push_back({std::string(colours[i]) + "LedOff", {{255, 0}, {0, 0.5f}}});
  list.push_back({"scalePiano", {{0.35f, 0}, {1.04f, 1.0f, "EASE_OUT"}, {1, 1.2f, "EASE_IN"}}});
  return list;
}

}  // namespace
}  // namespace live_piano_content

// Gives the pitch in the piano's own octave, without a character's factor, and 0 for an unknown
// name. The note must not be null, as strcmp reads it.
double livePianoPitch(const char* note) {
  using namespace live_piano_content;
  for (const Note& n : kNotes) {
    if (std::strcmp(n.name, note) == 0) return n.hz;
  }
  return 0;
}

void writeLivePianoContent(ContentBuild& build) {
  using namespace live_piano_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  SceneBuilder& scenes = build.scenes();
  // Steps of 10 give the layers orders 10 to 60 and leave room to insert one between them. The
  // cover comes after the body that holds the keys it overlaps.
  int order = 0;
  scenes.addLayer(kScene, order += 10, backgroundLayer(folder));
  scenes.addLayer(kScene, order += 10, bodyLayer());
  scenes.addLayer(kScene, order += 10, coverLayer());
  for (const Character& c : kCharacters) scenes.addLayer(kScene, order += 10, characterLayer(folder, c));
  writeAnimationFile(folder, "LivePianoGame/animations.xml", animations());
}
