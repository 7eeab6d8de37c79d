// The live piano's screens as a child sees them: the loading screen, the
// piano played (the piano chosen, its mark behind it), every key held down
// (the lit key in the plain one's place), and each character singing at its
// largest, chosen. The zoom that opens the game passes in a second and is
// left out.

#include "tests/tools/ScreenPlacing.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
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

// A label's ink as a shape of its own: its pixels from its top left.
std::set<std::pair<int, int>> inkShape(const Ink& ink) {
  std::set<std::pair<int, int>> shape;
  for (const auto& [x, y] : ink.pixels) shape.emplace(x - ink.left, y - ink.top);
  return shape;
}

// Width over height of a label's ink.
double inkAspect(const Ink& ink) { return static_cast<double>(ink.right - ink.left + 1) / (ink.bottom - ink.top + 1); }

// The colour most of a picture's opaque pixels have (its fill).
std::array<int, 3> mostCommonColour(const Picture& p) {
  std::map<std::array<int, 3>, int> counts;
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      const std::uint8_t* c = p.at(x, y);
      if (c[3] == 255) ++counts[{c[0], c[1], c[2]}];
    }
  }
  std::array<int, 3> best{-1, -1, -1};
  int most = 0;
  for (const auto& [colour, n] : counts) {
    if (n > most) most = n, best = colour;
  }
  return best;
}

std::string fileOf(const fs::path& data, const std::string& what) {
  for (const SceneObject& o : pictureObjects(data, kScene)) {
    if (o.layer + "/" + o.name == what) return o.file;
  }
  return "";
}

}  // namespace live_piano_screens

TEST(LivePianoScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace live_piano_screens;
  const ScreensChecked checked = checkScreens(livePianoScreens, {});
  EXPECT_EQ(checked.screens, 6u);
  EXPECT_GE(checked.labels, 5u * 14);
  EXPECT_TRUE(checked.faults.empty()) << checked.faults;
}

// A singing character steps through its frames in front of the child: every
// frame shows the character's name as its pad does, the same in each frame
// (no frame number flickering on it), while the frames still differ in
// their drawing so the song shows.
TEST(LivePianoScreens, EveryFrameOfACharacterShowsItsNameAloneAndItsOwnColour) {
  using namespace live_piano_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  for (const std::string c : kCharacters) {
    const std::string pad = fileOf(data, c + "/pad");
    ASSERT_FALSE(pad.empty()) << c;
    const Ink& name = pictures.ink(pad);
    ASSERT_FALSE(name.empty()) << c << "'s pad shows no name";
    std::set<std::pair<int, int>> firstShape;
    std::array<int, 3> previousColour{-1, -1, -1};
    for (int frame = 1; frame <= 5; ++frame) {
      const std::string what = c + "/" + c + std::to_string(frame);
      const std::string file = fileOf(data, what);
      ASSERT_FALSE(file.empty()) << what;
      const Ink& label = pictures.ink(file);
      ASSERT_FALSE(label.empty()) << what << " shows no label";
      // The name alone reads as wide for its height as the pad's name.
      EXPECT_NEAR(inkAspect(label), inkAspect(name), 0.08 * inkAspect(name))
          << what << "'s label is not the name its pad shows";
      const std::set<std::pair<int, int>> shape = inkShape(label);
      if (frame == 1) firstShape = shape;
      EXPECT_TRUE(shape == firstShape) << what << "'s label (" << shape.size()
                                       << " ink pixels) differs from frame 1's (" << firstShape.size() << ")";
      const std::array<int, 3> colour = mostCommonColour(pictures.picture(file));
      EXPECT_NE(colour, previousColour) << what << " is coloured as the frame before it";
      previousColour = colour;
    }
  }
}
