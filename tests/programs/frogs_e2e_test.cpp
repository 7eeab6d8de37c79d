// The frogs pond end to end: the main program on the sample content, driven
// by xdotool like a child with a mouse and watched through its output. From
// Tesmira's menu into the pond: play one-player task 11, drag the frog from
// its start leaf to the next leaf, leave with ESC; in again, and out through
// the pond menu's exit button.
//
// Every tap waits for the screen's own "Frogs: ... at rest" line. The next
// leaf lies on one of the sample layout's points, chosen at random by the
// game, which says where ("Frogs: next leaf at x,y"); the drop there ends
// with the guide settled again ("match at rest") and has made the frog jump
// ("Frog::startJump").

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;
using test_support::ScenePoint;

namespace {

// The sample content (tools/action/FrogsContent.cpp): the single zone's start
// leaf and candidate points, and the menu's play and exit buttons.
const ScenePoint kStartLeaf{300, 880};
const ScenePoint kPoints[] = {{600, 820}, {900, 700}, {1200, 820}, {1500, 600}, {1150, 450}, {800, 400}, {500, 560}};

bool isSamplePoint(ScenePoint p) {
  for (const ScenePoint& q : kPoints) {
    if (q.x == p.x && q.y == p.y) return true;
  }
  return false;
}
const ScenePoint kPlay{960, 530};
const ScenePoint kExit{1100, 840};

class FrogsProgram : public ProgramUnderTest {
 protected:
  FrogsProgram() { contentGames = "frogs"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openPond() {
    const std::size_t mark = outputMark();
    return openGame("frogs") && waitForOutput("Frogs: menu at rest", patience, mark);
  }
  // Presses on the frog, moves to `to`, waits for the guide to settle there
  // and lets go; true once the pond is at rest again.
  bool dropFrogAt(ScenePoint to, std::size_t& released) {
    const std::size_t mark = outputMark();
    pressScene(kStartLeaf);
    for (int i = 1; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8;
      moveScene({kStartLeaf.x + (to.x - kStartLeaf.x) * t, kStartLeaf.y + (to.y - kStartLeaf.y) * t});
    }
    const bool aimed = waitForOutput("Frogs: aim at rest", patience, mark);
    released = outputMark();
    releaseScene();
    return aimed && waitForOutput("Frogs: match at rest", patience, released);
  }
  // Where the game's first "next leaf at x,y" line after `mark` puts the
  // next leaf.
  bool nextLeaf(std::size_t mark, ScenePoint& at) const {
    const std::string out = output();
    const std::size_t line = out.find("Frogs: next leaf at ", mark);
    return line != std::string::npos && std::sscanf(out.c_str() + line, "Frogs: next leaf at %f,%f", &at.x, &at.y) == 2;
  }
};

}  // namespace

TEST_F(FrogsProgram, PlayJumpToTheNextLeafEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openPond()) << output();

  std::size_t mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(waitForOutput("Frogs: match at rest", patience, mark)) << output();
  EXPECT_NE(output().find("difficulty = 11", mark), std::string::npos);

  ScenePoint next;
  ASSERT_TRUE(nextLeaf(mark, next)) << output();
  EXPECT_TRUE(isSamplePoint(next)) << next.x << "," << next.y << " is none of the layout's points";
  std::size_t released = 0;
  ASSERT_TRUE(dropFrogAt(next, released)) << output();
  EXPECT_NE(output().find("Frog::startJump", released), std::string::npos) << "the drop did not make the frog jump:\n"
                                                                            << output();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: frogs", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openPond()) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: frogs", patience, mark)) << output();
  EXPECT_NE(output().find("isPlayedBtnEx", mark), std::string::npos);
  EXPECT_TRUE(waitForMenu()) << output();
}
