#include "tools/shapes/AmusingShapesContent.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/AnimationCurves.h"
#include "tools/content/Backdrop.h"
#include "tools/content/LoadingScene.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/SceneContent.h"
#include "tools/content/StartMenuAnimations.h"
#include "tools/content/XmlFiles.h"

namespace amusing_shapes_content {
namespace {

const char* const kType = "amusing_shapes";
constexpr int kCoverSize = 110;
// The plain covers are narrower: the last items level lines up all 24 of
// them below the belt, their middles 1920 / 25 = 76 apart.
constexpr int kPlainCoverW = 70;
// A box is tall enough to show its name above the covers put in it.
constexpr int kBoxW = 250, kBoxH = 300;
constexpr int kCoverInBoxY = kBoxH - kCoverSize - 15;
constexpr float kParkedX = 2000;

// A box: the name the game looks it up by, the word a child reads on it
// and its fill.
struct Named {
  const char* name;
  const char* word;
  Rgba fill;
};

const char* const kShapes[] = {"circle", "square", "triangle", "star"};
const char* const kShapeWords[] = {"Круг", "Квадрат", "Треугольник", "Звезда"};
const Named kColours[] = {
    {"red", "Красный", {220, 50, 50, 255}},      {"blue", "Синий", {50, 90, 220, 255}},
    {"green", "Зелёный", {60, 170, 70, 255}},    {"yellow", "Жёлтый", {240, 210, 40, 255}},
    {"orange", "Оранжевый", {245, 140, 30, 255}}, {"purple", "Фиолетовый", {140, 70, 180, 255}},
    {"pink", "Розовый", {240, 130, 180, 255}},   {"brown", "Коричневый", {140, 90, 50, 255}},
    {"grey", "Серый", {150, 150, 150, 255}},     {"white", "Белый", {250, 250, 250, 255}},
    {"black", "Чёрный", {40, 40, 40, 255}},      {"cyan", "Голубой", {60, 200, 220, 255}}};
const char* const kItems[] = {"cat", "dog", "fish", "bird", "frog", "bear"};
const char* const kItemWords[] = {"Кошка", "Собака", "Рыба", "Птица", "Лягушка", "Мишка"};
// The two shapes of the four covers of each item.
const int kShapePairs[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};

struct Cover {
  std::string name;
  std::string label;
  Rgba fill;
  PlaceholderShape shape;
  int w = kCoverSize;
};

std::vector<Cover> underscoredCovers() {
  std::vector<Cover> covers;
  const PlaceholderShape looks[] = {PlaceholderShape::Disc, PlaceholderShape::Rectangle, PlaceholderShape::Rounded,
                                    PlaceholderShape::Rectangle};
  for (int item = 0; item < 6; ++item) {
    for (int v = 0; v < 4; ++v) {
      const Named& colour = kColours[(item * 4 + v) % 12];
      const std::string name = std::string(kShapes[kShapePairs[v][0]]) + "-" + kShapes[kShapePairs[v][1]] + "-" +
                               colour.name + "_" + kItems[item];
      covers.push_back({name, kItemWords[item], colour.fill, looks[v]});
    }
  }
  return covers;
}

std::vector<Cover> plainCovers() {
  std::vector<Cover> covers;
  for (int item = 0; item < 6; ++item) {
    for (int n = 1; n <= 4; ++n) {
      covers.push_back({kItems[item] + std::to_string(n), kItemWords[item], Rgba{235, 225, 200, 255},
                        PlaceholderShape::Rounded, kPlainCoverW});
    }
  }
  return covers;
}

void writeLoadScene(const ContentFolder& folder) {
  writeLoadingScene(folder, "AmusingShapes/load.xml", kType, " ", Rgba{250, 220, 90, 255}, Rgba{250, 120, 40, 255});
}

LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  // The field in the game's own colour, so a screenshot of play tells the
  // game.
  ObjectDesc field = backdropObject(kType);
  field.name = "background";
  layer.objects.push_back(transparent(field));
  layer.objects.push_back(transparent(labelled(ObjectDesc::image("conveyor", 0, 380, 1920, 320, Rgba{90, 90, 100, 255}),
                                               " ", PlaceholderShape::Rectangle)));
  return layer;
}

LayerDesc boxLayer(const std::string& mode, const std::vector<Named>& boxes) {
  LayerDesc layer("box_" + mode);
  for (const Named& box : boxes) {
    layer.objects.push_back(
        labelled(ObjectDesc::button(box.name, kParkedX, 0, kBoxW, kBoxH, box.fill), box.word, PlaceholderShape::Rectangle));
  }
  return layer;
}

LayerDesc coversLayer() {
  LayerDesc layer("covers");
  for (const std::vector<Cover>& list : {underscoredCovers(), plainCovers()}) {
    for (const Cover& c : list) {
      layer.objects.push_back(labelled(ObjectDesc::button(c.name, 0, 1200, c.w, kCoverSize, c.fill), c.label, c.shape));
    }
  }
  return layer;
}

// The covers with eyes: the first cover of each item.
std::vector<std::string> coversWithEyes() {
  std::vector<std::string> names;
  const std::vector<Cover> covers = underscoredCovers();
  for (std::size_t i = 0; i < covers.size(); i += 4) names.push_back(covers[i].name);
  return names;
}

LayerDesc eyesLayer() {
  LayerDesc layer("eyes");
  for (const std::string& cover : coversWithEyes()) {
    layer.objects.push_back(transparent(
        labelled(ObjectDesc::image(cover + "_eye", 0, 0, 22, 22, Rgba{20, 20, 20, 255}), " ", PlaceholderShape::Disc)));
  }
  return layer;
}

// Pictures are written by object name, so the menu's "background" (a
// panel) gets a file of its own beside the field's.
LayerDesc menuLayer(const ContentFolder& folder) {
  LayerDesc menu("menu");
  ObjectDesc panel = ObjectDesc::image("background", 260, 110, 1440, 880, Rgba{200, 230, 245, 255});
  panel.fileName = "AmusingShapes/img/menu_background.png";
  writePlaceholderImage(folder.prepare(panel.fileName), panel.w, panel.h, " ", panel.fill, panel.shape);
  menu.objects.push_back(panel);
  menu.objects.push_back(
      hidden(labelled(ObjectDesc::image("logo", 660, 160, 600, 180, Rgba{250, 220, 90, 255}), "Весёлые фигуры")));
  menu.objects.push_back(
      hidden(labelled(ObjectDesc::button("play", 810, 420, 300, 200, Rgba{90, 200, 90, 255}), "Играть")));
  menu.objects.push_back(
      hidden(labelled(ObjectDesc::button("sound", 420, 760, 160, 160, Rgba{120, 170, 240, 255}), "Звук")));
  menu.objects.push_back(hidden(labelled(ObjectDesc::image("sound_off", 420, 760, 160, 160, Rgba{220, 60, 60, 255}),
                                         "X", PlaceholderShape::Disc)));
  menu.objects.push_back(
      hidden(labelled(ObjectDesc::button("exit", 1140, 760, 160, 160, Rgba{230, 110, 90, 255}), "Выход")));
  menu.objects.push_back(
      hidden(labelled(ObjectDesc::button("level", 1505, 440, 140, 80, Rgba{240, 240, 240, 255}), "Игра")));
  return menu;
}

LayerDesc soundsLayer() {
  LayerDesc sounds("sounds");
  sounds.objects.push_back(ObjectDesc::sound("background", 330, 400));
  sounds.objects.push_back(ObjectDesc::sound("click", 880, 60));
  sounds.objects.push_back(ObjectDesc::sound("conveyor", 220, 300));
  sounds.objects.push_back(ObjectDesc::sound("win", 990, 700));
  for (int i = 1; i <= 5; ++i) sounds.objects.push_back(ObjectDesc::sound("box" + std::to_string(i), 500 + 60 * i, 90));
  for (int i = 1; i <= 3; ++i)
    sounds.objects.push_back(ObjectDesc::sound("wrong" + std::to_string(i), 180 + 20 * i, 200));
  return sounds;
}

LayerDesc winLayer() {
  LayerDesc win("win");
  win.objects.push_back(hidden(labelled(ObjectDesc::image("win_rays", 510, 90, 900, 900, Rgba{255, 220, 80, 255}), " ",
                                        PlaceholderShape::Disc)));
  win.objects.push_back(
      hidden(labelled(ObjectDesc::image("win", 610, 390, 700, 300, Rgba{250, 150, 60, 255}), "Молодец!")));
  return win;
}

void writeGameScene(const ContentFolder& folder) {
  SceneDesc game;
  game.xmlPath = "AmusingShapes/game.xml";
  game.layers.push_back(backgroundLayer());
  std::vector<Named> shapeBoxes;
  const Rgba shapeFills[] = {{230, 120, 90, 255}, {120, 170, 230, 255}, {130, 200, 120, 255}, {230, 200, 90, 255}};
  for (int i = 0; i < 4; ++i) shapeBoxes.push_back({kShapes[i], kShapeWords[i], shapeFills[i]});
  game.layers.push_back(boxLayer("shape", shapeBoxes));
  game.layers.push_back(boxLayer("color", std::vector<Named>(std::begin(kColours), std::end(kColours))));
  std::vector<Named> itemBoxes;
  for (int i = 0; i < 6; ++i) itemBoxes.push_back({kItems[i], kItemWords[i], Rgba{200, 170, 120, 255}});
  game.layers.push_back(boxLayer("items", itemBoxes));
  game.layers.push_back(coversLayer());
  game.layers.push_back(eyesLayer());
  game.layers.push_back(menuLayer(folder));
  game.layers.push_back(soundsLayer());
  game.layers.push_back(winLayer());
  writeScene(folder, game);
}

// Shows grow 0 -> 1 and hides shrink 1 -> 0 (scales); fades run over 0..255;
// the click delays count only by their length; the belt and the boxes ride
// one screen width to the left; a cover's flight runs 0 -> 1.
void writeAnimations(const ContentFolder& folder) {
  std::vector<AnimationDesc> animations = {
      AnimationDesc("clickButton", {KeyPoint(1, 0), KeyPoint(0.85f, 0.1f), KeyPoint(1, 0.25f)}),
      AnimationDesc("showBackground", {KeyPoint(0, 0), KeyPoint(255, 0.5f)})};
  animations = withAnimations(animations, startMenuAnimations());
  animations = withAnimations(
      animations, {AnimationDesc("conveyorMove", {KeyPoint(0, 0), KeyPoint(-1920, 1.5f, "EASE_IN_EASE_OUT")}),
                   AnimationDesc("boxMove", {KeyPoint(0, 0), KeyPoint(-1920, 1.5f, "EASE_IN_EASE_OUT")}),
                   AnimationDesc("coverAppear", {KeyPoint(0, 0), KeyPoint(1, 0.4f, "EASE_OUT")}),
                   growAnimation("showWinScreenAnimation", 0, 0.5f), shrinkAnimation("hideWinScreenAnimation", 0.4f)});
  writeAnimationFile(folder, "AmusingShapes/animations.xml", animations);
}

// Eyes for the first cover of each item, above the cover's name (which is
// centred on the cover); the last of them has only its left eye's place
// (the right eye then sits at the cover's corner).
void writeEyes(const ContentFolder& folder) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  const std::vector<std::string> names = coversWithEyes();
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* e = new TiXmlElement(names[i]);
    e->SetAttribute("left_x", 28);
    e->SetAttribute("left_y", 12);
    if (i + 1 < names.size()) {
      e->SetAttribute("right_x", 62);
      e->SetAttribute("right_y", 12);
    }
    doc.LinkEndChild(e);
  }
  saveXml(doc, folder, "AmusingShapes/eyes.xml");
}

// Every cover sits in the lower middle of its box, under the box's name.
// The first cover is listed twice (the later place wins) and one entry has
// no name (skipped).
void writeCoverOffsets(const ContentFolder& folder) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  auto add = [&](const std::string& name, int x, int y) {
    auto* e = new TiXmlElement("cover");
    e->SetAttribute("x", x);
    e->SetAttribute("y", y);
    e->LinkEndChild(new TiXmlText(name));
    doc.LinkEndChild(e);
  };
  std::vector<Cover> all = underscoredCovers();
  const std::vector<Cover> plain = plainCovers();
  all.insert(all.end(), plain.begin(), plain.end());
  add(all.front().name, 0, 0);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i == all.size() / 2) add("", 5, 5);
    add(all[i].name, (kBoxW - all[i].w) / 2, kCoverInBoxY);
  }
  saveXml(doc, folder, "AmusingShapes/cover_offsets.xml");
}

}  // namespace
}  // namespace amusing_shapes_content

void writeAmusingShapesContent(ContentBuild& build) {
  using namespace amusing_shapes_content;
  const ContentFolder& folder = build.folder();
  writeLoadScene(folder);
  writeGameScene(folder);
  writeAnimations(folder);
  writeEyes(folder);
  writeCoverOffsets(folder);
}
