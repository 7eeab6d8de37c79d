// The goodies game screen headless on the stepped clock with the generated
// sample content: whole matches played by a scripted child through the touch
// tracker, the result and the best time, the menu's buttons, the touch rules
// and leaving a match with "exit".

#include "tests/games/action/goodies/GoodiesFixture.h"

using namespace action::goodies;

namespace {

class GoodiesGameTest : public goodies_test::GameFixture {
 protected:
  // Plays a match to its result, the first `wrong` pushes into wrong mouths.
  void playToResult(int wrong = 0) {
    play();
    feedAll(wrong);
    ASSERT_EQ(match().state(), GoodiesState::Result);
  }
  void backToMenu() {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }, 20000));
  }
};

TEST_F(GoodiesGameTest, AMatchFromTheMenuThroughEveryMouthToTheResultAndBack) {
  EXPECT_EQ(object("background", "opacity")->getColor().a, 0) << "the cover has faded out";
  play();
  EXPECT_TRUE(sentMessage("show_pause"));
  ASSERT_EQ(match().pills()->pills().size(), 4u);
  for (const auto& g : match().gluttons()->gluttons()) {
    EXPECT_EQ(g->state(), GluttonState::Shown);
    EXPECT_LT(g->wallOffset().distance(ofVec2f(0, 0)), 0.01f) << g->place().layer;
  }
  feedAll(1);
  ASSERT_EQ(match().state(), GoodiesState::Result);
  EXPECT_GE(match().sounds().playCount("wrongDainty"), 1) << "the pill in the wrong mouth was spat back";
  EXPECT_EQ(match().sounds().playCount("win"), 1);
  for (const auto& pill : match().pills()->pills()) EXPECT_EQ(pill->state, DaintyState::Eaten);
  EXPECT_GT(match().gluttons()->matchTime(), 0);
  EXPECT_EQ(match().result().bestTime(), match().gluttons()->matchTime());
  EXPECT_EQ(match().result().bestText(), GluttonManager::timeText(match().gluttons()->matchTime()));
  sent.clear();
  backToMenu();
  EXPECT_TRUE(sentMessage("hide_pause"));
  EXPECT_EQ(match().state(), GoodiesState::Menu);
}

TEST_F(GoodiesGameTest, TheFirstMatchSetsTheBestTimeAndASlowerOneKeepsIt) {
  playToResult();
  const int first = match().result().bestTime();
  backToMenu();
  play();
  clock.advanceMillis(3000);  // a dawdling child
  feedAll();
  ASSERT_EQ(match().state(), GoodiesState::Result);
  EXPECT_GT(match().gluttons()->matchTime(), first);
  EXPECT_EQ(match().result().bestTime(), first);
}

TEST_F(GoodiesGameTest, TheResultStaysShowResultTimeAfterItsAnimation) {
  playToResult();
  ASSERT_TRUE(until([&] { return match().result().panelShown(); }));
  const uint64_t shown = ofGetElapsedTimeMillis();
  ASSERT_TRUE(until([&] { return match().state() != GoodiesState::Result; }));
  const uint64_t stood = ofGetElapsedTimeMillis() - shown;
  EXPECT_GT(stood, static_cast<uint64_t>(match().settings().showResultTime));
  EXPECT_LE(stood, static_cast<uint64_t>(match().settings().showResultTime) + 40);
  EXPECT_EQ(match().state(), GoodiesState::ResultHide);
}

// The two times stand on the result panel, whatever their length: inside
// it with room on every side, centred on it from top to bottom (across,
// the words the panel shows before them centre each line: the GL test).
// First as a played match shows them, then for times of other lengths as
// the result writes them.
TEST_F(GoodiesGameTest, TheResultTimesStandOnThePanel) {
  const ofxInteractiveObject* panel = object("win", "win");
  ASSERT_NE(panel, nullptr);
  const ofRectangle box(panel->getPosition().x, panel->getPosition().y, panel->getSize().x, panel->getSize().y);
  const auto check = [&](const ofRectangle& matchTime, const ofRectangle& best) {
    ASSERT_GT(matchTime.width, 0);
    ASSERT_GT(best.width, 0);
    ofRectangle times = matchTime;
    times.growToInclude(best);
    EXPECT_GE(times.getLeft() - box.getLeft(), 20) << times << " on " << box;
    EXPECT_GE(box.getRight() - times.getRight(), 20) << times << " on " << box;
    EXPECT_GE(times.getTop() - box.getTop(), 20) << times << " on " << box;
    EXPECT_GE(box.getBottom() - times.getBottom(), 20) << times << " on " << box;
    EXPECT_NEAR(times.getCenter().y, box.getCenter().y, 30) << times << " on " << box;
  };
  playToResult();
  ASSERT_TRUE(until([&] { return match().result().panelShown(); }));
  {
    SCOPED_TRACE(match().gluttons()->matchText());
    check(GoodiesResult::matchTimeBox(match().gluttons()->matchText(), match().gluttons()->font()),
          match().result().bestTimeBox());
  }
  for (const char* text : {"0:5", "0:42", "3:7", "12:34"}) {
    SCOPED_TRACE(text);
    GoodiesResult result;
    result.attach(game->gameScene(), nullptr, match().settings());
    result.finishMatch(1000, text);
    check(GoodiesResult::matchTimeBox(text, match().gluttons()->font()), result.bestTimeBox());
  }
}

TEST_F(GoodiesGameTest, HandlesExitOnlyDuringAMatch) {
  EXPECT_FALSE(game->handlesExit()) << "in the menu the application closes the game";
  EXPECT_EQ(match().state(), GoodiesState::Menu);
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::MenuHide; }));
  EXPECT_FALSE(game->handlesExit());
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::MatchSetup; }));
  sent.clear();
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(match().state(), GoodiesState::MenuShow);
  EXPECT_TRUE(sentMessage("hide_pause"));
  backToMenu();
}

// Leaving while the pills fall stops and rewinds their fall sequences: left
// running, the next match would never scatter the pills and they would lie
// piled at (0, 0).
TEST_F(GoodiesGameTest, AfterAnExitDuringTheFallTheNextMatchFallsAnew) {
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] { return match().pills()->falling(1); }));
  const action::goodies::Dainty& held = *match().pills()->pills()[0];
  tracker.touchDown(2000, held.modelPoint().x, held.modelPoint().y);
  frame();
  ASSERT_TRUE(game->handlesExit());
  for (std::size_t i = 0; i < match().pills()->pills().size(); ++i) {
    EXPECT_FALSE(match().pills()->falling(i));
    EXPECT_EQ(match().pills()->fallTime(i), 0);
    EXPECT_EQ(match().pills()->pills()[i]->holder, -1);
  }
  tracker.touchUp(2000, 0, 0);
  backToMenu();
  testing::internal::CaptureStdout();
  play();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("locateGoodies END"), std::string::npos);
  const ofVec3f centre = match().pills()->centre();
  for (const auto& pill : match().pills()->pills()) {
    EXPECT_EQ(pill->state, DaintyState::OnTable);
    EXPECT_LT(pill->position().distance(ofVec2f(centre.x, centre.y)), 500) << "scattered around the middle";
  }
  feedAll();
  EXPECT_EQ(match().state(), GoodiesState::Result);
}

// Leaving while the gluttons show themselves forgets their show's start
// time: kept, it would make them skip putting their walls back in place at
// the next match.
TEST_F(GoodiesGameTest, AfterAnExitDuringTheGluttonShowTheWallsStandAgain) {
  tap(centre(object("menu", "play")));
  ASSERT_TRUE(until([&] {
    for (const auto& g : match().gluttons()->gluttons()) {
      if (g->showStep() > 0) return true;
    }
    return false;
  }));
  ASSERT_TRUE(game->handlesExit());
  for (const auto& g : match().gluttons()->gluttons()) {
    EXPECT_EQ(g->showStart(), 0u);
    EXPECT_LT(g->wallOffset().distance(ofVec2f(-2000, -2000)), 0.01f);
  }
  backToMenu();
  play();
  for (const auto& g : match().gluttons()->gluttons()) {
    EXPECT_LT(g->wallOffset().distance(ofVec2f(0, 0)), 0.01f) << g->place().layer;
    EXPECT_EQ(g->state(), GluttonState::Shown);
  }
  feedAll();
  EXPECT_EQ(match().state(), GoodiesState::Result);
}

TEST_F(GoodiesGameTest, FingersGoDownOnlyInTheMenuAndInPlayAndUpAlways) {
  // Menu: a finger goes down, a second report of it changes nothing.
  tracker.touchDown(5, 100, 100);
  frame();
  ASSERT_EQ(match().touches().size(), 1u);
  match().addTouch(5, ofVec2f(300, 300));
  ASSERT_EQ(match().touches().size(), 1u);
  EXPECT_EQ(match().touches()[0].x, 100);
  tracker.touchMoved(5, 120, 130);
  frame();
  EXPECT_EQ(match().touches()[0].y, 130);
  // Menu hiding: a new finger is ignored, a moved one stays put, a lifted one goes.
  tap(centre(object("menu", "play")), 6);
  ASSERT_TRUE(until([&] { return match().state() == GoodiesState::MenuHide; }));
  tracker.touchDown(7, 500, 500);
  tracker.touchMoved(5, 900, 900);
  frame();
  ASSERT_EQ(match().touches().size(), 1u);
  EXPECT_EQ(match().touches()[0].x, 120);
  tracker.touchUp(5, 900, 900);
  tracker.touchUp(7, 500, 500);
  frame();
  EXPECT_TRUE(match().touches().empty());
  // The left mouse button goes down in any state, as touch 777.
  game->mousePressed(200, 200, 0);
  ASSERT_EQ(match().touches().size(), 1u);
  EXPECT_EQ(match().touches()[0].id, GoodiesMatch::kMouseId);
  game->mouseDragged(250, 260, 0);
  EXPECT_EQ(match().touches()[0].y, 260);
  game->mouseReleased(250, 260, 0);
  frame();
  EXPECT_TRUE(match().touches().empty());
}

TEST_F(GoodiesGameTest, ARightButtonPressInTheMenuPressesAButtonButAddsNoTouch) {
  const ofVec2f exit = centre(object("menu", "exit"));
  game->mousePressed(static_cast<int>(exit.x), static_cast<int>(exit.y), 2);
  EXPECT_TRUE(match().touches().empty());
  EXPECT_TRUE(match().menu().exitPressed());
  ASSERT_TRUE(until([&] { return sentMessage("exit"); }));
  EXPECT_FALSE(match().menu().exitPressed());
  EXPECT_EQ(match().sounds().playCount("button"), 1) << "the exit is sent after the press animation";
}

TEST_F(GoodiesGameTest, TwoQuickSoundPressesSwitchOnce) {
  const ofVec2f sound = centre(object("menu", "sound"));
  tap(sound);
  tap(sound, 1001);
  EXPECT_TRUE(match().menu().soundOn()) << "it switches when the animation ends";
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(match().menu().soundOn());
  EXPECT_EQ(object("menu", "soundOff")->getScale().x, 1.0f);
  // With the sound off the pills land without their landing sound.
  const int landings = match().sounds().playCount("daintyFall_1");
  play();
  EXPECT_EQ(match().sounds().playCount("daintyFall_1"), landings);
}

}  // namespace
