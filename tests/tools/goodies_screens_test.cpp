// The goodies game's screens as a child sees them: the loading screen, the
// menu (with the sound on and off), the match (each glutton's hatch and
// apron under the pills, its mouth and feet over them) and the result panel
// with the two times the game writes on it. The white cover that fades out
// as the game opens, the pills and their shadows are left out.

#include "tests/tools/ScreenPlacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace goodies_screens {

using namespace screen_placing;

const char* const kScene = "goodies/game.xml";
const char* const kGluttons[] = {"gluttonRed", "gluttonGreen", "gluttonBlue", "gluttonYellow"};

std::vector<std::string> matchGlobs() {
  std::vector<std::string> globs = {"background/field"};
  for (const std::string g : kGluttons) {
    globs.push_back(g + "/hatch");
    globs.push_back(g + "/apron");
  }
  for (const std::string g : kGluttons) {
    globs.push_back(g + "/9");
    globs.push_back(g + "/feet");
  }
  return globs;
}

std::vector<Screen> goodiesScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  const std::vector<std::string> menu = {"background/field", "menu/menu", "menu/play", "menu/sound", "menu/exit"};
  std::vector<std::string> soundOff = menu;
  soundOff.push_back("menu/soundOff");
  return {
      screenInOrder(data, pictures, "goodies/load.xml", "loading", {"load/*"}, missing),
      screenInOrder(data, pictures, kScene, "menu", menu, missing),
      screenInOrder(data, pictures, kScene, "menu with the sound off", soundOff, missing),
      screenInOrder(data, pictures, kScene, "match", matchGlobs(), missing),
      screenInOrder(data, pictures, kScene, "result", {"background/field", "win/win"}, missing),
  };
}

const std::vector<KnownFault> kKnown = {
    {"*sound off", "menu/sound:*hidden by menu/soundOff",
     "the cross stands over the sound button while the sound is off"},
    {"*match", "glutton*/hatch * runs into the backdrop's frame*", "a glutton's hatch is a disc around its corner"},
};

}  // namespace goodies_screens

TEST(GoodiesScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace goodies_screens;
  const ScreensChecked checked = checkScreens(goodiesScreens, kKnown);
  EXPECT_EQ(checked.screens, 5u);
  EXPECT_GE(checked.labels, 9u);
  EXPECT_TRUE(checked.faults.empty()) << checked.faults;
}
