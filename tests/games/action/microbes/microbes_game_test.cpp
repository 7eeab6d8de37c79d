// The microbes game screen headless on the stepped clock with the generated
// sample content: the menu coming in, play, taps and swipes through the
// touch tracker, whole games won, the best time, and leaving with "exit".

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/games/action/microbes/MicrobesFixture.h"
#include "tests/support/LogRecorder.h"

using namespace action::microbes;
using microbes_test::MicrobesGameTest;

namespace {

// A point of the frame no microbe covers now, inside the margin-free part.
ofVec2f emptySpot(const MicrobeSwarm& swarm) {
  for (int y = 100; y < 1000; y += 60) {
    for (int x = 100; x < 1840; x += 60) {
      const ofVec2f p(static_cast<float>(x), static_cast<float>(y));
      bool clear = true;
      for (const auto& m : swarm.microbes()) clear = clear && m->centre().distance(p) > 3 * m->radius();
      if (clear) return p;
    }
  }
  return ofVec2f(960, 540);
}

TEST_F(MicrobesGameTest, TheMenuTakesInputOnlyOnceTheLogoStandsAtExactlyOne) {
  EXPECT_EQ(game->state(), MicrobesGameState::Menu);
  EXPECT_EQ(object("menu", "logo")->getScale().x, 1.0f);
  EXPECT_FALSE(game->session().menu().greetingPending());
  // The menu layer shows only while the game draws it.
  EXPECT_EQ(object("menu", "logo")->getColor().a, 0);
  EXPECT_EQ(object("background", "background")->getColor().a, 255);
  // "exit" in the menu is the application's: the game closes.
  EXPECT_FALSE(game->handlesExit());
}

TEST_F(MicrobesGameTest, PlayHidesTheMenuAndFillsTheSwarmBeforeTheClockRuns) {
  tap(centre(object("menu", "button_play")));
  EXPECT_EQ(game->state(), MicrobesGameState::MenuOut);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "show_pause"), sent.end());
  ASSERT_TRUE(until([&] { return game->state() == MicrobesGameState::Playing; }));
  EXPECT_EQ(object("menu", "logo")->getScale().x, 0.0f);
  EXPECT_EQ(game->session().swarm().state(), MicrobeSwarmState::Filling);
  EXPECT_FALSE(game->session().swarm().burstFlag());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "game"; }));
  const std::size_t count = game->session().swarm().microbes().size();
  EXPECT_GE(count, 8u);
  EXPECT_LE(count, 15u);
  clock.advanceMillis(2000);
  frame();
  EXPECT_EQ(game->session().swarm().timeText(), "0:2");
}

TEST_F(MicrobesGameTest, ATapOnEmptySpaceBreedsOneOnAnOldMicrobeBurstsIt) {
  play();
  ageSwarm();
  const std::size_t before = game->session().swarm().microbes().size();
  tap(emptySpot(game->session().swarm()));
  EXPECT_EQ(game->session().swarm().microbes().size(), before + 1);
  const Microbe& old = *game->session().swarm().microbes().front();
  tap(old.centre());
  EXPECT_FALSE(old.alive());
  EXPECT_TRUE(game->session().swarm().burstFlag());
  // Within the frame's 10-pixel margin nothing is bred, nor said to be.
  LogRecorder log;
  const std::size_t count = game->session().swarm().microbes().size();
  tap(ofVec2f(5, emptySpot(game->session().swarm()).y));
  EXPECT_EQ(game->session().swarm().microbes().size(), count);
  EXPECT_EQ(log.count("bred at"), 0);
}

// One touch reaches the game twice: as a touch and as the application's
// press with button 7 at the same place.
TEST_F(MicrobesGameTest, ATouchDeliveredTwiceBreedsOneMicrobeAndSetsTheBurstFlag) {
  play();
  ASSERT_FALSE(game->session().swarm().burstFlag());
  const std::size_t before = game->session().swarm().microbes().size();
  const ofVec2f at = emptySpot(game->session().swarm());
  LogRecorder log;
  tracker.touchDown(1000, at.x, at.y);
  game->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 7);
  frame();
  tracker.touchUp(1000, at.x, at.y);
  frame();
  EXPECT_EQ(game->session().swarm().microbes().size(), before + 1);
  EXPECT_TRUE(game->session().swarm().burstFlag());
  EXPECT_TRUE(game->session().swarm().microbes().back()->alive());
  EXPECT_EQ(log.count("bred at"), 1);
  EXPECT_EQ(log.count("burst at"), 0) << "the young microbe did not burst";

  // On an old microbe: the first delivery bursts it, the second finds it
  // fading and does nothing more.
  ageSwarm();
  const Microbe& old = *game->session().swarm().microbes().front();
  const ofVec2f on = old.centre();
  const std::size_t count = game->session().swarm().microbes().size();
  tracker.touchDown(1001, on.x, on.y);
  game->mousePressed(static_cast<int>(on.x), static_cast<int>(on.y), 7);
  EXPECT_FALSE(old.alive());
  EXPECT_EQ(game->session().swarm().microbes().size(), count);
  tracker.touchUp(1001, on.x, on.y);
  frame();
  EXPECT_EQ(log.count("burst at"), 1) << "one burst, one line";
}

TEST_F(MicrobesGameTest, ASlowSwipeBurstsNothingAFastOneBurstsTheMicrobeUnderTheFinger) {
  play();
  ageSwarm();
  const Microbe& target = *game->session().swarm().microbes().front();
  // Slow: 5 pixels a move (0.0026 of the screen) up to the microbe.
  ofVec2f at = target.centre() + ofVec2f(150, 0);
  tracker.touchDown(1000, at.x, at.y);
  for (int i = 0; i < 30; ++i) {
    at = target.centre() + ofVec2f(150 - 5 * (i + 1), 0);
    tracker.touchMoved(1000, at.x, at.y);
  }
  EXPECT_TRUE(target.alive());
  tracker.touchUp(1000, at.x, at.y);
  frame();
  // Fast: one move of 200 pixels (0.1 of the screen) onto it.
  const ofVec2f from = target.centre() + ofVec2f(-200, 0);
  tracker.touchDown(1001, from.x, from.y);
  tracker.touchMoved(1001, target.centre().x, target.centre().y);
  EXPECT_FALSE(target.alive());
  tracker.touchUp(1001, target.centre().x, target.centre().y);
  frame();
}

// A swipe's steps over an old microbe, from well before it to well past
// it, each `step` pixels long, one of them from half a step before its
// centre to half a step past it. A step faster than speedMoveBlobThreshold
// (0.05 of the 1920-pixel screen: 96 pixels) bursts the microbe it crosses,
// also when both its ends lie outside the microbe (steps longer than the
// microbe: its hit circle reaches 52 to 72 pixels from its centre); a step
// at the threshold or below bursts nothing.
TEST_F(MicrobesGameTest, ASwipesStepsBurstWhatTheyCrossOnlyAboveTheThreshold) {
  play();
  ageSwarm();
  ASSERT_FLOAT_EQ(game->session().settings().speedMoveBlobThreshold, 0.05f);
  struct Case {
    int step;  // pixels a move
    bool bursts;
  };
  int finger = 1000;
  for (Case c : {Case{48, false}, Case{96, false}, Case{98, true}, Case{150, true}, Case{300, true}}) {
    SCOPED_TRACE(std::to_string(c.step) + " pixels a move");
    // An old microbe alive, not too near the edges for the swipe.
    const Microbe* target = nullptr;
    for (const auto& m : game->session().swarm().microbes()) {
      if (m->alive() && m->centre().x > 3 * c.step && m->centre().x < 1920 - 3 * c.step) {
        target = m.get();
        break;
      }
    }
    ASSERT_NE(target, nullptr);
    ASSERT_LE(target->radius(), 72.0f);
    // Whole pixels and an even step: the mapped moves are exactly `step`.
    const float x0 = std::round(target->centre().x), y = std::round(target->centre().y);
    LogRecorder log;
    tracker.touchDown(finger, x0 - 2.5f * c.step, y);
    for (int k = -1; k <= 2; ++k) tracker.touchMoved(finger, x0 + (k - 0.5f) * c.step, y);
    tracker.touchUp(finger, x0 + 1.5f * c.step, y);
    ++finger;
    EXPECT_EQ(!target->alive(), c.bursts);
    EXPECT_EQ(log.count("by a swipe") > 0, c.bursts);
    frame();
  }
}

// A fast swipe along the whole width bursts every old microbe whose hit
// circle its line crosses, and only those.
TEST_F(MicrobesGameTest, AFastSwipeAcrossTheScreenBurstsEveryMicrobeItCrosses) {
  play();
  ageSwarm();
  const MicrobeSwarm& swarm = game->session().swarm();
  // The line through the most microbes of rows 100, 110 ... 980, among
  // those that pass no microbe's rim closely.
  const auto crossedAt = [&](float y, bool& rim) {
    std::vector<const Microbe*> crossed;
    rim = false;
    for (const auto& m : swarm.microbes()) {
      const float off = std::fabs(m->centre().y - y) / m->radius();
      rim = rim || (off > 0.95f && off < 1.05f);
      if (off < 1) crossed.push_back(m.get());
    }
    return crossed;
  };
  float y = -1;
  std::size_t most = 0;
  for (float row = 100; row < 990; row += 10) {
    bool rim = false;
    const std::size_t count = crossedAt(row, rim).size();
    if (!rim && count > most) y = row, most = count;
  }
  bool rim = false;
  const std::vector<const Microbe*> crossed = crossedAt(y, rim);
  ASSERT_GE(crossed.size(), 2u);
  LogRecorder log;
  // Eight moves of 240 pixels (0.125 of the screen) from edge to edge.
  tracker.touchDown(1000, 0, y);
  for (int i = 1; i <= 8; ++i) tracker.touchMoved(1000, 240.0f * i, y);
  tracker.touchUp(1000, 1920, y);
  for (const Microbe* m : crossed) EXPECT_FALSE(m->alive()) << m->centre();
  // Those that the line passes by stay.
  const std::size_t alive = std::count_if(swarm.microbes().begin(), swarm.microbes().end(),
                                          [](const auto& m) { return m->alive(); });
  EXPECT_EQ(alive, swarm.microbes().size() - crossed.size());
  EXPECT_GT(alive, 0u);
  EXPECT_EQ(log.count("by a swipe"), static_cast<int>(crossed.size()));
}

TEST_F(MicrobesGameTest, BurstingTheLastMicrobeWinsShowsTheTimesAndReturnsToTheMenu) {
  play();
  ageSwarm();
  clock.advanceMillis(20000);
  ASSERT_TRUE(burstAll());
  ASSERT_TRUE(until([&] { return game->state() == MicrobesGameState::Won; }, 10));
  const int64_t first = game->session().bestTime();
  EXPECT_GE(first, 20000);
  EXPECT_EQ(game->session().bestTimeText(), game->session().swarm().timeText());
  ASSERT_TRUE(until([&] { return game->session().winPanel().grown(); }));
  EXPECT_EQ(object("menu", "like_logo")->getScale().x, 1.0f);
  sent.clear();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_NE(std::find(sent.begin(), sent.end(), "hide_pause"), sent.end());
  EXPECT_EQ(object("menu", "like_logo")->getScale().x, 0.0f);

  // A slower game keeps the best time.
  play();
  ageSwarm();
  clock.advanceMillis(60000);
  ASSERT_TRUE(burstAll());
  ASSERT_TRUE(until([&] { return game->state() == MicrobesGameState::Won; }, 10));
  EXPECT_GT(game->session().swarm().lastTime(), first);
  EXPECT_EQ(game->session().bestTime(), first);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));

  // A faster one replaces it.
  play();
  ageSwarm();
  ASSERT_TRUE(burstAll());
  ASSERT_TRUE(until([&] { return game->state() == MicrobesGameState::Won; }, 10));
  EXPECT_LT(game->session().bestTime(), first);
  EXPECT_EQ(game->session().bestTime(), game->session().swarm().lastTime());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));

  // Closing and opening the game again forgets it.
  open();
  EXPECT_EQ(game->session().bestTime(), 0);
  EXPECT_TRUE(game->session().bestTimeText().empty());
}

TEST_F(MicrobesGameTest, ExitDuringAGameRemovesEveryMicrobeAndBodyAndBringsTheMenuBack) {
  play();
  ASSERT_GT(game->session().swarm().microbes().size(), 0u);
  sent.clear();
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(game->state(), MicrobesGameState::MenuIn);
  EXPECT_TRUE(game->session().swarm().microbes().empty());
  EXPECT_EQ(game->session().world().getBodyCount(), 1);  // the walls
  EXPECT_EQ(game->session().swarm().state(), MicrobeSwarmState::Idle);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "hide_pause"), sent.end());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  // A tap where the play button is not breeds nothing in the menu.
  tap(ofVec2f(200, 200));
  EXPECT_TRUE(game->session().swarm().microbes().empty());
}

TEST_F(MicrobesGameTest, ExitWhileTheWinPanelShowsHidesItAtOnce) {
  play();
  ageSwarm();
  ASSERT_TRUE(burstAll());
  ASSERT_TRUE(until([&] { return game->session().winPanel().grown() && game->state() == MicrobesGameState::Won; }));
  EXPECT_TRUE(game->handlesExit());
  for (const char* name : {"like_logo", "rays_win", "time", "best_time"}) {
    EXPECT_EQ(object("menu", name)->getScale().x, 0.0f) << name;
  }
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  // The next win shows its panel again from the start.
  play();
  ageSwarm();
  ASSERT_TRUE(burstAll());
  ASSERT_TRUE(until([&] { return game->session().winPanel().grown() && game->state() == MicrobesGameState::Won; }));
  EXPECT_EQ(object("menu", "like_logo")->getScale().x, 1.0f);
}

// "exit" while the menu leaves for a game brings it back at once; while it
// comes in, as in the waiting menu, the application closes the game.
TEST_F(MicrobesGameTest, ExitWhileTheMenuLeavesBringsItBackWhileItComesInClosesTheGame) {
  tap(centre(object("menu", "button_play")));
  ASSERT_EQ(game->state(), MicrobesGameState::MenuOut);
  sent.clear();
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(game->state(), MicrobesGameState::MenuIn);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "hide_pause"), 1);
  EXPECT_FALSE(game->handlesExit()) << "the menu coming in";
  EXPECT_EQ(game->state(), MicrobesGameState::MenuIn);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "hide_pause"), 1);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->state(), MicrobesGameState::Menu);
  EXPECT_TRUE(game->session().swarm().microbes().empty()) << "no game began";
}

TEST_F(MicrobesGameTest, TheExitButtonPulsesThenSendsExit) {
  tap(centre(object("menu", "button_exit")));
  EXPECT_TRUE(game->session().menu().exitPressed());
  ASSERT_TRUE(until([&] { return std::find(sent.begin(), sent.end(), "exit") != sent.end(); }));
  EXPECT_FALSE(game->session().menu().exitPressed());
  EXPECT_EQ(game->state(), MicrobesGameState::Menu);
}

TEST_F(MicrobesGameTest, TheSoundButtonSwitchesTheSceneSoundAndItsSign) {
  tap(centre(object("menu", "button_sound")));
  EXPECT_FALSE(game->session().menu().soundOn());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_NEAR(object("menu", "sound_disable")->getScale().x, 1.0f, 0.02f);
  tap(centre(object("menu", "button_sound")));
  EXPECT_TRUE(game->session().menu().soundOn());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_NEAR(object("menu", "sound_disable")->getScale().x, 0.0f, 0.02f);
}

}  // namespace
