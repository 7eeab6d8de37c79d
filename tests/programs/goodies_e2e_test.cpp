// The goodies game end to end: the main program on the sample content,
// driven by xdotool like a child with a mouse and watched through its output.
// From Tesmira's menu into the game: play, wait for the pills to land and lie
// still, drag the red pill (the first) away with the mouse, leave with ESC;
// in again, and out through the game menu's exit button.
//
// Every tap waits for the game's own "Goodies: ... at rest" line. Where the
// pills lie comes from the game's own line once they have landed ("Goodies:
// pills at x,y ..."); the screen is read only after an at-rest line.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>
#include <string>

using test_support::ProgramUnderTest;
using test_support::SceneRect;
using test_support::ScenePoint;

namespace {

// The sample content (tools/action/GoodiesContent.cpp): the menu's play and
// exit buttons.
const ScenePoint kPlay{960, 540};
const ScenePoint kExit{1280, 540};

bool reddish(const Rgba& c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; }

class GoodiesProgram : public ProgramUnderTest {
 protected:
  GoodiesProgram() { contentGames = "goodies_game"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openGoodies() {
    const std::size_t mark = outputMark();
    return openGame("goodies_game") && waitForOutput("Goodies: menu at rest", patience, mark);
  }
  // Where the pills lie, from the line the game writes once they landed;
  // the first is the red one.
  bool pills(std::size_t from, std::vector<ScenePoint>& at) const {
    const std::string out = output();
    std::size_t line = out.find("Goodies: pills at ", from);
    if (line == std::string::npos) return false;
    std::istringstream words(out.substr(line + 18, out.find('\n', line) - line - 18));
    std::string word;
    while (words >> word) {
      float x = 0, y = 0;
      if (std::sscanf(word.c_str(), "%f,%f", &x, &y) == 2) at.push_back({x, y});
    }
    return !at.empty();
  }
  // A place 250 pixels from `pill` on the open table, with no other pill
  // near the way there (a pill pushed on the way would slide on and on).
  static ScenePoint clearWay(ScenePoint pill, const std::vector<ScenePoint>& others) {
    for (int step = 0; step < 16; ++step) {
      const float a = static_cast<float>(step) * 3.14159265f / 8;
      const ScenePoint to{pill.x + 250 * std::cos(a), pill.y + 250 * std::sin(a)};
      if (to.x < 350 || to.x > 1570 || to.y < 250 || to.y > 830) continue;
      bool clear = true;
      for (const ScenePoint& o : others) {
        for (int i = 0; i <= 10; ++i) {
          const float t = static_cast<float>(i) / 10;
          const float dx = pill.x + (to.x - pill.x) * t - o.x, dy = pill.y + (to.y - pill.y) * t - o.y;
          if (dx * dx + dy * dy < 160 * 160) clear = false;
        }
      }
      if (clear) return to;
    }
    return {pill.x, pill.y < 540 ? pill.y + 250 : pill.y - 250};
  }
  double redAround(ScenePoint p) const { return shareIn(SceneRect{p.x - 45, p.y - 45, 90, 90}, reddish); }
};

}  // namespace

TEST_F(GoodiesProgram, PlayDragAPillAwayEscapeThenTheExitButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openGoodies()) << output();

  std::size_t mark = outputMark();
  clickScene(kPlay.x, kPlay.y);
  ASSERT_TRUE(waitForOutput("Goodies: play at rest", patience, mark)) << output();
  EXPECT_NE(output().find("locateGoodies END", mark), std::string::npos);
  std::vector<ScenePoint> lying;
  ASSERT_TRUE(pills(mark, lying)) << output();
  const ScenePoint pill = lying[0];
  const double before = redAround(pill);
  EXPECT_GT(before, 0.2) << "the red pill lies where its body is";

  // The mouse takes the pill, moves it away and lets go once the game says
  // the pointer holds it. (The pills have no damping: one bumped on the way
  // may drift for minutes, so the table is not waited on to rest again.)
  const ScenePoint to = clearWay(pill, {lying.begin() + 1, lying.end()});
  mark = outputMark();
  pressScene(pill);
  for (int i = 1; i <= 20; ++i) {
    const float t = static_cast<float>(i) / 20;
    moveScene({pill.x + (to.x - pill.x) * t, pill.y + (to.y - pill.y) * t});
  }
  ASSERT_TRUE(waitForOutput("Goodies: touch 777 holds 1 pill", patience, mark)) << output();
  releaseScene();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: goodies_game", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openGoodies()) << output();
  mark = outputMark();
  clickScene(kExit.x, kExit.y);
  ASSERT_TRUE(waitForOutput("Effect closed: goodies_game", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
