// Chess lesson 4 (the rook) on the stepped clock with the generated script:
// its boards over many seeds, the toy path over every start and choice, and
// each stage driven to its end panel with scripted answers.

#include "PieceLessonTestSupport.h"
#include "lessons/chess/LearnTask_4.h"
#include "lessons/chess/PieceLessonParts.h"

#include <gtest/gtest.h>

#include <set>

using lessons::CellList;
using lessons::LearnTask_4;
using lessons::LessonPiece;

namespace {

// True for equal cells as well, so a caller that means a real rook move must also check that the
// two cells differ.
bool sameLine(const ofVec2f& a, const ofVec2f& b) { return a.x == b.x || a.y == b.y; }

// The order expected is by distance, and at each distance the cell along the row comes before the
// one along the column. From (0, 0), k = 1 fills indices 0 and 1 with (1, 0) and (0, 1), and k = 7
// fills indices 12 and 13.
TEST(RookCells, CornerReachesItsRankAndFileInDistanceOrder) {
  CellList cells = lessons::rookCells(0, 0);
  ASSERT_EQ(cells.size(), 14u);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(cells[2 * (k - 1)], ofVec2f(k, 0));
    EXPECT_EQ(cells[2 * (k - 1) + 1], ofVec2f(0, k));
  }
  // A rook reaches seven cells on its row and seven on its column wherever it stands, so an inner
  // cell gives 14 as well.
  EXPECT_EQ(LearnTask_4::rookCells(3, 5).size(), 14u);
}

// Every start cell and every choice: the path never runs out and each toy is
// one rook move from the cell before it, on no rank or file of earlier cells.
TEST(RookToyPath, EveryStartAndChoiceKeepsThePathRules) {
  // Counted so that the check at the end can tell that the search really branched.
  long paths = 0;
  for (int start = 0; start < 64; ++start) {
    // The four picks of one path are the digits of a counter. sizes[i] is how many options pick i
    // was offered in the latest run, so the digits can have different ranges.
    std::vector<int> choice(4, 0), sizes(4, 0);
    for (;;) {
      int call = 0;
      // The callback takes the place of a random pick: it notes how many options there are and
      // returns the digit set for this pick. The start number is split into column and row, so 13
      // is column 5, row 1.
      CellList path = LearnTask_4::toyPath(ofVec2f(start % 8, start / 8), [&](int n) {
        sizes[call] = n;
        return choice[call++];
      });
      ++paths;
      ASSERT_EQ(path.size(), 5u);
      ASSERT_EQ(call, 4);
      for (size_t k = 1; k < path.size(); ++k) {
        ASSERT_TRUE(sameLine(path[k], path[k - 1]) && path[k] != path[k - 1]);
        // The cell just before is left out, because sharing a line with it is the rule checked
        // above. For k = 3 the earlier cells are 0 and 1; for k = 1 there are none.
        for (size_t e = 0; e + 1 < k; ++e) ASSERT_FALSE(sameLine(path[k], path[e])) << "start " << start;
      }
      // Counts up from the last pick: a digit that reaches its size goes back to 0 and carries to
      // the pick before. With three options for the last pick, 2 becomes 0 and pick 2 moves on.
      // The sizes after a changed digit may differ, but the next run notes them again before they
      // are used. When the first digit overflows, i is -1 and this start is done.
      int i = 3;
      while (i >= 0 && ++choice[i] >= sizes[i]) choice[i--] = 0;
      if (i < 0) break;
    }
  }
  EXPECT_GT(paths, 64 * 1000);
}

class RookLesson : public lesson_test::PieceLessonFixture<LearnTask_4> {};

// The pieces come in a fixed order: two white rooks, two black rooks, then four others. The set-up
// runs again for each seed without a clear in between, so a count of eight also shows that it
// doesn't add to the last board.
TEST_F(RookLesson, HuntBoardsHoldFourRooksAndFourOthersOnDistinctCells) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ofSeedRandom(seed);
    lesson->setupRookHunt();
    ASSERT_EQ(lesson->pieces.size(), 8u);
    std::set<std::pair<int, int>> cells;
    int light = 0;
    for (size_t i = 0; i < 8; ++i) {
      LessonPiece* p = lesson->pieces[i];
      cells.insert({int(p->column), int(p->row)});
      // Cells with an even sum of column and row are counted as light, such as (0, 0) or (3, 5).
      // Four light ones among eight leave four dark.
      light += (int(p->column) + int(p->row)) % 2 == 0;
      int expected = i < 2 ? lessons::kKindWhiteRook : i < 4 ? lessons::kKindBlackRook : lessons::kKindNone;
      EXPECT_EQ(p->kind, expected);
      EXPECT_FALSE(p->isHidden());
    }
    EXPECT_EQ(cells.size(), 8u);
    EXPECT_EQ(light, 4);
  }
}

TEST_F(RookLesson, LinesBoardsHoldOnePieceOnEachLineAndTwoOff) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    ofSeedRandom(seed);
    bool white = seed % 2 == 0;
    lesson->setupLinesBoard(white);
    ASSERT_EQ(lesson->pieces.size(), 7u);
    LessonPiece* rook = lesson->pieces[0];
    EXPECT_EQ(rook, lesson->selectedPiece);
    EXPECT_EQ(rook->kind, white ? lessons::kKindWhiteRook : lessons::kKindBlackRook);
    int c = int(rook->column), r = int(rook->row);
    // On columns and rows 3 and 4 the rook has at least three free cells on every side, so each of
    // its four directions has room for a piece.
    EXPECT_TRUE(c >= 3 && c <= 4 && r >= 3 && r <= 4);
    int right = 0, left = 0, up = 0, down = 0, off = 0, whiteOn = 0, whiteOff = 0;
    // Starts with the rook's own cell, so a piece placed on the rook would leave fewer than seven
    // cells.
    std::set<std::pair<int, int>> cells{{c, r}};
    for (size_t i = 1; i < 7; ++i) {
      LessonPiece* p = lesson->pieces[i];
      int pc = int(p->column), pr = int(p->row);
      cells.insert({pc, pr});
      EXPECT_NE(p->kind, lessons::kKindNone) << "judged by colour";
      // Rows are counted from the top, so a smaller row is up.
      if (pr == r && pc > c)
        ++right;
      else if (pr == r && pc < c)
        ++left;
      else if (pc == c && pr < r)
        ++up;
      else if (pc == c && pr > r)
        ++down;
      else
        ++off;
      // Of the four pieces on the lines two must be white, and of the two off them one. Either
      // colour then has exactly two right answers, plus one piece of that colour off the lines as
      // a wrong one.
      bool on = pc == c || pr == r;
      (on ? whiteOn : whiteOff) += p->isWhite();
    }
    EXPECT_EQ(cells.size(), 7u);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(off, 2);
    EXPECT_EQ(whiteOn, 2);
    EXPECT_EQ(whiteOff, 1);
  }
}

TEST_F(RookLesson, StageOneDemonstrationThenThreeHuntsToTheEndPanel) {
  // The demonstration: the four rooks in the corners; a tap answers "wrong".
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 4; }));
  frames(30);
  EXPECT_EQ(tap(0, 7), "wrong");
  EXPECT_EQ(visibleCount([](const LessonPiece&) { return true; }), 4);
  const std::pair<int, std::function<bool(const LessonPiece&)>> hunts[] = {
      {2, [](const LessonPiece& p) { return p.kind == 13 || p.kind == 14; }},
      {3, [](const LessonPiece& p) { return p.kind == 14; }},
      {4, [](const LessonPiece& p) { return p.kind == 13; }},
  };
  for (const auto& hunt : hunts) {
    ASSERT_TRUE(waitStep(hunt.first));
    frames(20);
    // Wrong taps first: another piece, and for the colour hunts a rook of the other colour.
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (!hunt.second(*p)) {
        EXPECT_EQ(tap(p->column, p->row), "wrong");
        EXPECT_FALSE(p->isHidden());
      }
    }
    // The answers are gathered before the first tap, so the loop that taps them doesn't walk
    // lesson->pieces while the lesson handles a tap.
    std::vector<LessonPiece*> asked;
    for (LessonPiece* p : lesson->pieces) {
      if (hunt.second(*p)) asked.push_back(p);
    }
    for (LessonPiece* p : asked) {
      EXPECT_EQ(tap(p->column, p->row), "element");
      EXPECT_TRUE(p->isHidden());
    }
    EXPECT_EQ(lesson->step, 0) << "praise ends the task";
    EXPECT_EQ(tap(asked[0]->column, asked[0]->row), "") << "a hidden piece is ignored";
  }
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(RookLesson, StageTwoDemonstrationMovesTheRookAndLightsItsLines) {
  goToStage(1);
  ASSERT_TRUE(until([&] { return lesson->selectedPiece != nullptr; }));
  LessonPiece* rook = lesson->selectedPiece;
  EXPECT_EQ(rook->column, 0);
  EXPECT_EQ(rook->row, 7);
  // The first marked cell is the sign that the move is over: the rook must already stand on (4, 4)
  // by then.
  ASSERT_TRUE(until([&] { return !lesson->board->markedCells.empty(); }));
  EXPECT_EQ(rook->column, 4);
  EXPECT_EQ(rook->row, 4);
  // The wave: every marked cell lies on the rook's rank or file.
  ASSERT_TRUE(until([&] { return lesson->board->markedCells.size() >= 12; }));
  // Twelve is a little below the 14 cells a rook reaches, so the wait doesn't hang on catching the
  // wave when it is full.
  for (const ofVec2f& cell : lesson->board->markedCells) EXPECT_TRUE(cell.x == 4 || cell.y == 4);
  ASSERT_TRUE(waitStep(5));
  EXPECT_TRUE(lesson->board->markedCells.empty());
}

TEST_F(RookLesson, StageTwoToysCollectedInOrderWrongDropsGoHome) {
  goToStage(1, true);
  LessonPiece* rook = lesson->selectedPiece;
  ASSERT_NE(rook, nullptr);
  EXPECT_TRUE(rook->column >= 3 && rook->column <= 4 && rook->row >= 3 && rook->row <= 4);
  ASSERT_TRUE(waitStep(5));
  frames(20);
  ASSERT_EQ(lesson->targetCells.size(), 4u);
  // A copy, so the order of the toys stays at hand whatever collecting does to targetCells.
  CellList path = lesson->targetCells;
  ofVec2f home(rook->column, rook->row);
  EXPECT_TRUE(sameLine(home, path[0]));
  // An empty cell, and the second toy before the first: back home with "wrong".
  ofVec2f empty(-1, -1);
  // The break leaves only the inner loop; the test on empty.x ends the outer one once a cell is
  // found.
  for (int c = 0; c < 8 && empty.x < 0; ++c) {
    for (int r = 0; r < 8; ++r) {
      ofVec2f cell(c, r);
      if (cell != home && !lessons::containsCell(path, cell)) {
        empty = cell;
        break;
      }
    }
  }
  EXPECT_EQ(drag(home.x, home.y, empty.x, empty.y), "wrong");
  EXPECT_EQ(ofVec2f(rook->column, rook->row), home);
  // The second toy shares no line with the start cell, and the first is still to be collected.
  EXPECT_EQ(drag(home.x, home.y, path[1].x, path[1].y), "wrong");
  EXPECT_EQ(ofVec2f(rook->column, rook->row), home);
  for (size_t k = 0; k < 4; ++k) {
    // A right drop leaves the rook on the toy's cell, so each drag has to start from where it
    // stands now.
    ofVec2f from(rook->column, rook->row);
    EXPECT_EQ(drag(from.x, from.y, path[k].x, path[k].y), "element") << k;
    EXPECT_EQ(ofVec2f(rook->column, rook->row), path[k]);
    if (k == 0) {
      // Back onto the cell of a collected toy (where it started): home with "wrong".
      EXPECT_EQ(drag(path[0].x, path[0].y, home.x, home.y), "wrong");
      EXPECT_EQ(ofVec2f(rook->column, rook->row), path[0]);
    }
  }
  EXPECT_TRUE(lesson->scriptPlayer.isPlaying("rook_2_end"));
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(RookLesson, StageThreeDemonstrationTakesTheBlackPawnThenFourLineBoards) {
  goToStage(2);
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 3; }));
  LessonPiece* rook = lesson->selectedPiece;
  ASSERT_NE(rook, nullptr);
  // The rook slides up its file onto the black pawn, which hides.
  ASSERT_TRUE(until([&] { return lesson->pieces[2]->isHidden(); }));
  // The demonstration lets go of the rook at its end, which is why the pointer was taken earlier.
  ASSERT_TRUE(until([&] { return lesson->selectedPiece == nullptr; }));
  EXPECT_EQ(rook->column, 4);
  EXPECT_NEAR(rook->row, 1, 0.01);
  for (int step = 6; step <= 9; ++step) {
    ASSERT_TRUE(waitStep(step));
    frames(20);
    LessonPiece* r = lesson->selectedPiece;
    // The colours asked for run white, black, black, white over steps 6 to 9.
    bool wantWhite = step == 6 || step == 9;
    EXPECT_EQ(tap(r->column, r->row), "wrong") << "the rook itself";
    std::vector<LessonPiece*> right;
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (p == r) continue;
      bool on = int(p->column) == int(r->column) || int(p->row) == int(r->row);
      if (on && p->isWhite() == wantWhite) {
        right.push_back(p);
      } else {
        // Four of the six pieces are wrong: those of the other colour on the lines, and both
        // pieces off them whatever their colour.
        EXPECT_EQ(tap(p->column, p->row), "wrong");
        EXPECT_FALSE(p->isHidden());
      }
    }
    ASSERT_EQ(right.size(), 2u);
    for (LessonPiece* p : right) EXPECT_EQ(tap(p->column, p->row), "element");
    EXPECT_EQ(lesson->step, 0);
  }
  EXPECT_TRUE(waitEndPanel());
}

// A repeated stage passes over its demonstration and goes to its first practice step: 2 for the
// first stage, 6 for the third.
TEST_F(RookLesson, RepeatedStagesStartAtTheirPractice) {
  goToStage(0, true);
  EXPECT_TRUE(waitStep(2));
  goToStage(2, true);
  EXPECT_TRUE(waitStep(6));
}

TEST_F(RookLesson, LeavingAStageMidDemonstrationLeavesNothingOfItRunning) {
  for (int stage : {0, 1, 2}) {
    goToStage(stage);
    frames(stage == 1 ? 330 : 90);  // stage 2: within the wave
    ASSERT_TRUE(scriptRuns("rook_" + std::to_string(stage + 1)));
    // The next stage starts records of its own, so only the names of the stage just left are
    // looked for here. The list as a whole must be empty only after the reset below.
    goToStage((stage + 1) % 3);
    EXPECT_FALSE(scriptRuns("rook_" + std::to_string(stage + 1))) << stage;
    lesson->resetStage(lesson->stage);
    EXPECT_TRUE(lesson->scriptPlayer.getAnimations().empty());
    EXPECT_TRUE(lesson->pieces.empty());
    EXPECT_TRUE(lesson->board->markedCells.empty());
  }
}

}  // namespace
