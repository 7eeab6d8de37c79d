// The live piano's screens as a child sees them: the loading screen, the
// piano played (the piano chosen, its mark behind it), every key held down
// (the lit key in the plain one's place), and each character singing at its
// largest, chosen. The zoom that opens the game passes in a second and is
// left out.

#include "tests/tools/ScreenPlacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace live_piano_screens {

using namespace screen_placing;

const char* const kScene = "LivePianoGame/game.xml";
const char* const kNotes[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
const char* const kCharacters[] = {"cow", "pig", "piano"};

// The piano with its keys (plain or held), its cover, and the characters:
// the chosen one with its mark behind it and showing `frame`, the others
// their first frame.
std::vector<std::string> pianoGlobs(bool held, const std::string& chosen, int frame) {
  std::vector<std::string> globs = {"background/*", "piano_body/case", "piano_body/*_led"};
  for (const char* note : kNotes) globs.push_back(std::string("piano_body/") + note + (held ? "_active" : ""));
  globs.push_back("piano_cover/cover");
  for (const std::string c : kCharacters) {
    if (c == chosen) globs.push_back(c + "/selection");
    globs.push_back(c + "/" + c + std::to_string(c == chosen ? frame : 1));
    globs.push_back(c + "/pad");
  }
  return globs;
}

std::vector<Screen> livePianoScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  std::vector<Screen> screens = {
      screenInOrder(data, pictures, "LivePianoGame/load.xml", "loading", {"load/*"}, missing),
      screenInOrder(data, pictures, kScene, "play", pianoGlobs(false, "piano", 1), missing),
      screenInOrder(data, pictures, kScene, "every key held", pianoGlobs(true, "piano", 1), missing),
  };
  for (const std::string c : kCharacters) {
    screens.push_back(screenInOrder(data, pictures, kScene, c + " sings", pianoGlobs(false, c, 5), missing));
  }
  return screens;
}

}  // namespace live_piano_screens

TEST(LivePianoScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace live_piano_screens;
  const ScreensChecked checked = checkScreens(livePianoScreens, {});
  EXPECT_EQ(checked.screens, 6u);
  EXPECT_GE(checked.labels, 5u * 14);
  EXPECT_TRUE(checked.faults.empty()) << checked.faults;
}
