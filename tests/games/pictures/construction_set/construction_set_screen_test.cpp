// The construction set's screen headless on the stepped clock with the
// generated content: loading, the start menu and its buttons, the level
// knob, the way into the game and back, and input from touches and the
// mouse (touches through a blob tracker).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/support/UntilReady.h"

namespace {

::testing::Environment* const kContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("construction_set"));

using pictures::construction_set::ConstructionSet;
using pictures::construction_set::GamePhase;

// Runs the whole screen against a hand-stepped clock: the fixture loads it once, each test feeds
// it mouse calls or tracker touches, steps frames until the screen reports it is at rest, then
// reads the game's state, the sounds played and the messages sent. Nothing moves between steps, so
// a check placed right after an input sees its immediate effect, and one placed after a wait sees
// the end of the animations.
class ConstructionScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    ofSeedRandom(5);
    // Listening starts before the screen is built, so messages sent while it loads are recorded
    // too.
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
    screen = std::make_unique<ConstructionSet>();
    screen->setTracker(&tracker);
    // The loader thread reads in real time while the clock stands.
    test_support::stepUntilReady([&] { return screen->isReady(); }, [&](int) { step(); },
                                 std::chrono::microseconds(200));
    // A fatal failure here makes gtest skip the test body, so no test runs on a half-loaded
    // screen.
    ASSERT_TRUE(screen->isReady());
  }
  // The screen goes first, while the tracker it points to and the message listener still exist.
  void TearDown() override { screen.reset(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.stepFrame(60);
      screen->update();
      // As the loop does: a frame is drawn only when something changed.
      if (screen->needsDraw()) screen->draw();
    }
  }
  // The condition is tested before each step, so one that already holds costs no frame, and once
  // more after the last step. The default 600 frames are ten seconds of the stepped clock.
  bool until(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) step();
    return done();
  }
  const pictures::construction_set::ConstructionSetCore& game() const { return screen->game(); }
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return screen->gameScene()->getObject(layer, name);
  }
  // Position plus pivot, in the layer's own coordinates. A turn of the layer is not included, so a
  // point on the turned ring has to be rotated by the caller.
  ofVec2f middle(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* o = object(layer, name);
    return ofVec2f(o->getPosition().x + o->getPivot().x, o->getPosition().y + o->getPivot().y);
  }
  // Press and release come with no frame between them, so whatever a click starts is still at its
  // beginning when this returns.
  void click(const ofVec2f& p) {
    screen->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    screen->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  // Counts since the screen was created; tests that begin later take the difference from an
  // earlier count.
  int clicks() const {
    int n = 0;
    for (const std::string& s : game().soundsPlayed()) n += s == "click" ? 1 : 0;
    return n;
  }
  // The at-rest line stands from the last update: input since then counts
  // from the next one.
  bool inMenu(int maxFrames = 600) {
    step();
    return until([&] { return game().menuActive() && screen->reportedRest() == "start menu"; }, maxFrames);
  }
  // An ASSERT only leaves this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
  // well.
  void play() {
    ASSERT_TRUE(inMenu());
    click(middle("menu", "play"));
    ASSERT_TRUE(until([&] { return screen->reportedRest() == "game"; }));
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  std::unique_ptr<ConstructionSet> screen;
  // Declared before the listener that writes into it, so it is destroyed after that listener.
  std::vector<std::string> sent;
  ofEventListener messages;
};

TEST_F(ConstructionScreenTest, FromLoadingThroughTheMenuTheGameStartsOnlyWhenTheLogoHasGone) {
  EXPECT_EQ(game().phase(), GamePhase::Menu);
  EXPECT_EQ(game().level(), "easy");
  ASSERT_TRUE(inMenu());
  // The four items popped up with a click each.
  EXPECT_EQ(clicks(), 4);
  EXPECT_EQ(object("menu", "logo")->getScale(), ofVec3f(1, 1, 1));

  click(middle("menu", "play"));
  EXPECT_EQ(clicks(), 5);
  ASSERT_TRUE(until([&] { return game().isAnimationRunning("menu_logo_hide_scale", false); }));
  EXPECT_FALSE(game().menuActive());
  // Checked on every frame of the logo's exit: the phase, the pause message and the barrel must
  // all wait. The checks after the loop run on the very frame the animation ends, with no extra
  // step.
  while (game().isAnimationRunning("menu_logo_hide_scale", false)) {
    EXPECT_EQ(game().phase(), GamePhase::Menu);
    EXPECT_TRUE(sent.empty());
    EXPECT_FLOAT_EQ(game().barrelScale(), 0);
    step();
  }
  EXPECT_EQ(game().phase(), GamePhase::Playing);
  EXPECT_EQ(sent, std::vector<std::string>{"show_pause"});
  EXPECT_TRUE(game().isAnimationRunning("show_barrel", false));
  ASSERT_TRUE(until([&] { return screen->reportedRest() == "game"; }));
  EXPECT_FLOAT_EQ(game().barrelScale(), 1);
  EXPECT_EQ(object("menu", "background")->getColor().a, 0);
  EXPECT_EQ(object("menu", "level")->getColor().a, 0);
  // One sample picture of the level shows.
  const auto& pictures = screen->gameScene()->getLayer("pictures_easy")->getObjects();
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    EXPECT_EQ(pictures[i]->getColor().a, i == game().pictureIndex() ? 255 : 0) << i;
  }
}

TEST_F(ConstructionScreenTest, TheSoundSwitchClicksOnlyWhenSwitchedOnAndTheMarkFollowsAtTheEnd) {
  ASSERT_TRUE(inMenu());
  ofxInteractiveObject* mark = object("menu", "sound_off");
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0));
  const int before = clicks();
  click(middle("menu", "sound"));
  EXPECT_FALSE(game().soundOn());
  EXPECT_EQ(clicks(), before) << "switched off: no click";
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0)) << "the mark waits for the press animation";
  ASSERT_TRUE(inMenu());
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(1, 1, 1));

  click(middle("menu", "sound"));
  click(middle("menu", "sound"));  // during the press animation: nothing
  EXPECT_TRUE(game().soundOn());
  EXPECT_EQ(clicks(), before + 1) << "switched on: one click";
  // The mark eases down to nothing, which takes the scene's easing a while
  // to reach exactly.
  ASSERT_TRUE(inMenu(3000));
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0));
}

TEST_F(ConstructionScreenTest, TheKnobReleasedHalfwayGoesToHardAndClicksOnlyOnAChange) {
  ASSERT_TRUE(inMenu());
  ofxInteractiveObject* knob = object("menu", "level");
  // The cases share one screen and run in order, each starting where the last came to rest. The
  // knob travels from 510 (easy) to 670 (hard), so the middle is 590: from 670, moving -70 gives
  // 600 and falls back to hard, while -90 gives 580 and goes to easy.
  struct Case {
    const char* what;
    float moveBy;
    const char* level;
    int newClicks;
    float restY;
  } cases[] = {
      {"exactly halfway down", 80, "hard", 1, 670},
      {"a tap at the same level", 0, "hard", 0, 670},
      {"a little up", -70, "hard", 0, 670},
      {"more than halfway up", -90, "easy", 1, 510},
      {"beyond the top: clamped", -300, "easy", 0, 510},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ofVec2f at = middle("menu", "level");
    const int before = clicks();
    tracker.touchDown(21, at.x, at.y);
    step();
    // In small steps, so the finger stays on the knob as it follows.
    for (float moved = 0; moved != c.moveBy;) {
      // The min and max make the last step land exactly on moveBy, which the loop's != needs in
      // order to end. With moveBy 0 the loop never runs and the touch stays a tap.
      moved = c.moveBy > 0 ? std::min(c.moveBy, moved + 10) : std::max(c.moveBy, moved - 10);
      tracker.touchMoved(21, at.x, at.y + moved);
      step();
    }
    if (c.moveBy != 0) {
      // The knob's middle lies 40 px below its position, so 510 + (at.y - 550) is where it stood
      // before the drag. From hard, at.y is 710: 510 + 160 - 70 = 600. Results outside 510 to 670
      // are clamped.
      EXPECT_NEAR(knob->getPosition().y, std::min(670.f, std::max(510.f, 510 + (at.y - 550) + c.moveBy)), 0.5);
    }
    tracker.touchUp(21, at.x, at.y + c.moveBy);
    // Level and click are read before any further frame, so both must be settled by the lift
    // itself; the knob's slide to its stop is checked after the wait.
    EXPECT_EQ(game().level(), c.level);
    EXPECT_EQ(clicks() - before, c.newClicks);
    ASSERT_TRUE(inMenu());
    EXPECT_NEAR(knob->getPosition().y, c.restY, 0.5);
  }
}

TEST_F(ConstructionScreenTest, TheMouseIsIgnoredWhileAFingerIsDown) {
  ASSERT_TRUE(inMenu());
  tracker.touchDown(30, 960, 1000);
  step();
  click(middle("menu", "sound"));
  EXPECT_TRUE(game().soundOn());
  tracker.touchUp(30, 960, 1000);
  step(2);
  // The same click at the same place now works, so it was the finger that blocked it before.
  click(middle("menu", "sound"));
  EXPECT_FALSE(game().soundOn());
}

TEST_F(ConstructionScreenTest, ExitInTheGameGoesBackToTheMenuWithoutShapesInTheMenuItClosesTheGame) {
  EXPECT_FALSE(screen->handlesExit()) << "in the start menu the application closes the game";
  ASSERT_NO_FATAL_FAILURE(play());
  // Open the ring and drag a shape out with the mouse.
  click(middle("barrel", "select_shape_top"));
  ASSERT_TRUE(until([&] { return game().ringShown() && screen->reportedRest() == "game"; }));
  ofxInteractiveObject* circle = object("shape_ring", "circle");
  const ofVec3f c = circle->getPosition() + circle->getPivot();
  // The ring may stand turned, so the circle's middle is rotated about the screen's centre to find
  // where it is seen. With a turn of 90 degrees, a shape at (960, 240) would be seen at (1260,
  // 540).
  const ofVec2f at = ofVec2f(c.x, c.y).getRotated(screen->gameScene()->getLayer("shape_ring")->getRotation().z,
                                                    ofVec2f(960, 540));
  // 60 px from the shape straight toward the screen's centre.
  const ofVec2f inward = (ofVec2f(960, 540) - at).getNormalized() * 60;
  screen->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  step();
  screen->mouseDragged(static_cast<int>(at.x + inward.x), static_cast<int>(at.y + inward.y), 0);
  step();
  screen->mouseReleased(static_cast<int>(at.x + inward.x), static_cast<int>(at.y + inward.y), 0);
  ASSERT_EQ(game().shapes().size(), 1u);

  // Drops the messages from starting the game, so the comparison below sees only what leaving it
  // sends.
  sent.clear();
  // The call does more than answer: it takes the game back to the menu at once, and the checks
  // below run without a step.
  EXPECT_TRUE(screen->handlesExit());
  EXPECT_EQ(game().phase(), GamePhase::Menu);
  EXPECT_TRUE(game().shapes().empty());
  EXPECT_FALSE(game().ringShown());
  EXPECT_EQ(game().centre(), ofVec3f(960, 540, 0));
  EXPECT_EQ(sent, std::vector<std::string>{"hide_pause"});
  ASSERT_TRUE(inMenu());
  EXPECT_EQ(object("menu", "play")->getScale(), ofVec3f(1, 1, 1));
  EXPECT_EQ(object("menu", "sound_off")->getScale(), ofVec3f(0, 0, 0));
  EXPECT_FALSE(screen->handlesExit());

  // The next game starts with an empty screen.
  ASSERT_NO_FATAL_FAILURE(play());
  EXPECT_TRUE(game().shapes().empty());
  EXPECT_FALSE(game().ringShown());
}

}  // namespace
