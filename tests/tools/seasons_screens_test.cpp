// The seasons game's screens as the game shows them, read from the files the
// game reads: its loading screen, its menu and each season once its things
// are out and its walkers stand at their places.
//
// A season draws the grounds (objects/summer/bottom.xml, and in winter
// objects/winter/bottom.xml over it), then the scene: the season's own
// background (its sky band, autumn's title, spring's meadow) and the lake,
// in winter its ice; then the things of settings_<season>.xml, each centred
// on a place (one screen per kind of thing, that kind on every place: any
// place may hold any kind); in autumn the leaves (leaves of the largest
// width over the title, centred anywhere on or above the lowest line of
// their window, where they fly); then the hedgehogs in summer and
// autumn, at the end of their "appearMoveAnimation<n>" walks, the snowman at
// the end of his in winter, spring's duck where it starts. Spring's flowers
// under their heaps, which the spring game places itself, are left out.
// Winter's snow, which lies over all but the snowman until a child rubs it
// away, is a screen of its own: winter as it starts, the season's title and
// the snow's hint readable, the things under the snow.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace seasons_screens {

namespace fs = std::filesystem;
using namespace screen_layout;

const char* const kScene = "SeasonsGame/game.xml";

// The picture file an object file names.
std::string pictureOf(const fs::path& data, const std::string& objectFile, std::vector<std::string>& missing) {
  TiXmlDocument doc;
  if (doc.LoadFile((data / objectFile).string().c_str()) && doc.RootElement() != nullptr) {
    const std::string file = childText(doc.RootElement(), "fileName");
    if (!file.empty() && fs::is_regular_file(data / file)) return file;
  }
  missing.push_back(objectFile);
  return "";
}

// Where a 2D walk of the animation file ends.
bool walkEnd(const fs::path& data, const std::string& name, double& x, double& y) {
  TiXmlDocument doc;
  doc.LoadFile((data / "SeasonsGame/animations.xml").string().c_str());
  for (const TiXmlElement* seq = doc.FirstChildElement("animationSeq2D"); seq;
       seq = seq->NextSiblingElement("animationSeq2D")) {
    if (seq->Attribute("name") == nullptr || seq->Attribute("name") != name) continue;
    const TiXmlElement* last = nullptr;
    for (const TiXmlElement* p = seq->FirstChildElement("point"); p; p = p->NextSiblingElement("point")) last = p;
    if (last == nullptr) return false;
    x = attributeOf(last, "x", 0);
    y = attributeOf(last, "y", 0);
    return true;
  }
  return false;
}

struct Settings {
  std::vector<std::string> kinds;  // object files
  std::vector<std::pair<double, double>> places;
  std::string firstFrame;  // the first hedgehog or snowman frame's object file
};

Settings settingsOf(const fs::path& data, const std::string& season, const char* frameTag) {
  Settings s;
  TiXmlDocument doc;
  doc.LoadFile((data / ("SeasonsGame/settings_" + season + ".xml")).string().c_str());
  for (const TiXmlElement* o = doc.FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
    if (o->GetText() != nullptr) s.kinds.push_back(o->GetText());
  }
  for (const TiXmlElement* p = doc.FirstChildElement("position"); p; p = p->NextSiblingElement("position")) {
    s.places.emplace_back(attributeOf(p, "x", 0), attributeOf(p, "y", 0));
  }
  if (frameTag != nullptr) {
    const TiXmlElement* f = doc.FirstChildElement(frameTag);
    if (f != nullptr && f->GetText() != nullptr) s.firstFrame = f->GetText();
  }
  return s;
}

// Leaves of the largest width over autumn's title, wherever the leaves can
// fly: centred on the lowest line of their window or above it, across the
// title's width, half a leaf apart.
std::vector<Shown> leavesOverTitle(const fs::path& data, PictureCache& pictures, const Shown& title,
                                   std::vector<std::string>& missing) {
  TiXmlDocument doc;
  doc.LoadFile((data / "SeasonsGame/settings_leaves.xml").string().c_str());
  const TiXmlElement* root = doc.RootElement();
  const TiXmlElement* particles = root != nullptr ? root->FirstChildElement("particles") : nullptr;
  const TiXmlElement* window = root != nullptr ? root->FirstChildElement("window") : nullptr;
  if (particles == nullptr || window == nullptr) {
    missing.push_back("SeasonsGame/settings_leaves.xml");
    return {};
  }
  const double width = std::atof(childText(particles, "width").c_str()) *
                       std::atof(childText(particles, "random_width_max").c_str());
  const double bottom = std::atof(childText(window, "y").c_str());
  const fs::path folder = data / childText(particles, "path_to_images");
  const std::vector<fs::path> files =
      fs::is_directory(folder) ? screen_pictures::filesUnder(folder, ".png") : std::vector<fs::path>();
  if (files.empty() || width <= 0 || bottom <= 0) {
    missing.push_back("the leaves' pictures, width or window");
    return {};
  }
  const std::string file = fs::relative(files.front(), data).string();
  const Picture& leaf = pictures.picture(file);
  const Picture& t = pictures.picture(title.file);
  const double scale = width / leaf.w, w = leaf.w * scale, h = leaf.h * scale;
  std::vector<Shown> leaves;
  for (double cy = bottom; cy + h / 2 > title.y; cy -= h / 2) {
    for (double cx = title.x; cx <= title.x + t.w * title.scaleX; cx += w / 2) {
      leaves.push_back(pictureAt(pictures, "leaves/leaf", file, cx - leaf.w / 2.0, cy - leaf.h / 2.0, scale));
    }
  }
  return leaves;
}

Screen seasonScreen(const fs::path& data, PictureCache& pictures, const std::string& season, std::size_t kind,
                    std::vector<std::string>& missing) {
  const bool winter = season == "winter", spring = season == "spring";
  const bool hedgehogs = season == "summer" || season == "autumn";
  const Settings settings =
      settingsOf(data, spring ? "summer" : season, winter ? "snowman_frame" : (hedgehogs ? "hedgehog_frame" : nullptr));
  const Settings summer = settingsOf(data, "summer", "hedgehog_frame");
  Screen screen;
  screen.objects.push_back(
      pictureAt(pictures, "ground/summer", pictureOf(data, "SeasonsGame/objects/summer/bottom.xml", missing), 0, 0));
  if (winter) {
    screen.objects.push_back(
        pictureAt(pictures, "ground/winter", pictureOf(data, "SeasonsGame/objects/winter/bottom.xml", missing), 0, 0));
  }
  std::vector<Look> looks;
  if (spring) {
    looks = {{"layer_spring_background/background"}, {"common/lake"}, {"layer_spring_background/duck"}};
  } else {
    looks = {{season + "_background/background"}, {"common/lake"}};
    if (winter) looks.push_back({"winter_background/lake"});
  }
  const Screen scene = screenOfLooks(data, pictures, kScene, "", looks, missing);
  screen.objects.insert(screen.objects.end(), scene.objects.begin(), scene.objects.end());
  std::string kindName = "its ground";
  if (!spring) {
    if (kind >= settings.kinds.size() || settings.places.empty()) {
      missing.push_back("the things or places of " + season);
      return screen;
    }
    const std::string file = pictureOf(data, settings.kinds[kind], missing);
    kindName = fs::path(settings.kinds[kind]).stem().string();
    const Picture& p = pictures.picture(file);
    for (const auto& [x, y] : settings.places) {
      screen.objects.push_back(pictureAt(pictures, "things/" + kindName, file, x - p.w / 2.0, y - p.h / 2.0));
    }
  }
  if (season == "autumn" && !scene.objects.empty()) {
    for (const Shown& leaf : leavesOverTitle(data, pictures, scene.objects.front(), missing)) {
      screen.objects.push_back(leaf);
    }
  }
  if (hedgehogs) {
    const std::string frame = pictureOf(data, summer.firstFrame, missing);
    for (int n = 1; n <= 4; ++n) {
      double x = 0, y = 0;
      if (!walkEnd(data, "appearMoveAnimation" + std::to_string(n), x, y)) missing.push_back("walk " + std::to_string(n));
      screen.objects.push_back(pictureAt(pictures, "walkers/hedgehog" + std::to_string(n), frame, x, y));
    }
  }
  if (winter) {
    double x = 0, y = 0;
    if (!walkEnd(data, "appearMoveAnimationSnowman", x, y)) missing.push_back("the snowman's walk");
    screen.objects.push_back(pictureAt(pictures, "walkers/snowman", pictureOf(data, settings.firstFrame, missing), x, y));
  }
  screen.title = std::string(kScene) + ": " + season + (spring ? "" : " with " + kindName + " on every place");
  markBackdrop(screen, pictures);
  return screen;
}

// Winter under whole snow: its picture without the things (they lie under
// the snow), the snow over it and the snowman over the snow.
Screen winterUnderSnow(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  const Screen winter = seasonScreen(data, pictures, "winter", 0, missing);
  const auto snowman = [](const Shown& o) { return o.what == "walkers/snowman"; };
  Screen screen;
  screen.title = std::string(kScene) + ": winter under the snow";
  for (const Shown& o : winter.objects) {
    if (o.what.rfind("things/", 0) != 0 && !snowman(o)) screen.objects.push_back(o);
  }
  const std::string snow = pictureOf(data, "SeasonsGame/objects/winter/snow.xml", missing);
  if (!snow.empty() && pictures.ink(snow).empty()) missing.push_back("the snow's hint");
  screen.objects.push_back(pictureAt(pictures, "snow/winter", snow, 0, 0));
  std::copy_if(winter.objects.begin(), winter.objects.end(), std::back_inserter(screen.objects), snowman);
  markBackdrop(screen, pictures);
  return screen;
}

std::vector<Screen> seasonsScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  std::vector<Screen> screens;
  Screen loading = screenOfLooks(data, pictures, "SeasonsGame/load.xml", "loading", {{"*"}}, missing);
  markBackdrop(loading, pictures);
  screens.push_back(loading);
  Screen menu = screenOfLooks(data, pictures, kScene, "menu", {{"menu/*"}}, missing);
  markBackdrop(menu, pictures);
  screens.push_back(menu);
  for (const char* season : {"summer", "autumn", "winter"}) {
    const std::size_t kinds = settingsOf(data, season, nullptr).kinds.size();
    if (kinds == 0) missing.push_back(std::string("the things of ") + season);
    for (std::size_t k = 0; k < kinds; ++k) screens.push_back(seasonScreen(data, pictures, season, k, missing));
  }
  screens.push_back(winterUnderSnow(data, pictures, missing));
  screens.push_back(seasonScreen(data, pictures, "spring", 0, missing));
  return screens;
}

}  // namespace seasons_screens

// Every object of the game's scenes shows a picture of its own, and the
// loading screen shows the game's title.
TEST(SeasonsScreens, EachObjectHasAPictureOfItsOwnAndTheLoadingScreenItsTitle) {
  using namespace screen_layout;
  const std::filesystem::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  const std::vector<std::string> scenes{"SeasonsGame/load.xml", "SeasonsGame/game.xml"};
  EXPECT_EQ(ownPicturesAndTitleFaults(data, scenes), "");
}

TEST(SeasonsScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace seasons_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::vector<std::string> missing;
  const std::vector<Screen> screens = seasonsScreens(data, pictures, missing);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  // Loading, menu, three kinds of things in each of summer, autumn and
  // winter, winter under the snow, spring.
  EXPECT_EQ(screens.size(), 2u + 3u * 3u + 1u + 1u);
  for (const Screen& screen : screens) {
    EXPECT_GE(screen.backdrop, 0) << screen.title << " has no backdrop";
    EXPECT_GE(screen.objects.size(), 3u) << screen.title;
  }
  std::size_t labels = 0;
  const std::vector<KnownFault> known = {
      {"*: summer *", "summer_background/background * runs into the backdrop's frame*",
       "the sky band is the top of the season's picture, drawn over the ground's edge from side to side"},
      {"*: winter *", "winter_background/background * runs into the backdrop's frame*",
       "the sky band is the top of the season's picture, drawn over the ground's edge from side to side"}};
  const std::string lines = screenFaults(screens, pictures, known, labels);
  EXPECT_GT(labels, 60u);
  EXPECT_TRUE(lines.empty()) << lines;
}
