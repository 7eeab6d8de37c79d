// The start menu of the amusing shapes game: its buttons react on release,
// once per click animation; the sound switch; the mode knob's drag, bounds
// and snap.

#include "tests/games/shapes/amusing_shapes/ShapesFixture.h"

namespace shapes_test {
namespace {

using shapes::amusing_shapes::ModeKnob;

TEST_F(ShapesFixture, ButtonsWaitForTheMenuAndClickOncePerAnimation) {
  // Before the menu has come up, a release does nothing.
  tap(middle("menu", "play"));
  EXPECT_FALSE(game->isAnimationRunning("play_menu_button_scale", false));
  waitForMenu();
  const int clicks = sounds("click");
  // A press alone starts nothing: buttons act on release.
  for (const char* button : {"play", "sound", "exit"}) {
    const ofVec2f at = middle("menu", button);
    game->touchDown(at.x, at.y, 6);
    frames(30);
    EXPECT_TRUE(game->animations().empty()) << button;
    EXPECT_EQ(sounds("click"), clicks) << button;
    EXPECT_TRUE(game->soundEnabled()) << button;
    EXPECT_EQ(count("exit"), 0) << button;
    // The finger slides off the screen and lifts there.
    game->touchMove(-50, -50, 6);
    game->touchUp(-50, -50, 6, at);
  }
  EXPECT_TRUE(game->menuReady());
  tap(middle("menu", "play"));
  tap(middle("menu", "play"));
  int running = 0;
  for (const Animation& a : game->animations()) running += a.name == "play_menu_button_scale" ? 1 : 0;
  EXPECT_EQ(running, 1);
  EXPECT_EQ(sounds("click"), clicks + 1);
  ASSERT_TRUE(until([&] { return game->state() == ShapesState::Play; }));
  EXPECT_FALSE(game->menuReady());
}

TEST_F(ShapesFixture, TheSoundSwitchMutesItsOwnClickAndShowsItsMarkAfterTheClick) {
  waitForMenu();
  ofxInteractiveObject* mark = object("menu", "sound_off");
  const int clicks = sounds("click");
  tap(middle("menu", "sound"));
  EXPECT_FALSE(game->soundEnabled());
  EXPECT_EQ(sounds("click"), clicks);
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0));
  ASSERT_TRUE(until([&] { return !game->isAnimationRunning("sound_menu_button_scale", false); }));
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(1, 1, 1));
  tap(middle("menu", "sound"));
  EXPECT_TRUE(game->soundEnabled());
  EXPECT_EQ(sounds("click"), clicks + 1);
  ASSERT_TRUE(until([&] { return !game->isAnimationRunning("sound_menu_button_scale", false); }));
  EXPECT_EQ(mark->getTargetScale(), ofVec3f(0, 0, 0));
}

TEST_F(ShapesFixture, TheExitButtonSendsExitWhenItsClickEnds) {
  waitForMenu();
  tap(middle("menu", "exit"));
  EXPECT_EQ(count("exit"), 0);
  ASSERT_TRUE(until([&] { return count("exit") == 1; }));
  EXPECT_EQ(game->state(), ShapesState::Menu);
}

TEST_F(ShapesFixture, TheKnobFollowsAFingerWithinItsSlotsAndSnapsToTheNearest) {
  waitForMenu();
  ofxInteractiveObject* knob = object("menu", "level");
  EXPECT_EQ(game->gameMode(), "shape");
  const ofVec2f grip = middleOf(knob);
  struct Case {
    float dy;        // the finger's drag
    float heldY;     // the knob's y while held
    float slotY;     // where it glides on release
    const char* mode;
  };
  const Case cases[] = {
      {-300, 440, 440, "shape"},  // above the top slot: stops at 440
      {+500, 640, 640, "items"},  // below the bottom slot: stops at 640
      {+140, 580, 540, "color"},  // nearer the middle slot
      {+50, 490, 440, "shape"},   // exactly between two slots: the earlier
  };
  for (const Case& c : cases) {
    knob->setTargetPosition(ofVec3f(ModeKnob::kSlotX, ModeKnob::kTopY, 0), true);
    const ofVec2f from(grip.x, middleOf(knob).y);
    game->touchDown(from.x, from.y, 7);
    // Moves in small steps, each landing on the knob.
    const int steps = 50;
    for (int i = 1; i <= steps; ++i) game->touchMove(from.x, from.y + c.dy * i / steps, 7);
    EXPECT_FLOAT_EQ(knob->getPosition().y, c.heldY) << c.dy;
    game->touchUp(from.x, from.y + c.dy, 7, from);
    EXPECT_FLOAT_EQ(knob->getTargetPosition().y, c.slotY) << c.dy;
    EXPECT_EQ(game->gameMode(), c.mode) << c.dy;
  }
}

TEST_F(ShapesFixture, AnyLiftedFingerOrAFingerSlidingOffLetsTheKnobGo) {
  waitForMenu();
  ofxInteractiveObject* knob = object("menu", "level");
  const ofVec2f grip = middleOf(knob);
  const int clicks = sounds("click");
  game->touchDown(grip.x, grip.y, 7);
  for (int dy = 10; dy <= 70; dy += 10) game->touchMove(grip.x, grip.y + dy, 7);
  EXPECT_FLOAT_EQ(knob->getPosition().y, 510);
  // Another finger lifts somewhere else: the knob snaps.
  game->touchDown(100, 100, 8);
  game->touchUp(100, 100, 8, ofVec2f(100, 100));
  EXPECT_FLOAT_EQ(knob->getTargetPosition().y, 540);
  EXPECT_EQ(game->gameMode(), "color");
  EXPECT_EQ(sounds("click"), clicks + 1);
  // A finger sliding off the knob lets it go too.
  frames(60);
  const ofVec2f again = middleOf(knob);
  game->touchDown(again.x, again.y, 9);
  for (int dy = 10; dy <= 30; dy += 10) game->touchMove(again.x, again.y + dy, 9);
  game->touchMove(again.x + 400, again.y + 30, 9);
  EXPECT_FLOAT_EQ(knob->getTargetPosition().y, 540);
  EXPECT_EQ(sounds("click"), clicks + 2);
}

TEST_F(ShapesFixture, TheKnobOnlyMovesInTheReadyMenu) {
  ofxInteractiveObject* knob = object("menu", "level");
  ASSERT_FALSE(game->menuReady());
  knob->setTargetScale(1, 1, 1, true);
  const ofVec2f grip = middleOf(knob);
  game->touchDown(grip.x, grip.y, 7);
  game->touchMove(grip.x, grip.y + 150, 7);
  game->touchUp(grip.x, grip.y + 150, 7, grip);
  EXPECT_FLOAT_EQ(knob->getPosition().y, 440);
  EXPECT_EQ(game->gameMode(), "shape");
}

}  // namespace
}  // namespace shapes_test
