// The parts the board game session is made of, each alone: the table of its
// states, the routing of the menus' words, and the clocks of a game on time.

#include "boardgames/hud/BoardHud.h"
#include "boardgames/screens/BoardGameFlow.h"
#include "boardgames/screens/GameClocks.h"
#include "boardgames/screens/MenuRouter.h"
#include "ofLoopClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace boardgames;

namespace {

TEST(BoardGameFlowTable, EveryStepFromEveryState) {
  using S = BoardGameState;
  using T = BoardGameStep;
  struct Case {
    S from;
    T step;
    bool taken;
    S to;
  } cases[] = {
      {S::Menus, T::Start, true, S::Playing},     {S::Menus, T::End, false, S::Menus},
      {S::Menus, T::Leave, true, S::Menus},       {S::Playing, T::Start, true, S::Playing},
      {S::Playing, T::End, true, S::GameOver},    {S::Playing, T::Leave, true, S::Menus},
      {S::GameOver, T::Start, true, S::Playing},  {S::GameOver, T::End, false, S::GameOver},
      {S::GameOver, T::Leave, true, S::Menus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.from)) + " step " + std::to_string(int(c.step)));
    BoardGameFlow flow;
    // Walk to the state the case starts from.
    if (c.from != S::Menus) {
      ASSERT_TRUE(flow.take(T::Start));
    }
    if (c.from == S::GameOver) {
      ASSERT_TRUE(flow.take(T::End));
    }
    ASSERT_EQ(flow.state(), c.from);
    EXPECT_EQ(flow.take(c.step), c.taken);
    EXPECT_EQ(flow.state(), c.to);
  }
  // The values the screen state has always had.
  EXPECT_EQ(int(S::Menus), 0);
  EXPECT_EQ(int(S::Playing), 1);
  EXPECT_EQ(int(S::GameOver), 2);
}

TEST(MenuRouterWords, EveryMatchingRouteCallsInTheOrderAdded) {
  MenuRouter router;
  std::vector<std::string> calls;
  router.onWord("select_play", [&](const std::string& w) { calls.push_back("play:" + w); });
  router.onPart("show_resign_dialog", [&](const std::string& w) { calls.push_back("resign:" + w); });
  router.onPart("left", [&](const std::string& w) { calls.push_back("left:" + w); });
  router.onWord("select_play_game", [&](const std::string& w) { calls.push_back("game:" + w); });

  struct Case {
    const char* word;
    int matched;
    std::vector<std::string> calls;
  } cases[] = {
      // A whole word is not a part of a longer one.
      {"select_play_game", 1, {"game:select_play_game"}},
      {"select_play", 1, {"play:select_play"}},
      {"show_resign_dialog_left", 2, {"resign:show_resign_dialog_left", "left:show_resign_dialog_left"}},
      {"nothing_here", 0, {}},
      {"", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    calls.clear();
    EXPECT_EQ(router.route(c.word), c.matched);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(GameClocksAlone, ASavedClockIsUsedByOneStartOnlyAndTimeOutNamesTheOtherPanel) {
  ofManualClock clock{1000};
  BoardHud one, two;
  GameClocks clocks(one, two);
  EXPECT_EQ(GameClocks::fullTime(0), 3600);
  EXPECT_EQ(GameClocks::fullTime(1), 3600);
  EXPECT_EQ(GameClocks::fullTime(2), 900);
  EXPECT_EQ(GameClocks::fullTime(3), 300);

  // A saved game left 0 s for player 1 and 42 s for player 2.
  clocks.restoreOnce(0, 42);
  clocks.start(true, 3, true, false);
  EXPECT_EQ(one.getRemainingTime(), 0);
  EXPECT_EQ(two.getRemainingTime(), 42000000);
  EXPECT_TRUE(two.getClock().isRunning()) << "player 2 moves first";
  EXPECT_FALSE(one.getClock().isRunning());
  EXPECT_EQ(clocks.winnerOnTime(true), &two) << "player 1 has no time left";
  EXPECT_EQ(clocks.winnerOnTime(true), &two);

  // The next start takes the mode's full time.
  clocks.start(true, 2, true, true);
  EXPECT_EQ(one.getRemainingTime(), 900000000);
  EXPECT_EQ(two.getRemainingTime(), 900000000);
  EXPECT_EQ(clocks.winnerOnTime(true), nullptr);

  // Against the computer player 2's clock does not count.
  clocks.restoreOnce(10, 0);
  clocks.start(true, 3, false, true);
  EXPECT_EQ(one.getRemainingTime(), 10000000);
  EXPECT_EQ(clocks.winnerOnTime(false), nullptr);
  // Off time nothing is set, and the saved clocks are forgotten all the same.
  clocks.restoreOnce(5, 5);
  clocks.start(false, 3, true, true);
  clocks.start(true, 3, true, true);
  EXPECT_EQ(one.getRemainingTime(), 300000000);
}

}  // namespace
