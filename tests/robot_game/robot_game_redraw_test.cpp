// The robot game's play screen under the window loop, headless on the stepped
// clock: a board where nothing moves draws nothing, a running program draws
// every frame of its walk and rests again when the robot stops, and a map
// with stars draws while a star twinkles and hardly at all between. Frames
// are counted by the loop (getFramesRun, getFramesDrawn).

#include <algorithm>

#include "robot_screen_loop.h"

using namespace robot_game;
using namespace robot_test;

namespace {

using GameRedraw = RobbyLoopFixture;

TEST_F(GameRedraw, ABoardAtRestDrawsNothingAndARunningProgramDrawsItsWalk) {
  startMap(1);  // no stars
  ASSERT_TRUE(loopUntil([&] { return robby->restingScreen() == "game"; }));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "a new robot waits in the strip";

  placeLastRobot(0, 0);
  RobbyBot* robot = robby->robots().back().get();
  // The touch showed its rotate and delete buttons; they hide after 2 s.
  ASSERT_TRUE(loopUntil([&] { return !robot->buttonsShown && robot->isStill(); }));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "a robot stands on the board";

  // Heading right, two steps forward, then play: every frame of the walk is
  // drawn, and once the robot stands on its last cell nothing is.
  robot->angle = robot->rotationFrom = robot->rotationTo = robot->startAngle = 90;
  for (int i = 0; i < 2; ++i) {
    tap(object("controller", "button_up"));
    ASSERT_TRUE(loopUntil([&] { return robby->pad().isAtRest(); }));
  }
  ASSERT_EQ(robot->queueCommands.size(), 2u);
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(300), 0) << "a program waits for play";
  tap(object("controller", "button_play"));
  ASSERT_TRUE(loopUntil([&] { return robot->state == RobbyBot::STATE_RUNNING; }));
  int walking = 0, drawn = 0;
  while (robot->state == RobbyBot::STATE_RUNNING && walking < 3000) {
    ++walking;
    drawn += loop->frame();
  }
  ASSERT_EQ(robot->state, RobbyBot::STATE_IDLE);
  EXPECT_GT(walking, 30);
  EXPECT_EQ(drawn, walking) << "every frame of the walk";
  EXPECT_NEAR(robot->position.x, robby->map().cellAt(2, 0)->rect.getCenter().x, 1);
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "the robot has stopped";
}

TEST_F(GameRedraw, StarsDrawWhileTheyTwinkleAndHardlyBetween) {
  startMap(3);  // four stars
  ASSERT_EQ(robby->map().stars.size(), 4u);
  ASSERT_TRUE(loopUntil([&] { return robby->restingScreen() == "game"; }));
  ASSERT_GE(framesUntilRest(), 0);  // the map's robot has popped up
  // Stars twinkle every 3 to 6 s for about a second. A frame is drawn when a
  // star twinkles in it or has just stopped (its last picture); between
  // twinkles almost none is (a few single frames in twenty seconds remain,
  // with every star still: not from the stars).
  auto twinkling = [&] {
    return std::any_of(robby->map().stars.begin(), robby->map().stars.end(),
                       [](const RobbyStar& s) { return s.animating; });
  };
  int quiet = 0, quietDrawn = 0, twinkle = 0, twinkleDrawn = 0;
  bool before = twinkling();
  for (int i = 0; i < 1200; ++i) {
    const bool drawn = loop->frame();
    const bool after = twinkling();
    if (!before && !after) {
      ++quiet;
      quietDrawn += drawn;
    }
    if (after) {
      ++twinkle;
      twinkleDrawn += drawn;
    }
    before = after;
  }
  EXPECT_GT(twinkle, 0);
  EXPECT_EQ(twinkleDrawn, twinkle) << "every frame of a twinkle";
  EXPECT_GT(quiet, 0);
  EXPECT_LT(quietDrawn * 20, quiet) << "between twinkles";
}

}  // namespace
