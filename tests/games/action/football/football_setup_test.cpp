// The table-football set-up: the tuning file and its derived values, the
// players file, the content's camera, the state machine from loading to
// play, and the start of the match.

#include <cmath>

#include "games/action/football/FootBallSettings.h"
#include <fstream>

#include "ofDataPath.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "tests/games/action/football/FootBallFixture.h"

using namespace action;
using football_test::FootBallTest;

namespace {

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(ofToDataPath(path));
  file << text;
}

}  // namespace

TEST(FootBallSettings, DefaultsDerivedValuesAndClampedNumbers) {
  const FootBallSettings defaults = readFootBallSettings("FootBall/no-such-settings.xml");
  EXPECT_EQ(defaults.sizeBall, 70);
  EXPECT_EQ(defaults.massBall, 30);
  EXPECT_EQ(defaults.timeBallInGoal, 500);
  EXPECT_EQ(defaults.powerStrikeGoalKeeper, 40);
  EXPECT_FALSE(defaults.clearStatePlayers);
  EXPECT_FLOAT_EQ(defaults.restitution(), 0.25f);
  EXPECT_FLOAT_EQ(defaults.strikeFactor(), 1.0f);
  EXPECT_FLOAT_EQ(defaults.modelScale(), 0.196875f);

  // The generated file says the same as the defaults.
  const FootBallSettings content = readFootBallSettings("FootBall/settings.xml");
  EXPECT_EQ(content.sizeBall, 70);
  EXPECT_FLOAT_EQ(content.restitution(), 0.25f);

  // Numbers the game cannot use are clamped: no ball without size or mass,
  // no negative wait, no shortest pause above the longest.
  writeFile("FootBall/odd.xml",
            "<footBallSettings><sizeBall>0</sizeBall><massBall>-5</massBall><bouncyBall>400</bouncyBall>"
            "<timeBallInGoal>-1</timeBallInGoal><timeScreamCommentatorMin>3000</timeScreamCommentatorMin>"
            "<timeScreamCommentatorMax>100</timeScreamCommentatorMax><clearStatePlayers>1</clearStatePlayers>"
            "<strikePowerR>250</strikePowerR></footBallSettings>");
  const FootBallSettings odd = readFootBallSettings("FootBall/odd.xml");
  EXPECT_EQ(odd.sizeBall, 1);
  EXPECT_EQ(odd.massBall, 1);
  EXPECT_FLOAT_EQ(odd.restitution(), 1.0f);
  EXPECT_EQ(odd.timeBallInGoal, 0);
  EXPECT_EQ(odd.timeScreamCommentatorMax, 3000);
  EXPECT_TRUE(odd.clearStatePlayers);
  EXPECT_FLOAT_EQ(odd.strikeFactor(), 2.5f);
}

// The content's camera, flipped for the pitch's y-down pixels as the game
// flips it, shows the pitch the right way round: its corners on the frame's
// corners, x to the right and y down.
TEST(FootBallContent, TheMasterCameraShowsThePitchUpright) {
  ofxInteractiveCameraManager cameras(1920, 1080);
  cameras.loadCameras("FootBall\\cameras.xml");
  ASSERT_NE(cameras.getCamera("master"), nullptr);
  const ofRectangle viewport(0, 0, 1920, 1080);
  ofxInteractiveCamera& camera = *cameras.getCurrentCamera();
  camera.setVFlip(true);
  const ofVec3f topLeft = camera.worldToScreen(ofVec3f(0, 0, 0), viewport);
  const ofVec3f bottomRight = camera.worldToScreen(ofVec3f(1920, 1080, 0), viewport);
  EXPECT_NEAR(topLeft.x, 0, 2);
  EXPECT_NEAR(topLeft.y, 0, 2);
  EXPECT_NEAR(bottomRight.x, 1920, 2);
  EXPECT_NEAR(bottomRight.y, 1080, 2);
  // The ball above the pitch is nearer to the camera than the pitch.
  EXPECT_LT(camera.worldToScreen(ofVec3f(960, 540, 70), viewport).z, camera.worldToScreen(ofVec3f(960, 540, 0), viewport).z);
}

TEST_F(FootBallTest, PlayersFromTheFileWithTheirFiguresBodiesAndFacing) {
  testing::internal::CaptureStdout();
  open();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("load players error"), std::string::npos);
  const auto& players = match().players();
  ASSERT_EQ(players.size(), 11u) << "every entry makes a player";
  int active = 0;
  for (const auto& p : players) {
    if (!p->active()) {
      EXPECT_EQ(p->team(), 2);
      EXPECT_TRUE(p->figures().empty());
      continue;
    }
    ++active;
    ASSERT_EQ(p->figures().size(), p->goalkeeper() ? 3u : 5u);
    const ofVec2f size = p->figures().front()->getSize();
    EXPECT_FLOAT_EQ(p->radius(), (size.x + size.y) * 0.25f * 1.1f);
    EXPECT_LT(p->position().distance(p->home()), 1e-3);
    // Hidden until the kick-off.
    for (ofxInteractiveObject* f : p->figures()) EXPECT_EQ(f->getColor().a, 0);
  }
  EXPECT_EQ(active, 10);
  // Red faces right (rotate 90: the reference 50 pixels to the left of home),
  // blue left.
  const FootBallPlayer* red = player(0, false);
  ASSERT_NE(red, nullptr);
  EXPECT_NEAR(red->facingRef().x, red->home().x - 50, 1e-3);
  EXPECT_NEAR(red->facingRef().y, red->home().y, 1e-3);
  const FootBallPlayer* blue = player(1, false);
  EXPECT_NEAR(blue->facingRef().x, blue->home().x + 50, 1e-3);
}

TEST_F(FootBallTest, LoadingThenCameraFlightThenKickOffThenPlay) {
  open();
  EXPECT_EQ(match().state(), FootBallState::CameraFlight);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "show_pause"), 1);
  // The flight lowers the camera to the sequence's last value.
  const uint64_t flightStart = ofGetElapsedTimeMillis();
  std::vector<FootBallState> seen{match().state()};
  ofxInteractiveObject* red = object("players", "Red_1");
  while (seen.back() != FootBallState::Play && seen.size() < 5) {
    ASSERT_TRUE(until([&] { return match().state() != seen.back(); }));
    seen.push_back(match().state());
    if (seen.back() == FootBallState::KickOff) {
      // At least as long as "cameraShow" (one second in the sample).
      EXPECT_GE(ofGetElapsedTimeMillis() - flightStart, 1000u);
      EXPECT_NEAR(game->cameras().getCurrentCamera()->getPosition().z, 935.3f, 0.5f);
      EXPECT_EQ(red->getTargetColor().a, 255) << "the players fade in with the kick-off";
    }
  }
  EXPECT_EQ(seen, (std::vector<FootBallState>{FootBallState::CameraFlight, FootBallState::KickOff,
                                              FootBallState::Play}));
  // The ball has landed on the centre spot, visible and at its size.
  EXPECT_EQ(match().field().ball().getPosition(), ofVec2f(960, 540));
  EXPECT_FLOAT_EQ(match().ball().alpha, 1.0f);
  EXPECT_FLOAT_EQ(match().ball().scale, 0.196875f);
  EXPECT_FLOAT_EQ(match().ball().position.z, 70);
  EXPECT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "show_pause"), 1);
}

TEST(FootBallStates, TheTableMovesOnlyAlongTheCycle) {
  using S = FootBallState;
  using E = FootBallEvent;
  EXPECT_EQ(nextFootBallState(S::Loading, E::Loaded), S::CameraFlight);
  EXPECT_EQ(nextFootBallState(S::Score, E::ScoreShown), S::KickOff);
  EXPECT_EQ(nextFootBallState(S::Play, E::Landed), S::Play);
  EXPECT_EQ(nextFootBallState(S::KickOff, E::GoalCounted), S::KickOff);
  EXPECT_EQ(nextFootBallState(S::Goal, E::ScoreShown), S::Goal);
}
