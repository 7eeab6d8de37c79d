/*
 * Writes placeholder content for a colouring game: one scene, its animations, some separate
 * objects, a text map of region indexes for each picture, and a strip of pictures with its list.
 * Tables of paints, pictures and titles drive it, and positions in them tie the parts together:
 * picture p gets its title, regions and paints from p. The same function lays out the regions for
 * the scene and for the index maps, so both agree on place and order. The entry point at the end
 * runs the steps, and each of them writes its own files.
 */
#include "tools/pictures/ColoringContent.h"

#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/Backdrop.h"
#include "tools/content/ObjectLooks.h"
#include "tools/content/SceneContent.h"

namespace coloring_content {
namespace {

const char* const kType = "coloring";
const std::string kDir = "games_data/Coloring/";

struct Paint {
  const char* name;
  Rgba colour;
};

// The position in this table is the paint's number for pots, brush tips and regions alike. kRed
// and the star's yellow are fixed positions in it, and the first six paints stand on the left, so
// moving a row changes all of these.
const Paint kPaints[12] = {
    {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},      {"green", {0, 100, 0, 255}},
    {"red", {255, 0, 0, 255}},      {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
    {"purple", {128, 0, 128, 255}}, {"orange", {255, 165, 0, 255}},  {"lime", {0, 255, 0, 255}},
    {"pink", {233, 87, 167, 255}},  {"ocean", {7, 193, 255, 255}},   {"brown", {183, 116, 0, 255}},
};
constexpr int kRed = 3;

// The position p also decides how many regions a picture has and in which paints, so inserting a
// name changes the pictures behind it. kTitles must keep the same order; the assert below it
// compares lengths, not order.
const char* const kPictures[] = {
    "ball",      "bee",      "car",    "caterpillar", "chicken",    "doll",           "fish",  "piramid",
    "train",     "house",    "horse",  "duck",        "snowman",    "raketa",         "clown", "dog",
    "butterfly", "carousel", "flower", "hard_clown",  "hard_house", "little_chicken", "tree"};

// What each picture shows, in the child's words (its title above it and its
// picture in the strip); the names above stay the files' and objects' names.
const char* const kTitles[] = {"Мяч",      "Пчела",     "Машина", "Гусеница", "Курица",  "Кукла",
                               "Рыбка",    "Пирамидка", "Поезд",  "Домик",    "Лошадка", "Утка",
                               "Снеговик", "Ракета",    "Клоун",  "Собака",   "Бабочка", "Карусель",
                               "Цветок",   "Клоун",     "Домик",  "Цыплёнок", "Дерево"};
static_assert(std::size(kTitles) == std::size(kPictures), "a title for every picture");

// Titles can repeat: clown and hard_clown share one, as do house and hard_house, so a title does
// not lead back to a single picture. A name that is not in the table throws.
const char* titleOf(const std::string& picture) {
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    if (picture == kPictures[i]) return kTitles[i];
  }
  throw std::logic_error("no title for " + picture);
}

// ---- pictures ------------------------------------------------------------------------

struct Region {
  std::string name;
  int x, y, w, h;  // layout rectangle
  int paint;       // index into kPaints
};

// The regions of picture p: the red first one in the same place for all,
// then two to four more of the picture's own paints.
std::vector<Region> regionsOf(int p) {
  const std::string pic = kPictures[p];
  std::vector<Region> regions = {{pic + "_part_1", 520, 120, 440, 360, kRed}};
  // Gives 2, 3 or 4 more regions, so j stays within the four rows of places. The rectangles do not
  // overlap, which the index map needs, as a later region would overwrite an earlier one there.
  const int more = 2 + p % 3;
  const int places[4][4] = {{980, 120, 440, 360}, {520, 500, 440, 360}, {980, 500, 440, 170}, {980, 690, 440, 170}};
  for (int j = 0; j < more; ++j) {
    // The steps j * 7 are 0, 7, 2 and 9 modulo 12, so the paints of one picture differ. Red moves
    // on to white, and since no two steps lie 1 apart, white cannot then come twice. For horse, p
    // is 10: 51, 58 and 65 give 3, 10 and 5, and the 3 becomes 4, so the paints are white, ocean
    // and yellow.
    int paint = (p * 5 + j * 7 + 1) % 12;
    if (paint == kRed) paint = (paint + 1) % 12;
    regions.push_back(
        {pic + "_part_" + std::to_string(j + 2), places[j][0], places[j][1], places[j][2], places[j][3], paint});
  }
  // Fish has p = 6 and so two extra regions. The last one loses the name fish_part_3 but keeps its
  // rectangle, its paint and its index 2 in the map.
  if (pic == "fish") regions.back().name = pic + "_static_fin";
  return regions;
}

LayerDesc pictureLayer(int p) {
  const std::string pic = kPictures[p];
  LayerDesc layer(pic);
  // The regions go in first, so object i of the layer is the region the map marks with '!' + i. An
  // object added ahead of this loop would shift that match.
  for (const Region& r : regionsOf(p)) {
    ObjectDesc o = labelled(transparent(ObjectDesc::image(r.name, static_cast<float>(r.x), static_cast<float>(r.y), r.w,
                                                          r.h, Rgba{255, 255, 255, 255})),
                            " ", PlaceholderShape::Rectangle);
    o.hasPainting = true;
    o.paintingColour = kPaints[r.paint].colour;
    o.paintingNumberPos = Vec3{static_cast<float>(r.x + r.w / 2), static_cast<float>(r.y + r.h / 2), 0};
    layer.objects.push_back(o);
  }
  ObjectDesc title = labelled(
      transparent(ObjectDesc::image(pic + "_background", 520, 30, 900, 70, Rgba{255, 250, 235, 255})), kTitles[p]);
  title.hasPainting = true;
  title.paintingColour = Rgba{255, 255, 255, 255};
  layer.objects.push_back(title);
  ObjectDesc veil = labelled(
      transparent(ObjectDesc::image(pic + "_background_2", 520, 920, 900, 70, Rgba{200, 200, 200, 255})), "...");
  veil.hasPainting = true;
  veil.paintingColour = Rgba{255, 255, 255, 255};
  layer.objects.push_back(veil);
  ObjectDesc star = labelled(transparent(ObjectDesc::image(pic + "_star", 1350, 35, 60, 60, Rgba{255, 255, 255, 255})),
                             " ", PlaceholderShape::Disc);
  star.hasPainting = true;
  star.paintingColour = kPaints[5].colour;
  layer.objects.push_back(star);
  return layer;
}

// 1000 lines of 1000 characters: '}' outside the regions, '!' + index inside.
void writeIndexMap(const ContentFolder& folder, int p, bool crlf) {
  // The map covers the screen square from (470, 10), one character per pixel, so the red region at
  // (520, 120) begins in row 110, column 50. Rows are indexed directly, so regions have to stay
  // within x 470 to 1469 and y 10 to 1009; the present ones span 520 to 1419 and 120 to 859.
  std::vector<std::string> rows(1000, std::string(1000, '}'));
  const std::vector<Region> regions = regionsOf(p);
  // Five regions at most use '!' to '%', well below '}', so no index can be taken for the outside.
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const Region& r = regions[i];
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x)
        rows[static_cast<std::size_t>(y - 10)][static_cast<std::size_t>(x - 470)] = static_cast<char>('!' + i);
    }
  }
  const std::string path = folder.prepare(kDir + "indexesMaps/" + kPictures[p] + ".txt");
  // Binary mode keeps line ends from being translated, so a row takes 1001 bytes, or 1002 with
  // crlf, on any platform.
  std::ofstream out(path, std::ios::binary);
  for (const std::string& row : rows) out << row << (crlf ? "\r\n" : "\n");
  if (!out) throw std::runtime_error("cannot write " + path);
}

// ---- the scene -----------------------------------------------------------------------

// The backdrop's border (its outer 4 pixels) shows all round: the strips
// and the flashes along the edges stand inside it.
constexpr int kBorder = 4;

LayerDesc backgroundLayer() {
  LayerDesc layer("background");
  layer.objects.push_back(backdropObject(kType));
  // Runs from y 1000 to 1076 and from x 4 to 1916, which leaves the 4 pixel border free at the
  // bottom and the sides.
  layer.objects.push_back(labelled(transparent(ObjectDesc::image("background1", kBorder, 1000, 1920 - 2 * kBorder,
                                                                 80 - kBorder, Rgba{250, 235, 180, 255})),
                                   " ", PlaceholderShape::Rectangle));
  layer.objects.push_back(labelled(
      transparent(ObjectDesc::image("background2", kBorder, kBorder, 1920 - 2 * kBorder, 8, Rgba{255, 255, 255, 255})),
      " ", PlaceholderShape::Rectangle));
  layer.objects.push_back(
      labelled(hidden(ObjectDesc::image("game_name", 560, 170, 800, 180, Rgba{250, 220, 90, 255})), "Раскраска"));
  // The flashes run down the side edges from under the top strip to the
  // bottom one.
  for (const char* flash : {"flash_left", "flash_right"}) {
    // Character 6 is the first after the underscore, 'l' or 'r', and picks the side: x is 4 or
    // 1896, so the right flash ends at 1916. From y 12, a height of 988 reaches the bottom strip
    // at 1000.
    layer.objects.push_back(
        labelled(hidden(ObjectDesc::image(flash, flash[6] == 'l' ? kBorder : 1920 - kBorder - 20, kBorder + 8, 20,
                                          1000 - kBorder - 8, Rgba{255, 240, 150, 255})),
                 " ", PlaceholderShape::Rectangle));
  }
  // Has the same rectangle as complete_full in writeStandaloneObjects; move or resize the two
  // together.
  layer.objects.push_back(
      labelled(hidden(ObjectDesc::image("complete_empty", 610, 1025, 700, 40, Rgba{210, 210, 210, 255})), " ",
               PlaceholderShape::Rectangle));
  layer.objects.push_back(
      labelled(transparent(ObjectDesc::image("background_3", 0, 0, 1920, 1080, Rgba{250, 248, 240, 255})), " ",
               PlaceholderShape::Rectangle));
  return layer;
}

LayerDesc paintersLayer() {
  LayerDesc layer("painters");
  for (int i = 0; i < 12; ++i) {
    // Paints 0 to 5 share one place on the left and 6 to 11 one on the right, so the pots of a
    // side lie on top of each other until something moves them.
    ObjectDesc pot = labelled(hidden(ObjectDesc::button(std::string(kPaints[i].name) + "_paint",
                                                        i <= 5 ? 100.0f : 1700.0f, 900, 100, 100, kPaints[i].colour)),
                              " ", PlaceholderShape::Disc);
    pot.hasPainting = true;
    pot.paintingColour = kPaints[i].colour;
    layer.objects.push_back(pot);
  }
  return layer;
}

LayerDesc soundsLayer() {
  LayerDesc layer("sounds");
  double hz = 330;
  for (const char* name : {"background", "start_game", "painting_easy", "painting_normal", "painting_hard", "painting",
                           "wrong", "get_color", "nice_1", "nice_2", "nice_3", "nice_4", "win"}) {
    layer.objects.push_back(ObjectDesc::sound(name, hz, 200));
    hz += 40;
  }
  return layer;
}

LayerDesc buttonsLayer() {
  LayerDesc layer("buttons");
  const char* menu[][2] = {
      {"btn_easy", "Легко"}, {"btn_normal", "Средне"}, {"btn_hard", "Трудно"}, {"btn_free", "Свободно"}};
  const Rgba fills[] = {{120, 200, 120, 255}, {120, 170, 230, 255}, {230, 120, 110, 255}, {240, 180, 90, 255}};
  for (int i = 0; i < 4; ++i) {
    layer.objects.push_back(labelled(
        hidden(ObjectDesc::button(menu[i][0], 260.0f + 400.0f * static_cast<float>(i), 480, 300, 200, fills[i])),
        menu[i][1]));
  }
  // This button and btn_progress have the same rectangle and both start hidden; showing both at
  // once would put one over the other.
  layer.objects.push_back(
      labelled(hidden(ObjectDesc::button("btn_next", 1600, 880, 240, 120, Rgba{120, 200, 120, 255})), "Дальше"));
  layer.objects.push_back(
      labelled(hidden(ObjectDesc::button("btn_progress", 1600, 880, 240, 120, Rgba{240, 180, 90, 255})), "Итоги"));
  layer.objects.push_back(
      labelled(transparent(ObjectDesc::button("btn_slide_left", 60, 470, 120, 120, Rgba{190, 195, 205, 255})), "<"));
  layer.objects.push_back(
      labelled(transparent(ObjectDesc::button("btn_slide_right", 1750, 470, 120, 120, Rgba{190, 195, 205, 255})), ">"));
  return layer;
}

// The brush: its body, one tip per paint (index n for paint n, named
// "cursor_" and the paint) and its sound; the layer follows the pointer less
// (30, 20), so the tips' centres sit on the pointer.
LayerDesc cursorLayer() {
  LayerDesc layer("cursor_layer");
  layer.objects.push_back(
      labelled(transparent(ObjectDesc::image("cursor_body", 40, 30, 50, 80, Rgba{150, 110, 70, 255})), " "));
  // The tips share one square, 18 to 42 by 8 to 32, whose centre is (30, 20). Another size needs
  // another corner to keep that centre.
  for (const Paint& p : kPaints) {
    layer.objects.push_back(
        labelled(transparent(ObjectDesc::image(std::string("cursor_") + p.name, 18, 8, 24, 24, p.colour)), " ",
                 PlaceholderShape::Disc));
  }
  layer.objects.push_back(ObjectDesc::sound("paint_sound", 700, 100));
  return layer;
}

LayerDesc winLayer() {
  LayerDesc layer("win_layer");
  // Dark: the results line is drawn white over it (and a wrong tap dims the
  // picture with it for a moment).
  layer.objects.push_back(
      labelled(transparent(ObjectDesc::image("win_background", 0, 0, 1920, 1080, Rgba{28, 36, 72, 255})), " ",
               PlaceholderShape::Rectangle));
  layer.objects.push_back(labelled(hidden(ObjectDesc::image("wrong", 810, 390, 300, 300, Rgba{230, 70, 70, 255})), "X",
                                   PlaceholderShape::Disc));
  // The three places share one rectangle, centred across the screen from 660 to 1260, and differ
  // in name and label.
  const char* places[][2] = {{"first_place", "1"}, {"second_place", "2"}, {"third_place", "3"}};
  for (const auto& place : places) {
    layer.objects.push_back(
        labelled(hidden(ObjectDesc::image(place[0], 660, 180, 600, 220, Rgba{250, 210, 80, 255})), place[1]));
  }
  layer.objects.push_back(
      labelled(hidden(ObjectDesc::button("btn_repeat", 560, 720, 300, 150, Rgba{120, 200, 120, 255})), "Ещё раз"));
  layer.objects.push_back(
      labelled(hidden(ObjectDesc::button("btn_mainpage", 1060, 720, 300, 150, Rgba{120, 170, 230, 255})), "Меню"));
  return layer;
}

// The layer's name is also the prefix of its objects, numbered from 1. Even i goes left and odd i
// right: of six fireflies, 1, 3 and 5 start at 150 and 2, 4 and 6 at 1750.
LayerDesc dotsLayer(const std::string& name, int count, int size, Rgba fill) {
  LayerDesc layer(name);
  for (int i = 0; i < count; ++i) {
    layer.objects.push_back(
        labelled(transparent(ObjectDesc::image(name + "_" + std::to_string(i + 1), i % 2 == 0 ? 150.0f : 1750.0f, 880,
                                               size, size, fill)),
                 " ", PlaceholderShape::Disc));
  }
  return layer;
}

// Badges: 0..11 the numbers of the pots (Hard), 12..23 their symbols (Normal).
LayerDesc numbersLayer() {
  LayerDesc layer("numbers");
  const char* symbols[12] = {"*", "#", "+", "o", "~", "=", "^", "%", "&", "@", "$", "?"};
  // The index is kind * 12 + i: number_1 is 0, number_12 is 11 and symbol_1 is 12. Swapping the
  // two loops would mix the kinds and break these ranges.
  for (int kind = 0; kind < 2; ++kind) {
    for (int i = 0; i < 12; ++i) {
      layer.objects.push_back(
          labelled(hidden(ObjectDesc::image((kind == 0 ? "number_" : "symbol_") + std::to_string(i + 1), 0, 0, 40, 40,
                                            Rgba{255, 255, 255, 255})),
                   kind == 0 ? std::to_string(i + 1) : symbols[i], PlaceholderShape::Disc));
    }
  }
  return layer;
}

void writeGameScene(const ContentFolder& folder) {
  SceneDesc scene;
  scene.xmlPath = kDir + "layers.xml";
  scene.layers.push_back(backgroundLayer());
  // Picture p becomes layer p + 1, since the background is layer 0.
  for (int p = 0; p < static_cast<int>(std::size(kPictures)); ++p) scene.layers.push_back(pictureLayer(p));
  scene.layers.push_back(paintersLayer());
  scene.layers.push_back(numbersLayer());
  scene.layers.push_back(dotsLayer("firefly", 6, 24, Rgba{255, 240, 120, 255}));
  scene.layers.push_back(dotsLayer("swimming_firefly", 4, 30, Rgba{160, 240, 255, 255}));
  scene.layers.push_back(buttonsLayer());
  scene.layers.push_back(winLayer());
  scene.layers.push_back(cursorLayer());
  scene.layers.push_back(soundsLayer());
  writeScene(folder, scene);
}

// ---- files beside the scene ------------------------------------------------------------

void writeStandaloneObjects(const ContentFolder& folder) {
  ObjectDesc full = labelled(ObjectDesc::image("complete_full", 610, 1025, 700, 40, Rgba{90, 200, 110, 255}), " ",
                             PlaceholderShape::Rectangle);
  writeObjectFile(folder, kDir, "", full);
  for (const char* name : {"loading_color", "load_circle"}) {
    writeObjectFile(
        folder, kDir, "",
        labelled(ObjectDesc::image(name, 900, 480, 120, 120, Rgba{200, 200, 200, 255}), " ", PlaceholderShape::Disc));
  }
  // The same characters in the same order as in numbersLayer, so that symbol k looks alike in
  // both; change the two lists together.
  const char* symbols[12] = {"*", "#", "+", "o", "~", "=", "^", "%", "&", "@", "$", "?"};
  for (int k = 1; k <= 12; ++k) {
    ObjectDesc number = labelled(ObjectDesc::image(std::to_string(k), 0, 0, 40, 40, Rgba{40, 40, 40, 255}),
                                 std::to_string(k), PlaceholderShape::Disc);
    writeObjectFile(folder, kDir, "numbers", number);
    ObjectDesc symbol = labelled(ObjectDesc::image(std::to_string(k), 0, 0, 40, 40, Rgba{60, 60, 90, 255}),
                                 symbols[k - 1], PlaceholderShape::Disc);
    // Number k and symbol k have the same object name, so the symbol is given a picture file of
    // its own, drawn here at the object's size of 40 x 40.
    symbol.fileName = kDir + "img/symbol_label_" + std::to_string(k) + ".png";
    writePlaceholderImage(folder.prepare(symbol.fileName), 40, 40, symbol.label, symbol.fill, symbol.shape);
    writeObjectFile(folder, kDir, "symbols", symbol);
  }
}

// The strip's pictures: seven pictures listed in the painting list (two
// pages) and a note that is no picture, which the strip passes over. The
// strip shows each file's name under its picture: the files are named by
// their titles, and the list leads from a file to its picture. Listed in the
// strip's order, which is their names' (byte for byte, as UTF-8).
const char* const kStripPictures[] = {"ball", "train", "raketa", "fish", "dog", "duck", "flower"};

// The title becomes the file name, so two pictures with one title, such as house and hard_house,
// cannot both be in the strip: the second would overwrite the first.
std::string stripFile(const char* picture) { return std::string(titleOf(picture)) + ".png"; }

void writeStrip(const ContentFolder& folder) {
  const Rgba fills[] = {{240, 120, 110, 255}, {200, 150, 220, 255}, {120, 170, 230, 255}, {120, 200, 200, 255},
                        {230, 190, 120, 255}, {250, 220, 90, 255},  {110, 190, 110, 255}};
  static_assert(std::size(fills) == std::size(kStripPictures), "a fill for every strip picture");
  for (std::size_t i = 0; i < std::size(kStripPictures); ++i) {
    writePlaceholderImage(folder.prepare(kDir + "paintingImages/" + stripFile(kStripPictures[i])), 320, 200,
                          titleOf(kStripPictures[i]), fills[i]);
  }
  // Compared byte for byte, the Latin "zz" sorts before the Cyrillic titles, so the note comes
  // ahead of the pictures and not behind them.
  folder.writeText(kDir + "paintingImages/zz_notes.txt", "not a picture\n");

  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  for (const char* picture : kStripPictures) {
    // LinkEndChild takes the node itself and not a copy, and the document frees its children, so
    // nothing here is deleted by hand.
    TiXmlElement* game = new TiXmlElement("game");
    game->SetAttribute("id", picture);
    game->LinkEndChild(new TiXmlText(stripFile(picture)));
    doc.LinkEndChild(game);
  }
  const std::string list = folder.prepare(kDir + "painting_list.xml");
  if (!doc.SaveFile(list)) throw std::runtime_error("cannot write " + list);

  writeAnimationFile(folder, kDir + "image_tape_animations.xml",
                     {AnimationDesc("elementImageClick", {KeyPoint(1, 0), KeyPoint(0.85f, 0.1f), KeyPoint(1, 0.25f)})});
}

// Curtains fade "background_3" in (0 -> 255) and out; buttons pop up about
// their size; the pots' entrance rises past 5; the wrong answer and the
// results fade the white ground partly in.
void writeAnimations(const ContentFolder& folder) {
  auto in = [](const std::string& name, float to = 255, float length = 0.35f) {
    return AnimationDesc(name, {KeyPoint(0, 0), KeyPoint(to, length, "EASE_OUT")});
  };
  // Has to start from the value its partner ended on: showWrongBackground stops at 150, so
  // hideWrongBackground is given 150, or the fade would begin with a jump.
  auto out = [](const std::string& name, float from = 255, float length = 0.35f) {
    return AnimationDesc(name, {KeyPoint(from, 0), KeyPoint(0, length, "EASE_IN")});
  };
  // Each point is a value, then a time. show_button overshoots to 1.1 at 0.25 and settles on 1,
  // startedAnimation reaches 6.5 at 0.7 and holds it until 1.4, and backgroundFlickering ends on
  // 200, not on 0.
  std::vector<AnimationDesc> all = {
      in("showBackground", 255, 0.5f),
      AnimationDesc("backgroundFlickering",
                    {KeyPoint(0, 0), KeyPoint(255, 0.3f), KeyPoint(90, 0.6f), KeyPoint(200, 0.9f)}),
      AnimationDesc("show_button", {KeyPoint(0, 0), KeyPoint(1.1f, 0.25f, "EASE_OUT"), KeyPoint(1, 0.35f)}),
      out("hide_button", 1, 0.25f),
      AnimationDesc("buttonClick", {KeyPoint(1, 0), KeyPoint(0.85f, 0.08f), KeyPoint(1, 0.2f)}),
      AnimationDesc("startedAnimation", {KeyPoint(0, 0), KeyPoint(6.5f, 0.7f), KeyPoint(6.5f, 1.4f)}),
      AnimationDesc("showPaintingElement", {KeyPoint(0, 0), KeyPoint(1, 0.5f)}),
      AnimationDesc("hidePaintingElement", {KeyPoint(1, 0), KeyPoint(0, 0.5f)}),
      in("showWrong", 1, 0.25f),
      out("hideWrong", 1, 0.25f),
      in("showWrongBackground", 150, 0.25f),
      out("hideWrongBackground", 150, 0.25f),
      in("showCompletePaintingBackground", 220, 0.5f),
      AnimationDesc("showEndGameComponent", {KeyPoint(0, 0), KeyPoint(1.1f, 0.3f, "EASE_OUT"), KeyPoint(1, 0.4f)}),
      AnimationDesc("moveProgressDown", {KeyPoint(540, 0), KeyPoint(600, 0.4f, "EASE_OUT")}),
  };
  // These take the defaults, 0 to 255 in 0.35 seconds. Six of them have a hide partner in the next
  // loop; exitToGamesMenu has none.
  for (const char* curtain :
       {"showMoveFromOptions", "showChoosePaintingsFromMenu", "showMoveChooseToGame", "showMoveChooseToMain",
        "showChoosePaintingsFromGame", "showMoveFromGame", "exitToGamesMenu"}) {
    all.push_back(in(curtain));
  }
  for (const char* curtain : {"hideMoveFromOptions", "hideMoveChooseToGame", "hideChoosePaintingsFromMenu",
                              "hideMoveChooseToMain", "hideChoosePaintingsFromGame", "hideMoveFromGame"}) {
    all.push_back(out(curtain));
  }
  writeAnimationFile(folder, kDir + "animations.xml", all);
}

}  // namespace
}  // namespace coloring_content

void writeColoringContent(ContentBuild& build) {
  using namespace coloring_content;
  const ContentFolder& folder = build.folder();
  writeGameScene(folder);
  writeAnimations(folder);
  writeStandaloneObjects(folder);
  // The bee map alone gets CR LF, so both line endings occur among the maps. The name is made a
  // string first because comparing char pointers would compare addresses.
  for (int p = 0; p < static_cast<int>(std::size(kPictures)); ++p)
    writeIndexMap(folder, p, std::string(kPictures[p]) == "bee");
  writeStrip(folder);
  // The font goes into games_data itself, outside kDir.
  folder.copyFirstExisting("games_data/label.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
}
