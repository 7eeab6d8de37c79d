// The construction set in the running program: opened from the menu's
// second page, play leads into the game, the barrel's top button opens the
// ring, a shape dragged out of the ring lies where it was dropped in one of
// the seven colours; ESC returns to the main menu, and opened again the
// start menu's exit button does too. Every tap waits for the game's own
// at-rest line.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/ProgramUnderTest.h"

using test_support::commandOutput;
using test_support::ProgramUnderTest;
using test_support::quoted;
using namespace std::chrono_literals;

namespace {

struct Rgb {
  int r, g, b;
};

// The ring's colours (games/pictures/construction_set/RingPalette.cpp).
const Rgb kPalette[] = {{245, 37, 16}, {254, 238, 6}, {21, 135, 30}, {25, 73, 186},
                        {163, 88, 15}, {0, 0, 0},     {255, 255, 255}};

// The sample layout (tools/pictures/ConstructionSetContent.cpp): play in the
// middle of the start menu, exit at the lower right, the barrel's top button
// 237 px above its centre, the ring shape "circle" 330 px from the centre at
// 30 degrees clockwise from straight up.
const test_support::ScenePoint kPlay{960, 540};
const test_support::ScenePoint kExit{1680, 900};
const test_support::ScenePoint kRingToggle{960, 303};
const test_support::ScenePoint kCircle{960 + 165, 540 - 285.8f};
const test_support::ScenePoint kDrop{1385, 815};

class ConstructionSetProgram : public ProgramUnderTest {
 protected:
  ConstructionSetProgram() { contentGames = "construction_set"; }

  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }

  // Waits for the game's at-rest line for `state` printed after `mark`.
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("ConstructionSet: " + state + " at rest", 60s, mark);
  }
  // The screen's colour at a scene point (the display is 1920 x 1080).
  Rgb pixel(const test_support::ScenePoint& p) {
    const std::string text = commandOutput("import -window root -crop 1x1+" + std::to_string(int(p.x)) + "+" +
                                           std::to_string(int(p.y)) + " -depth 8 txt:- 2>/dev/null | tail -n 1");
    Rgb c{-1, -1, -1};
    const std::size_t hash = text.find('#');
    if (hash != std::string::npos && hash + 7 <= text.size()) {
      const unsigned v = static_cast<unsigned>(std::stoul(text.substr(hash + 1, 6), nullptr, 16));
      c = {static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
    }
    return c;
  }
  static bool isPaletteColour(const Rgb& c) {
    for (const Rgb& p : kPalette) {
      if (std::abs(c.r - p.r) + std::abs(c.g - p.g) + std::abs(c.b - p.b) <= 12) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(ConstructionSetProgram, PlayOpenTheRingDragAShapeOutThenLeaveByEscapeAndByTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  std::size_t mark = outputMark();
  ASSERT_TRUE(open("construction_set")) << output();
  ASSERT_TRUE(atRest("start menu", mark)) << output();

  mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(atRest("game", mark)) << output();
  EXPECT_TRUE(showsBackdropOf("construction_set", 0.3)) << "no construction set on the screen";

  mark = outputMark();
  clickScene(kRingToggle.x, kRingToggle.y);
  ASSERT_TRUE(atRest("game", mark)) << output();

  // The finger takes the shape out with a small move, carries it in one
  // move (the game applies a finger's motion once per frame, so each move
  // waits for the game to come to rest) and lets go.
  pressScene(kCircle);
  mark = outputMark();
  moveScene({kCircle.x - 5, kCircle.y + 5});
  ASSERT_TRUE(atRest("game", mark)) << output();
  mark = outputMark();
  moveScene({kDrop.x - 5, kDrop.y + 5});
  ASSERT_TRUE(atRest("game", mark)) << output();
  mark = outputMark();
  releaseScene();
  ASSERT_TRUE(atRest("game", mark)) << output();
  const Rgb dropped = pixel(kDrop);
  EXPECT_TRUE(isPaletteColour(dropped)) << "at the drop point: " << dropped.r << "," << dropped.g << "," << dropped.b;

  mark = outputMark();
  pressKey("Escape");
  EXPECT_TRUE(waitForOutput("Effect closed: construction_set", 15s, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  mark = outputMark();
  ASSERT_TRUE(open("construction_set")) << output();
  ASSERT_TRUE(atRest("start menu", mark)) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  EXPECT_TRUE(waitForOutput("Effect closed: construction_set", 15s, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
