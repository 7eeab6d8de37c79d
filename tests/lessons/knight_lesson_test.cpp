// Chess lesson 6 (the knight) on the stepped clock with the generated script:
// the knight's cells, the toy path over every start and choice, the practice
// boards over many seeds, and each stage driven to its end panel.

#include "PieceLessonTestSupport.h"
#include "lessons/chess/LearnTask_6.h"
#include "lessons/chess/PieceLessonParts.h"

#include <gtest/gtest.h>

#include <set>

using lessons::CellList;
using lessons::LearnTask_6;
using lessons::LessonPiece;

namespace {

// True when one difference is 1 and the other 2, whatever the direction: (3,3) to (5,4) gives dc 2
// and dr 1. It is written apart from lessons::knightCells, so the path and board tests below don't
// check the lesson against its own table.
bool knightMove(const ofVec2f& a, const ofVec2f& b) {
  int dc = std::abs(int(a.x) - int(b.x)), dr = std::abs(int(a.y) - int(b.y));
  return (dc == 1 && dr == 2) || (dc == 2 && dr == 1);
}

TEST(KnightCells, TableOrderAndExclusions) {
  // The comparison covers order too. Relative to (3,3) the table runs (-2,+1), (-2,-1), (+2,+1),
  // (+2,-1), (+1,+2), (-1,+2), (+1,-2), (-1,-2). From the corner (0,0) only the third and fifth
  // offsets stay on the board, in that order.
  CellList expected{{1, 4}, {1, 2}, {5, 4}, {5, 2}, {4, 5}, {2, 5}, {4, 1}, {2, 1}};
  EXPECT_EQ(lessons::knightCells(3, 3), expected);
  EXPECT_EQ(lessons::knightCells(0, 0), (CellList{{2, 1}, {1, 2}}));
  EXPECT_EQ(lessons::knightCells(3, 3, {{1, 4}, {2, 1}}), (CellList{{1, 2}, {5, 4}, {5, 2}, {4, 5}, {2, 5}, {4, 1}}));
}

TEST(Rnd15, FormulaStaysInRangeAndTakesFifteenBits) {
  ofSeedRandom(5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = lessons::rnd15(2, 6);
    // The upper bound is exclusive, so rnd15(2, 6) gives 2 to 5. The set then has to hold four
    // values, which shows that both ends are reached.
    ASSERT_TRUE(v >= 2 && v <= 5) << v;
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  // An empty range has to give 0.
  EXPECT_EQ(lessons::rnd15(0, 0), 0);
}

// Every start in 2..5 and every choice: four moves, never out of cells, no
// repeat, each one knight move on from the cell before.
TEST(KnightToyPath, EveryStartAndChoiceKeepsThePathRules) {
  long paths = 0;
  for (int start = 0; start < 16; ++start) {
    // choice works as a four-digit counter, one digit per knight move. sizes holds how many
    // options the path offered at each move in the latest run, which is the limit for that digit.
    std::vector<int> choice(4, 0), sizes(4, 0);
    for (;;) {
      int call = 0;
      CellList path = LearnTask_6::knightPath([&](int a, int b) {
        if (call < 2) {
          EXPECT_EQ(a, 2);
          EXPECT_EQ(b, 6);
          // The first two calls draw the start. start 7 gives 2 + 7 % 4 = 5, then 2 + 7 / 4 = 3,
          // so 0 to 15 covers the whole 4 by 4 block of starts.
          return 2 + (call++ == 0 ? start % 4 : start / 4);
        }
        sizes[call - 2] = b;
        return choice[call++ - 2];
      });
      ++paths;
      ASSERT_EQ(path.size(), 5u);
      // Two draws for the start and one for each of the four moves. More or fewer calls would
      // shift the indexes into choice and sizes.
      ASSERT_EQ(call, 6);
      for (size_t k = 0; k < path.size(); ++k) {
        ASSERT_TRUE(path[k].x >= 0 && path[k].x <= 7 && path[k].y >= 0 && path[k].y <= 7);
        if (k > 0) {
          ASSERT_TRUE(knightMove(path[k - 1], path[k]));
        }
        for (size_t e = 0; e < k; ++e) ASSERT_NE(path[k], path[e]);
      }
      // Advances the last digit first and carries to the left. With sizes[3] equal to 6, a last
      // choice of 5 wraps to 0 and choice[2] goes up by one. Later sizes depend on earlier
      // choices, so the digits after a raised one restart at 0 and their limits are read afresh in
      // the next run. When the first digit wraps too, this start is finished.
      int i = 3;
      while (i >= 0 && ++choice[i] >= sizes[i]) choice[i--] = 0;
      if (i < 0) break;
    }
  }
  // Guards the enumeration itself: a loop that stopped early would pass the checks above with too
  // few paths.
  EXPECT_GT(paths, 16 * 500);
}

class KnightLesson : public lesson_test::PieceLessonFixture<LearnTask_6> {};

TEST_F(KnightLesson, PracticeBoardsPutTwoWhiteAndTwoBlackOnReachedCellsOnly) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    ofSeedRandom(seed);
    // Empties the board of the previous seed, so the count of nine below belongs to a single
    // setup.
    lesson->clearPieces();
    bool white = seed % 2 == 1;
    lesson->setupKnightBoard(white);
    ASSERT_EQ(lesson->pieces.size(), 9u);
    LessonPiece* knight = lesson->pieces[0];
    EXPECT_EQ(knight, lesson->selectedPiece);
    EXPECT_EQ(knight->kind, white ? lessons::kKindWhiteKnight : lessons::kKindBlackKnight);
    // From columns and rows 2 to 5 all eight knight cells lie on the board, since 2 - 2 = 0 and 5
    // + 2 = 7.
    EXPECT_TRUE(knight->column >= 2 && knight->column <= 5 && knight->row >= 2 && knight->row <= 5);
    std::set<std::pair<int, int>> cells;
    int whiteReached = 0, blackReached = 0;
    for (size_t i = 0; i < 9; ++i) {
      LessonPiece* p = lesson->pieces[i];
      cells.insert({int(p->column), int(p->row)});
      if (i == 0) continue;
      ofVec2f cell(p->column, p->row);
      bool reached = knightMove(ofVec2f(knight->column, knight->row), cell);
      // The order in pieces is fixed: 0 is the knight, 1 and 2 are white pawns, 3 and 4 black
      // pawns, all four reached, and 5 to 8 are kKindNone pieces on cells the knight can't reach.
      if (i <= 4) {
        EXPECT_TRUE(reached);
        (p->kind == lessons::kKindWhitePawn ? whiteReached : blackReached)++;
        EXPECT_EQ(p->kind, i <= 2 ? lessons::kKindWhitePawn : lessons::kKindBlackPawn);
      } else {
        EXPECT_FALSE(reached);
        EXPECT_EQ(p->kind, lessons::kKindNone);
      }
    }
    // Nine distinct cells mean that no two pieces share one.
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_EQ(whiteReached, 2);
    EXPECT_EQ(blackReached, 2);
  }
}

TEST_F(KnightLesson, StageOneHuntsEndInTheEndPanel) {
  ASSERT_TRUE(waitStep(1));
  frames(20);
  EXPECT_EQ(tap(1, 7), "wrong") << "during the demonstration";
  for (int step = 2; step <= 4; ++step) {
    ASSERT_TRUE(waitStep(step));
    frames(20);
    // Step 2 searches for knights of both colours, step 3 for the white ones and step 4 for the
    // black ones.
    auto searched = [step](const LessonPiece& p) {
      return (step != 4 && p.kind == lessons::kKindWhiteKnight) || (step != 3 && p.kind == lessons::kKindBlackKnight);
    };
    // Loops over a copy of the list, so a tap that changes lesson->pieces can't invalidate the
    // iteration. The wrong pieces come first because the last searched one ends the step and sets
    // it to 0.
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (!searched(*p)) {
        EXPECT_EQ(tap(p->column, p->row), "wrong");
      }
    }
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (searched(*p)) {
        EXPECT_EQ(tap(p->column, p->row), "element");
      }
    }
    EXPECT_EQ(lesson->step, 0);
    EXPECT_EQ(lesson->repeatVoice, nullptr);
  }
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(KnightLesson, StageTwoDemonstrationWalksTheL) {
  goToStage(1);
  ASSERT_TRUE(until([&] { return lesson->board->markedCells.size() == 4; }));
  LessonPiece* knight = lesson->pieces.at(0);
  // Columns and rows count from 0 at the top left, so column 4, row 3 is e5.
  ASSERT_TRUE(until([&] { return knight->column == 4 && knight->row == 3; }));
  ASSERT_TRUE(waitStep(6));
  // The knight and four more pieces. A knight left over from the demonstration would make six.
  EXPECT_EQ(lesson->pieces.size(), 5u);
}

TEST_F(KnightLesson, StageTwoDropsInAndOutOfOrder) {
  goToStage(1, true);
  ASSERT_TRUE(waitStep(6));
  frames(20);
  ASSERT_EQ(lesson->targetCells.size(), 4u);
  // A copy, because the cells are still needed as drop targets after their toys have been
  // collected.
  CellList path = lesson->targetCells;
  LessonPiece* knight = lesson->pieces[0];
  ofVec2f home(knight->column, knight->row);
  EXPECT_TRUE(home.x >= 2 && home.x <= 5 && home.y >= 2 && home.y <= 5);
  EXPECT_EQ(drag(home.x, home.y, path[1].x, path[1].y), "wrong") << "second toy first";
  EXPECT_EQ(ofVec2f(knight->column, knight->row), home);
  ofVec2f empty(-1, -1);
  // Finds the first cell that is neither the knight's nor on the path. The break leaves only the
  // inner loop; the test of empty.x ends the outer one.
  for (int c = 0; c < 8 && empty.x < 0; ++c) {
    for (int r = 0; r < 8; ++r) {
      if (ofVec2f(c, r) != home && !lessons::containsCell(path, ofVec2f(c, r))) {
        empty = ofVec2f(c, r);
        break;
      }
    }
  }
  EXPECT_EQ(drag(home.x, home.y, empty.x, empty.y), "wrong");
  EXPECT_EQ(ofVec2f(knight->column, knight->row), home);
  EXPECT_EQ(drag(home.x, home.y, path[0].x, path[0].y), "element");
  EXPECT_EQ(drag(path[0].x, path[0].y, path[1].x, path[1].y), "element");
  // Onto the collected first toy: left where it was let go, silently.
  EXPECT_EQ(drag(path[1].x, path[1].y, path[0].x, path[0].y), "");
  EXPECT_NEAR(knight->column, path[0].x, 0.1);
  EXPECT_NEAR(knight->row, path[0].y, 0.1);
  EXPECT_NE(ofVec2f(knight->column, knight->row), path[0]) << "between cells";
  // From there onto an empty cell: home again, on the second toy's cell.
  EXPECT_EQ(drag(path[0].x, path[0].y, empty.x, empty.y), "wrong");
  // Home is the last accepted cell, not the start of the stage, so it has moved on with the two
  // collected toys.
  EXPECT_EQ(ofVec2f(knight->column, knight->row), path[1]);
  EXPECT_EQ(drag(path[1].x, path[1].y, path[2].x, path[2].y), "element");
  EXPECT_EQ(drag(path[2].x, path[2].y, path[3].x, path[3].y), "element");
  EXPECT_TRUE(lesson->scriptPlayer.isPlaying("knight_2_end"));
  EXPECT_EQ(lesson->step, 6) << "the knight stays draggable";
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(KnightLesson, StageThreeDemonstrationThenFourBoards) {
  goToStage(2);
  // The captured pawn of the second demonstration hides.
  ASSERT_TRUE(until(
      [&] {
        return lesson->pieces.size() == 2 && lesson->pieces[1]->kind == lessons::kKindBlackPawn &&
               lesson->pieces[1]->isHidden() == true && lesson->pieces[0]->isHidden() == false;
      },
      2400));
  for (int step = 9; step <= 12; ++step) {
    ASSERT_TRUE(waitStep(step));
    frames(20);
    // Steps 9 and 12 ask for the white pawns, 10 and 11 for the black ones. Tapping anything else,
    // the knight included, has to sound "wrong".
    int wanted = (step == 9 || step == 12) ? lessons::kKindWhitePawn : lessons::kKindBlackPawn;
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (p->kind != wanted) {
        EXPECT_EQ(tap(p->column, p->row), "wrong");
      }
    }
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (p->kind == wanted) {
        EXPECT_EQ(tap(p->column, p->row), "element");
      }
    }
    EXPECT_EQ(lesson->step, 0);
  }
  EXPECT_TRUE(waitEndPanel());
}

// A stage repeated in the middle of its demonstration: no end of the old run
// acts on the new one (no extra knight, no move of a missing piece).
TEST_F(KnightLesson, RepeatingMidDemonstrationLeavesNoLateEnds) {
  goToStage(1);
  // Waits until the second part of the move is running, so the repeat cuts a chain of animations
  // that is already under way.
  ASSERT_TRUE(until([&] { return lesson->scriptPlayer.isPlaying("knight_2_1_toE5_2"); }));
  goToStage(1);
  EXPECT_FALSE(scriptRuns("knight_2_1_toE5"));
  ASSERT_TRUE(waitStep(6));
  EXPECT_EQ(lesson->pieces.size(), 5u);
  goToStage(2);
  ASSERT_TRUE(until([&] { return lesson->scriptPlayer.isPlaying("knight_3_1_toE3_1"); }, 2400));
  goToStage(2);
  EXPECT_FALSE(scriptRuns("knight_3_1_to"));
  ASSERT_TRUE(waitStep(9));
  // The full practice board of nine. A late end that added a piece would raise the count.
  EXPECT_EQ(lesson->pieces.size(), 9u);
}

TEST_F(KnightLesson, RepeatedStagesStartAtTheirPractice) {
  // With true as the second argument the stage skips its demonstration: stage index 0 begins at
  // step 2 and index 2 at step 9.
  goToStage(0, true);
  EXPECT_TRUE(waitStep(2));
  goToStage(2, true);
  EXPECT_TRUE(waitStep(9));
}

}  // namespace
