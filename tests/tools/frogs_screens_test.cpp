// The frogs' screens as the game shows them, read from the files the game
// reads: its loading screen and, for one to four players, the match and the
// win. The menu is held by the scene layout test.
//
// The game draws the pond, then each zone of the players (resps.xml): its
// decor flowers and leaves centred on the zone's points (a point holds a
// leaf or a flower: one screen shows a leaf on every point, one a flower),
// the start leaf on "first", the ripple at rest (the first values of
// "waveSeq" and "waveHideSeq") centred on "last" and the frog (its
// picture's middle, a third down, on "frogSpawn", turned with the start
// leaf's angle); then the win layer,
// where each zone's place badge stands at its zone's corner.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace frogs_screens {

namespace fs = std::filesystem;
using namespace screen_layout;

const char* const kScene = "Frogs/game.xml";
const char* const kFrogLayers[] = {"frog0_Green", "frog1_Blue", "frog2_Red", "frog3_Yellow"};

struct ZoneKind {
  const char* name;
  double placeX, placeY;  // where the win puts its place badge
};
const ZoneKind kSingle{"single", 0, 0}, kLeft{"left", 300, 520}, kRight{"right", 1250, 520},
    kLeftUp{"leftUp", 300, 240}, kRightUp{"rightUp", 1250, 240}, kLeftDown{"leftDown", 300, 750},
    kRightDown{"rightDown", 1250, 750};

// The zones of a match, by players.
std::vector<ZoneKind> zonesFor(int players) {
  switch (players) {
    case 1:
      return {kSingle};
    case 2:
      return {kLeft, kRight};
    case 3:
      return {kLeftUp, kLeftDown, kRightDown};
    default:
      return {kLeftUp, kLeftDown, kRightUp, kRightDown};
  }
}

const SceneObject* find(const std::vector<SceneObject>& objects, const std::string& layer, const std::string& name,
                        std::vector<std::string>& missing) {
  for (const SceneObject& o : objects) {
    if (o.layer == layer && o.name == name) return &o;
  }
  missing.push_back(layer + "/" + name);
  return nullptr;
}

// The first point's value of a sequence of the animation file.
double restingValue(const fs::path& file, const std::string& name) {
  TiXmlDocument doc;
  doc.LoadFile(file.string().c_str());
  for (const TiXmlElement* seq = doc.FirstChildElement("animationSeq"); seq;
       seq = seq->NextSiblingElement("animationSeq")) {
    if (seq->Attribute("name") != nullptr && seq->Attribute("name") == name) {
      return attributeOf(seq->FirstChildElement("point"), "value", -1);
    }
  }
  return -1;
}

enum class OnPoints { Leaves, Flowers };

// A picture centred on a point.
Shown centredOn(PictureCache& pictures, const SceneObject& o, const std::string& what, double x, double y,
                double scale = 1) {
  const Picture& p = pictures.picture(o.file);
  return pictureAt(pictures, what, o.file, x - p.w / 2.0, y - p.h / 2.0, scale);
}

Screen matchScreen(const fs::path& data, PictureCache& pictures, int players, OnPoints onPoints, bool won,
                   std::vector<std::string>& missing) {
  const std::vector<SceneObject> objects = pictureObjects(data, kScene);
  Screen screen = screenOfLooks(data, pictures, kScene, "", {{"background/*"}}, missing);
  screen.title = std::string(kScene) + ": " + (won ? "won" : "match") + " with " + std::to_string(players) +
                 " players, " + (onPoints == OnPoints::Leaves ? "a leaf" : "a flower") + " on every point";
  const SceneObject* leaf = find(objects, "objects", "nenuphar", missing);
  const SceneObject* flower = find(objects, "objects", "nenupharFlower", missing);
  const SceneObject* wave = find(objects, "objects", "wave", missing);
  const double waveScale = restingValue(data / "Frogs/animations.xml", "waveSeq");
  if (waveScale < 0) missing.push_back("waveSeq");
  TiXmlDocument zones;
  zones.LoadFile((data / "Frogs/resps.xml").string().c_str());
  const std::vector<ZoneKind> kinds = zonesFor(players);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const TiXmlElement* zone = zones.FirstChildElement(kinds[i].name);
    const SceneObject* frog = find(objects, kFrogLayers[i], "phase0", missing);
    if (zone == nullptr || leaf == nullptr || flower == nullptr || wave == nullptr || frog == nullptr) {
      missing.push_back(std::string("zone ") + kinds[i].name);
      continue;
    }
    const std::string name = kinds[i].name;
    for (const TiXmlElement* pos = zone->FirstChildElement("pos"); pos; pos = pos->NextSiblingElement("pos")) {
      const SceneObject& shown = onPoints == OnPoints::Leaves ? *leaf : *flower;
      screen.objects.push_back(centredOn(pictures, shown, name + "/" + shown.name, attributeOf(pos, "x", 0),
                                         attributeOf(pos, "y", 0)));
    }
    const TiXmlElement* first = zone->FirstChildElement("first");
    const TiXmlElement* last = zone->FirstChildElement("last");
    const TiXmlElement* spawn = zone->FirstChildElement("frogSpawn");
    if (first == nullptr || last == nullptr || spawn == nullptr) {
      missing.push_back("first, last or frogSpawn of " + name);
      continue;
    }
    screen.objects.push_back(
        centredOn(pictures, *leaf, name + "/start leaf", attributeOf(first, "x", 0), attributeOf(first, "y", 0)));
    screen.objects.push_back(centredOn(pictures, *wave, name + "/ripple", attributeOf(last, "x", 0),
                                       attributeOf(last, "y", 0), waveScale));
    // A frog turned half round (the start leaf's angle 180 on the far side
    // of the table) hangs two thirds of its picture above its spawn.
    const Picture& f = pictures.picture(frog->file);
    const bool turned = std::abs(attributeOf(first, "angle", 0) - 180) < 1;
    screen.objects.push_back(pictureAt(pictures, name + "/frog", frog->file, attributeOf(spawn, "x", 0) - f.w / 2.0,
                                       attributeOf(spawn, "y", 0) - f.h * (turned ? 2.0 : 1.0) / 3.0));
  }
  if (won) {
    std::vector<Look> looks = {{"win/win_rays", 1}, {"win/win", 1}};
    if (players > 1) {
      for (std::size_t i = 0; i < kinds.size(); ++i) {
        Look badge{"win/place" + std::to_string(i + 1), 1};
        badge.x = kinds[i].placeX;
        badge.y = kinds[i].placeY;
        looks.push_back(badge);
      }
    }
    const Screen win = screenOfLooks(data, pictures, kScene, "", looks, missing);
    screen.objects.insert(screen.objects.end(), win.objects.begin(), win.objects.end());
  }
  markBackdrop(screen, pictures);
  return screen;
}

std::vector<Screen> frogsScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  std::vector<Screen> screens;
  Screen loading = screenOfLooks(data, pictures, "Frogs/load.xml", "loading", {{"*"}}, missing);
  markBackdrop(loading, pictures);
  screens.push_back(loading);
  for (int players = 1; players <= 4; ++players) {
    for (OnPoints on : {OnPoints::Leaves, OnPoints::Flowers}) {
      screens.push_back(matchScreen(data, pictures, players, on, false, missing));
    }
    screens.push_back(matchScreen(data, pictures, players, OnPoints::Leaves, true, missing));
  }
  return screens;
}

}  // namespace frogs_screens

// Every object of the game's scenes shows a picture of its own, and the
// loading screen shows the game's title.
TEST(FrogsScreens, EachObjectHasAPictureOfItsOwnAndTheLoadingScreenItsTitle) {
  using namespace screen_layout;
  const std::filesystem::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  const std::vector<std::string> scenes{"Frogs/load.xml", "Frogs/game.xml"};
  EXPECT_EQ(ownPicturesAndTitleFaults(data, scenes), "");
}

TEST(FrogsScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace frogs_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::vector<std::string> missing;
  const std::vector<Screen> screens = frogsScreens(data, pictures, missing);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_EQ(screens.size(), 1u + 4u * 3u);
  for (const Screen& screen : screens) {
    EXPECT_GE(screen.backdrop, 0) << screen.title << " has no backdrop";
    EXPECT_GE(screen.objects.size(), 3u) << screen.title;
  }
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, {}, labels);
  EXPECT_GT(labels, 10u);
  EXPECT_TRUE(lines.empty()) << lines;
}
