// The goodies game in play with nothing touched, headless on the stepped
// clock: a frame is asked for only when the picture changes (the timer's
// text once a second, a pill that moved to another whole pixel, turned,
// faded or was eaten), and between two changes the loop may sleep until
// the timer's next text.

#include <functional>
#include <string>

#include "tests/games/action/goodies/GoodiesFixture.h"

using namespace action::goodies;

namespace {

class GoodiesIdleTest : public goodies_test::GameFixture {
 protected:
  std::string timerText() { return match().gluttons()->shownTimerText(); }
  // One loop frame: updated, then drawn when the screen asks; whether it
  // asked.
  bool loopFrame() {
    undrawnFrame();
    const bool asks = game->needsDraw();
    if (asks) game->draw();
    return asks;
  }
  // Loop frames until one asks for no draw, at most `limit`.
  bool quiet(int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      if (!loopFrame()) return true;
    }
    return false;
  }
};

// Pills lying still, and one sliding slowly (as a pill of the fall may,
// a pixel a second): a frame is asked for exactly when the timer's text
// changes or a pill reaches the next whole pixel, and between two such
// frames the loop may sleep, but not past the timer's next text.
TEST_F(GoodiesIdleTest, PlayAsksForAFrameOnlyWhenTheTimerTextChangesOrAPillReachesTheNextPixel) {
  play();
  const auto& pills = match().pills()->pills();
  ASSERT_FALSE(pills.empty());
  struct Case {
    const char* what;
    float pixelsPerSecond;  // the first pill's slide along x
  };
  for (const Case c : {Case{"still", 0}, Case{"sliding", 1.3f}}) {
    for (const auto& pill : pills) pill->body.setVelocity(0, 0);
    pills[0]->body.setVelocity(c.pixelsPerSecond / 30, 0);  // the world's 30 pixels a unit
    ASSERT_TRUE(quiet(200)) << c.what;
    std::string shown = timerText();
    ASSERT_FALSE(shown.empty()) << "the timer runs in play";
    ofVec3f place = action::goodies::DaintyManager::shownPlace(*pills[0]);
    int ticks = 0, steps = 0, still = 0;
    for (int i = 0; i < 200; ++i) {  // over three seconds
      const bool asks = loopFrame();
      const ofVec3f now = action::goodies::DaintyManager::shownPlace(*pills[0]);
      const bool changed = timerText() != shown || now != place;
      ticks += timerText() != shown ? 1 : 0;
      steps += now != place ? 1 : 0;
      shown = timerText();
      place = now;
      EXPECT_EQ(asks, changed) << c.what << ", frame " << i << ": the timer shows " << shown << ", the pill at "
                               << now;
      if (changed) continue;
      ++still;
      const uint64_t wait = game->idleWaitMillis();
      EXPECT_GT(wait, 0u) << c.what << ", frame " << i;
      EXPECT_LE(wait, match().gluttons()->millisUntilTimerTicks()) << c.what << ", frame " << i;
    }
    EXPECT_GE(ticks, 3) << c.what;
    // 1.3 pixels a second over 200 frames: 4.3 pixels, 4 or 5 whole steps.
    EXPECT_GE(steps, c.pixelsPerSecond > 0 ? 4 : 0) << c.what << ": a step at each whole pixel";
    EXPECT_LE(steps, c.pixelsPerSecond > 0 ? 5 : 0) << c.what << ": a step at each whole pixel";
    EXPECT_GT(still, 150) << c.what;
    EXPECT_EQ(game->reportedRest(), "play") << c.what;
  }
}

TEST_F(GoodiesIdleTest, APillMovedOrEatenInPlayAsksForAFrame) {
  play();
  ASSERT_TRUE(quiet());
  const auto& pills = match().pills()->pills();
  ASSERT_FALSE(pills.empty());
  Dainty& pill = *pills[0];
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"moved a pixel", [&] { pill.body.setPosition(pill.position() + ofVec2f(1, 0)); }},
      {"turned", [&] { pill.body.setRotation(pill.body.getRotation() + 10); }},
      {"faded", [&] { pill.opacity *= 0.5f; }},
      {"eaten", [&] { pill.state = DaintyState::Eaten; }},
  };
  for (const Change& change : changes) {
    // Right after a change of the timer, so that only the pill changes.
    const std::string shown = timerText();
    for (int i = 0; i < 120 && timerText() == shown; ++i) loopFrame();
    ASSERT_TRUE(quiet()) << change.what;
    change.make();
    pill.body.setVelocity(0, 0);
    EXPECT_TRUE(loopFrame()) << change.what;
    EXPECT_TRUE(quiet(2)) << change.what << ": drawn once, then still again";
  }
}

}  // namespace
