// The microbes game's screens as a child sees them: the loading screen, the
// menu (with the sound on and off), the hunt, and the win panel that takes
// the menu's place after a hunt. The backdrop drifts; the water balls and
// the microbes wander about at random and are left out (the balls are
// drawn under the menu, the microbes where the hunt puts them).

#include "tests/tools/ScreenPlacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace microbes_screens {

using namespace screen_placing;

const char* const kScene = "microbesGame/game.xml";

std::vector<Screen> microbesScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  const std::vector<std::string> ground = {"background/background", "decor/*"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), ground.begin(), ground.end());
    return more;
  };
  const std::vector<std::string> menu = {"menu/logo", "menu/button_play", "menu/button_sound", "menu/button_exit"};
  std::vector<std::string> soundOff = menu;
  soundOff.push_back("menu/sound_disable");
  return {
      screenInOrder(data, pictures, "microbesGame/load.xml", "loading", {"load/*"}, missing),
      screenInOrder(data, pictures, kScene, "menu", with(menu), missing),
      screenInOrder(data, pictures, kScene, "menu with the sound off", with(soundOff), missing),
      screenInOrder(data, pictures, kScene, "hunt", ground, missing),
      screenInOrder(data, pictures, kScene, "won",
                    with({"menu/rays_win", "menu/like_logo", "menu/time", "menu/best_time"}), missing),
  };
}

const std::vector<KnownFault> kKnown = {
    {"*sound off", "menu/button_sound:*hidden by menu/sound_disable",
     "the cross stands over the sound button while the sound is off"},
};

}  // namespace microbes_screens

TEST(MicrobesScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace microbes_screens;
  const ScreensChecked checked = checkScreens(microbesScreens, kKnown);
  EXPECT_EQ(checked.screens, 5u);
  EXPECT_GE(checked.labels, 11u);
  EXPECT_TRUE(checked.faults.empty()) << checked.faults;
}
