// The amusing shapes game end to end: the main program on the sample
// content, driven by xdotool like a child with a mouse and watched through
// its output. From Tesmira's menu into the game: play, carry a cover of the
// first level onto the boxes until one takes it, leave with ESC; in again,
// and out through the game menu's exit button.
//
// Every tap waits for the screen's own "AmusingShapes: ... at rest" line; a
// finger holding a cover waits for "cover held at rest" after the press
// (said once per hold, not after each move) and, after its move, for the
// cover's place to show the bare field: the game has moved the cover and
// drawn it before the finger lets go.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;
using test_support::ScenePoint;

namespace {

// The sample content (tools/shapes/AmusingShapesContent.cpp) in mode
// "shape": a level of three 250-wide boxes and six 120-wide covers, three
// above and three below the belt, laid out by the row rule whatever their
// order: the top covers' middles and the boxes' middles.
const ScenePoint kTopCovers[] = {{450, 170}, {960, 170}, {1470, 170}};
const ScenePoint kBoxes[] = {{417, 540}, {959, 540}, {1501, 540}};
const ScenePoint kPlay{960, 520};
const ScenePoint kExit{1220, 840};

class AmusingShapesProgram : public ProgramUnderTest {
 protected:
  AmusingShapesProgram() { contentGames = "amusing_shapes"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool atRest(const std::string& state, std::size_t mark) {
    return waitForOutput("AmusingShapes: " + state + " at rest", patience, mark);
  }
  bool openShapes() {
    const std::size_t mark = outputMark();
    return openGame("amusing_shapes") && atRest("menu", mark);
  }
  // Carries the cover under `from` onto `to` and lets go; the drop's line
  // ("placed in" or "sent back from") once the game is at rest again.
  std::string carry(ScenePoint from, ScenePoint to) {
    std::size_t mark = outputMark();
    pressScene(from);
    if (!atRest("cover held", mark)) return "";
    moveScene(to);
    if (!waitForShare({from.x - 20, from.y - 20, 40, 40}, backdropColour("amusing_shapes"), 0.9, patience, 3)) {
      return "";
    }
    mark = outputMark();
    releaseScene();
    if (!atRest("game", mark)) return "";
    const std::string out = output();
    const std::size_t line = out.find("AmusingShapes: cover ", mark);
    return line == std::string::npos ? "" : out.substr(line, out.find('\n', line) - line);
  }
};

}  // namespace

TEST_F(AmusingShapesProgram, PlayPlaceACoverEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openShapes()) << output();

  std::size_t mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(atRest("game", mark)) << output();
  // The play field carries the game's own colour.
  EXPECT_TRUE(showsBackdropOf("amusing_shapes", 0.3)) << "no amusing shapes on the screen";

  // The first top cover belongs to one of the three boxes at least (each
  // cover carries two of the four shapes): a wrong box sends it home.
  bool placed = false;
  for (const ScenePoint& box : kBoxes) {
    const std::string line = carry(kTopCovers[0], box);
    ASSERT_FALSE(line.empty()) << output();
    if (line.find(" placed in ") != std::string::npos) {
      placed = true;
      break;
    }
    ASSERT_NE(line.find(" sent back from "), std::string::npos) << line;
  }
  EXPECT_TRUE(placed) << output();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: amusing_shapes", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openShapes()) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: amusing_shapes", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
