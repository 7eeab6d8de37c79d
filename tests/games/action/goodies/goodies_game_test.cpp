// The goodies game screen headless on the stepped clock with the generated
// sample content: whole matches played by a scripted child through the touch
// tracker, the result and the best time, the menu's buttons, the touch rules
// and leaving a match with "exit".

#include "tests/games/action/goodies/GoodiesFixture.h"

using namespace action;

namespace {

class GoodiesGameTest : public goodies_test::GameFixture {
 protected:
  // Plays a match to its result, the first `wrong` pushes into wrong mouths.
  void playToResult(int wrong = 0) {
    play();
    feedAll(wrong);
    ASSERT_EQ(game->state(), GoodiesState::Result);
  }
  void backToMenu() {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }, 20000));
  }
};

TEST_F(GoodiesGameTest, AMatchFromTheMenuThroughEveryMouthToTheResultAndBack) {
  EXPECT_EQ(object("background", "opacity")->getColor().a, 0) << "the cover has faded out";
  play();
  EXPECT_TRUE(sentMessage("show_pause"));
  ASSERT_EQ(game->pills()->pills().size(), 4u);
  for (const auto& g : game->gluttons()->gluttons()) {
    EXPECT_EQ(g->state(), GluttonState::Shown);
    EXPECT_LT(g->wallOffset().distance(ofVec2f(0, 0)), 0.01f) << g->place().layer;
  }
  feedAll(1);
  ASSERT_EQ(game->state(), GoodiesState::Result);
  EXPECT_GE(game->sounds().playCount("wrongDainty"), 1) << "the pill in the wrong mouth was spat back";
  EXPECT_EQ(game->sounds().playCount("win"), 1);
  for (const auto& pill : game->pills()->pills()) EXPECT_EQ(pill->state, DaintyState::Eaten);
  EXPECT_GT(game->gluttons()->matchTime(), 0);
  EXPECT_EQ(game->result().bestTime(), game->gluttons()->matchTime());
  EXPECT_EQ(game->result().bestText(), GluttonManager::timeText(game->gluttons()->matchTime()));
  sent.clear();
  backToMenu();
  EXPECT_TRUE(sentMessage("hide_pause"));
  EXPECT_EQ(game->state(), GoodiesState::Menu);
}

TEST_F(GoodiesGameTest, TheFirstMatchSetsTheBestTimeAndASlowerOneKeepsIt) {
  playToResult();
  const int first = game->result().bestTime();
  backToMenu();
  play();
  clock.advanceMillis(3000);  // a dawdling child
  feedAll();
  ASSERT_EQ(game->state(), GoodiesState::Result);
  EXPECT_GT(game->gluttons()->matchTime(), first);
  EXPECT_EQ(game->result().bestTime(), first);
}

TEST_F(GoodiesGameTest, TheResultStaysShowResultTimeAfterItsAnimation) {
  playToResult();
  ASSERT_TRUE(until([&] { return game->result().panelShown(); }));
  const uint64_t shown = ofGetElapsedTimeMillis();
  ASSERT_TRUE(until([&] { return game->state() != GoodiesState::Result; }));
  const uint64_t stood = ofGetElapsedTimeMillis() - shown;
  EXPECT_GT(stood, static_cast<uint64_t>(game->settings().showResultTime));
  EXPECT_LE(stood, static_cast<uint64_t>(game->settings().showResultTime) + 40);
  EXPECT_EQ(game->state(), GoodiesState::ResultHide);
}

TEST_F(GoodiesGameTest, HandlesExitOnlyDuringAMatch) {
  EXPECT_FALSE(game->handlesExit()) << "in the menu the application closes the game";
  EXPECT_EQ(game->state(), GoodiesState::Menu);
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return game->state() == GoodiesState::MenuHide; }));
  EXPECT_FALSE(game->handlesExit());
  ASSERT_TRUE(until([&] { return game->state() == GoodiesState::MatchSetup; }));
  sent.clear();
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(game->state(), GoodiesState::MenuShow);
  EXPECT_TRUE(sentMessage("hide_pause"));
  backToMenu();
}

// Leaving while the pills fall used to leave their fall sequences running:
// the next match never scattered them and they lay piled at (0, 0).
TEST_F(GoodiesGameTest, AfterAnExitDuringTheFallTheNextMatchFallsAnew) {
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return game->pills()->falling(1); }));
  const action::Dainty& held = *game->pills()->pills()[0];
  tracker.touchDown(2000, held.modelPoint().x, held.modelPoint().y);
  frame();
  ASSERT_TRUE(game->handlesExit());
  for (std::size_t i = 0; i < game->pills()->pills().size(); ++i) {
    EXPECT_FALSE(game->pills()->falling(i));
    EXPECT_EQ(game->pills()->fallTime(i), 0);
    EXPECT_EQ(game->pills()->pills()[i]->holder, -1);
  }
  tracker.touchUp(2000, 0, 0);
  backToMenu();
  testing::internal::CaptureStdout();
  play();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("locateGoodies END"), std::string::npos);
  const ofVec3f centre = game->pills()->centre();
  for (const auto& pill : game->pills()->pills()) {
    EXPECT_EQ(pill->state, DaintyState::OnTable);
    EXPECT_LT(pill->position().distance(ofVec2f(centre.x, centre.y)), 500) << "scattered around the middle";
  }
  feedAll();
  EXPECT_EQ(game->state(), GoodiesState::Result);
}

// Leaving while the gluttons show themselves used to keep their show's start
// time: at the next match they skipped putting their walls back in place.
TEST_F(GoodiesGameTest, AfterAnExitDuringTheGluttonShowTheWallsStandAgain) {
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] {
    for (const auto& g : game->gluttons()->gluttons()) {
      if (g->showStep() > 0) return true;
    }
    return false;
  }));
  ASSERT_TRUE(game->handlesExit());
  for (const auto& g : game->gluttons()->gluttons()) {
    EXPECT_EQ(g->showStart(), 0u);
    EXPECT_LT(g->wallOffset().distance(ofVec2f(-2000, -2000)), 0.01f);
  }
  backToMenu();
  play();
  for (const auto& g : game->gluttons()->gluttons()) {
    EXPECT_LT(g->wallOffset().distance(ofVec2f(0, 0)), 0.01f) << g->place().layer;
    EXPECT_EQ(g->state(), GluttonState::Shown);
  }
  feedAll();
  EXPECT_EQ(game->state(), GoodiesState::Result);
}

TEST_F(GoodiesGameTest, FingersGoDownOnlyInTheMenuAndInPlayAndUpAlways) {
  // Menu: a finger goes down, a second report of it changes nothing.
  tracker.touchDown(5, 100, 100);
  frame();
  ASSERT_EQ(game->touches().size(), 1u);
  game->addTouch(5, ofVec2f(300, 300));
  ASSERT_EQ(game->touches().size(), 1u);
  EXPECT_EQ(game->touches()[0].x, 100);
  tracker.touchMoved(5, 120, 130);
  frame();
  EXPECT_EQ(game->touches()[0].y, 130);
  // Menu hiding: a new finger is ignored, a moved one stays put, a lifted one goes.
  tap(centre(object("menu", "play")), 6);
  ASSERT_TRUE(until([&] { return game->state() == GoodiesState::MenuHide; }));
  tracker.touchDown(7, 500, 500);
  tracker.touchMoved(5, 900, 900);
  frame();
  ASSERT_EQ(game->touches().size(), 1u);
  EXPECT_EQ(game->touches()[0].x, 120);
  tracker.touchUp(5, 900, 900);
  tracker.touchUp(7, 500, 500);
  frame();
  EXPECT_TRUE(game->touches().empty());
  // The left mouse button goes down in any state, as touch 777.
  game->mousePressed(200, 200, 0);
  ASSERT_EQ(game->touches().size(), 1u);
  EXPECT_EQ(game->touches()[0].id, Goodies::kMouseId);
  game->mouseDragged(250, 260, 0);
  EXPECT_EQ(game->touches()[0].y, 260);
  game->mouseReleased(250, 260, 0);
  frame();
  EXPECT_TRUE(game->touches().empty());
}

TEST_F(GoodiesGameTest, ARightButtonPressInTheMenuPressesAButtonButAddsNoTouch) {
  const ofVec2f exit = centre(object("menu", "exit"));
  game->mousePressed(static_cast<int>(exit.x), static_cast<int>(exit.y), 2);
  EXPECT_TRUE(game->touches().empty());
  EXPECT_TRUE(game->menu().exitPressed());
  ASSERT_TRUE(until([&] { return sentMessage("exit"); }));
  EXPECT_FALSE(game->menu().exitPressed());
  EXPECT_EQ(game->sounds().playCount("button"), 1) << "the exit is sent after the press animation";
}

TEST_F(GoodiesGameTest, TwoQuickSoundPressesSwitchOnce) {
  const ofVec2f sound = centre(object("menu", "sound"));
  tap(sound);
  tap(sound, 1001);
  EXPECT_TRUE(game->menu().soundOn()) << "it switches when the animation ends";
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(game->menu().soundOn());
  EXPECT_EQ(object("menu", "soundOff")->getScale().x, 1.0f);
  // With the sound off the pills land without their landing sound.
  const int landings = game->sounds().playCount("daintyFall_1");
  play();
  EXPECT_EQ(game->sounds().playCount("daintyFall_1"), landings);
}

}  // namespace
