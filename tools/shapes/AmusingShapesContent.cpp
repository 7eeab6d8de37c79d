#include "tools/shapes/AmusingShapesContent.h"

#include <tinyxml.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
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
// A counted cover shows its two shapes in its top kCoverW x kCoverW and its
// item's word on a plate below them.
constexpr int kCoverW = 120, kCoverH = 150;
// The plain covers are narrower: the last items level lines up all 24 of
// them below the belt, their middles 1920 / 25 = 76 apart.
constexpr int kPlainCoverW = 70, kPlainCoverH = 110;
// A box is tall enough to show its name above the covers put in it; the
// belt is a little taller than the boxes riding on it.
constexpr int kBoxW = 250, kBoxH = 360;
constexpr int kBeltY = 350, kBeltH = 380;
constexpr int kCoverInBoxBottom = kBoxH - 10;
constexpr float kParkedX = 2000;
// The eye picture: a disc of this size.
constexpr int kEyeSize = 22;

// A box: the name the game looks it up by, the word a child reads on it
// and its fill.
struct Named {
  const char* name;
  const char* word;
  Rgba fill;
};

const char* const kShapes[] = {"circle", "square", "triangle", "star"};
const char* const kShapeWords[] = {"Круг", "Квадрат", "Треугольник", "Звезда"};
// How each shape is drawn, and how much room it leaves inside: a cover
// draws the roomier of its two shapes outside and the other inside it.
const PlaceholderShape kShapeLooks[] = {PlaceholderShape::Disc, PlaceholderShape::Rectangle, PlaceholderShape::Triangle,
                                        PlaceholderShape::Star};
const int kShapeRoom[] = {2, 3, 1, 0};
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

// A cover: a counted one shows `outer` with `inner` inside it, a plain one
// only its word on a rounded card (`outer`).
struct Cover {
  std::string name;
  std::string label;
  Rgba fill;
  PlaceholderShape outer;
  std::optional<PlaceholderShape> inner;
  int w = kCoverW, h = kCoverH;
};

std::vector<Cover> underscoredCovers() {
  std::vector<Cover> covers;
  for (int item = 0; item < 6; ++item) {
    for (int v = 0; v < 4; ++v) {
      const Named& colour = kColours[(item * 4 + v) % 12];
      int a = kShapePairs[v][0], b = kShapePairs[v][1];
      const std::string name = std::string(kShapes[a]) + "-" + kShapes[b] + "-" + colour.name + "_" + kItems[item];
      if (kShapeRoom[b] > kShapeRoom[a]) std::swap(a, b);
      covers.push_back({name, kItemWords[item], colour.fill, kShapeLooks[a], kShapeLooks[b]});
    }
  }
  return covers;
}

std::vector<Cover> plainCovers() {
  std::vector<Cover> covers;
  for (int item = 0; item < 6; ++item) {
    for (int n = 1; n <= 4; ++n) {
      covers.push_back({kItems[item] + std::to_string(n), kItemWords[item], Rgba{235, 225, 200, 255},
                        PlaceholderShape::Rounded, std::nullopt, kPlainCoverW, kPlainCoverH});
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
  layer.objects.push_back(
      transparent(labelled(ObjectDesc::image("conveyor", 0, kBeltY, 1920, kBeltH, Rgba{90, 90, 100, 255}), " ",
                           PlaceholderShape::Rectangle)));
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

// The counted covers' pictures are written here, by object name, as the
// scene writer would name them.
LayerDesc coversLayer(const ContentFolder& folder) {
  LayerDesc layer("covers");
  for (const std::vector<Cover>& list : {underscoredCovers(), plainCovers()}) {
    for (const Cover& c : list) {
      ObjectDesc o = labelled(ObjectDesc::button(c.name, 0, 1200, c.w, c.h, c.fill), c.label, c.outer);
      if (c.inner) {
        o.fileName = "AmusingShapes/img/" + c.name + ".png";
        writeShapeInShapeImage(folder.prepare(o.fileName), c.w, c.h, c.label, c.fill, c.outer, *c.inner);
      }
      layer.objects.push_back(o);
    }
  }
  return layer;
}

// The covers with eyes: one of each item, their outer shapes taking turns.
std::vector<Cover> coversWithEyes() {
  std::vector<Cover> chosen;
  const std::vector<Cover> covers = underscoredCovers();
  for (std::size_t item = 0; item * 4 < covers.size(); ++item) chosen.push_back(covers[item * 4 + item % 4]);
  return chosen;
}

// Where the middles of a cover's two eyes lie, as fractions of its width
// from its top-left corner: in the upper part of a square or a disc, and
// lower in a triangle, where it is wide enough for two.
std::pair<double, double> eyeMiddle(PlaceholderShape outer) {
  return outer == PlaceholderShape::Triangle ? std::pair{0.11, 0.62} : std::pair{0.13, 0.32};
}

// An eye: a white disc with a dark pupil, seen on a cover of any colour.
// Its picture is written here, by object name.
LayerDesc eyesLayer(const ContentFolder& folder) {
  LayerDesc layer("eyes");
  for (const Cover& cover : coversWithEyes()) {
    ObjectDesc eye = ObjectDesc::image(cover.name + "_eye", 0, 0, kEyeSize, kEyeSize, Rgba{250, 250, 250, 255});
    eye.fileName = "AmusingShapes/img/" + eye.name + ".png";
    writePlaceholderImage(folder.prepare(eye.fileName), kEyeSize, kEyeSize, "●", eye.fill, PlaceholderShape::Disc,
                          kEyeSize * 0.75);
    layer.objects.push_back(transparent(eye));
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
  game.layers.push_back(coversLayer(folder));
  game.layers.push_back(eyesLayer(folder));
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

// Both eyes of each cover with eyes lie inside its outer shape, side by
// side above its word (the places are the eye picture's top-left corners).
void writeEyes(const ContentFolder& folder) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (const Cover& cover : coversWithEyes()) {
    const auto [apart, down] = eyeMiddle(cover.outer);
    const int y = static_cast<int>(std::lround(down * cover.w)) - kEyeSize / 2;
    auto* e = new TiXmlElement(cover.name);
    e->SetAttribute("left_x", static_cast<int>(std::lround((0.5 - apart) * cover.w)) - kEyeSize / 2);
    e->SetAttribute("left_y", y);
    e->SetAttribute("right_x", static_cast<int>(std::lround((0.5 + apart) * cover.w)) - kEyeSize / 2);
    e->SetAttribute("right_y", y);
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
    add(all[i].name, (kBoxW - all[i].w) / 2, kCoverInBoxBottom - all[i].h);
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
