#include "tools/action/FrogsContent.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/BoldFont.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/content/XmlFiles.h"
#include "toolkit/core/ofTextConversions.h"

namespace frogs_content {
namespace {

const char* const kScene = "Frogs/game.xml";

const Rgba kLeaf{70, 160, 60, 255};
const Rgba kFlower{240, 130, 190, 255};
const Rgba kWave{40, 100, 180, 190};
const Rgba kButton{250, 190, 60, 255};
const Rgba kLabel{30, 70, 60, 255};
const Rgba kFrogColours[] = {{120, 220, 70, 255}, {80, 120, 240, 255}, {220, 70, 60, 255}, {245, 215, 50, 255}};
const char* const kFrogLayers[] = {"frog0_Green", "frog1_Blue", "frog2_Red", "frog3_Yellow"};

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "Frogs/load.xml", "frogs", "Лягушки", kLeaf, kFlower);
}

LayerDesc soundsLayer() {
  LayerDesc layer("sounds");
  layer.objects.push_back(ObjectDesc::sound("background", 196, 1500));
  layer.objects.push_back(ObjectDesc::sound("splash1", 880, 120));
  layer.objects.push_back(ObjectDesc::sound("splash2", 990, 120));
  layer.objects.push_back(ObjectDesc::sound("frogWin", 784, 400));
  layer.objects.push_back(ObjectDesc::sound("frogJump", 523, 100));
  layer.objects.push_back(ObjectDesc::sound("wrong", 220, 250));
  layer.objects.push_back(ObjectDesc::sound("start_game", 659, 300));
  layer.objects.push_back(ObjectDesc::sound("win", 1047, 600));
  return layer;
}

// The decor flower shares its name with the menu's players flower: it gets
// a picture of its own, plain and smaller, so it is not taken for one.
LayerDesc objectsLayer(const ContentFolder& folder) {
  LayerDesc layer("objects");
  layer.objects.push_back(labelled(ObjectDesc::image("nenuphar", 0, 0, 140, 140, kLeaf), " ", PlaceholderShape::Disc));
  ObjectDesc flower = ObjectDesc::image("nenupharFlower", 0, 0, 70, 70, kFlower);
  flower.fileName = "Frogs/img/decor_flower.png";
  writePlaceholderImage(folder.prepare(flower.fileName), flower.w, flower.h, " ", kFlower, PlaceholderShape::Disc);
  layer.objects.push_back(flower);
  layer.objects.push_back(labelled(ObjectDesc::image("wave", 0, 0, 200, 200, kWave), " ", PlaceholderShape::Disc));
  return layer;
}

// The four frogs' phases share their names, so each frog's pictures get
// file names of their own (the scene writer names pictures by object).
LayerDesc frogLayer(const ContentFolder& folder, int index) {
  LayerDesc layer(kFrogLayers[index]);
  for (int phase = 0; phase < 5; ++phase) {
    Rgba fill = kFrogColours[index];
    fill.r = static_cast<uint8_t>(fill.r * (10 - phase) / 10);
    fill.g = static_cast<uint8_t>(fill.g * (10 - phase) / 10);
    fill.b = static_cast<uint8_t>(fill.b * (10 - phase) / 10);
    ObjectDesc frog = ObjectDesc::image("phase" + std::to_string(phase), 0, 0, 90, 110, fill);
    frog.fileName = std::string("Frogs/img/") + kFrogLayers[index] + "_phase" + std::to_string(phase) + ".png";
    writePlaceholderImage(folder.prepare(frog.fileName), frog.w, frog.h, "^", fill, PlaceholderShape::Rounded);
    layer.objects.push_back(frog);
  }
  return layer;
}

LayerDesc winLayer() {
  LayerDesc layer("win");
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("win_rays", 560, 140, 800, 800, Rgba{255, 240, 150, 150}),
                                          " ", PlaceholderShape::Disc)));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("win", 760, 390, 400, 300, Rgba{250, 200, 40, 255}), "Победа!")));
  for (int place = 1; place <= 4; ++place) {
    layer.objects.push_back(
        hidden(labelled(ObjectDesc::image("place" + std::to_string(place), 0, 0, 160, 160, Rgba{255, 255, 255, 255}),
                        std::to_string(place), PlaceholderShape::Disc)));
  }
  return layer;
}

// The sliders' flowers sit on their first stops; their labels stand beside
// the stops' columns, clear of the flowers and the buttons. The menu's
// backdrop covers the whole pond, opaque: the last match's frogs, leaves,
// flowers and place badges stay behind the menu, and none of them may show
// beside it (a decor flower next to a slider's flower looks like one more
// control); the game then draws none of them. It costs a full-frame pass
// only in frames the menu draws.
LayerDesc menuLayer() {
  LayerDesc layer("menu");
  layer.objects.push_back(labelled(ObjectDesc::image("background", 0, 0, 1920, 1080, Rgba{20, 60, 70, 255}), " ",
                                   PlaceholderShape::Rectangle));
  layer.objects.push_back(hidden(labelled(ObjectDesc::image("logo", 710, 60, 500, 180, kLeaf), "Лягушки")));
  layer.objects.push_back(labelled(ObjectDesc::image("menu_players", 160, 470, 240, 410, kLabel), "Игроки 1-4"));
  layer.objects.push_back(labelled(ObjectDesc::image("menu_sequence", 1560, 250, 300, 370, kLabel), "Порядок"));
  layer.objects.push_back(labelled(ObjectDesc::image("menu_parity", 1560, 690, 300, 270, kLabel), "Счёт"));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::button("play", 810, 380, 300, 300, kButton), "Играть", PlaceholderShape::Disc)));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::button("sound", 740, 760, 160, 160, Rgba{90, 180, 230, 255}), "Звук")));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::image("sound_off", 740, 760, 160, 160, Rgba{220, 60, 60, 200}), "X")));
  layer.objects.push_back(
      hidden(labelled(ObjectDesc::button("exit", 1020, 760, 160, 160, Rgba{230, 110, 90, 255}), "Выход")));
  const std::pair<const char*, std::pair<float, float>> flowers[] = {{"nenupharFlower", {100.5f, 535.5f}},
                                                                     {"nenupharFlower_sequence", {1495, 296}},
                                                                     {"nenupharFlower_parity", {1495, 730}}};
  for (const auto& [name, stop] : flowers) {
    layer.objects.push_back(hidden(labelled(
        ObjectDesc::button(name, stop.first - 40, stop.second - 40, 80, 80, kFlower), "*", PlaceholderShape::Disc)));
  }
  return layer;
}

std::vector<AnimationDesc> animations() {
  const auto grow = popAnimation;
  return {
      // The menu.
      grow("showLogo", 0),
      grow("showSound", 0.15f),
      grow("showPlay", 0.1f),
      grow("showExit", 0.2f),
      grow("showPlayers", 0.25f),
      grow("showParity", 0.3f),
      grow("showSequence", 0.3f),
      {"clickButton", {{1, 0}, {1.2f, 0.1f}, {1, 0.25f}}},
      {"offOnSound", {{0, 0}, {1, 0.25f}}},
      {"hideMenu", {{1, 0}, {0, 0.4f, "EASE_IN"}}},
      // The match.
      {"winScreenAnimation", {{0, 0}, {1.1f, 0.4f, "EASE_OUT"}, {1, 0.5f}, {1, 2.0f}, {0, 2.4f, "EASE_IN"}}},
      grow("showPlace1", 0),
      grow("showPlace2", 0.3f),
      grow("showPlace3", 0.6f),
      grow("showPlace4", 0.9f),
      // Leaves and flowers.
      {"showTextSeq", {{0, 0}, {1, 0.3f}}},
      {"hideTextSeq", {{1, 0}, {0, 0.3f}}},
      {"showImageSeq", {{0, 0}, {1, 0.3f}}},
      {"hideImageSeq", {{1, 0}, {0, 0.35f}}},
      {"waveSeq", {{0.6f, 0}, {1.2f, 0.8f}}},
      // A ripple at rest shows (under a leaf it is hidden by the leaf): the
      // finish, which has no leaf, shows its step on its ripple.
      {"waveHideSeq", {{1, 0}, {0, 0.8f}}},
  };
}

// ---- tasks and zone layouts ---------------------------------------------------

struct Task {
  int number;
  int size;  // 0: none given
  std::vector<std::wstring> steps;
};

std::vector<Task> tasks() {
  return {
      {11, 40, {L"1", L"2", L"3", L"4", L"5"}},
      {12, 40, {L"2", L"4", L"6", L"8", L"10"}},
      {13, 40, {L"5", L"4", L"3", L"2", L"1"}},
      {14, 40, {L"10", L"20", L"30", L"40", L"50"}},
      {21, 40, {L"А", L"Б", L"В", L"Г", L"Д"}},
      {22, 40, {L"Д", L"Г", L"В", L"Б", L"А"}},
      {23, 28, {L"раз", L"два", L"три", L"четыре", L"пять"}},
      {24, 40, {L"Е", L"Ж", L"З", L"И", L"К"}},
      {31, 40, {L"1", L"3", L"5", L"7", L"9"}},
      {32, 40, {L"0", L"2", L"4", L"6", L"8"}},
      {33, 40, {L"Я", L"Ю", L"Э", L"Ы", L"Ш"}},
      {34, 0, {L"9", L"7", L"5", L"3", L"1"}},
  };
}

const char* const kZoneKinds[] = {"single", "left", "right", "leftUp", "rightUp", "leftDown", "rightDown"};

void writeTasks(const ContentFolder& folder) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "windows-1251", ""));
  for (const Task& task : tasks()) {
    auto* element = new TiXmlElement("task");
    element->SetAttribute("number", task.number);
    if (task.size > 0) element->SetAttribute("size", task.size);
    for (const std::wstring& step : task.steps) {
      auto* s = new TiXmlElement("step");
      s->LinkEndChild(new TiXmlText(wideToCp1251(step)));
      element->LinkEndChild(s);
    }
    auto* others = new TiXmlElement("otherObjects");
    for (const char* kind : kZoneKinds) {
      auto* k = new TiXmlElement(kind);
      k->SetAttribute("min", 1);
      k->SetAttribute("max", 3);
      others->LinkEndChild(k);
    }
    element->LinkEndChild(others);
    doc.LinkEndChild(element);
  }
  saveXml(doc, folder, "Frogs/tasks.xml");
}

struct Point {
  int x, y;
};

struct Zone {
  Point spawn, first, last;
  int angle;
  std::vector<Point> points;
};

// A quarter of the table, 960 x 540 at (ox, oy); `farSide` zones (the far
// side of the table) start at the top and end at the bottom. The frog
// waits 100 pixels from the table's edge: it reaches two thirds of its
// height beyond its spawn (turned half round on the far side), and stays
// whole on the screen.
Zone quarter(int ox, int oy, bool farSide) {
  const auto at = [&](int x, int y) { return Point{ox + x, farSide ? oy + 540 - y : oy + y}; };
  return {at(70, 440),
          at(150, 400),
          at(840, 120),
          farSide ? 180 : 0,
          {at(360, 420), at(600, 430), at(820, 360), at(260, 160), at(500, 190), at(680, 240)}};
}

// Half of the table, 960 x 1080 at (ox, 0).
Zone half(int ox) {
  const auto at = [&](int x, int y) { return Point{ox + x, y}; };
  return {at(80, 1000),
          at(170, 900),
          at(800, 170),
          0,
          {at(400, 880), at(640, 760), at(330, 640), at(580, 520), at(820, 420), at(300, 380), at(520, 260)}};
}

Zone single() {
  return {{160, 1000},
          {300, 880},
          {1650, 200},
          0,
          {{600, 820}, {900, 700}, {1200, 820}, {1500, 600}, {1150, 450}, {800, 400}, {500, 560}}};
}

void addPoint(TiXmlElement* parent, const char* tag, Point p) {
  auto* e = new TiXmlElement(tag);
  e->SetAttribute("x", p.x);
  e->SetAttribute("y", p.y);
  parent->LinkEndChild(e);
}

void writeZones(const ContentFolder& folder) {
  const Zone zones[] = {single(),
                        half(0),
                        half(960),
                        quarter(0, 0, true),
                        quarter(960, 0, true),
                        quarter(0, 540, false),
                        quarter(960, 540, false)};
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (std::size_t i = 0; i < std::size(zones); ++i) {
    const Zone& zone = zones[i];
    auto* element = new TiXmlElement(kZoneKinds[i]);
    for (const Point& p : zone.points) addPoint(element, "pos", p);
    addPoint(element, "first", zone.first);
    element->LastChild()->ToElement()->SetAttribute("angle", zone.angle);
    addPoint(element, "last", zone.last);
    addPoint(element, "frogSpawn", zone.spawn);
    doc.LinkEndChild(element);
  }
  saveXml(doc, folder, "Frogs/resps.xml");
}

}  // namespace
}  // namespace frogs_content

void writeFrogsContent(ContentBuild& build) {
  using namespace frogs_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);

  // The pond's picture is its own: the loading screen's backdrop (the same
  // colour, with the game's title) keeps its title.
  LayerDesc background("background");
  ObjectDesc pond = backdropObject("frogs");
  pond.name = "pond";
  pond.label = " ";
  background.objects.push_back(pond);
  SceneBuilder& scenes = build.scenes();
  int order = 0;
  scenes.addLayer(kScene, order += 10, background);
  scenes.addLayer(kScene, order += 10, soundsLayer());
  scenes.addLayer(kScene, order += 10, objectsLayer(folder));
  for (int i = 0; i < 4; ++i) scenes.addLayer(kScene, order += 10, frogLayer(folder, i));
  scenes.addLayer(kScene, order += 10, winLayer());
  scenes.addLayer(kScene, order += 10, menuLayer());

  writeAnimationFile(folder, "Frogs/animations.xml", animations());
  writeTasks(folder);
  writeZones(folder);
  copyBoldFont(folder, "Frogs/content/frogs_font.ttf");
}
