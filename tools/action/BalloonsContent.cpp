#include "tools/action/BalloonsContent.h"

#include <tinyxml.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/BoldFont.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/XmlFiles.h"

namespace balloons_content {
namespace {

const char* const kScene = "FunnyBalloonsGame/game.xml";
const char* const kType = "funny_balloons_game";

struct PumpColour {
  const char* layer;
  Rgba colour;
};
const PumpColour kPumps[] = {{"pump_blue", {70, 120, 230, 255}},
                             {"pump_red", {225, 70, 60, 255}},
                             {"pump_yellow", {240, 205, 50, 255}},
                             {"pump_green", {80, 190, 80, 255}}};
// Pump columns with four players; fewer players move them (offsets.xml).
const int kColumns[] = {240, 720, 1200, 1680};
const int kOffsets[4][4] = {{720, 400, 240, 0}, {0, 560, 240, 0}, {0, 0, 240, 0}, {0, 0, 0, 0}};
// A full balloon (558 high, standing on its pump) keeps clear of the
// backdrop's frame at the top.
constexpr int kPumpTop = 570;

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "FunnyBalloonsGame/load.xml", kType, "Весёлые шарики", Rgba{230, 80, 80, 255},
                    Rgba{80, 120, 230, 255});
}

// The backdrop first (the game also fades it in over a race it leaves),
// the clown and title, the buttons and the players slider on the left,
// clear of the backdrop's frame (the pip's stops stand 16 pixels in).
LayerDesc menuLayer() {
  LayerDesc layer("menu");
  ObjectDesc back = backdropObject(kType);
  back.name = "background";
  layer.objects.push_back(back);
  layer.objects.push_back(
      labelled(ObjectDesc::image("logo1", 200, 80, 340, 400, Rgba{250, 150, 60, 255}), "Клоун", PlaceholderShape::Disc));
  layer.objects.push_back(labelled(ObjectDesc::image("logo2", 610, 60, 700, 240, Rgba{200, 60, 120, 255}), "Весёлые шарики"));
  layer.objects.push_back(hidden(
      labelled(ObjectDesc::button("play", 810, 400, 300, 300, Rgba{250, 190, 60, 255}), "Играть", PlaceholderShape::Disc)));
  layer.objects.push_back(hidden(labelled(ObjectDesc::button("sound", 1400, 820, 160, 160, Rgba{90, 180, 230, 255}), "Звук")));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("sound_off", 1485, 905, 80, 80, Rgba{220, 60, 60, 220}), "X")));
  layer.objects.push_back(hidden(labelled(ObjectDesc::button("exit", 1680, 820, 160, 160, Rgba{230, 110, 90, 255}), "Выход")));
  layer.objects.push_back(transparent(
      labelled(ObjectDesc::image("selector", 8, 560, 124, 430, Rgba{40, 60, 90, 200}), " ", PlaceholderShape::Rounded)));
  layer.objects.push_back(hidden(labelled(ObjectDesc::button("pip", 16, 705, 108, 80, Rgba{255, 240, 150, 255}), "Игроки")));
  layer.objects.push_back(ObjectDesc::sound("background_sound", 196, 1500));
  layer.objects.push_back(ObjectDesc::sound("clown_main_menu", 330, 900));
  layer.objects.push_back(ObjectDesc::sound("button_sound", 880, 100));
  layer.objects.push_back(ObjectDesc::sound("button_play", 990, 150));
  layer.objects.push_back(ObjectDesc::sound("click", 1200, 60));
  return layer;
}

// A number in a disc (the number to pump, a place badge): the number
// fills about half the disc, so a child reads it at a glance, also when the
// game shows the disc smaller.
ObjectDesc numberDisc(const ContentFolder& folder, const std::string& name, const std::string& number, float x,
                      float y, int w, int h, Rgba fill) {
  ObjectDesc o = ObjectDesc::image(name, x, y, w, h, fill);
  o.fileName = "FunnyBalloonsGame/img/" + name + ".png";
  writePlaceholderImage(folder.prepare(o.fileName), w, h, number, fill, PlaceholderShape::Disc,
                        0.55 * std::min(w, h));
  return o;
}

// The task (drawn over the pumps, so the number to pump stays over the
// balloons all through the race, where the game moves it to the top of the
// frame): the pad, the clown and the number stand above the pumps and the
// balloons as they come in, so no pump's label is covered.
constexpr float kTaskTop = 30;
constexpr int kTaskHeight = 420;

LayerDesc startLayer(const ContentFolder& folder) {
  LayerDesc layer("start");
  layer.objects.push_back(transparent(
      labelled(ObjectDesc::image("task_fade", 0, 0, 1920, 1080, Rgba{255, 255, 255, 90}), " ", PlaceholderShape::Rectangle)));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("task_pad", 560, kTaskTop, 800, kTaskHeight, Rgba{250, 240, 200, 255}), " ")));
  layer.objects.push_back(hidden(labelled(
      ObjectDesc::image("task_clown", 180, kTaskTop, 320, kTaskHeight, Rgba{250, 150, 60, 255}), "Клоун",
      PlaceholderShape::Disc)));
  for (int n = 1; n <= 10; ++n) {
    const std::string number = std::to_string(n);
    layer.objects.push_back(hidden(numberDisc(folder, number, number, 810, kTaskTop + (kTaskHeight - 300) / 2.0f, 300,
                                              300, Rgba{230, 70, 140, 255})));
    layer.objects.push_back(ObjectDesc::sound(std::to_string(n) + "_sound", 300 + 40 * n, 500));
  }
  layer.objects.push_back(ObjectDesc::sound("get_ready_sound", 523, 400));
  layer.objects.push_back(ObjectDesc::sound("attention_sound", 659, 400));
  layer.objects.push_back(ObjectDesc::sound("pump_fall_sound", 150, 200));
  return layer;
}

LayerDesc overlayLayer(const ContentFolder& folder) {
  LayerDesc layer("overlay");
  // The get-ready and attention texts in the middle of the task pad.
  const float textTop = kTaskTop + (kTaskHeight - 140) / 2.0f;
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("get_ready", 660, textTop, 600, 140, Rgba{80, 160, 230, 255}), "Приготовились!")));
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("attention", 660, textTop, 600, 140, Rgba{230, 120, 60, 255}), "Внимание!")));
  layer.objects.push_back(transparent(labelled(ObjectDesc::image("well_done", 560, 380, 800, 200, Rgba{120, 200, 60, 255}), "Молодцы!")));
  layer.objects.push_back(transparent(labelled(ObjectDesc::image("well_done_one", 560, 380, 800, 200, Rgba{120, 200, 60, 255}), "Молодец!")));
  for (int place = 1; place <= 4; ++place) {
    layer.objects.push_back(hidden(numberDisc(folder, "place" + std::to_string(place), std::to_string(place), 0, 900,
                                              200, 160, Rgba{255, 215, 80, 255})));
    layer.objects.push_back(ObjectDesc::sound("place" + std::to_string(place) + "_sound", 500 + 60 * place, 400));
  }
  layer.objects.push_back(ObjectDesc::sound("place_sound", 784, 200));
  layer.objects.push_back(ObjectDesc::sound("bang_sound", 110, 250));
  layer.objects.push_back(ObjectDesc::sound("pump_sound", 440, 80));
  layer.objects.push_back(ObjectDesc::sound("well_done_sound", 1047, 600));
  layer.objects.push_back(ObjectDesc::sound("well_done_one_sound", 1047, 600));
  return layer;
}

// One pump: six frames (the first shown; opacity buttons, whose hit follows
// them when the offsets move them), its pip, the balloon (its pivot,
// set by the game, is the bottom centre of its 452 x 558 picture) and its
// shade. The frames and the balloon share file names across layers only by
// colour, so each layer's pictures get names of their own.
LayerDesc pumpLayer(const ContentFolder& folder, int index) {
  const PumpColour& pc = kPumps[index];
  const float cx = static_cast<float>(kColumns[index]);
  LayerDesc layer(pc.layer);
  const auto own = [&](ObjectDesc o, const std::string& label, PlaceholderShape shape) {
    o.fileName = std::string("FunnyBalloonsGame/img/") + pc.layer + "_" + o.name + ".png";
    writePlaceholderImage(folder.prepare(o.fileName), o.w, o.h, label, o.fill, shape);
    return o;
  };
  for (int frame = 1; frame <= 6; ++frame) {
    Rgba fill{90, 90, 100, 255};
    fill.r = static_cast<uint8_t>(70 + 12 * frame);
    ObjectDesc o = own(ObjectDesc::button("pump" + std::to_string(frame), cx - 100, kPumpTop, 200, 300, fill),
                       std::string(frame % 2 ? "Насос" : "насос"), PlaceholderShape::Rounded);
    if (frame == 1) {
      o.scale = {0, 0, 0};
    } else {
      o.colour.a = 0;
    }
    layer.objects.push_back(o);
  }
  layer.objects.push_back(hidden(own(ObjectDesc::image("pip", cx - 20, kPumpTop - 40, 40, 40, pc.colour), " ",
                                     PlaceholderShape::Disc)));
  // The shade falls a little right of and below the balloon, and stays
  // clear of the backdrop's frame beside the right-most pump.
  Rgba shade{40, 40, 60, 90};
  ObjectDesc shadeObject = own(ObjectDesc::image("shade", cx - 218, kPumpTop - 548, 452, 558, shade), " ", PlaceholderShape::Disc);
  layer.objects.push_back(hidden(shadeObject));
  layer.objects.push_back(hidden(own(ObjectDesc::image("balloon", cx - 226, kPumpTop - 558, 452, 558, pc.colour), " ",
                                     PlaceholderShape::Disc)));
  return layer;
}

std::vector<AnimationDesc> animations() {
  const auto grow = popAnimation;
  const auto shrink = [](const std::string& name) { return AnimationDesc(name, {{1, 0}, {0, 0.35f, "EASE_IN"}}); };
  return {
      {"showLogo", {{0, 0}, {1.1f, 0.4f, "EASE_OUT"}, {1, 0.55f, "EASE_IN"}}},
      grow("showSoundAnimation", 0.1f),
      grow("showPlayAnimation", 0),
      grow("showExitAnimation", 0.2f),
      {"showSelectorAnimation", {{0, 0}, {255, 0.4f}}},
      shrink("hideLogoAnimation"),
      shrink("hideSoundAnimation"),
      shrink("hideExitAnimation"),
      {"hideSelectorAnimation", {{255, 0}, {0, 0.35f}}},
      {"buttonPlayBangScale", {{0, 0}, {0.3f, 0.2f, "EASE_OUT"}, {0.3f, 0.35f}}},
      {"buttonPlayBangOpacity", {{255, 0}, {0, 0.35f}}},
      grow("scaleBluePump", 0),
      grow("scaleRedPump", 0.15f),
      grow("scaleYellowPump", 0.3f),
      grow("scaleGreenPump", 0.45f),
      {"showGetReadyAttention", {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.4f}}},
      {"hideGetReadyAttention", {{1, 0}, {0, 0.3f, "EASE_IN"}}},
      {"showDigitAnimation", {{0, 0}, {1.2f, 0.35f, "EASE_OUT"}, {1, 0.5f}}},
      shrink("hideBluePump"),
      shrink("hideRedPump"),
      shrink("hideYellowPump"),
      shrink("hideGreenPump"),
      {"toMenuBackground", {{0, 0}, {255, 0.6f}}},
      {"balloonBangScale", {{0.05f, 0}, {0, 0.3f}}},
      {"balloonBangOpacity", {{255, 0}, {0, 0.3f}}},
      {"showPlace", {{0, 0}, {1.2f, 0.25f, "EASE_OUT"}, {1, 0.35f}}},
  };
}

// Several top-level elements, one per pump layer, as the game reads them.
void writeOffsets(const ContentFolder& folder) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (int i = 0; i < 4; ++i) {
    auto* element = new TiXmlElement(kPumps[i].layer);
    for (int players = 0; players < 4; ++players) {
      auto* offset = new TiXmlElement("offset");
      offset->LinkEndChild(new TiXmlText(std::to_string(kOffsets[i][players])));
      element->LinkEndChild(offset);
    }
    doc.LinkEndChild(element);
  }
  saveXml(doc, folder, "FunnyBalloonsGame/offsets.xml");
}

}  // namespace
}  // namespace balloons_content

void writeBalloonsContent(ContentBuild& build) {
  using namespace balloons_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  SceneBuilder& scenes = build.scenes();
  int order = 0;
  scenes.addLayer(kScene, order += 10, menuLayer());
  // The pumps before the task and the overlay: the number to pump, the
  // well-done text and the place badges are drawn over the balloons, which
  // grow up to the top of the frame.
  for (int i = 0; i < 4; ++i) scenes.addLayer(kScene, order += 10, pumpLayer(folder, i));
  scenes.addLayer(kScene, order += 10, startLayer(folder));
  scenes.addLayer(kScene, order += 10, overlayLayer(folder));
  writeAnimationFile(folder, "FunnyBalloonsGame/animations.xml", animations());
  writeOffsets(folder);
  copyBoldFont(folder, "FunnyBalloonsGame/content/BeeskneesCTT.ttf");
}
