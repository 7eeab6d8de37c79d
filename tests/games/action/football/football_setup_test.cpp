// The table-football set-up: the tuning file and its derived values, the
// players file, the content's camera, the state machine from loading to
// play, and the start of the match.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/action/football/FootBallSettings.h"
#include <fstream>

#include "ofDataPath.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "tests/games/action/football/FootBallFixture.h"
#include "tests/support/LogRecorder.h"

using namespace action::football;
using football_test::FootBallTest;

namespace {

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(ofToDataPath(path));
  file << text;
}

// The error lines a step leaves: the game's own console line on standard
// output ("load players error") and every log line at error level or worse,
// which the console channel writes to standard error.
template <class Step>
std::vector<std::string> errorsOf(Step step) {
  LogRecorder log;
  testing::internal::CaptureStdout();
  step();
  const std::string out = testing::internal::GetCapturedStdout();
  std::vector<std::string> errors;
  if (out.find("error") != std::string::npos) errors.push_back(out);
  for (const LogRecorder::Entry& e : log.entries()) {
    if (e.level >= OF_LOG_ERROR) errors.push_back(e.module + ": " + e.message);
  }
  return errors;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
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
  const std::vector<std::string> errors = errorsOf([&] { open(); });
  EXPECT_TRUE(errors.empty()) << "the sample's players load cleanly:\n" << joined(errors);
  const auto& players = match().players();
  ASSERT_EQ(players.size(), 10u) << "every entry makes a player";
  for (const auto& p : players) {
    ASSERT_TRUE(p->active());
    ASSERT_EQ(p->figures().size(), p->goalkeeper() ? 3u : 5u);
    const ofVec2f size = p->figures().front()->getSize();
    EXPECT_FLOAT_EQ(p->radius(), (size.x + size.y) * 0.25f * 1.1f);
    EXPECT_LT(p->position().distance(p->home()), 1e-3);
    // Hidden until the kick-off.
    for (ofxInteractiveObject* f : p->figures()) EXPECT_EQ(f->getColor().a, 0);
  }
  // Red faces right (rotate 90: the reference 50 pixels to the left of home),
  // blue left.
  const FootBallPlayer* red = player(0, false);
  ASSERT_NE(red, nullptr);
  EXPECT_NEAR(red->facingRef().x, red->home().x - 50, 1e-3);
  EXPECT_NEAR(red->facingRef().y, red->home().y, 1e-3);
  const FootBallPlayer* blue = player(1, false);
  EXPECT_NEAR(blue->facingRef().x, blue->home().x + 50, 1e-3);
}

// An entry naming a team other than 0 and 1: the console says so and that
// player takes no part; the others play.
TEST_F(FootBallTest, APlayerOfAnUnknownTeamIsSkippedWithAConsoleLine) {
  football_test::ContentSwap file(
      "FootBall/players.xml",
      "<player teamID=\"0\" goalkeeper=\"0\" rotate=\"90\" pos.x=\"460\" pos.y=\"340\"/>"
      "<player teamID=\"2\" goalkeeper=\"0\" rotate=\"0\" pos.x=\"960\" pos.y=\"100\"/>"
      "<player teamID=\"1\" goalkeeper=\"1\" rotate=\"-90\" pos.x=\"1760\" pos.y=\"540\" goal.x=\"1760\" "
      "goal.y=\"300\" goal.w=\"0\" goal.h=\"480\"/>");
  testing::internal::CaptureStdout();
  open();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("load players error"), std::string::npos);
  const auto& players = match().players();
  ASSERT_EQ(players.size(), 3u) << "every entry makes a player";
  EXPECT_TRUE(players[0]->active());
  EXPECT_FALSE(players[1]->active());
  EXPECT_EQ(players[1]->team(), 2);
  EXPECT_TRUE(players[1]->figures().empty());
  EXPECT_TRUE(players[2]->active());
  EXPECT_EQ(players[2]->figures().size(), 3u);
  // Play goes on without it: a touch at its home grabs nobody.
  ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; }));
  match().touchAdded(600, ofVec2f(960, 100));
  for (const auto& p : players) EXPECT_NE(p->touchId(), 600);
  match().touchRemoved(600);
}

// Without a players file the match is played with the ball alone: the
// camera flight, the kick-off and play come as ever, goals count and a
// touch grabs nobody.
TEST_F(FootBallTest, WithoutAPlayersFileTheBallPlaysAlone) {
  football_test::ContentSwap removed("FootBall/players.xml");
  const std::vector<std::string> errors = errorsOf([&] { openToPlay(); });
  EXPECT_TRUE(match().players().empty());
  EXPECT_TRUE(errors.empty()) << "no players file is no error:\n" << joined(errors);
  match().touchAdded(600, ofVec2f(460, 340));
  EXPECT_EQ(match().touches().size(), 1u);
  match().touchRemoved(600);
  EXPECT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  for (int t = 0; t < 700 && match().state() == FootBallState::Play; t += 11) {
    placeBall(ofVec2f(50, 540));
    frame();
  }
  EXPECT_EQ(match().state(), FootBallState::Goal);
  EXPECT_EQ(match().scoreRight(), 1);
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
      ofxInteractiveCameraManager content(1920, 1080);
      content.loadCameras("FootBall\\cameras.xml");
      ASSERT_NE(content.getCamera("master"), nullptr);
      EXPECT_NEAR(game->cameras().getCurrentCamera()->getPosition().z, content.getCamera("master")->getPosition().z,
                  0.5f);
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

// The ball thrown against each wall and into each goal, as far as the
// physics lets it go (no players in its way): its model, seen through the
// camera the game draws with, stays whole on the 1920 x 1080 frame.
TEST_F(FootBallTest, TheBallStaysWholeOnTheScreenAgainstEveryWall) {
  football_test::ContentSwap noPlayers("FootBall/players.xml");
  openToPlay();
  ASSERT_TRUE(game->ballModelLoaded());
  const ofVec3f dims = game->ballModel().getDimensions();
  const float r = std::max({dims.x, dims.y, dims.z}) / 2;
  ASSERT_GT(r, 50) << "the ball is drawn at about its physics size";
  const ofRectangle viewport(0, 0, 1920, 1080);
  // Slowly against the walls, so that a frame finds it touching; fast into
  // the goals, whose nets catch it.
  const struct {
    const char* where;
    ofVec2f from, velocity;
    ofRectangle reached;  // where its centre must have been
  } throws[] = {
      {"bottom", {960, 980}, {0, 3}, {0, 1080 - 73, 1920, 73}},
      {"bottom right", {1500, 980}, {0, 3}, {0, 1080 - 73, 1920, 73}},
      {"top", {1500, 100}, {0, -3}, {0, 0, 1920, 73}},
      {"left goal", {300, 540}, {-40, 0}, FootBallField::leftGoal()},
      {"right goal", {1600, 540}, {40, 0}, FootBallField::rightGoal()},
  };
  for (const auto& t : throws) {
    placeBall(t.from);
    match().field().ball().setVelocity(t.velocity);
    ofRectangle drawn, went;
    for (int f = 0; f < 60; ++f) {
      frame();
      const ofVec3f c = match().ball().position;
      const ofxInteractiveCamera& camera = *game->cameras().getCurrentCamera();
      for (const ofVec3f& edge : {c + ofVec3f(-r, 0, 0), c + ofVec3f(r, 0, 0), c + ofVec3f(0, -r, 0),
                                  c + ofVec3f(0, r, 0)}) {
        const ofVec3f s = camera.worldToScreen(edge, viewport);
        if (f == 0 && drawn.isEmpty()) {
          drawn.set(s.x, s.y, 0, 0);
          went.set(c.x, c.y, 0, 0);
        } else {
          drawn.growToInclude(s.x, s.y);
          went.growToInclude(c.x, c.y);
        }
      }
    }
    EXPECT_TRUE(went.intersects(t.reached)) << t.where << " went only " << went;
    EXPECT_GE(drawn.getLeft(), 0) << t.where << " " << drawn;
    EXPECT_GE(drawn.getTop(), 0) << t.where << " " << drawn;
    EXPECT_LE(drawn.getRight(), 1920) << t.where << " " << drawn;
    EXPECT_LE(drawn.getBottom(), 1080) << t.where << " " << drawn;
    ASSERT_TRUE(until([&] { return match().state() == FootBallState::Play; }));
  }
}
