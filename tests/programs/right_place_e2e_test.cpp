// The right-place game in the running program: opened from the menu's second
// page, play brings the first level's objects; the apple, found where the
// game says it put it, is dragged onto the fruits' place and stays there; ESC
// returns to the main menu, and opened again the game menu's exit button
// does too. Every tap waits for the game's own at-rest line.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/ProgramUnderTest.h"

using test_support::ProgramUnderTest;
using test_support::ScenePoint;
using namespace std::chrono_literals;

namespace {

// The sample layout (tools/shapes/RightPlaceContent.cpp): play in the middle
// of the menu, exit at its lower right, the fruits' place (240 x 200) in the
// upper left corner.
const ScenePoint kPlay{960, 530};
const ScenePoint kExit{1200, 840};
const ScenePoint kFruits{20 + 120, 60 + 100};

class RightPlaceProgram : public ProgramUnderTest {
 protected:
  RightPlaceProgram() { contentGames = "right_place_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("RightPlace: " + state + " at rest", patience, mark);
  }
  // Where the game's line "RightPlace: <name> (<type>) at x,y" after `mark`
  // put the object's centre.
  bool startOf(const std::string& name, std::size_t mark, ScenePoint& at) {
    const std::string text = output();
    const std::size_t line = text.find("RightPlace: " + name + " (", mark);
    if (line == std::string::npos) return false;
    const std::size_t atWord = text.find(" at ", line);
    int x = 0, y = 0;
    if (atWord == std::string::npos || std::sscanf(text.c_str() + atWord, " at %d,%d", &x, &y) != 2) return false;
    at = {static_cast<float>(x), static_cast<float>(y)};
    return true;
  }
};

}  // namespace

TEST_F(RightPlaceProgram, PlaceTheAppleThenLeaveByEscapeAndByTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(open("right_place_game", "RightPlace: menu at rest")) << output();

  std::size_t mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(atRest("play", mark)) << output();
  ScenePoint apple;
  ASSERT_TRUE(startOf("apple", mark, apple)) << output();

  mark = outputMark();
  pressScene(apple);
  for (int i = 1; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    moveScene({apple.x + (kFruits.x - apple.x) * t, apple.y + (kFruits.y - apple.y) * t});
  }
  releaseScene();
  ASSERT_TRUE(waitForOutput("RightPlace: apple placed on fruits", patience, mark)) << output();
  ASSERT_TRUE(atRest("play", mark)) << output();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: right_place_game", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(open("right_place_game", "RightPlace: menu at rest")) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: right_place_game", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
