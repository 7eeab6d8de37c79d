// The construction set's screens as a child sees them: the loading screen,
// the start menu with the level knob on either stop, and the barrel with each
// level's pictures, with the shape ring folded away and shown around it.
//
// The game draws the menu over the backdrop while the barrel and the ring
// are scaled to nothing; in play the menu has gone (its buttons shrunk, its
// background faded), and the barrel shows one picture of the chosen level.
// The ring turns about the barrel's centre, and the ring is a disc about that
// centre, so every turn of it stands where the unturned ring stands.

#include "tests/tools/PictureScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace construction_set_screens {

using namespace picture_screens;

const char* const kScene = "ConstructionSet/game.xml";

// The level knob's stop for the hard level (the easy stop is where its file
// puts it).
constexpr double kKnobX = 1530, kHardKnobY = 670;

// The ring's disc, its six shapes and their colour buttons; its move and turn
// handles stay transparent in the ring (the placed shapes borrow them).
const std::vector<std::string> kRing = {"shape_ring/outer_ring", "shape_ring/circle*", "shape_ring/square*",
                                        "shape_ring/tile*",      "shape_ring/ball*",   "shape_ring/block*",
                                        "shape_ring/brick*"};

const char* const kLevels[][4] = {{"easy", "house", "tree", "boat"}, {"hard", "castle", "train", "robot"}};

void listScreens(ScreenList& list) {
  list.add("ConstructionSet/load.xml", "loading", {"*"});
  list.add(kScene, "menu, the level knob on easy", {"backdrop/*", "menu/*"});
  Screen& hard = list.add(kScene, "menu, the level knob on hard",
                          {"backdrop/*", "menu/background", "menu/logo", "menu/play", "menu/sound*", "menu/exit"});
  list.place(hard, kScene, "menu/level", kKnobX, kHardKnobY);
  for (const auto& level : kLevels) {
    for (int i = 1; i < 4; ++i) {
      const std::string picture = std::string("pictures_") + level[0] + "/" + level[i];
      list.add(kScene, std::string(level[0]) + ": the barrel with " + level[i], {"backdrop/*", "barrel/*", picture});
      std::vector<std::string> withRing = {"backdrop/*"};
      withRing.insert(withRing.end(), kRing.begin(), kRing.end());
      withRing.push_back("barrel/*");
      withRing.push_back(picture);
      list.add(kScene, std::string(level[0]) + ": the ring around the barrel with " + level[i], withRing);
    }
  }
}

}  // namespace construction_set_screens

TEST(ConstructionSetScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace construction_set_screens;
  checkScreens(listScreens, 15, 60, {});
}
