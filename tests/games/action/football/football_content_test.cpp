// Table football on content that differs from the sample: players put back
// at a goal ("clearStatePlayers"), a goalkeeper without range, a missing
// ball model, and the generated ball read by assimp's own tool.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ofDataPath.h"
#include "tests/games/action/football/FootBallFixture.h"

using namespace action::football;
using football_test::FootBallTest;

using football_test::ContentSwap;

// With "clearStatePlayers" the players fade out at the goal, stand at home
// before the next kick-off and fade in with it.
TEST_F(FootBallTest, ClearingPlayersPutsThemHomeForTheNextKickOff) {
  ContentSwap settings("FootBall/settings.xml", "<footBallSettings><clearStatePlayers>1</clearStatePlayers>"
                                                "<timeBallInGoal>100</timeBallInGoal></footBallSettings>");
  openToPlay();
  FootBallPlayer* red = player(0, false);
  const ofVec2f home = red->home();
  match().touchAdded(900, home);
  match().touchMoved(900, home + ofVec2f(60, 40));
  frame();
  match().touchRemoved(900);
  frame();
  ASSERT_GT(red->position().distance(home), 50);
  for (int i = 0; i < 20 && match().state() == FootBallState::Play; ++i) {
    placeBall(ofVec2f(1850, 540));
    frame();
  }
  ASSERT_EQ(match().state(), FootBallState::Goal);
  EXPECT_EQ(red->figures().front()->getTargetColor().a, 0) << "the players fade out";
  EXPECT_GT(red->position().distance(home), 50) << "and stay where they were until the score has shown";
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::KickOff; }));
  EXPECT_LT(red->position().distance(home), 1e-3);
  frame();
  EXPECT_EQ(red->figures().front()->getTargetColor().a, 255) << "they fade in with the kick-off";
}

// A goalkeeper whose range has no height stays at (home x, range y); only
// the figures found are used (this file names no team that lacks them).
TEST_F(FootBallTest, AGoalkeeperWithoutRangeStaysOnItsPoint) {
  ContentSwap players("FootBall/players.xml",
                      "<player teamID=\"1\" goalkeeper=\"1\" rotate=\"-90\" pos.x=\"1700\" pos.y=\"540\" goal.x=\"0\" "
                      "goal.y=\"400\" goal.w=\"0\" goal.h=\"0\"/>"
                      "<player teamID=\"0\" goalkeeper=\"0\" rotate=\"90\" pos.x=\"500\" pos.y=\"540\"/>");
  openToPlay();
  ASSERT_EQ(match().players().size(), 2u);
  FootBallPlayer* keeper = player(1, true);
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->position(), ofVec2f(1700, 400));
  tracker.touchDown(1010, 1700, 420);
  frame();
  for (float y : {700.0f, 100.0f}) {
    tracker.touchMoved(1010, 1650, y);
    frame();
    EXPECT_LT(keeper->position().distance(ofVec2f(1700, 400)), 1e-3);
  }
  tracker.touchUp(1010, 1650, 100);
  frame();
}

// Without the ball model the ball is not drawn, and the match plays on.
TEST_F(FootBallTest, AMissingBallModelLeavesThePhysicsAndRules) {
  ContentSwap model("FootBall/content/ball.DAE");
  openToPlay();
  EXPECT_FALSE(game->ballModelLoaded());
  placeBall(ofVec2f(50, 540));
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Goal; }, 200));
  EXPECT_EQ(match().scoreRight(), 1);
}

// assimp's own command-line tool reads the generated ball: one closed,
// centred mesh set of triangles, no lines or points.
TEST(FootBallContent, AssimpReadsTheBall) {
  const std::string file = ofToDataPath("FootBall/content/ball.DAE");
  std::FILE* pipe = ::popen(("assimp info '" + file + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = ::pclose(pipe);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Importing file"), std::string::npos) << out;
  EXPECT_NE(out.find("Meshes:             2"), std::string::npos) << out;
  EXPECT_NE(out.find("Primitive Types:    triangles"), std::string::npos) << out;
  EXPECT_NE(out.find("Center point       (0.000000 0.000000 0.000000)"), std::string::npos) << out;
}

// Without the flying goal text (the content lacks "goal_win"), the big score
// shows at once after the goal call, and the match goes on to the next
// kick-off rather than waiting for a text that never leaves.
TEST_F(FootBallTest, WithoutTheGoalTextTheScoreStillShowsAndPlayGoesOn) {
  ContentSwap text("FootBall/objects/background/goal_win.xml");
  openToPlay();
  EXPECT_EQ(object("background", "goal_win"), nullptr);
  for (int i = 0; i < 80 && match().state() == FootBallState::Play; ++i) {
    placeBall(ofVec2f(50, 540));
    frame();
  }
  ASSERT_EQ(match().state(), FootBallState::Goal);
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Score; }));
  frame();
  EXPECT_EQ(match().overlay().targetAlpha, 255);
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; }));
  EXPECT_EQ(match().scoreRight(), 1);
}
