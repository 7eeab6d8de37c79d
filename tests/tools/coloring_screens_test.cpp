// The colouring game's screens as a child sees them: the menu under the
// options panel's close button (and with a finger on each of its buttons),
// the strip of pictures to choose from (both of its pages), every picture
// being painted in its own level's mode, a picture done, a wrong paint and
// the results with each rank.
//
// Placed as the game places them: the pots on the slots they enter to (the
// game's entrance table; they drift a few pixels about them), each pot's
// badge centred on it (numbers in the hard mode, symbols in the normal one),
// a paint's number over each region at the region's number point less half
// the label (from the region's and the label's files), the strip's pictures
// centred in their cells of 455 x 256 from (233, 154), 505 pixels apart and
// the second row 402 lower, one page 1510 pixels after the other.
//
// The game draws its scene's layers, then the progress bar, the regions'
// labels, the strip and the options panel's buttons, in that order.

#include "tests/tools/PictureScreens.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <tuple>
#include <vector>

namespace coloring_screens {

using namespace picture_screens;

const std::string kDir = "games_data/Coloring/";
const std::string kScene = kDir + "layers.xml";
const char* const kOptions = "GUI/gameOptions/Coloring/layers.xml";

const char* const kPaints[12] = {"black",  "blue",   "green", "red",  "white", "yellow",
                                 "purple", "orange", "lime",  "pink", "ocean", "brown"};

// Where each pair of pots enters: the left pot's paint and place, the right
// pot's paint and place.
struct PotSlot {
  int left, right;
  double leftX, leftY, rightX, rightY;
};
const PotSlot kPotSlots[] = {{5, 10, 230, 30, 1520, 20}, {1, 6, 40, 180, 1700, 180},  {0, 11, 230, 270, 1540, 270},
                             {2, 9, 40, 420, 1710, 400}, {3, 8, 240, 550, 1500, 550}, {4, 7, 20, 680, 1710, 670}};

enum class Mode { Easy, Normal, Hard };
// The pictures of each level, the level's mode painting them.
const std::vector<std::vector<std::string>> kLevels = {
    {"ball", "bee", "car", "caterpillar", "chicken", "doll", "fish", "piramid", "train"},
    {"house", "horse", "duck", "snowman", "raketa", "clown", "dog"},
    {"butterfly", "carousel", "flower", "hard_clown", "hard_house", "little_chicken", "tree"}};

// The strip's pictures in the order the strip lists them (by their paths),
// named by what they show.
const char* const kStrip[] = {"Мяч", "Поезд", "Ракета", "Рыбка", "Собака", "Утка", "Цветок"};

struct Rgb {
  int r = -1, g = -1, b = -1;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

const TiXmlElement* root(TiXmlDocument& doc, const fs::path& file) {
  return doc.LoadFile(file.string().c_str()) ? doc.RootElement() : nullptr;
}

Rgb paintingColour(const fs::path& objectFile) {
  TiXmlDocument doc;
  const TiXmlElement* o = root(doc, objectFile);
  const TiXmlElement* c = o != nullptr ? o->FirstChildElement("paintingColor") : nullptr;
  if (c == nullptr) return {};
  return Rgb{static_cast<int>(attributeOf(c, "r", -1)), static_cast<int>(attributeOf(c, "g", -1)),
             static_cast<int>(attributeOf(c, "b", -1))};
}

// The pots, each on its slot, and with `badges` ("number_" or "symbol_") each
// pot's badge centred on it.
void addPots(ScreenList& list, Screen& screen, const std::string& badges) {
  for (const PotSlot& slot : kPotSlots) {
    for (const auto& [paint, x, y] :
         {std::tuple(slot.left, slot.leftX, slot.leftY), std::tuple(slot.right, slot.rightX, slot.rightY)}) {
      list.place(screen, kScene, std::string("painters/") + kPaints[paint] + "_paint", x, y);
      if (!badges.empty()) {
        list.place(screen, kScene, "numbers/" + badges + std::to_string(paint + 1), x + 30, y + 30);
      }
    }
  }
}

// Each region's label: the paint's number (or symbol) over the region's
// number point.
void addRegionLabels(ScreenList& list, Screen& screen, const std::string& picture, Mode mode) {
  const fs::path objects = list.data() / kDir / "objects";
  int regions = 0;
  for (const SceneObject& o : pictureObjects(list.data(), kScene)) {
    if (o.layer != picture) continue;
    if (o.name.find("background") != std::string::npos) break;
    ++regions;
    const fs::path file = objects / picture / (o.name + ".xml");
    const Rgb colour = paintingColour(file);
    TiXmlDocument doc;
    const TiXmlElement* region = root(doc, file);
    const TiXmlElement* point = region != nullptr ? region->FirstChildElement("paintingNumberPos") : nullptr;
    int paint = -1;
    for (int k = 0; k < 12 && paint < 0; ++k) {
      if (paintingColour(objects / "painters" / (std::string(kPaints[k]) + "_paint.xml")) == colour) paint = k;
    }
    ASSERT_TRUE(point != nullptr && paint >= 0) << picture << "/" << o.name << ": no paint or no number point";
    TiXmlDocument labelDoc;
    const fs::path labelFile =
        objects / (mode == Mode::Normal ? "symbols" : "numbers") / (std::to_string(paint + 1) + ".xml");
    const TiXmlElement* label = root(labelDoc, labelFile);
    ASSERT_NE(label, nullptr) << labelFile;
    list.draw(screen, "label of " + picture + "/" + o.name, childText(label, "fileName"),
              attributeOf(point, "x", 0) - 20, attributeOf(point, "y", 0) - 20);
  }
  EXPECT_GE(regions, 3) << picture;
}

// The picture being painted in the mode; `labels` adds the regions' labels
// (the results hide them).
Screen& addPainting(ScreenList& list, const std::string& title, const std::string& picture, Mode mode, bool labels,
                    const std::vector<std::string>& more = {}) {
  std::vector<std::string> globs = {"background/backdrop", "background/background1",    "background/background2",
                                    "background/flash_*",  "background/complete_empty", picture + "/*"};
  globs.insert(globs.end(), more.begin(), more.end());
  Screen& screen = list.add(kScene, title, globs);
  // The pots' layers come after the picture's, the buttons and the win layer
  // after them: those objects of the screen move behind the pots here.
  std::vector<Shown> after;
  auto drawnAfterPots = [](const Shown& o) {
    return o.what.rfind("buttons/", 0) == 0 || o.what.rfind("win_layer/", 0) == 0;
  };
  while (!screen.objects.empty() && drawnAfterPots(screen.objects.back())) {
    after.insert(after.begin(), screen.objects.back());
    screen.objects.pop_back();
  }
  addPots(list, screen, mode == Mode::Easy ? "" : mode == Mode::Normal ? "symbol_" : "number_");
  screen.objects.insert(screen.objects.end(), after.begin(), after.end());
  TiXmlDocument doc;
  const TiXmlElement* bar = root(doc, list.data() / kDir / "objects/complete_full.xml");
  EXPECT_NE(bar, nullptr) << "no progress bar";
  if (bar != nullptr) {
    const TiXmlElement* at = bar->FirstChildElement("currentPos");
    list.draw(screen, "progress bar", childText(bar, "fileName"), attributeOf(at, "x", 0), attributeOf(at, "y", 0));
  }
  if (labels && mode != Mode::Easy) addRegionLabels(list, screen, picture, mode);
  return screen;
}

void listScreens(ScreenList& list) {
  const char* const menuButtons[] = {"btn_easy", "btn_normal", "btn_hard", "btn_free"};
  // The menu, and with a finger over each button, which swells it to 1.2
  // about its middle (drawn last here: the buttons stand well apart).
  for (const char* pressed : {"", "btn_easy", "btn_normal", "btn_hard", "btn_free"}) {
    std::vector<std::string> globs = {"background/backdrop", "background/background1", "background/background2",
                                      "background/game_name"};
    for (const char* button : menuButtons) {
      if (std::string(button) != pressed) globs.push_back(std::string("buttons/") + button);
    }
    Screen& menu = list.add(kScene, *pressed ? std::string("menu, a finger on ") + pressed : "menu", globs);
    if (*pressed) {
      const std::string what = std::string("buttons/") + pressed;
      if (const SceneObject* o = list.find(kScene, what)) list.place(menu, kScene, what, o->x, o->y, 1.2);
    }
    list.addFrom(menu, kOptions, {"games_menu_buttons/btn_close"});
  }
  const int stripPages = 2;
  for (int page = 0; page < stripPages; ++page) {
    Screen& strip = list.add(kScene, "the strip's page " + std::to_string(page + 1),
                             {"background/backdrop", "background/background1", "background/background2",
                              page == 0 ? "buttons/btn_slide_right" : "buttons/btn_slide_left"});
    for (int i = 0; i < static_cast<int>(std::size(kStrip)); ++i) {
      if (i / 6 != page) continue;
      const int k = i % 6, column = 3 * page + k % 3, row = k / 3;
      const double scroll = -1510.0 * page;
      const std::string file = kDir + "paintingImages/" + kStrip[i] + ".png";
      const Picture& p = list.pictures().picture(file);
      list.draw(strip, std::string("strip/") + kStrip[i], file, 233 + scroll + column * 505 + (455 - p.w) / 2.0,
                154 + row * 402 + (256 - p.h) / 2.0);
    }
    list.addFrom(strip, kOptions, {"games_menu_buttons/btn_close"});
  }
  for (std::size_t level = 0; level < kLevels.size(); ++level) {
    const Mode mode = static_cast<Mode>(level);
    for (const std::string& picture : kLevels[level]) addPainting(list, "painting " + picture, picture, mode, true);
  }
  addPainting(list, "ball done", "ball", Mode::Easy, false, {"buttons/btn_next"});
  addPainting(list, "the last picture done", "tree", Mode::Hard, false, {"buttons/btn_progress"});
  addPainting(list, "a wrong paint", "duck", Mode::Normal, true, {"win_layer/win_background", "win_layer/wrong"});
  for (const char* place : {"first_place", "second_place", "third_place"}) {
    addPainting(list, std::string("results, ") + place, "house", Mode::Normal, false,
                {"win_layer/win_background", std::string("win_layer/") + place, "win_layer/btn_repeat",
                 "win_layer/btn_mainpage"});
  }
}

// The dark ground dims what lies under it on purpose.
const std::vector<KnownFault> kKnownFaults = {
    {"*: a wrong paint", "*hidden by win_layer/win_background",
     "a wrong paint dims the picture under the dark ground for a moment"},
    {"*: results, *", "*hidden by win_layer/win_background", "the results dim the finished picture"},
};

}  // namespace coloring_screens

TEST(ColoringScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace coloring_screens;
  checkScreens(listScreens, 36, 300, kKnownFaults);
}
