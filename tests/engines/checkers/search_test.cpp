/*
 * Runs the checkers search under a fake clock and scripted random numbers so that its results
 * repeat exactly. The clock is computed from checkersNodes, the running count of moves made, which
 * turns a time budget into a limit on work. A typical test sets a position, then the budget, then
 * searches through a wrapper that captures the console output for checking. Position, clock,
 * random source and counter are shared engine state, so they have to be set before the search that
 * relies on them.
 */
#include <map>
#include <sstream>

#include "CheckersTestSupport.h"

#include "engines/checkers/CheckersEngine.h"
#include "engines/checkers/CheckersPlay.h"
#include "engines/checkers/CheckersSearch.h"
#include "ofRandom.h"

namespace checkers_test {
namespace {

class SearchTest : public CheckersTest {
 protected:
  // Time moves on with the work done: the budget of 1000 ms remaining
  // (50 ms) is spent once `nodes` moves have been made.
  void spendBudgetAfter(double nodes) {
    checkersSetRemainingTime(1000);
    checkersNodes = 0;
    // The lambda is called long after this function returns, so it keeps its own copy of `nodes`.
    // With 0 the condition holds from the start and the clock reads 1000 throughout.
    checkersSetTickSource([nodes] { return checkersNodes >= nodes ? 1000u : 0u; });
  }

  // The search's progress lines are for the console; tests keep them quiet
  // unless they read them.
  CheckersMove quietSearch(bool weak) {
    ::testing::internal::CaptureStdout();
    CheckersMove move = checkersSearch(weak);
    lastOutput = ::testing::internal::GetCapturedStdout();
    return move;
  }

  // Holds the output of the latest quietSearch only; the next call overwrites it.
  std::string lastOutput;
};

// Black to move with its only man stuck on a3 behind b2 and c1.
const std::map<std::string, char> kBlackStuck = {{"a3", 'b'}, {"b2", 'w'}, {"c1", 'w'}};

TEST_F(SearchTest, BudgetIsATwentiethOfTheRemainingTime) {
  struct Case {
    std::int64_t remaining, budget;
  };
  // Fractions are dropped: 59 / 20 gives 2.
  for (Case c : {Case{1000, 50}, Case{300000, 15000}, Case{59, 2}, Case{0, 0}}) {
    checkersSetRemainingTime(c.remaining);
    checkersStartClock();
    EXPECT_EQ(checkersTimeBudget(), c.budget) << c.remaining;
  }
}

TEST_F(SearchTest, SearchStopsAtTheFirstClockCheckPastTheBudget) {
  checkersSetRemainingTime(1000);
  checkersNodes = 0;
  // 49 ms at the first check (50000 moves), 50 ms at the second.
  checkersSetTickSource([] { return checkersNodes < 50000 ? 0u : checkersNodes < 100000 ? 49u : 50u; });
  CheckersMove move = quietSearch(false);
  EXPECT_TRUE(checkersSearchTimedOut());
  EXPECT_GE(checkersNodes, 100000);
  // With the lower bound above, this pins the stop to the second check; running on to a later one
  // would exceed it.
  EXPECT_LT(checkersNodes, 101000) << "no move is made once time is up";
  EXPECT_NE(move.from, 0);
}

TEST_F(SearchTest, OnlyMoveIsReturnedWithoutSearching) {
  // Captures are compulsory, so h2 may not move and e5 over d4 to c3 is the single choice.
  checkersSetPosition(positionText({{"e5", 'w'}, {"d4", 'b'}, {"h2", 'w'}}, 'w'));
  spendBudgetAfter(0);
  CheckersMove move = quietSearch(false);
  EXPECT_EQ(checkersMoveToText(move), "e5:d4:c3");
  EXPECT_EQ(checkersNodes, 0);
  EXPECT_EQ(lastOutput, "isStupid: 0\n");
}

TEST_F(SearchTest, NoLegalMoveGivesNoMoveNeverAnEarlierOne) {
  spendBudgetAfter(50000);
  ASSERT_NE(quietSearch(false).from, 0);  // leaves a line behind

  checkersSetPosition(positionText(kBlackStuck, 'b'));
  const Snapshot before = Snapshot::take();
  EXPECT_EQ(quietSearch(false).from, 0);
  // Checked apart from the returned move, because the earlier search filled this entry.
  EXPECT_EQ(checkersPrincipalVariation[0][0].from, 0);

  CheckersEngine engine;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(engine.thinkMove(false), "");
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Snapshot::take() == before);
}

TEST_F(SearchTest, SideWithoutMovesHasLost) {
  checkersSetPosition(positionText(kBlackStuck, 'b'));
  for (int ply : {1, 2, 7}) {
    // The score is -32766 at ply 1 and -32760 at ply 7, so a later loss rates higher. The
    // remaining depth makes no difference.
    EXPECT_EQ(checkersNegamax(1, ply), ply - 32767) << ply;
    EXPECT_EQ(checkersNegamax(3, ply), ply - 32767) << ply;
  }

  // Only d2c1 leaves Black without a move; the search finds it.
  checkersSetPosition(positionText({{"a3", 'b'}, {"b2", 'w'}, {"d2", 'W'}}, 'w'));
  spendBudgetAfter(50000);
  CheckersEngine engine;
  engine.setRemainingTime(1000);
  ::testing::internal::CaptureStdout();
  // A piece on c1 takes away the landing square of a3 over b2, while b2 blocks the plain step.
  EXPECT_EQ(engine.thinkMove(false), "d2c1");
  EXPECT_EQ(checkersTimeBudget(), 50) << "the facade's 1000 ms remaining";
  // The first call also played its move, so this one thinks for Black.
  EXPECT_EQ(engine.thinkMove(false), "") << "Black is stuck";
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(checkersSide, kCheckersBlack);
}

TEST_F(SearchTest, ProgressLines) {
  spendBudgetAfter(50000);
  quietSearch(false);
  std::istringstream lines(lastOutput);
  std::string line;
  std::vector<std::string> first;
  while (first.size() < 4 && std::getline(lines, line)) first.push_back(line);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0], "isStupid: 0");
  // Depth, best score so far, elapsed ms and moves made, then the best line.
  EXPECT_EQ(first[1], " 1   0      0   0.000000 ");
  // One move has been made, and the elapsed time is still 0 because the fake clock has not jumped
  // yet.
  EXPECT_EQ(first[2], " 1  10      0   1.000000 a3b4");
  EXPECT_EQ(first[3], " 1  10      0   1.000000 a3b4");
  EXPECT_NE(lastOutput.find("\n 2 "), std::string::npos);
}

TEST_F(SearchTest, WeakModeForgetsTheBestScoreNineTimesInTen) {
  auto searchWith = [this](int randomValue, bool weak) {
    checkersSetStartPosition();
    spendBudgetAfter(50000);
    checkersSetRandomSource([randomValue] { return randomValue; });
    return checkersMoveToText(quietSearch(weak));
  };
  // 0 is below 90 and would trigger the forgetting, so this also shows that strong play ignores
  // the draw.
  const std::string strong = searchWith(0, false);
  EXPECT_EQ(searchWith(90, true), strong) << "90 is not below 90: the best score is kept";
  EXPECT_NE(searchWith(89, true), strong) << "89 forgets it: the last move searched wins";
}

TEST_F(SearchTest, WeakModeStatisticsUnderAFixedSeed) {
  auto playWeakSearches = [this](unsigned seed) {
    // Seeded once for all 60 searches; position and budget are reset each time, leaving the draws
    // as the only difference.
    ofSeedRand15(seed);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 60; ++i) {
      checkersSetStartPosition();
      spendBudgetAfter(50000);
      ++chosen[checkersMoveToText(quietSearch(true))];
    }
    return chosen;
  };
  checkersSetStartPosition();
  spendBudgetAfter(50000);
  const std::string strong = checkersMoveToText(quietSearch(false));

  std::map<std::string, int> chosen = playWeakSearches(20240611);
  EXPECT_EQ(playWeakSearches(20240611), chosen) << "the same seed plays the same moves";
  EXPECT_GE(chosen.size(), 4u) << "weak play spreads over the opening moves";
  // operator[] adds a zero entry if the strong move never came up, so the size has to be checked
  // first.
  EXPECT_LT(chosen[strong], 30) << "the strong move is not the usual choice";
  int total = 0;
  for (const auto& [text, count] : chosen) total += count;
  EXPECT_EQ(total, 60);
}

}  // namespace
}  // namespace checkers_test
