#include "tools/shapes/RightPlaceContent.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/shapes/SortingContent.h"

namespace right_place_content {
namespace {

const char* const kType = "right_place_game";
const int kPlaceW = 240, kPlaceH = 200;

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

// Four places a level, one object each: objects that shared a place would
// be snapped onto its centre, one exactly on top of the other. The places
// (240 x 200) stand in the corners, clear of the menu panel (x 560..1360)
// and of the level switch (x 1447..1547, y 342..667); each level has a
// column of its own on either side, so a hidden place of the other level
// never lies under a shown one. Some objects are taller than wide, so they
// turn on their place.
const std::vector<Place>& places() {
  static const std::vector<Place> all = {
      {"fruits", "Фрукты", 20, 60, 0, {230, 120, 90, 255}, {{"apple", "яблоко", 140, 120}}},
      {"blocks", "Кубики", 1660, 60, 0, {240, 200, 90, 255}, {{"cube", "кубик", 160, 110}}},
      {"vegetables", "Овощи", 20, 820, 0, {120, 200, 110, 255}, {{"carrot", "морковь", 90, 160}}},
      {"toys", "Игрушки", 1660, 820, 0, {120, 170, 240, 255}, {{"ball", "мяч", 130, 130}}},
      {"tools", "Инструменты", 300, 60, 1, {170, 170, 170, 255}, {{"hammer", "молоток", 160, 90}}},
      {"hats", "Шапки", 1380, 60, 1, {240, 150, 170, 255}, {{"hat", "шапка", 150, 110}}},
      {"clothes", "Одежда", 300, 820, 1, {200, 140, 220, 255}, {{"sock", "носок", 90, 160}}},
      {"garden", "Сад", 1380, 820, 1, {150, 200, 200, 255}, {{"bucket", "ведро", 130, 140}}},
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
    layer.objects.push_back(labelled(ObjectDesc::image(p.type, static_cast<float>(p.x), static_cast<float>(p.y), kPlaceW,
                                                       kPlaceH, fill),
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
