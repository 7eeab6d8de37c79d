#include "tools/action/LivePianoContent.h"

#include <cstring>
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
const Note kNotes[] = {{"do", "до", 261.63}, {"re", "ре", 293.66}, {"mi", "ми", 329.63}, {"fa", "фа", 349.23},
                       {"sol", "соль", 392.00}, {"la", "ля", 440.00}, {"si", "си", 493.88}};

struct Character {
  const char* layer;
  const char* label;
  float x;          // left edge of its frames
  double octave;    // factor on the piano's pitches
  Rgba colour;
};
const Character kCharacters[] = {{"cow", "Корова", 150, 0.5, {235, 235, 225, 255}},
                                 {"pig", "Свинка", 810, 2.0, {245, 170, 190, 255}},
                                 {"piano", "Пианино", 1470, 1.0, {90, 70, 60, 255}}};

// The piano: the case, a row of lights, seven keys under a cover strip.
constexpr float kCaseX = 360, kCaseY = 520;
constexpr int kCaseW = 1200, kCaseH = 540;
constexpr float kKeysX = 400, kKeysY = 640;
constexpr int kKeyW = 150, kKeyGap = 10, kKeyH = 390, kCoverH = 90;
constexpr int kNoteMs = 700;

// A picture whose file carries the layer's name, for names several layers share.
ObjectDesc own(const ContentFolder& folder, const std::string& layer, ObjectDesc o) {
  o.fileName = "LivePianoGame/img/" + layer + "_" + o.name + ".png";
  writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, o.label.empty() ? o.name : o.label, o.fill, o.shape);
  return o;
}

ObjectDesc ownTone(const ContentFolder& folder, const std::string& layer, const std::string& name, double hz) {
  ObjectDesc o = ObjectDesc::sound(name, hz, kNoteMs);
  o.fileName = "LivePianoGame/sounds/" + layer + "_" + name + ".wav";
  writeTone(folder.prepare(o.fileName), hz, kNoteMs);
  return o;
}

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "LivePianoGame/load.xml", kType, "Живое пианино", Rgba{230, 80, 80, 255},
                    Rgba{80, 120, 230, 255});
}

LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  ObjectDesc back = backdropObject(kType);
  back.label = " ";
  layer.objects.push_back(back);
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
    const float x = kCaseX + kCaseW * (i + 1) / 6.0f - 30;
    layer.objects.push_back(
        transparent(labelled(ObjectDesc::image(lights[i], x, kCaseY + 25, 60, 60, lightColours[i]), " ", PlaceholderShape::Disc)));
  }
  for (int i = 0; i < 7; ++i) {
    const float x = kKeysX + static_cast<float>(i * (kKeyW + kKeyGap));
    layer.objects.push_back(
        labelled(ObjectDesc::button(kNotes[i].name, x, kKeysY, kKeyW, kKeyH, Rgba{250, 250, 245, 255}), kNotes[i].label));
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
  const int w = 7 * kKeyW + 6 * kKeyGap;
  layer.objects.push_back(labelled(ObjectDesc::image("cover", kKeysX, kKeysY, w, kCoverH, Rgba{110, 75, 55, 255}), " ",
                                   PlaceholderShape::Rectangle));
  return layer;
}

// A character: its selection mark behind, five frames (the first shown,
// growing as it sings), its pad below, a tone per note.
LayerDesc characterLayer(const ContentFolder& folder, const Character& c) {
  LayerDesc layer(c.layer);
  layer.objects.push_back(own(folder, c.layer,
                              transparent(labelled(ObjectDesc::image("selection", c.x - 20, 120, 340, 380, Rgba{255, 230, 90, 255}),
                                                   " "))));
  for (int frame = 1; frame <= 5; ++frame) {
    const int grow = 8 * (frame - 1);
    ObjectDesc o = labelled(ObjectDesc::image(c.layer + std::to_string(frame), c.x + 40 - grow / 2.0f, 140 - grow / 2.0f,
                                              220 + grow, 220 + grow, c.colour),
                            std::string(c.label) + " " + std::to_string(frame), PlaceholderShape::Disc);
    if (frame > 1) o.colour.a = 0;
    layer.objects.push_back(o);
  }
  layer.objects.push_back(
      own(folder, c.layer, labelled(ObjectDesc::image("pad", c.x + 30, 390, 240, 90, Rgba{120, 180, 230, 255}), c.label)));
  for (const Note& n : kNotes) layer.objects.push_back(ownTone(folder, c.layer, n.name, n.hz * c.octave));
  return layer;
}

std::vector<AnimationDesc> animations() {
  std::vector<AnimationDesc> list;
  const char* const colours[] = {"blue", "green", "red", "yellow", "violet"};
  for (int i = 0; i < 5; ++i) {
    const float delay = 0.08f * static_cast<float>(i);
    list.push_back({std::string(colours[i]) + "LedOn", {{0, 0}, {0, delay}, {255, delay + 0.15f}, {255, 0.7f}}});
  }
  for (int i = 0; i < 5; ++i) list.push_back({std::string(colours[i]) + "LedOff", {{255, 0}, {0, 0.5f}}});
  list.push_back({"scalePiano", {{0.35f, 0}, {1.04f, 1.0f, "EASE_OUT"}, {1, 1.2f, "EASE_IN"}}});
  return list;
}

}  // namespace
}  // namespace live_piano_content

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
  int order = 0;
  scenes.addLayer(kScene, order += 10, backgroundLayer());
  scenes.addLayer(kScene, order += 10, bodyLayer());
  scenes.addLayer(kScene, order += 10, coverLayer());
  for (const Character& c : kCharacters) scenes.addLayer(kScene, order += 10, characterLayer(folder, c));
  writeAnimationFile(folder, "LivePianoGame/animations.xml", animations());
}
