// Fingers on the table-football players: who is grabbed, how a field player
// follows and strikes, how goalkeepers slide and push, turning and figure
// frames, and fingers outside play.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/games/action/football/FootBallFixture.h"

using namespace action::football;
using football_test::FootBallTest;

namespace {

class FootBallTouchTest : public FootBallTest {
 protected:
  void SetUp() override {
    FootBallTest::SetUp();
    openToPlay();
  }
};

}  // namespace

TEST_F(FootBallTouchTest, OnlyTheNearestFreePlayerWithinReachIsGrabbed) {
  FootBallPlayer* red = player(0, false);  // (460, 340)
  const ofVec2f home = red->home();
  struct Case {
    ofVec2f at;
    bool grabbed;
  } cases[] = {{home + ofVec2f(-199, 0), true}, {home + ofVec2f(0, -200), false}, {home + ofVec2f(150, 150), false}};
  for (const Case& c : cases) {
    match().touchAdded(500, c.at);
    EXPECT_EQ(red->touchId() == 500, c.grabbed) << c.at;
    match().touchRemoved(500);
    EXPECT_EQ(red->touchId(), -1);
  }
  // Held by one finger, the player is not taken over by a second one, and
  // that finger grabs nobody even with another player within reach.
  match().touchAdded(501, home);
  match().touchAdded(502, home + ofVec2f(0, 10));
  EXPECT_EQ(red->touchId(), 501);
  for (const auto& p : match().players()) EXPECT_NE(p->touchId(), 502);
  EXPECT_EQ(match().touches().size(), 2u);
  match().touchAdded(501, home);
  EXPECT_EQ(match().touches().size(), 2u) << "a finger already down is not added twice";
}

// The grab only takes the id; the first move makes the player jump to the
// finger with the whole way as its step, carried as velocity for a frame.
TEST_F(FootBallTouchTest, AFieldPlayerJumpsToTheFingerStrikesAndStopsOnRelease) {
  FootBallPlayer* red = player(0, false);
  const ofVec2f home = red->home();
  tracker.touchDown(1001, home.x + 50, home.y);
  frame();
  EXPECT_EQ(red->touchId(), 1001);
  EXPECT_EQ(red->position(), home) << "nothing moves before the finger does";
  tracker.touchMoved(1001, home.x + 150, home.y + 20);
  game->updateInteraction();
  game->update();  // the players' update and the world step that follows
  EXPECT_TRUE(red->held());
  EXPECT_EQ(red->step(), ofVec2f(150, 20)) << "from its home to the finger";
  EXPECT_NEAR(red->body().getVelocity().x, 150, 1e-3);
  EXPECT_NEAR(red->body().getVelocity().y, 20, 1e-3);
  EXPECT_NEAR(red->position().x, home.x + 150, 1e-3);
  game->draw();
  frame();
  EXPECT_EQ(red->step(), ofVec2f(0, 0));
  EXPECT_NEAR(red->body().getVelocity().length(), 0, 1e-3);
  tracker.touchMoved(1001, home.x + 180, home.y + 20);
  frame();
  tracker.touchUp(1001, home.x + 180, home.y + 20);
  frame();
  EXPECT_EQ(red->touchId(), -1);
  EXPECT_FALSE(red->held());
  EXPECT_NEAR(red->body().getVelocity().length(), 0, 1e-3) << "stops at once";
  EXPECT_TRUE(match().touches().empty());
  // A finger beyond the hold reach leaves the player unheld.
  match().touchAdded(7, red->position());
  match().touchMoved(7, red->position() + ofVec2f(1000, 0));
  EXPECT_FALSE(red->held());
  match().touchRemoved(7);
}

TEST_F(FootBallTouchTest, GoalkeepersKeepTheirLineStayInRangeAndPush) {
  FootBallPlayer* red = player(0, true);   // home (160, 540), range 300..780
  FootBallPlayer* blue = player(1, true);  // home (1760, 540)
  frame();
  // Untouched, each pushes toward the other side.
  EXPECT_NEAR(red->body().getVelocity().x, 40, 1e-3);
  EXPECT_NEAR(blue->body().getVelocity().x, -40, 1e-3);
  tracker.touchDown(1002, 160, 540);
  frame();
  for (float y : {600.0f, 900.0f, 100.0f}) {
    tracker.touchMoved(1002, 400, y);
    frame();
    EXPECT_FLOAT_EQ(red->position().x, 160);
    EXPECT_FLOAT_EQ(red->position().y, std::clamp(y, 300.0f, 780.0f));
  }
  tracker.touchUp(1002, 400, 100);
  frame();
  EXPECT_EQ(red->touchId(), -1);
}

// Turning: over a 15-point history kept 3 pixels apart, and only past 7°.
TEST_F(FootBallTouchTest, AFieldPlayerTurnsTowardItsTravelPastSevenDegrees) {
  FootBallPlayer* red = player(0, false);  // facing right
  const ofVec2f home = red->home();
  tracker.touchDown(1003, home.x, home.y);
  frame();
  // Straight down: a quarter turn clockwise on screen.
  for (int i = 1; i <= 20; ++i) {
    tracker.touchMoved(1003, home.x, home.y + 10 * i);
    frame();
  }
  EXPECT_NEAR(red->heading(), 90, 1e-3);
  EXPECT_EQ(red->history().size(), FootBallPlayer::kHistorySize);
  // Steps of 2 pixels are not kept; the heading stays. (Still frames first:
  // the body drifts one frame on with the velocity it carries.)
  frame();
  frame();
  const std::size_t kept = red->history().size();
  const ofVec2f last = red->history().back();
  tracker.touchMoved(1003, home.x + 2, home.y + 200);
  frame();
  EXPECT_EQ(red->history().back(), last);
  EXPECT_EQ(red->history().size(), kept);
  EXPECT_NEAR(red->heading(), 90, 1e-3);
  tracker.touchUp(1003, home.x + 2, home.y + 200);
  frame();
}

// Frames step while moving: field players 1, 2, 3, 4, 5, 4, ... every
// 30 ms; goalkeepers 1 -> 3 -> 2 when moving down, every 60 ms.
TEST_F(FootBallTouchTest, FigureFramesFollowTheirOrderAndIntervals) {
  FootBallPlayer* red = player(0, false);
  FootBallPlayer* keeper = player(0, true);
  const ofVec2f home = red->home();
  tracker.touchDown(1004, home.x, home.y);
  tracker.touchDown(1005, keeper->home().x, keeper->home().y);
  frame();
  std::vector<int> fieldFrames{red->frame()}, keeperFrames{keeper->frame()};
  for (int i = 1; i <= 60; ++i) {
    tracker.touchMoved(1004, home.x, home.y + i * 4);
    tracker.touchMoved(1005, keeper->home().x, keeper->home().y + i * 2);
    frame();  // 11.1 ms
    if (red->frame() != fieldFrames.back()) fieldFrames.push_back(red->frame());
    if (keeper->frame() != keeperFrames.back()) keeperFrames.push_back(keeper->frame());
  }
  ASSERT_GE(fieldFrames.size(), 9u);
  EXPECT_EQ(std::vector<int>(fieldFrames.begin(), fieldFrames.begin() + 9),
            (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}));
  // 60 frames of 11.1 ms: a field frame every third frame (more than 30 ms),
  // a goalkeeper frame every sixth (more than 60 ms).
  EXPECT_NEAR(static_cast<double>(fieldFrames.size()), 60.0 / 3, 2);
  ASSERT_GE(keeperFrames.size(), 4u);
  EXPECT_EQ(std::vector<int>(keeperFrames.begin(), keeperFrames.begin() + 4), (std::vector<int>{1, 3, 2, 1}));
  EXPECT_NEAR(static_cast<double>(keeperFrames.size()), 60.0 / 6, 2);
  tracker.touchUp(1004, 0, 0);
  tracker.touchUp(1005, 0, 0);
  frame();
}

// Outside play: blobs that go down or move do nothing, a blob that goes up
// still lets go of its player; the mouse (touch id 1) puts every player home.
TEST_F(FootBallTouchTest, FingersOutsidePlayAndTheMouse) {
  FootBallPlayer* red = player(0, false);
  const ofVec2f home = red->home();
  match().mousePressed(home);
  EXPECT_EQ(red->touchId(), FootBallMatch::kMouseId);
  match().mouseDragged(home + ofVec2f(100, 0));
  frame();
  EXPECT_NEAR(red->position().x, home.x + 100, 1e-3);
  match().mouseReleased();
  EXPECT_EQ(red->touchId(), -1);

  tracker.touchDown(1006, red->position().x, red->position().y);
  frame();
  ASSERT_EQ(red->touchId(), 1006);
  // A goal: the ball in the left goal until it counts.
  placeBall(ofVec2f(50, 540));
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Goal; }));
  tracker.touchDown(1007, home.x, home.y);
  frame();
  EXPECT_EQ(match().touches().size(), 1u) << "a finger going down during the goal is ignored";
  tracker.touchUp(1006, 0, 0);
  frame();
  EXPECT_EQ(red->touchId(), -1) << "a finger lifted during the goal lets go";
  EXPECT_TRUE(match().touches().empty());
  EXPECT_NE(red->position(), home);
  tracker.touchUp(1007, 0, 0);
  frame();
  frame();
  game->mousePressed(100, 100, 0);
  frame();
  EXPECT_EQ(red->position(), home) << "the mouse outside play puts the players home";
  game->mouseReleased(100, 100, 0);
  frame();
}

// A finger drags a red defender onto the ball on the centre spot and holds
// it there: the ball runs into a blue defender that stands in its way and
// keeps meeting it as it pushes it along. The console reports each player
// that struck the ball once, not each meeting.
TEST_F(FootBallTouchTest, AStrikeIsReportedOncePerStriker) {
  std::vector<const ofxBox2dBaseShape*> met;  // the players' bodies, in the order they met the ball
  const ofEventListener contacts =
      match().field().world().contactStartEvents.newListener([&](ofxBox2dContactArgs& contact) {
        const ofxBox2dBaseShape* ball = &match().field().ball();
        const ofxBox2dBaseShape* other = contact.shapeA() == ball ? contact.shapeB() : contact.shapeA();
        if (contact.shapeA() != ball && contact.shapeB() != ball) return;
        for (const auto& p : match().players()) {
          if (&p->body() == other) met.push_back(other);
        }
      });
  FootBallPlayer* red = player(0, false);
  const ofVec2f from = red->position(), to = match().field().ball().getPosition();
  testing::internal::CaptureStdout();
  tracker.touchDown(1001, from.x, from.y);
  frame();
  for (int i = 1; i <= 12; ++i) {
    const ofVec2f at = from + (to - from) * (static_cast<float>(i) / 12);
    tracker.touchMoved(1001, at.x, at.y);
    frame();
  }
  for (int i = 0; i < 90; ++i) frame();
  tracker.touchUp(1001, to.x, to.y);
  frame();
  const std::string out = testing::internal::GetCapturedStdout();
  std::vector<const ofxBox2dBaseShape*> strikers;
  for (const ofxBox2dBaseShape* body : met) {
    if (std::find(strikers.begin(), strikers.end(), body) == strikers.end()) strikers.push_back(body);
  }
  ASSERT_GE(strikers.size(), 2u) << "the ball meets the red defender and another player";
  ASSERT_EQ(strikers.front(), &red->body());
  EXPECT_GT(met.size(), strikers.size() + 2) << "players meet the ball again and again";
  int lines = 0;
  for (std::size_t at = out.find("FootBall: ball struck"); at != std::string::npos;
       at = out.find("FootBall: ball struck", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, static_cast<int>(strikers.size()));
}
