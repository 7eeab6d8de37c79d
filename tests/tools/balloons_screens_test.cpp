// The balloon race's screens as the game shows them, read from the files
// the game reads: its loading screen, its menu with the players pip at each
// of the slider's stops, and for one to four players the race: the pumps
// come in with the task pad and the get-ready and attention texts, the
// number to pump, the balloons pumped full under the number, the well-done
// text and the place badges as each is announced.
//
// The pumps in use are the first layers named "pump..." (as many as the
// players), each moved by its offset for the players count (offsets.xml).
// A balloon and its shade grow about the bottom middle of their picture
// from 0.2 while the pumps come in to 1 when full; the number glides to the
// top of the frame (y 0) at 0.6 for the race; a place badge stands at its
// pump's x and y 900, at 1.2 while it is announced.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

namespace balloons_screens {

namespace fs = std::filesystem;
using namespace screen_layout;

const char* const kScene = "FunnyBalloonsGame/game.xml";
// The players slider's stops (the pip's top-left corner).
const double kStopY[] = {618, 705, 795, 890};
constexpr double kBadgeY = 900;
constexpr double kRaceNumberScale = 0.6;
constexpr double kComingBalloon = 0.2;
constexpr double kAnnouncedBadge = 1.2;

struct Pump {
  std::string layer;
  double dx = 0;
  double x = 0;  // "pump1"'s x with the offset
};

// The pumps a race with `players` uses, in layer order.
std::vector<Pump> pumpsFor(const fs::path& data, int players) {
  TiXmlDocument offsets;
  offsets.LoadFile((data / "FunnyBalloonsGame/offsets.xml").string().c_str());
  std::vector<Pump> pumps;
  for (const SceneObject& o : pictureObjects(data, kScene)) {
    if (o.layer.find("pump") == std::string::npos || o.name != "pump1") continue;
    if (static_cast<int>(pumps.size()) == players) break;
    Pump p;
    p.layer = o.layer;
    if (const TiXmlElement* e = offsets.FirstChildElement(o.layer.c_str())) {
      const TiXmlElement* value = e->FirstChildElement("offset");
      for (int i = 1; value != nullptr && i < players; ++i) value = value->NextSiblingElement("offset");
      if (value != nullptr && value->GetText() != nullptr) p.dx = std::atof(value->GetText());
    }
    p.x = o.x + p.dx;
    pumps.push_back(p);
  }
  return pumps;
}

enum class Stage { GetReady, Attention, Number, Full, WellDone, Places };

struct StageLook {
  Stage stage;
  const char* title;
};
const StageLook kStages[] = {{Stage::GetReady, "get ready"},        {Stage::Attention, "attention"},
                             {Stage::Number, "the number to pump"}, {Stage::Full, "balloons pumped full"},
                             {Stage::WellDone, "well done"},        {Stage::Places, "the places announced"}};

std::vector<Look> raceLooks(const std::vector<Pump>& pumps, Stage stage) {
  const bool task = stage == Stage::GetReady || stage == Stage::Attention || stage == Stage::Number;
  std::vector<Look> looks = {{"menu/background"}};
  if (task) {
    looks.push_back({"start/task_fade"});
    looks.push_back({"start/task_pad"});
  }
  if (stage == Stage::GetReady || stage == Stage::Attention) looks.push_back({"start/task_clown"});
  // The widest number, where it is shown and where it stays for the race.
  if (stage == Stage::Number) looks.push_back({"start/10", 1});
  if (stage == Stage::Full) {
    Look number{"start/10", kRaceNumberScale};
    number.y = 0;
    looks.push_back(number);
  }
  const double balloon = task ? kComingBalloon : 1;
  for (const Pump& p : pumps) {
    for (const char* name : {"pump1", "pip"}) {
      Look l{p.layer + "/" + name, 1};
      l.dx = p.dx;
      looks.push_back(l);
    }
    for (const char* name : {"shade", "balloon"}) {
      Look l{p.layer + "/" + name, balloon};
      l.dx = p.dx;
      l.pivotY = 1;
      looks.push_back(l);
    }
  }
  if (stage == Stage::GetReady) looks.push_back({"overlay/get_ready", 1});
  if (stage == Stage::Attention) looks.push_back({"overlay/attention", 1});
  if (stage == Stage::WellDone) looks.push_back({pumps.size() == 1 ? "overlay/well_done_one" : "overlay/well_done"});
  if (stage == Stage::Places && pumps.size() > 1) {
    for (std::size_t i = 0; i < pumps.size(); ++i) {
      Look badge{"overlay/place" + std::to_string(i + 1), kAnnouncedBadge};
      badge.x = pumps[i].x;
      badge.y = kBadgeY;
      looks.push_back(badge);
    }
  }
  return looks;
}

std::vector<Screen> balloonsScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& unmatched) {
  std::vector<Screen> screens;
  Screen loading = screenOfLooks(data, pictures, "FunnyBalloonsGame/load.xml", "loading", {{"*"}}, unmatched);
  markBackdrop(loading, pictures);
  screens.push_back(loading);
  for (std::size_t stop = 0; stop < std::size(kStopY); ++stop) {
    Look pip{"menu/pip"};
    pip.y = kStopY[stop];
    Screen menu = screenOfLooks(data, pictures, kScene, "menu with the players pip at stop " + std::to_string(stop + 1),
                                {pip, {"menu/*"}}, unmatched);
    markBackdrop(menu, pictures);
    screens.push_back(menu);
  }
  for (int players = 1; players <= 4; ++players) {
    const std::vector<Pump> pumps = pumpsFor(data, players);
    if (static_cast<int>(pumps.size()) != players) unmatched.push_back("pump layers for " + std::to_string(players));
    for (const StageLook& s : kStages) {
      if (s.stage == Stage::Places && players == 1) continue;  // one player gets no badge
      Screen screen = screenOfLooks(data, pictures, kScene,
                                    std::string(s.title) + " with " + std::to_string(players) + " players",
                                    raceLooks(pumps, s.stage), unmatched);
      markBackdrop(screen, pictures);
      screens.push_back(screen);
    }
  }
  return screens;
}

}  // namespace balloons_screens

// Every object of the game's scenes shows a picture of its own, and the
// loading screen shows the game's title.
TEST(BalloonsScreens, EachObjectHasAPictureOfItsOwnAndTheLoadingScreenItsTitle) {
  using namespace screen_layout;
  const std::filesystem::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  const std::vector<std::string> scenes{"FunnyBalloonsGame/load.xml", "FunnyBalloonsGame/game.xml"};
  EXPECT_EQ(ownPicturesAndTitleFaults(data, scenes), "");
}

TEST(BalloonsScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace balloons_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::vector<std::string> unmatched;
  const std::vector<Screen> screens = balloonsScreens(data, pictures, unmatched);
  EXPECT_TRUE(unmatched.empty()) << ::testing::PrintToString(unmatched);
  EXPECT_EQ(screens.size(), 1u + 4u + 4u * 6u - 1u);
  for (const Screen& screen : screens) EXPECT_GE(screen.backdrop, 0) << screen.title << " has no backdrop";
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, {}, labels);
  EXPECT_GT(labels, 60u);
  EXPECT_TRUE(lines.empty()) << lines;
}
