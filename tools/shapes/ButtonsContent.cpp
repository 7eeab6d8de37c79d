/*
 * Builds the sample content of a game about sorting coloured buttons onto plates: a loading scene,
 * one scene of six layers, an animation file and a plate layout. The layer functions describe
 * their objects in memory, and writeButtonsContent hands the finished scene to writeScene; only
 * the menu layer also writes a picture on its way. The colour, size and shape lists at the top
 * drive the loops that make the rugs, patterns and buttons, and object names are joined from the
 * same strings. A new entry in a list therefore needs its matching branch or word in the lookup
 * functions below.
 */
#include "tools/shapes/ButtonsContent.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/content/SceneContent.h"
#include "tools/shapes/SortingContent.h"

namespace buttons_content {
namespace {

// One key serves both the loading scene and the table's backdrop, so a change here reaches both.
const char* const kType = "buttons";

const std::vector<std::string> kColours = {"red", "yellow", "green", "blue", "black", "brown", "orange", "violet"};
// These colours are the ones crossed with sizes and shapes, giving 4 x 4 = 16 sized and 4 x 11 =
// 44 shaped buttons; the other colours get no such combinations.
const std::vector<std::string> kFourColours = {"red", "yellow", "green", "blue"};
const std::vector<std::string> kSizes = {"little", "small", "medium", "big"};
const std::vector<std::string> kShapes = {"circle",  "square",  "triangle", "rect",          "ellipse", "trapeze",
                                          "pentagon", "cross", "heart",    "parallelogram", "star"};

// An unknown name falls through to grey instead of throwing, unlike the word lookups below. The
// shape distractors rely on this by passing an empty colour, but a misspelt colour would turn grey
// just as quietly.
Rgba colourOf(const std::string& colour) {
  if (colour == "red") return {220, 50, 50, 255};
  if (colour == "yellow") return {245, 215, 40, 255};
  if (colour == "green") return {60, 170, 70, 255};
  if (colour == "blue") return {50, 100, 220, 255};
  if (colour == "black") return {40, 40, 40, 255};
  if (colour == "brown") return {130, 80, 40, 255};
  if (colour == "orange") return {245, 140, 30, 255};
  if (colour == "violet") return {140, 70, 200, 255};
  return {170, 170, 170, 255};  // a shape's "wrong" token
}

// The words a child reads on a plate's pattern, and on a sized button its
// first letter.
std::string sizeWord(const std::string& size) {
  if (size == "little") return "Кроха";
  if (size == "small") return "Малая";
  if (size == "medium") return "Средняя";
  if (size == "big") return "Большая";
  // Throwing stops the content from being written when a size is added to kSizes without a word.
  throw std::invalid_argument("no word for the size " + size);
}

// Searches a small table that is built once, on the first call. A shape without a word throws, so
// each entry of kShapes needs a row here.
std::string shapeWord(const std::string& shape) {
  static const std::vector<std::pair<std::string, std::string>> words = {
      {"circle", "Круг"},       {"square", "Квадрат"},  {"triangle", "Треугольник"},
      {"rect", "Прямоугольник"}, {"ellipse", "Овал"},    {"trapeze", "Трапеция"},
      {"pentagon", "Пятиугольник"}, {"cross", "Крест"}, {"heart", "Сердце"},
      {"parallelogram", "Параллелограмм"}, {"star", "Звезда"}};
  for (const auto& [name, word] : words) {
    if (name == shape) return word;
  }
  throw std::invalid_argument("no word for the shape " + shape);
}

// The side in pixels, shared by the size patterns and the sized buttons so that the two match:
// "little" is 56 on both. The 80 at the end is not reached by any entry of kSizes.
int sizeOf(const std::string& size) {
  if (size == "little") return 56;
  if (size == "small") return 70;
  if (size == "medium") return 84;
  if (size == "big") return 100;
  return 80;
}

// The table, the one plate picture and a rug per colour; the pieces are
// drawn by the game at their own places, so the objects sit at the origin.
LayerDesc fieldLayer() {
  LayerDesc layer("field");
  ObjectDesc table = backdropObject(kType);
  table.name = "background";
  layer.objects.push_back(table);
  layer.objects.push_back(
      labelled(ObjectDesc::button("plate", 0, 0, 300, 300, Rgba{245, 245, 240, 255}), " ", PlaceholderShape::Disc));
  for (const std::string& colour : kColours) {
    Rgba fill = colourOf(colour);
    // Lowers the alpha from 255 to make the rug translucent. The change is made to a local copy,
    // so buttons of the same colour stay opaque.
    fill.a = 150;
    layer.objects.push_back(labelled(ObjectDesc::image(colour + "_rug", 0, 0, 360, 360, fill), " ",
                                     PlaceholderShape::Rounded));
  }
  return layer;
}

LayerDesc patternsLayer() {
  LayerDesc layer("patterns");
  for (const std::string& size : kSizes) {
    layer.objects.push_back(labelled(ObjectDesc::image(size, 0, 0, sizeOf(size), sizeOf(size), Rgba{150, 150, 150, 200}),
                                     sizeWord(size), PlaceholderShape::Disc));
  }
  for (const std::string& shape : kShapes) {
    // Each shape gets the same 130 x 90 rounded card, so only the word on it tells a circle from a
    // square.
    layer.objects.push_back(
        labelled(ObjectDesc::image(shape, 0, 0, 130, 90, Rgba{150, 150, 150, 200}), shapeWord(shape),
                 PlaceholderShape::Rounded));
  }
  return layer;
}

ObjectDesc token(const std::string& name, const std::string& colour, int size, const std::string& label) {
  return labelled(ObjectDesc::button(name, 0, 0, size, size, colourOf(colour)), label, PlaceholderShape::Disc);
}

// Every token the stage builders name: bare colours, colour + size, colour
// + "__" + shape, and the distractors named "..._wrong".
LayerDesc buttonsLayer() {
  LayerDesc layer("buttons");
  for (const std::string& colour : kColours) layer.objects.push_back(token(colour, colour, 80, " "));
  // Sized names take one underscore and shaped names two: "red_little" is a 56-pixel disc marked
  // "К", while "red__circle" is an 80-pixel disc with the whole word.
  for (const std::string& colour : kFourColours) {
    for (const std::string& size : kSizes) {
      // The first letter: the first two bytes of a Cyrillic word.
      layer.objects.push_back(token(colour + "_" + size, colour, sizeOf(size), sizeWord(size).substr(0, 2)));
    }
  }
  // Buttons of a colour no plate asks for: plain, like the bare colours.
  for (const char* colour : {"orange", "violet", "blue", "green"}) {
    // Blue and green also exist as bare colours, and "blue_wrong" is drawn exactly like "blue";
    // only the name sets them apart.
    layer.objects.push_back(token(std::string(colour) + "_wrong", colour, 80, " "));
  }
  for (const std::string& colour : kFourColours) {
    for (const std::string& shape : kShapes) {
      layer.objects.push_back(token(colour + "__" + shape, colour, 80, shapeWord(shape)));
    }
  }
  // The empty colour selects the grey fallback of colourOf, so these buttons show a shape's word
  // but none of the named colours.
  for (const std::string& shape : kShapes) layer.objects.push_back(token(shape + "_wrong", "", 80, shapeWord(shape)));
  return layer;
}

LayerDesc soundsLayer() {
  LayerDesc layer("sounds");
  layer.objects.push_back(ObjectDesc::sound("background", 196, 1500));
  layer.objects.push_back(ObjectDesc::sound("button", 660, 100));
  layer.objects.push_back(ObjectDesc::sound("button_wrong", 220, 250));
  layer.objects.push_back(ObjectDesc::sound("win", 1047, 900));
  layer.objects.push_back(ObjectDesc::sound("click", 880, 80));
  return layer;
}

// The panel fades in; the buttons and knobs grow from nothing. The knobs
// stand on their first stops, clear of the panel.
LayerDesc menuLayer(const ContentFolder& folder) {
  LayerDesc layer("menu");
  ObjectDesc panel = transparent(labelled(ObjectDesc::image("background", 560, 90, 800, 900, Rgba{40, 60, 90, 255}),
                                          "Пуговицы", PlaceholderShape::Rounded));
  // The table in the field layer is also named "background", so the panel gets a file name of its
  // own to keep the two pictures apart.
  panel.fileName = "Buttons/img/menu_background.png";
  writePlaceholderImage(folder.prepare(panel.fileName), panel.w, panel.h, " ", panel.fill, panel.shape);
  layer.objects.push_back(panel);
  for (const ObjectDesc& o : sorting_content::menuButtons("Пуговицы")) layer.objects.push_back(o);
  // The panel spans x 560 to 1360. This knob ends at 85 + 120 = 205 and the next one starts at
  // 1450, so neither overlaps it.
  layer.objects.push_back(hidden(labelled(ObjectDesc::button("level", 85, 389, 120, 60, Rgba{250, 220, 90, 255}),
                                          "Уровень", PlaceholderShape::Rounded)));
  layer.objects.push_back(hidden(labelled(ObjectDesc::button("game_type", 1450, 388, 120, 60, Rgba{250, 220, 90, 255}),
                                          "Игра", PlaceholderShape::Rounded)));
  return layer;
}

// Each key is a value, a time and an optional easing. Scales run between 0 and 1, some
// overshooting to 1.1 or 1.2 before settling. The panel's fade ends at 220 and its hiding starts
// from 220, so change both together or the panel will jump.
std::vector<AnimationDesc> animations() {
  using sorting_content::grow;
  const auto shrink = [](const std::string& name) { return AnimationDesc(name, {{1, 0}, {0, 0.3f, "EASE_IN"}}); };
  // A plain ramp that reaches 1 at the given time. Each "soundShow..." time is 0.15 above the
  // number given to the matching "show..." entry, as with 0.3 against 0.15 for the sound button,
  // so move them in pairs.
  const auto moment = [](const std::string& name, float at) { return AnimationDesc(name, {{0, 0}, {1, at}}); };
  return {
      // The table.
      {"plateAppear", {{0, 0}, {1, 0.6f, "EASE_OUT"}}},
      {"showButton", {{0, 0}, {1.2f, 0.2f, "EASE_OUT"}, {1, 0.3f, "EASE_IN"}}},
      {"showWinScreenAnimation", {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.4f}}},
      {"hideWinScreenAnimation", {{1, 0}, {0, 0.3f, "EASE_IN"}}},
      {"ObjectMove", {{0, 0}, {1, 0.3f, "EASE_OUT"}}},
      // The menu.
      {"clickButton", {{1, 0}, {1.2f, 0.1f}, {1, 0.25f}}},
      {"showBackground", {{0, 0}, {220, 0.3f}}},
      grow("showLogo", 0),
      grow("showSound", 0.15f),
      grow("showPlay", 0.1f),
      grow("showExit", 0.2f),
      grow("showLevel", 0.25f),
      grow("showGameType", 0.3f),
      {"hideMenuBackground", {{220, 0}, {0, 0.3f}}},
      shrink("hideLogo"),
      shrink("hideSound"),
      shrink("hidePlay"),
      shrink("hideExit"),
      moment("soundShowSound", 0.3f),
      moment("soundShowPlay", 0.25f),
      moment("soundShowExit", 0.35f),
      moment("soundShowLevel", 0.4f),
  };
}

struct Spot {
  int x, y, angle;
};

// Plate centres for two and four plates, beside the band x 400..1520 where
// the game scatters the loose buttons: each plate with its rug (360 x 360)
// stays left of 400 or right of 1520, so no button starts on a plate.
void writePlateLayout(const ContentFolder& folder) {
  // An upright rug reaches 180 from its centre: the left ones span x 20 to 380 and the right ones
  // 1540 to 1900. With four plates the upper rugs end at y 450 and the lower ones start at 630.
  const std::vector<std::pair<int, std::vector<Spot>>> layouts = {
      {2, {{200, 540, -8}, {1720, 540, 8}}},
      {4, {{200, 270, 0}, {1720, 270, 10}, {200, 810, -10}, {1720, 810, 0}}},
  };
  TiXmlDocument doc;
  for (const auto& [count, spots] : layouts) {
    // TinyXML's LinkEndChild takes ownership of the node, so the document frees these elements and
    // nothing here deletes them. Each layout is a separate top-level element, told apart by "num".
    auto* plates = new TiXmlElement("plates");
    plates->SetAttribute("num", count);
    for (const Spot& spot : spots) {
      auto* plate = new TiXmlElement("plate");
      plate->SetAttribute("x", spot.x);
      plate->SetAttribute("y", spot.y);
      plate->SetAttribute("angle", spot.angle);
      plates->LinkEndChild(plate);
    }
    doc.LinkEndChild(plates);
  }
  // SaveFile reports failure through its return value, so it is turned into an exception here;
  // otherwise the run would go on without the layout.
  if (!doc.SaveFile(folder.prepare("Buttons/settings.xml"))) throw std::runtime_error("cannot write Buttons/settings.xml");
}

}  // namespace
}  // namespace buttons_content

void writeButtonsContent(ContentBuild& build) {
  using namespace buttons_content;
  const ContentFolder& folder = build.folder();
  sorting_content::writeLoadingScene(folder, "Buttons/load.xml", kType);
  SceneDesc game;
  game.xmlPath = "Buttons/game.xml";
  // menuLayer writes its panel picture while this list is being built, so that happens before
  // writeScene runs.
  game.layers = {fieldLayer(), patternsLayer(), buttonsLayer(), sorting_content::celebrationLayer("win", "win_rays", "win", "Молодец!"), soundsLayer(), menuLayer(folder)};
  writeScene(folder, game);
  writeAnimationFile(folder, "Buttons/animations.xml", animations());
  writePlateLayout(folder);
}
