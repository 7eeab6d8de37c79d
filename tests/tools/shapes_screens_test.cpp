// The screens of the shape games (buttons, right place, amusing shapes) as
// a child sees them on the sample content: on each, every label lies whole
// on its own picture, no picture drawn later hides any of it, and nothing
// runs into the frame of the screen's backdrop.
//
// Objects are placed as the games place them, read from the files the games
// read (plate spots, level lists, eye and cover places): the plates stand
// at their spots with their rugs and patterns; the buttons the game scatters
// over the band between the plates (x 400..1520, never one over another)
// lie there side by side; the right-place items lie on their places (a tall
// item is drawn unturned: it keeps within its place either way); the boxes
// of the amusing shapes ride on the conveyor in a row, the covers wait in a
// row above and one below it and, once placed, sit in their boxes where the
// game's cover places put them. Not listed: where the right-place items
// start (drawn at random, clear of the places and of each other) and the
// buttons' free play, whose buttons lie heaped on their plates on purpose.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace shapes_screens {

using namespace screen_layout;
namespace fs = std::filesystem;

// The scene's objects, found by layer and name.
class SceneObjects {
 public:
  SceneObjects(const fs::path& data, const std::string& scene) : objects_(pictureObjects(data, scene)) {}

  const SceneObject* find(const std::string& layer, const std::string& name) const {
    for (const SceneObject& o : objects_) {
      if (o.layer == layer && o.name == name) return &o;
    }
    return nullptr;
  }
  // The names of a layer's objects in file order.
  std::vector<std::string> namesOf(const std::string& layer) const {
    std::vector<std::string> names;
    for (const SceneObject& o : objects_) {
      if (o.layer == layer) names.push_back(o.name);
    }
    return names;
  }

 private:
  std::vector<SceneObject> objects_;
};

// The object drawn with its picture's top left corner at (x, y), at scale 1;
// a missing object adds a line to `missing`.
void drawAt(Screen& screen, const SceneObjects& scene, PictureCache& pictures, const std::string& layer,
            const std::string& name, double x, double y, std::string& missing) {
  const SceneObject* found = scene.find(layer, name);
  if (found == nullptr) {
    missing += "  " + screen.title + ": no object " + layer + "/" + name + "\n";
    return;
  }
  SceneObject at = *found;
  at.x = x;
  at.y = y;
  at.scaleX = at.scaleY = 1;
  screen.objects.push_back(shownAt(at, pictures));
}

// The object drawn centred on (x, y) as the games round it.
void drawCentred(Screen& screen, const SceneObjects& scene, PictureCache& pictures, const std::string& layer,
                 const std::string& name, double x, double y, std::string& missing) {
  const SceneObject* found = scene.find(layer, name);
  const Picture& p = pictures.picture(found != nullptr ? found->file : std::string());
  drawAt(screen, scene, pictures, layer, name, x - p.w / 2.0, y - p.h / 2.0, missing);
}

// A screen of the scene's objects by globs, each glob matching something.
Screen screenOfEach(const fs::path& data, PictureCache& pictures, const std::string& scene, const std::string& title,
                    const std::vector<std::string>& globs, std::string& missing) {
  Screen screen = screenOf(data, pictures, scene, title, globs);
  for (const std::string& g : globs) {
    if (std::none_of(screen.objects.begin(), screen.objects.end(),
                     [&](const Shown& o) { return fnmatch(g.c_str(), o.what.c_str(), 0) == 0; })) {
      missing += "  " + screen.title + ": nothing matches " + g + "\n";
    }
  }
  return screen;
}

// ---- buttons -----------------------------------------------------------------

struct PlateSpot {
  double x = 0, y = 0, angle = 0;
};

// The plate spots for `count` plates from the game's "Buttons/settings.xml".
std::vector<PlateSpot> plateSpots(const fs::path& data, int count) {
  std::vector<PlateSpot> spots;
  TiXmlDocument doc;
  if (!doc.LoadFile((data / "Buttons/settings.xml").string().c_str())) return spots;
  for (const TiXmlElement* g = doc.FirstChildElement("plates"); g; g = g->NextSiblingElement("plates")) {
    if (static_cast<int>(attributeOf(g, "num", 0)) != count) continue;
    for (const TiXmlElement* p = g->FirstChildElement("plate"); p && static_cast<int>(spots.size()) < count;
         p = p->NextSiblingElement("plate")) {
      spots.push_back({attributeOf(p, "x", 0), attributeOf(p, "y", 0), attributeOf(p, "angle", 0)});
    }
    break;
  }
  return spots;
}

// Rugs under the plates, then the plates (turned about their spot, drawn 10
// pixels right and down of it), each with its pattern upright on the spot.
void lay(Screen& screen, const SceneObjects& scene, PictureCache& pictures, const std::vector<PlateSpot>& spots,
         const std::vector<std::string>& rugs, const std::vector<std::string>& patterns, std::string& missing) {
  if (spots.empty()) missing += "  " + screen.title + ": no plate spots\n";
  for (std::size_t i = 0; i < spots.size() && i < rugs.size(); ++i) {
    drawCentred(screen, scene, pictures, "field", rugs[i], spots[i].x, spots[i].y, missing);
  }
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const double a = spots[i].angle * M_PI / 180;
    const double cx = spots[i].x + 10 * std::cos(a) - 10 * std::sin(a);
    const double cy = spots[i].y + 10 * std::sin(a) + 10 * std::cos(a);
    drawCentred(screen, scene, pictures, "field", "plate", cx, cy, missing);
    if (i < patterns.size()) {
      const SceneObject* pattern = scene.find("patterns", patterns[i]);
      const Picture& p = pictures.picture(pattern != nullptr ? pattern->file : std::string());
      drawAt(screen, scene, pictures, "patterns", patterns[i], spots[i].x + static_cast<int>(-p.w / 2.0),
             spots[i].y + static_cast<int>(-p.h / 2.0), missing);
    }
  }
}

// The buttons side by side over the band the game scatters them in, rows
// from the top of the screen.
void scatter(Screen& screen, const SceneObjects& scene, PictureCache& pictures, const std::vector<std::string>& names,
             std::string& missing) {
  constexpr double kLeft = 400, kRight = 1520, kCell = 112;
  if (names.empty()) missing += "  " + screen.title + ": no buttons\n";
  double x = kLeft, y = 0;
  for (const std::string& name : names) {
    if (x + kCell > kRight) {
      x = kLeft;
      y += kCell;
    }
    drawCentred(screen, scene, pictures, "buttons", name, x + kCell / 2, y + kCell / 2, missing);
    x += kCell;
  }
  if (y + kCell > 1080) missing += "  " + screen.title + ": the buttons do not fit in the band\n";
}

std::vector<Screen> buttonsScreens(const fs::path& data, PictureCache& pictures, std::string& missing) {
  const std::string scene = "Buttons/game.xml";
  const SceneObjects objects(data, scene);
  std::vector<Screen> screens;
  screens.push_back(screenOfEach(data, pictures, "Buttons/load.xml", "loading", {"load/*"}, missing));
  screens.push_back(screenOfEach(data, pictures, scene, "menu", {"field/background", "menu/*"}, missing));

  // Bare colours, colour + size, colour + "__" + shape; the distractors
  // are named "..._wrong": a colour's among the sizes, a shape's among the
  // shapes.
  std::vector<std::string> colours, sizes, shapes, colourWrong, shapeWrong;
  const std::vector<std::string> shapeNames = objects.namesOf("patterns");
  for (const std::string& name : objects.namesOf("buttons")) {
    const std::size_t cut = name.find('_');
    const std::string first = name.substr(0, cut);
    const bool distractor = name.size() > 6 && name.compare(name.size() - 6, 6, "_wrong") == 0;
    const bool ofShape = std::find(shapeNames.begin(), shapeNames.end(), first) != shapeNames.end();
    if (distractor) {
      (ofShape ? shapeWrong : colourWrong).push_back(name);
    } else if (name.find("__") != std::string::npos) {
      shapes.push_back(name);
    } else if (cut != std::string::npos) {
      sizes.push_back(name);
    } else {
      colours.push_back(name);
    }
  }
  const std::vector<std::string> sizeNames = {"little", "small", "medium", "big"};
  std::vector<std::string> shapePatterns(shapeNames.begin() + std::min<std::size_t>(4, shapeNames.size()),
                                         shapeNames.end());
  auto rugsOf = [](const std::vector<std::string>& names) {
    std::vector<std::string> rugs;
    for (const std::string& n : names) rugs.push_back(n + "_rug");
    return rugs;
  };

  struct Stage {
    std::string title;
    int plates;
    std::vector<std::string> rugs, patterns, tokens;
  };
  std::vector<Stage> stages = {
      {"colours on two plates", 2, rugsOf({"black", "brown"}), {}, colours},
      {"colours on four plates", 4, rugsOf({"red", "yellow", "green", "blue"}), {}, colours},
      {"sizes on four plates", 4, {}, sizeNames, sizes},
      {"sizes in colours on four plates", 4, rugsOf({"red", "yellow", "green", "blue"}), sizeNames, colourWrong},
  };
  // The shapes, four plates at a time, every shape on a plate once.
  for (std::size_t first = 0; first < shapePatterns.size(); first += 4) {
    const std::vector<std::string> four(shapePatterns.begin() + first,
                                        shapePatterns.begin() + std::min(first + 4, shapePatterns.size()));
    stages.push_back({"shapes from " + four.front() + " on four plates", 4, rugsOf({"blue", "green", "yellow", "red"}),
                      four, first == 0 ? shapes : shapeWrong});
  }
  for (const Stage& stage : stages) {
    Screen screen = screenOfEach(data, pictures, scene, stage.title, {"field/background"}, missing);
    lay(screen, objects, pictures, plateSpots(data, stage.plates), stage.rugs, stage.patterns, missing);
    scatter(screen, objects, pictures, stage.tokens, missing);
    screens.push_back(screen);
  }
  // Won: the plates stay; the rays and the sign grow over the middle.
  Screen won = screenOfEach(data, pictures, scene, "well done", {"field/background"}, missing);
  lay(won, objects, pictures, plateSpots(data, 4), rugsOf({"red", "yellow", "green", "blue"}), sizeNames, missing);
  for (const Shown& o : screenOfEach(data, pictures, scene, "", {"win/*"}, missing).objects) won.objects.push_back(o);
  screens.push_back(won);
  return screens;
}

// ---- right place -------------------------------------------------------------

struct Item {
  std::string name, place;
};

// A level's items and their places from the game's "RightPlace/objects<n>.xml".
std::vector<Item> levelItems(const fs::path& data, int level) {
  std::vector<Item> items;
  TiXmlDocument doc;
  if (!doc.LoadFile((data / ("RightPlace/objects" + std::to_string(level) + ".xml")).string().c_str())) return items;
  for (const TiXmlElement* o = doc.FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
    items.push_back({childText(o, "name"), childText(o, "type")});
  }
  return items;
}

std::vector<Screen> rightPlaceScreens(const fs::path& data, PictureCache& pictures, std::string& missing) {
  const std::string scene = "RightPlace/game.xml";
  const SceneObjects objects(data, scene);
  std::vector<Screen> screens;
  screens.push_back(screenOfEach(data, pictures, "RightPlace/load.xml", "loading", {"load/*"}, missing));
  for (int level = 0; level < 2; ++level) {
    const std::vector<Item> items = levelItems(data, level);
    if (items.empty()) missing += "  " + scene + ": level " + std::to_string(level) + " lists no items\n";
    const std::string backdrop = "background/background" + std::to_string(level);
    std::vector<std::string> places = {backdrop};
    for (const Item& item : items) places.push_back("places/" + item.place);
    const std::string name = "level " + std::to_string(level + 1);
    // The menu comes back over the places of the level played last.
    // The level switch stands at its stop for the level: (1447, 342) for
    // the first, 225 lower for the second.
    std::vector<std::string> menu = places;
    menu.push_back("menu/*");
    Screen menuScreen = screenOfEach(data, pictures, scene, "menu back over " + name + "'s places", menu, missing);
    for (Shown& o : menuScreen.objects) {
      if (o.what == "menu/pip") o.y += 225 * level;
    }
    screens.push_back(menuScreen);
    // In play, then won: each item on its place.
    for (const bool won : {false, true}) {
      Screen screen = screenOfEach(data, pictures, scene, name + (won ? " well done" : " with every item on its place"),
                                   places, missing);
      for (const Item& item : items) {
        const SceneObject* place = objects.find("places", item.place);
        if (place == nullptr) continue;
        const Picture& p = pictures.picture(place->file);
        const SceneObject* it = objects.find(item.place, item.name);
        const Picture& q = pictures.picture(it != nullptr ? it->file : std::string());
        drawAt(screen, objects, pictures, item.place, item.name, static_cast<int>(place->x + p.w / 2.0 - q.w / 2.0),
               static_cast<int>(place->y + p.h / 2.0 - q.h / 2.0), missing);
      }
      if (won) {
        for (const Shown& o : screenOfEach(data, pictures, scene, "", {"well_done/*"}, missing).objects) {
          screen.objects.push_back(o);
        }
      }
      screens.push_back(screen);
    }
  }
  return screens;
}

// ---- amusing shapes ----------------------------------------------------------

// The left edges of a row of objects of these widths across the frame: the
// gap is (1920 - the widths' sum) / `divisor`, before each object.
std::vector<double> rowLefts(const std::vector<double>& widths, int divisor) {
  int sum = 0;
  for (double w : widths) sum = static_cast<int>(sum + w);
  const int gap = (1920 - sum) / divisor;
  std::vector<double> lefts;
  int x = 0;
  for (double w : widths) {
    x += gap;
    lefts.push_back(x);
    x = static_cast<int>(x + w);
  }
  return lefts;
}

struct Eyes {
  bool found = false;
  double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
};

class AmusingShapesPlay {
 public:
  AmusingShapesPlay(const fs::path& data, PictureCache& pictures, std::string& missing)
      : data_(data), pictures_(pictures), missing_(missing), objects_(data, kScene) {
    TiXmlDocument eyes;
    eyes.LoadFile((data / "AmusingShapes/eyes.xml").string().c_str());
    for (const TiXmlElement* e = eyes.FirstChildElement(); e; e = e->NextSiblingElement()) {
      if (eyes_.count(e->Value()) != 0) continue;  // the first of a name counts
      eyes_[e->Value()] = {true, attributeOf(e, "left_x", 0), attributeOf(e, "left_y", 0), attributeOf(e, "right_x", 0),
                           attributeOf(e, "right_y", 0)};
      withEyes_.push_back(e->Value());
    }
    TiXmlDocument offsets;
    offsets.LoadFile((data / "AmusingShapes/cover_offsets.xml").string().c_str());
    for (const TiXmlElement* e = offsets.FirstChildElement("cover"); e; e = e->NextSiblingElement("cover")) {
      if (e->GetText() != nullptr) offsets_[e->GetText()] = {attributeOf(e, "x", 0), attributeOf(e, "y", 0)};
    }
  }

  const SceneObjects& objects() const { return objects_; }
  // The covers the eye file gives eyes, in its order.
  const std::vector<std::string>& withEyes() const { return withEyes_; }

  // The conveyor with the boxes in a row across its middle; `covered` of
  // the covers sit in the boxes, the rest wait in the rows above and below
  // (the items' top row gapped by sevenths, their bottom row evenly by
  // centres after the first six).
  Screen play(const std::string& title, const std::string& boxLayer, const std::vector<std::string>& boxes,
              const std::vector<std::string>& covers, std::size_t topCount, bool items, std::size_t covered, bool won) {
    Screen screen = screenOfEach(data_, pictures_, kScene, title, {"background/*"}, missing_);
    if (boxes.empty() || covers.empty()) {
      missing_ += "  " + screen.title + ": no boxes or no covers\n";
      return screen;
    }
    std::vector<double> widths;
    for (const std::string& box : boxes) widths.push_back(size("box_" + boxLayer, box).first);
    const std::vector<double> lefts = rowLefts(widths, static_cast<int>(boxes.size()) + 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      drawAt(screen, objects_, pictures_, "box_" + boxLayer, boxes[i], lefts[i],
             540 - size("box_" + boxLayer, boxes[i]).second / 2, missing_);
    }
    std::vector<std::string> waiting(covers.begin() + std::min(covered, covers.size()), covers.end());
    const std::size_t top = std::min(topCount, waiting.size());
    std::vector<double> topWidths, bottomWidths;
    for (std::size_t i = 0; i < waiting.size(); ++i)
      (i < top ? topWidths : bottomWidths).push_back(size("covers", waiting[i]).first);
    const std::vector<double> topLefts = rowLefts(topWidths, items ? 7 : static_cast<int>(topWidths.size()) + 1);
    std::vector<double> bottomLefts;
    if (items) {
      const int total = static_cast<int>(covers.size());
      for (std::size_t j = 0; j < bottomWidths.size() && total > 6; ++j) {
        bottomLefts.push_back(1920 / (total - 5) * static_cast<int>(j + 1) - bottomWidths[j] / 2);
      }
    } else {
      bottomLefts = rowLefts(bottomWidths, static_cast<int>(bottomWidths.size()) + 1);
    }
    for (std::size_t i = 0; i < covered && i < covers.size(); ++i) {
      const auto offset = offsets_.find(covers[i]);
      const std::size_t box = i % boxes.size();
      cover(screen, covers[i], lefts[box] + (offset != offsets_.end() ? offset->second.first : 0),
            540 - size("box_" + boxLayer, boxes[box]).second / 2 +
                (offset != offsets_.end() ? offset->second.second : 0));
    }
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      const double h = size("covers", waiting[i]).second;
      if (i < top) {
        cover(screen, waiting[i], topLefts[i], 170 - h / 2);
      } else if (i - top < bottomLefts.size()) {
        cover(screen, waiting[i], bottomLefts[i - top], 910 - h / 2);
      }
    }
    if (won) {
      for (const Shown& o : screenOfEach(data_, pictures_, kScene, "", {"win/*"}, missing_).objects) {
        screen.objects.push_back(o);
      }
    }
    return screen;
  }

 private:
  static constexpr const char* kScene = "AmusingShapes/game.xml";

  std::pair<double, double> size(const std::string& layer, const std::string& name) {
    const SceneObject* o = objects_.find(layer, name);
    const Picture& p = pictures_.picture(o != nullptr ? o->file : std::string());
    return {p.w, p.h};
  }

  // A cover with its eyes, drawn right after it and on its shape.
  void cover(Screen& screen, const std::string& name, double x, double y) {
    const std::size_t before = screen.objects.size();
    drawAt(screen, objects_, pictures_, "covers", name, static_cast<int>(x), static_cast<int>(y), missing_);
    const auto eyes = eyes_.find(name);
    if (eyes == eyes_.end() || screen.objects.size() == before) return;
    const int on = static_cast<int>(before);
    const Eyes& e = eyes->second;
    for (const auto& [dx, dy] : {std::pair{e.leftX, e.leftY}, {e.rightX, e.rightY}}) {
      const std::size_t eye = screen.objects.size();
      drawAt(screen, objects_, pictures_, "eyes", name + "_eye", static_cast<int>(x) + dx, static_cast<int>(y) + dy,
             missing_);
      if (screen.objects.size() > eye) screen.objects[eye].on = on;
    }
  }

  const fs::path& data_;
  PictureCache& pictures_;
  std::string& missing_;
  SceneObjects objects_;
  std::map<std::string, Eyes> eyes_;
  std::vector<std::string> withEyes_;
  std::map<std::string, std::pair<double, double>> offsets_;
};

std::vector<Screen> amusingShapesScreens(const fs::path& data, PictureCache& pictures, std::string& missing) {
  std::vector<Screen> screens;
  screens.push_back(screenOfEach(data, pictures, "AmusingShapes/load.xml", "loading", {"load/*"}, missing));
  AmusingShapesPlay game(data, pictures, missing);
  std::vector<std::string> counted, plain;
  for (const std::string& name : game.objects().namesOf("covers")) {
    (name.find('_') != std::string::npos ? counted : plain).push_back(name);
  }
  auto firstOf = [](const std::vector<std::string>& names, std::size_t n) {
    return std::vector<std::string>(names.begin(), names.begin() + std::min(n, names.size()));
  };
  // Shapes: three boxes, six covers; colours: four boxes, every counted
  // cover; items: every box, six counted covers and 6, 12, 18 or 24 plain.
  const std::vector<std::string> shapeBoxes = firstOf(game.objects().namesOf("box_shape"), 3);
  const std::vector<std::string> colourBoxes = firstOf(game.objects().namesOf("box_color"), 4);
  const std::vector<std::string> itemBoxes = game.objects().namesOf("box_items");
  // The covers with eyes, one of each item.
  const std::vector<std::string> sixWithEyes = game.withEyes();
  for (const bool won : {false, true}) {
    const std::string end = won ? " well done" : "";
    const std::size_t shapesPlaced = won ? 6 : 2;
    screens.push_back(game.play("shapes" + end, "shape", shapeBoxes, firstOf(counted, 6), 3, false, shapesPlaced, won));
    screens.push_back(
        game.play("colours" + end, "color", colourBoxes, counted, 12, false, won ? counted.size() : 4, won));
    for (const std::size_t plainCount : {6u, 12u, 18u, 24u}) {
      std::vector<std::string> covers = sixWithEyes;
      for (const std::string& p : firstOf(plain, plainCount)) covers.push_back(p);
      screens.push_back(game.play("items with " + std::to_string(plainCount) + " plain covers" + end, "items",
                                  itemBoxes, covers, 6, true, won ? 6 : 0, won));
    }
  }
  return screens;
}

using ScreensOf = std::vector<Screen> (*)(const fs::path&, PictureCache&, std::string&);

// The game's screens on the sample content, as many as listed, each as the
// game shows it, with no fault but the known ones.
void expectScreensHold(ScreensOf screensOf, std::size_t count, const std::vector<KnownFault>& known) {
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::string missing;
  const std::vector<Screen> screens = screensOf(data, pictures, missing);
  EXPECT_EQ(screens.size(), count);
  EXPECT_TRUE(missing.empty()) << "screens not as the game shows them:\n" << missing;
  for (const Screen& s : screens) EXPECT_GT(s.objects.size(), 1u) << s.title;
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, known, labels);
  EXPECT_GT(labels, screens.size());
  EXPECT_TRUE(lines.empty()) << "faults on the screens:\n" << lines;
}

}  // namespace shapes_screens

TEST(ButtonsScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  shapes_screens::expectScreensHold(shapes_screens::buttonsScreens, 10, {});
}

TEST(RightPlaceScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  shapes_screens::expectScreensHold(shapes_screens::rightPlaceScreens, 7,
                                    {{"*level ?*", "places/*: * ink pixels hidden by *",
                                      "an item put on its place lies on the place's name: the place is done"}});
}

TEST(AmusingShapesScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  shapes_screens::expectScreensHold(
      shapes_screens::amusingShapesScreens, 13,
      {{"*", "background/conveyor * runs into the backdrop's frame*",
        "the belt runs across the screen from edge to edge"},
       {"* well done", "box_*: * hidden by win/*", "the rays and the sign grow over the finished level"},
       {"* well done", "covers/*: * hidden by win/*", "the rays and the sign grow over the finished level"},
       {"* well done", "covers/*: * hidden by covers/*", "the covers put in one box lie one on another"},
       {"* well done", "eyes/*: * hidden by win/*", "the rays and the sign grow over the finished level"},
       {"* well done", "eyes/*: * hidden by [ce]*/*",
        "the covers put in one box lie one on another, with the eyes of those below"}});
}
