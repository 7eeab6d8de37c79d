// The balloon race screen headless on the stepped clock with the generated
// sample content: the intro and the menu, whole races through the touch
// tracker with their waits, places and announcements, the number bag over
// ten races, leaving with "exit", and the mouse that stops counting once a
// touch has been seen.

#include <algorithm>
#include <map>
#include <set>

#include "ofImage.h"
#include "tests/games/action/balloons/BalloonsFixture.h"

using namespace action::balloons;
using balloons_test::BalloonsGameTest;

namespace {

using S = BalloonsGameState;

TEST_F(BalloonsGameTest, TheRaceRunsThroughItsStatesWithItsWaitsAndComesBackToTheMenu) {
  choosePlayers(2);
  std::map<S, uint64_t> entered;
  S last = game->state();
  const auto watch = [&] {
    if (game->state() != last) {
      last = game->state();
      if (!entered.count(last)) entered[last] = ofGetElapsedTimeMillis();
    }
    return false;
  };
  tap(centre(object("menu", "play")));
  EXPECT_NE(std::find(sent.begin(), sent.end(), "show_pause"), sent.end());
  until([&] { return watch() || game->state() == S::Race; });
  ASSERT_EQ(game->state(), S::Race);
  for (S s : {S::MenuLeaving, S::PumpsComing, S::GetReady, S::Attention, S::AttentionLeaving, S::NumberShown}) {
    EXPECT_TRUE(entered.count(s) || s == S::MenuLeaving) << balloonsStateName(s);
  }
  EXPECT_GE(entered[S::AttentionLeaving] - entered[S::Attention], 2000u);
  EXPECT_GE(entered[S::NumberShown] - entered[S::AttentionLeaving], 2000u);
  ASSERT_EQ(game->race().pumps().size(), 2u);
  const int n = game->race().numberToPump();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 10);
  EXPECT_EQ(game->race().numberObject(), object("start", std::to_string(n)));

  pump(1, n);  // player 2 first
  pump(0, n);
  sent.clear();
  until([&] { return watch() || game->state() == S::Intro; });
  ASSERT_EQ(game->state(), S::Intro);
  EXPECT_EQ(game->race().pumps()[1].place(), 1);
  EXPECT_EQ(game->race().pumps()[0].place(), 2);
  EXPECT_GT(entered[S::Places] - entered[S::WellDone], 1500u);
  EXPECT_GT(entered[S::PumpsLeaving] - entered[S::Places], 2 * 1500u);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "hide_pause"), sent.end());
  ASSERT_TRUE(toMenu());
  EXPECT_EQ(game->menu().players(), 2) << "kept across races";
  // Back at the scene's own places and sizes.
  EXPECT_EQ(object("pump_blue", "balloon")->getScale().x, 0.0f);
  EXPECT_EQ(object("overlay", "place1")->getScale().x, 0.0f);
}

TEST_F(BalloonsGameTest, BalloonsFinishingInOneFrameArePlacedInPlayerOrder) {
  choosePlayers(3);
  startRace();
  const int n = game->race().numberToPump();
  // Every pump but the last of each player first, then the last ones in
  // one frame (the touches go down together).
  for (int p = 0; p < 3; ++p) pump(p, n - 1);
  for (int p = 2; p >= 0; --p) tracker.touchDown(3000 + p, pumpPoint(p).x, pumpPoint(p).y);
  frame();
  for (int p = 0; p < 3; ++p) tracker.touchUp(3000 + p, pumpPoint(p).x, pumpPoint(p).y);
  ASSERT_TRUE(until([&] { return game->state() != S::Race; }));
  for (int p = 0; p < 3; ++p) EXPECT_EQ(game->race().pumps()[static_cast<std::size_t>(p)].place(), p + 1) << p;
}

TEST_F(BalloonsGameTest, OnePlayerHasNoBadgesAndHearsTheOnePlayerWellDone) {
  choosePlayers(1);
  startRace();
  ASSERT_EQ(game->race().pumps().size(), 1u);
  pump(0, game->race().numberToPump());
  std::set<S> seen;
  bool badgeShown = false;
  ASSERT_TRUE(until([&] {
    seen.insert(game->state());
    for (int place = 1; place <= 4; ++place) {
      badgeShown = badgeShown || object("overlay", "place" + std::to_string(place))->getScale().x > 0;
    }
    return game->state() == S::Intro;
  }));
  EXPECT_FALSE(badgeShown);
  EXPECT_TRUE(seen.count(S::WellDone));
  EXPECT_FALSE(seen.count(S::Places));
  EXPECT_EQ(object("overlay", "well_done")->getTargetColor().a, 0);
  EXPECT_EQ(game->race().pumps()[0].place(), 1);
}

TEST_F(BalloonsGameTest, TenRacesShowEachNumberOnce) {
  choosePlayers(1);
  std::vector<int> numbers;
  for (int race = 0; race < 10; ++race) {
    playRace();
    numbers.push_back(game->race().numberToPump());
  }
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// "exit" in each state a race passes through, reached by playing one with
// two players.
TEST_F(BalloonsGameTest, ExitInTheMenuClosesTheGameInARaceItFadesBackToTheMenu) {
  EXPECT_FALSE(game->handlesExit());
  EXPECT_EQ(game->state(), S::Menu);
  choosePlayers(2);
  for (S stopAt : {S::MenuLeaving, S::PumpsComing, S::GetReady, S::Attention, S::AttentionLeaving, S::NumberShown,
                   S::Race, S::WellDone, S::Places, S::PumpsLeaving}) {
    SCOPED_TRACE(balloonsStateName(stopAt));
    tap(centre(object("menu", "play")));
    if (stopAt == S::WellDone || stopAt == S::Places || stopAt == S::PumpsLeaving) {
      ASSERT_TRUE(until([&] { return game->state() == S::Race; }));
      const int n = game->race().numberToPump();
      pump(1, n);
      pump(0, n);
    }
    ASSERT_TRUE(until([&] { return game->state() == stopAt; }));
    EXPECT_TRUE(game->handlesExit()) << balloonsStateName(stopAt);
    EXPECT_EQ(game->state(), S::BackToMenu);
    for (int i = 0; i < 20; ++i) frame();
    const int alpha = game->race().menuBackgroundAlpha();
    EXPECT_GT(alpha, 0);
    // A second "exit" is taken and the fade goes on.
    EXPECT_TRUE(game->handlesExit());
    frame();
    EXPECT_GE(game->race().menuBackgroundAlpha(), alpha);
    sent.clear();
    ASSERT_TRUE(until([&] { return game->state() == S::Intro; }));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "hide_pause"), sent.end());
    EXPECT_FALSE(game->handlesExit()) << "in the intro the application closes the game";
    EXPECT_EQ(game->state(), S::Intro);
    ASSERT_TRUE(toMenu());
    EXPECT_FALSE(game->handlesExit());
  }
}

TEST_F(BalloonsGameTest, TheExitButtonSendsExitAndTheSoundButtonSwitchesTheSound) {
  tap(centre(object("menu", "exit")));
  EXPECT_NE(std::find(sent.begin(), sent.end(), "exit"), sent.end());
  tap(centre(object("menu", "sound")));
  EXPECT_FALSE(game->menu().soundOn());
  ASSERT_TRUE(until([&] { return object("menu", "sound_off")->getScale().x > 0.99f; }));
  tap(centre(object("menu", "sound")));
  EXPECT_TRUE(game->menu().soundOn());
  ASSERT_TRUE(until([&] { return object("menu", "sound_off")->getScale().x < 0.01f; }));
}

TEST_F(BalloonsGameTest, MouseReleasesTapUntilTheFirstTouch) {
  // No touch yet: a mouse click on play starts a race.
  const ofVec2f play = centre(object("menu", "play"));
  game->mousePressed(static_cast<int>(play.x), static_cast<int>(play.y), 0);
  game->mouseReleased(static_cast<int>(play.x), static_cast<int>(play.y), 0);
  EXPECT_EQ(game->state(), S::MenuLeaving);
  EXPECT_TRUE(game->handlesExit());
  ASSERT_TRUE(until([&] { return game->state() == S::Intro; }));
  ASSERT_TRUE(toMenu());
  // A touch somewhere harmless; from now on mouse releases do nothing.
  tap(ofVec2f(700, 1000));
  EXPECT_TRUE(game->touchSeen());
  for (int i = 0; i < 10; ++i) frame();  // past the frames the touch shadows
  const ofVec2f again = centre(object("menu", "play"));
  game->mousePressed(static_cast<int>(again.x), static_cast<int>(again.y), 0);
  game->mouseReleased(static_cast<int>(again.x), static_cast<int>(again.y), 0);
  frame();
  EXPECT_EQ(game->state(), S::Menu);
}

TEST_F(BalloonsGameTest, TheCountsShowOnlyInTheRaceAndThePlaces) {
  choosePlayers(2);
  tap(centre(object("menu", "play")));
  std::set<S> drawnIn;
  bool pumped = false;
  ASSERT_TRUE(until([&] {
    if (game->state() == S::Race && !pumped) {
      pumped = true;
      const int n = game->race().numberToPump();
      pump(0, n);
      pump(1, n);
    }
    if (game->countsDrawn()) drawnIn.insert(game->state());
    return game->state() == S::Intro;
  }));
  EXPECT_EQ(drawnIn, (std::set<S>{S::Race, S::Places}));
}

// The counts are set at 35 pixels to the em: a digit of any common face
// stands 0.6 to 0.8 em tall (at 96 dots per inch it would reach 34 pixels).
TEST_F(BalloonsGameTest, TheCountsAreSetThirtyFivePixelsToTheEm) {
  ofTrueTypeFont& font = game->countFont();
  ASSERT_TRUE(font.isLoaded());
  for (const char* digit : {"0", "3", "8"}) {
    const float height = font.getStringBoundingBox(digit, 0, 0).height;
    EXPECT_GE(height, 0.6f * 35) << digit;
    EXPECT_LE(height, 0.8f * 35) << digit;
  }
}

// The number to pump and the place badges are numbers in discs; read back
// from their pictures, each number stands at least a third of its disc
// tall, so a child reads it at a glance.
TEST_F(BalloonsGameTest, EachNumberFillsItsDisc) {
  std::vector<ofxInteractiveObject*> discs;
  for (int n = 1; n <= 10; ++n) discs.push_back(object("start", std::to_string(n)));
  for (int place = 1; place <= 4; ++place) discs.push_back(object("overlay", "place" + std::to_string(place)));
  for (ofxInteractiveObject* disc : discs) {
    ASSERT_NE(disc, nullptr);
    ofPixels picture;
    ASSERT_TRUE(ofLoadImage(picture, disc->getFileName())) << disc->getFileName();
    // The ink: opaque pixels near black or near white, which neither the
    // discs' colours nor their darker borders are.
    int top = -1, bottom = -1;
    for (int y = 0; y < static_cast<int>(picture.getHeight()); ++y) {
      for (int x = 0; x < static_cast<int>(picture.getWidth()); ++x) {
        const ofColor c = picture.getColor(x, y);
        const int low = std::min({c.r, c.g, c.b}), high = std::max({c.r, c.g, c.b});
        if (c.a > 200 && (high < 60 || low > 200)) {
          if (top < 0) top = y;
          bottom = y;
        }
      }
    }
    const float diameter = std::min(picture.getWidth(), picture.getHeight());
    ASSERT_GE(top, 0) << disc->getName() << ": no number";
    EXPECT_GE(static_cast<float>(bottom - top + 1), diameter / 3) << disc->getName();
  }
}

TEST_F(BalloonsGameTest, TheSliderFollowsTheFingerWithinItsStopsAndSnapsWhenLetGo) {
  ofxInteractiveObject* pip = object("menu", "pip");
  const ofVec2f from = centre(pip);
  tracker.touchDown(900, from.x, from.y);
  frame();
  // Up beyond the first stop: held at 618.
  for (int i = 1; i <= 30; ++i) {
    tracker.touchMoved(900, from.x, from.y - 10 * i);
    frame();
    if (pip->getPosition().y <= 618) break;
  }
  EXPECT_EQ(pip->getPosition().y, 618.0f);
  tracker.touchUp(900, from.x, from.y - 90);
  frame();
  EXPECT_EQ(game->menu().players(), 1);
  // Dragged between the second and third stop, nearer the third; a finger
  // that leaves the pip sideways snaps it at once.
  ASSERT_TRUE(toMenu());
  const ofVec2f start = centre(pip);
  tracker.touchDown(901, start.x, start.y);
  frame();
  const float target = 780 + pip->getSize().y * 0.5f;
  for (int i = 1; i <= 20; ++i) {
    tracker.touchMoved(901, start.x, start.y + (target - start.y) * i / 20);
    frame();
  }
  tracker.touchMoved(901, start.x + 400, target);
  frame();
  EXPECT_EQ(game->menu().players(), 3);
  EXPECT_EQ(pip->getTargetPosition().y, 795.0f);
  tracker.touchUp(901, start.x + 400, target);
  frame();
}

}  // namespace
