#include "tools/shapes/RightPlaceContent.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/shapes/SortingContent.h"

namespace right_place_content {
namespace {

using sorting_content::hidden;
using sorting_content::labelled;

const char* const kType = "right_place_game";

struct Item {
  const char* name;
  const char* label;
  int w, h;
};

struct Place {
  const char* type;
  const char* label;
  int x, y;
  int level;
  Rgba fill;
  std::vector<Item> items;
};

// Two places a level, one in the upper half and one in the lower half, in
// the corners clear of the menu and its level switch; some objects are
// taller than wide, so they stand up on their place.
const std::vector<Place>& places() {
  static const std::vector<Place> all = {
      {"fruits", "Фрукты", 80, 40, 0, {230, 120, 90, 255}, {{"apple", "яблоко", 140, 120}, {"pear", "груша", 110, 150}}},
      {"toys", "Игрушки", 1420, 760, 0, {120, 170, 240, 255}, {{"ball", "мяч", 130, 130}, {"cube", "кубик", 160, 110}}},
      {"tools", "Инструменты", 1420, 40, 1, {170, 170, 170, 255}, {{"hammer", "молоток", 160, 90}, {"saw", "пила", 170, 80}}},
      {"clothes", "Одежда", 80, 760, 1, {200, 140, 220, 255}, {{"hat", "шапка", 150, 110}, {"sock", "носок", 90, 160}}},
  };
  return all;
}

// Level 0 shows the game's own backdrop; level 1 a picture of its own,
// hidden until its level starts.
LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  ObjectDesc first = backdropObject(kType);
  first.name = "background0";
  layer.objects.push_back(first);
  ObjectDesc second = labelled(ObjectDesc::image("background1", 0, 0, 1920, 1080, Rgba{150, 190, 140, 255}), " ",
                               PlaceholderShape::Rectangle);
  second.colour.a = 0;
  layer.objects.push_back(second);
  return layer;
}

LayerDesc placesLayer() {
  LayerDesc layer("places");
  for (const Place& p : places()) {
    Rgba fill = p.fill;
    fill.a = 170;
    layer.objects.push_back(labelled(ObjectDesc::image(p.type, static_cast<float>(p.x), static_cast<float>(p.y), 420,
                                                       280, fill),
                                     p.label, PlaceholderShape::Rounded));
  }
  return layer;
}

LayerDesc itemLayer(const Place& p) {
  LayerDesc layer(p.type);
  for (const Item& item : p.items) {
    layer.objects.push_back(
        hidden(labelled(ObjectDesc::button(item.name, 0, 0, item.w, item.h, p.fill), item.label, PlaceholderShape::Rounded)));
  }
  return layer;
}

// The panel stands between the places; the level switch beside it moves
// between its two snap points (1447, 342) and (1447, 567).
LayerDesc menuLayer() {
  LayerDesc layer("menu");
  layer.objects.push_back(
      labelled(ObjectDesc::image("menu", 560, 80, 800, 920, Rgba{40, 60, 90, 220}), " ", PlaceholderShape::Rounded));
  for (const ObjectDesc& o : sorting_content::menuButtons("По местам!")) layer.objects.push_back(o);
  layer.objects.push_back(hidden(labelled(ObjectDesc::button("pip", 1447, 342, 100, 100, Rgba{250, 220, 90, 255}),
                                          "1 | 2", PlaceholderShape::Disc)));
  return layer;
}

LayerDesc soundsLayer() {
  LayerDesc layer("sounds");
  layer.objects.push_back(ObjectDesc::sound("background", 196, 1500));
  layer.objects.push_back(ObjectDesc::sound("appear", 740, 80));
  layer.objects.push_back(ObjectDesc::sound("task", 523, 300));
  layer.objects.push_back(ObjectDesc::sound("well_done", 1047, 500));
  layer.objects.push_back(ObjectDesc::sound("well_done_voice", 659, 600));
  layer.objects.push_back(ObjectDesc::sound("select", 880, 80));
  return layer;
}

std::vector<AnimationDesc> animations() {
  const auto grow = [](const std::string& name, float delay) {
    return AnimationDesc(name, {{0, 0}, {0, delay}, {1.1f, delay + 0.2f, "EASE_OUT"}, {1, delay + 0.3f, "EASE_IN"}});
  };
  return {
      grow("showLogo", 0),
      grow("showSound", 0.15f),
      grow("showPlay", 0.05f),
      grow("showExit", 0.1f),
      grow("showPip", 0.2f),
      {"clickButton", {{1, 0}, {1.2f, 0.1f}, {1, 0.25f}}},
      {"showWellDone", {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.4f}}},
      {"hideWellDone", {{1, 0}, {0, 0.3f, "EASE_IN"}}},
      {"showObject", {{0, 0}, {1.15f, 0.2f, "EASE_OUT"}, {1, 0.3f}}},
      // A per-frame approach factor: a fifth of the way each frame.
      {"ObjectMove", {{0.2f, 0}, {0.2f, 0.8f}}},
  };
}

void writeLevel(const ContentFolder& folder, int level) {
  TiXmlDocument doc;
  for (const Place& p : places()) {
    if (p.level != level) continue;
    for (const Item& item : p.items) {
      auto* object = new TiXmlElement("object");
      auto* name = new TiXmlElement("name");
      name->LinkEndChild(new TiXmlText(item.name));
      auto* type = new TiXmlElement("type");
      type->LinkEndChild(new TiXmlText(p.type));
      object->LinkEndChild(name);
      object->LinkEndChild(type);
      doc.LinkEndChild(object);
    }
  }
  const std::string path = "RightPlace/objects" + std::to_string(level) + ".xml";
  if (!doc.SaveFile(folder.prepare(path))) throw std::runtime_error("cannot write " + path);
}

}  // namespace
}  // namespace right_place_content

void writeRightPlaceContent(ContentBuild& build) {
  using namespace right_place_content;
  const ContentFolder& folder = build.folder();
  sorting_content::writeLoadingScene(folder, "RightPlace/load.xml", kType);
  SceneDesc game;
  game.xmlPath = "RightPlace/game.xml";
  game.layers = {backgroundLayer(), placesLayer()};
  for (const Place& p : places()) game.layers.push_back(itemLayer(p));
  game.layers.push_back(sorting_content::celebrationLayer("well_done", "rays", "well_done", "Молодец!"));
  game.layers.push_back(menuLayer());
  game.layers.push_back(soundsLayer());
  writeScene(folder, game);
  writeAnimationFile(folder, "RightPlace/animations.xml", animations());
  writeLevel(folder, 0);
  writeLevel(folder, 1);
}
