// The table-football match: goals and their timer, the scores, the goal
// celebration and the score display back to the kick-off, the kick-off's
// bounces, strike sounds from contacts, the commentator and the ball's roll.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ofMatrix4x4.h"
#include "tests/games/action/football/FootBallFixture.h"

using namespace action::football;
using football_test::FootBallTest;

namespace {

class FootBallMatchTest : public FootBallTest {
 protected:
  void SetUp() override {
    FootBallTest::SetUp();
    openToPlay();
  }
  // Keeps the ball at `at` for `ms` milliseconds of frames.
  void holdBall(ofVec2f at, int ms) {
    for (int t = 0; t < ms; t += 11) {
      placeBall(at);
      frame();
    }
  }
};

// v turned by `degrees` about the unit axis k (right-handed):
// v cos + (k x v) sin + k (k . v)(1 - cos).
ofVec3f rodrigues(ofVec3f v, ofVec3f k, float degrees) {
  const double r = degrees * 3.14159265358979 / 180;
  const ofVec3f kxv(k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x);
  const float kv = k.x * v.x + k.y * v.y + k.z * v.z;
  return v * static_cast<float>(std::cos(r)) + kxv * static_cast<float>(std::sin(r)) +
         k * (kv * static_cast<float>(1 - std::cos(r)));
}

}  // namespace

TEST_F(FootBallMatchTest, AGoalCountsAfterTheBallStaysInItsTimeAndRaisesTheOtherSide) {
  // On the edge counts as outside.
  for (ofVec2f edge : {ofVec2f(110, 540), ofVec2f(50, 214), ofVec2f(1790, 540)}) {
    placeBall(edge);
    EXPECT_EQ(match().field().ballInGoal(), 0) << edge;
  }
  placeBall(ofVec2f(109, 540));
  EXPECT_EQ(match().field().ballInGoal(), 1);
  placeBall(ofVec2f(1791, 540));
  EXPECT_EQ(match().field().ballInGoal(), 2);

  // Leaving before "timeBallInGoal" and coming back starts the time again.
  holdBall(ofVec2f(50, 540), 400);
  holdBall(ofVec2f(960, 700), 50);
  holdBall(ofVec2f(50, 540), 400);
  EXPECT_EQ(match().state(), FootBallState::Play);
  holdBall(ofVec2f(50, 540), 200);
  EXPECT_EQ(match().state(), FootBallState::Goal);
  EXPECT_EQ(match().scoreRight(), 1) << "the left goal raises the right side";
  EXPECT_EQ(match().scoreLeft(), 0);
  EXPECT_EQ(match().lightGoal(), ofVec3f(200, 540, 1050));
  EXPECT_EQ(object("background", "goal_win")->getTargetColor().a, 255);
}

// After the call: "goal_win" glides away, the big score grows in and leaves
// upward, the next kick-off starts; players stay where they were (with
// "clearStatePlayers" 0).
TEST_F(FootBallMatchTest, TheCelebrationAndScoreDisplayLeadToTheNextKickOff) {
  FootBallPlayer* red = player(0, false);
  match().touchAdded(900, red->position());
  match().touchMoved(900, red->position() + ofVec2f(30, 0));
  match().touchRemoved(900);
  frame();
  const ofVec2f moved = red->position();
  holdBall(ofVec2f(1850, 540), 600);
  ASSERT_EQ(match().state(), FootBallState::Goal);
  EXPECT_EQ(match().scoreLeft(), 1);
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Score; }));
  ASSERT_TRUE(until([&] { return match().overlay().targetAlpha == 255; }));
  EXPECT_LT(object("background", "goal_win")->getPosition().y, -100);
  ASSERT_TRUE(until([&] { return match().overlay().targetOffset == -1000; }));
  EXPECT_LT(match().overlay().scale, 1.003f);
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::KickOff; }));
  EXPECT_LT(match().overlay().offset, -800);
  EXPECT_EQ(red->position(), moved);
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; }));
  EXPECT_EQ(match().field().ball().getPosition(), ofVec2f(960, 540));
  EXPECT_EQ(match().overlay().alpha, 0) << "the big score is hidden again";
}

// Nothing of the match waits for a drawn frame: the figures' frames step
// and the big score grows in and leaves over frames that draw nothing (a
// still screen draws nothing), so a goal's score display still ends in the
// next kick-off; and the screen asks for a frame while either shows moving.
TEST_F(FootBallMatchTest, FiguresAndTheScoreDisplayMoveOnFramesThatDrawNothing) {
  const auto untilUndrawn = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) undrawnFrame();
    return done();
  };
  FootBallPlayer* red = player(0, false);
  const ofVec2f home = red->home();
  tracker.touchDown(1006, home.x, home.y);
  undrawnFrame();
  std::vector<int> frames{red->frame()};
  bool askedWhileRunning = true;
  for (int i = 1; i <= 30; ++i) {
    tracker.touchMoved(1006, home.x, home.y + i * 4);
    undrawnFrame();
    askedWhileRunning = askedWhileRunning && game->needsDraw();
    if (red->frame() != frames.back()) frames.push_back(red->frame());
  }
  tracker.touchUp(1006, home.x, home.y + 120);
  undrawnFrame();
  ASSERT_GE(frames.size(), 6u);
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 6), (std::vector<int>{1, 2, 3, 4, 5, 4}));
  EXPECT_TRUE(askedWhileRunning);

  for (int t = 0; t < 600; t += 11) {
    placeBall(ofVec2f(1850, 540));
    undrawnFrame();
  }
  ASSERT_EQ(match().state(), FootBallState::Goal);
  float brightest = 0;
  bool askedWhileShown = true;
  EXPECT_TRUE(untilUndrawn([&] {
    const FootBallOverlay& o = match().overlay();
    brightest = std::max(brightest, o.alpha);
    if (o.alpha >= 1 && !game->needsDraw()) askedWhileShown = false;
    return match().state() == FootBallState::Play;
  })) << footBallStates().name(match().state());
  EXPECT_GT(brightest, 200) << "the big score showed";
  EXPECT_TRUE(askedWhileShown);
  EXPECT_EQ(match().overlay().alpha, 0);
}

TEST_F(FootBallMatchTest, ScoresWrapFromNinetyNineToZero) {
  match().setScores(99, 99);
  holdBall(ofVec2f(50, 540), 600);
  EXPECT_EQ(match().scoreRight(), 0);
  EXPECT_EQ(match().scoreLeft(), 99);
}

// The ball sound plays in each of the three bounce windows of the fall
// (450-550, 900-1100, 1125-1375 ms of file time) and at no other time.
TEST_F(FootBallMatchTest, TheKickOffBouncesInItsWindows) {
  holdBall(ofVec2f(50, 540), 600);
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::KickOff; }));
  ofxInteractiveObject* bounce = object("background", "ball_sound");
  std::vector<int64_t> started;
  const uint64_t kickOff = ofGetElapsedTimeMillis();
  // A start: the sound playing after a frame in which it was not, or
  // playing from an earlier point than before (it ended and was started
  // again within one update).
  bool wasFinished = bounce->isFinished();
  float lastPosition = bounce->getPlaybackPosition();
  while (match().state() == FootBallState::KickOff) {
    frame();
    const bool finishedNow = bounce->isFinished();
    const float position = bounce->getPlaybackPosition();
    if (!finishedNow && (wasFinished || position < lastPosition)) {
      started.push_back(static_cast<int64_t>(ofGetElapsedTimeMillis() - kickOff));
    }
    wasFinished = finishedNow;
    lastPosition = position;
  }
  // Each window (a frame's slack on either side) hears its bounce, and
  // nothing sounds outside them.
  const std::pair<int64_t, int64_t> windows[] = {{440, 560}, {890, 1110}, {1115, 1385}};
  for (const auto& [from, to] : windows) {
    EXPECT_TRUE(std::any_of(started.begin(), started.end(), [&](int64_t t) { return t >= from && t <= to; }))
        << "no bounce between " << from << " and " << to << " ms";
  }
  for (int64_t t : started) {
    EXPECT_TRUE(std::any_of(std::begin(windows), std::end(windows),
                            [&](const auto& w) { return t >= w.first && t <= w.second; }))
        << t;
  }
}

// Strike sounds: one for two contacts within 100 ms; a steady stream of
// contacts less than 100 ms apart keeps every one back. Walls, posts and
// players all count.
TEST_F(FootBallMatchTest, ContactsSoundStrikesOnlyAfterAQuietTenthOfASecond) {
  FootBallField& field = match().field();
  struct Case {
    const char* what;
    ofVec2f at;
    ofVec2f velocity;
  } cases[] = {
      {"wall", ofVec2f(960, 1000), ofVec2f(0, 30)},
      {"post", ofVec2f(200, 300), ofVec2f(-30, -10)},
      {"player", ofVec2f(460, 480), ofVec2f(0, -30)},
  };
  for (const Case& c : cases) {
    holdBall(ofVec2f(960, 540), 200);  // a quiet time first
    const int before = field.strikesSounded();
    placeBall(c.at);
    field.ball().setVelocity(c.velocity);
    for (int i = 0; i < 20 && field.strikesSounded() == before; ++i) frame();
    EXPECT_EQ(field.strikesSounded(), before + 1) << c.what;
  }
  // A stream: the ball pressed on the bottom wall again and again, every
  // 55 ms (5 frames), never sounds.
  holdBall(ofVec2f(960, 540), 200);
  placeBall(ofVec2f(960, 1009));
  field.ball().setVelocity(0, 40);
  for (int i = 0; i < 3; ++i) frame();
  const int streamStart = field.strikesSounded();
  for (int k = 0; k < 20; ++k) {
    placeBall(ofVec2f(960, 1000));
    field.ball().setVelocity(0, 40);
    for (int i = 0; i < 5; ++i) frame();
  }
  EXPECT_EQ(field.strikesSounded(), streamStart);
}

TEST_F(FootBallMatchTest, TheCommentatorShoutsOnlyAtAFastBall) {
  // Slow: never.
  for (int i = 0; i < 300; ++i) {
    placeBall(ofVec2f(960, 700));
    match().field().ball().setVelocity(5, 0);
    frame();
  }
  EXPECT_EQ(match().shouts(), 0);
  // Fast: at once, then no more often than the shortest pause.
  for (int i = 0; i < 270; ++i) {  // 3 s
    placeBall(ofVec2f(960, 700));
    match().field().ball().setVelocity(20, 0);
    frame();
  }
  EXPECT_GE(match().shouts(), 2);
  EXPECT_LE(match().shouts(), 3);
}

// Rolling: to the right the ball turns about the vertical screen axis, up
// the screen about the horizontal one, one degree per pixel; checked
// against rotation matrices built from the axes.
TEST(FootBallRoll, TheBallTurnsAboutTheAxisAcrossItsPath) {
  struct Case {
    ofVec2f to;
    float angle;
    ofVec3f axis;
  } cases[] = {
      {ofVec2f(30, 0), 30, ofVec3f(0, -1, 0)},
      {ofVec2f(0, -45), 45, ofVec3f(-1, 0, 0)},
      {ofVec2f(-20, 0), -20, ofVec3f(0, -1, 0)},
  };
  for (const Case& c : cases) {
    FootBallBallPose pose;
    pose.rollTo(c.to);
    EXPECT_EQ(pose.lastStep, ofVec2f(c.to.x, -c.to.y));
    ofMatrix4x4 actual;
    actual.makeRotationMatrix(pose.rotation);
    for (const ofVec3f p : {ofVec3f(1, 0, 0), ofVec3f(0, 1, 0), ofVec3f(0, 0, 1)}) {
      const ofVec3f a = actual.transform3x3(p), e = rodrigues(p, c.axis, c.angle);
      EXPECT_NEAR(a.distance(e), 0, 1e-4) << c.to << " " << p;
    }
  }
  // Steps add up: two steps of 10 to the right are one turn of 20.
  FootBallBallPose pose;
  pose.rollTo(ofVec2f(10, 0));
  pose.rollTo(ofVec2f(20, 0));
  float angle = 0;
  ofVec3f axis;
  pose.rotation.getRotate(angle, axis);
  EXPECT_NEAR(angle, 20, 1e-3);
  EXPECT_NEAR(std::fabs(axis.y), 1, 1e-4);
}
