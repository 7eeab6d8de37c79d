// The goodies game's screens as a child sees them: the loading screen, the
// menu (with the sound on and off), the match (each glutton's hatch and
// apron under the pills, its mouth and feet over them; the mouth shut as
// the glutton shows, then wide open while the pills lie on the table) and
// the result panel with the two times the game writes on it. The white
// cover that fades out as the game opens, the pills and their shadows are
// left out.

#include "tests/tools/ScreenPlacing.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace goodies_screens {

using namespace screen_placing;

const char* const kScene = "goodies/game.xml";
const char* const kGluttons[] = {"gluttonRed", "gluttonGreen", "gluttonBlue", "gluttonYellow"};

// The match with every glutton's mouth frame `mouth` ("9" shut, "1" wide open).
std::vector<std::string> matchGlobs(const std::string& mouth) {
  std::vector<std::string> globs = {"background/field"};
  for (const std::string g : kGluttons) {
    globs.push_back(g + "/hatch");
    globs.push_back(g + "/apron");
  }
  for (const std::string g : kGluttons) {
    globs.push_back(g + "/" + mouth);
    globs.push_back(g + "/feet");
  }
  return globs;
}

// A glutton's mouth frame, "1" to "9".
bool isMouth(const Shown& o) { return fnmatch("glutton*/[1-9]", o.what.c_str(), 0) == 0; }

// Lines for every mouth on the screen that something drawn after it hides
// in part: a child would see the mouth cut.
std::string mouthsCovered(const Screen& screen, PictureCache& pictures) {
  std::string lines;
  for (std::size_t i = 0; i < screen.objects.size(); ++i) {
    const Shown& mouth = screen.objects[i];
    if (!isMouth(mouth)) continue;
    const Picture& p = pictures.picture(mouth.file);
    for (std::size_t j = i + 1; j < screen.objects.size(); ++j) {
      std::size_t hidden = 0, shown = 0;
      for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
          if (p.alpha(x, y) < kOpaqueAlpha) continue;
          ++shown;
          hidden += hides(screen.objects[j], pictures, mouth.x + (x + 0.5) * mouth.scaleX,
                          mouth.y + (y + 0.5) * mouth.scaleY);
        }
      }
      if (hidden > 0) {
        lines += "  " + screen.title + ": " + std::to_string(hidden) + " of " + mouth.what + "'s " +
                 std::to_string(shown) + " pixels hidden by " + screen.objects[j].what + "\n";
      }
    }
  }
  return lines;
}

std::vector<Screen> goodiesScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  const std::vector<std::string> menu = {"background/field", "menu/menu", "menu/play", "menu/sound", "menu/exit"};
  std::vector<std::string> soundOff = menu;
  soundOff.push_back("menu/soundOff");
  return {
      screenInOrder(data, pictures, "goodies/load.xml", "loading", {"load/*"}, missing),
      screenInOrder(data, pictures, kScene, "menu", menu, missing),
      screenInOrder(data, pictures, kScene, "menu with the sound off", soundOff, missing),
      screenInOrder(data, pictures, kScene, "match as the gluttons show", matchGlobs("9"), missing),
      screenInOrder(data, pictures, kScene, "match", matchGlobs("1"), missing),
      screenInOrder(data, pictures, kScene, "result", {"background/field", "win/win"}, missing),
  };
}

const std::vector<KnownFault> kKnown = {
    {"*sound off", "menu/sound:*hidden by menu/soundOff",
     "the cross stands over the sound button while the sound is off"},
    {"*match*", "glutton*/hatch * runs into the backdrop's frame*", "a glutton's hatch is a disc around its corner"},
};

}  // namespace goodies_screens

TEST(GoodiesScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace goodies_screens;
  const ScreensChecked checked = checkScreens(goodiesScreens, kKnown);
  EXPECT_EQ(checked.screens, 6u);
  EXPECT_GE(checked.labels, 9u);
  EXPECT_TRUE(checked.faults.empty()) << checked.faults;
}

// A glutton waits for the pills with its mouth wide open and shuts it as it
// swallows: no part of it drawn later (its feet) may cut any mouth frame.
TEST(GoodiesScreens, NothingDrawnOverAGluttonHidesItsMouth) {
  using namespace goodies_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::vector<std::string> missing;
  std::string lines;
  std::size_t mouths = 0;
  for (int frame = 1; frame <= 9; ++frame) {
    const Screen match = screenInOrder(data, pictures, kScene, "mouth frame " + std::to_string(frame),
                                       matchGlobs(std::to_string(frame)), missing);
    for (const Shown& o : match.objects) mouths += isMouth(o);
    lines += mouthsCovered(match, pictures);
  }
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_EQ(mouths, 4u * 9);
  EXPECT_TRUE(lines.empty()) << lines;
}
