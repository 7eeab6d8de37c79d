// Chess lessons 7 (bishop), 8 (queen) and 9 (king) share one shape: hunt
// boards, a demonstration, a toy path and capture boards. One typed suite
// drives each on the stepped clock with the generated script; the tables,
// the path rebuilds and lesson 8's distractor shortage have their own tests.

#include "PieceLessonTestSupport.h"
#include "lessons/chess/LearnTask_7.h"
#include "lessons/chess/LearnTask_8.h"
#include "lessons/chess/LearnTask_9.h"
#include "lessons/chess/PieceLessonParts.h"

#include <gtest/gtest.h>

#include <set>

using lessons::CellList;
using lessons::LessonPiece;

namespace {

// Gives an int of -1, 0 or 1. Equal coordinates give 0, so a target on the same row or column
// yields a straight direction such as (1, 0) rather than a diagonal one.
int sign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The a != b test matters because equal cells have equal (zero) differences and would pass as a
// diagonal. For example (2, 3) to (4, 1) counts, as both differences are 2.
bool diagonalStep(const ofVec2f& a, const ofVec2f& b) { return a != b && std::abs(a.x - b.x) == std::abs(a.y - b.y); }
bool lineStep(const ofVec2f& a, const ofVec2f& b) { return a != b && (a.x == b.x || a.y == b.y || diagonalStep(a, b)); }
// Both differences may be at most 1, which leaves the eight neighbours once the cell itself is
// ruled out.
bool kingStep(const ofVec2f& a, const ofVec2f& b) {
  return a != b && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}
bool corner(const ofVec2f& c) { return (c.x == 0 || c.x == 7) && (c.y == 0 || c.y == 7); }
// Matches just the diagonal neighbours of the corners: (1, 1), (1, 6), (6, 1) and (6, 6). Edge
// cells such as (0, 1) do not match.
bool nextToCorner(const ofVec2f& c) { return (c.x == 1 || c.x == 6) && (c.y == 1 || c.y == 6); }

// Traits that the typed suite reads through TypeParam: the lesson class, the prefix of its script
// names, the kinds asked for, the move rule and the points where the three lessons differ. A new
// lesson needs the same members.
struct Bishop {
  using Lesson = lessons::LearnTask_7;
  static constexpr const char* topic = "bishop";
  static constexpr int white = lessons::kKindWhiteBishop, black = lessons::kKindBlackBishop;
  // Number of asked pieces of each colour on a hunt board of eight; the rest must be of kKindNone,
  // here 8 - 2 - 2 = 4.
  static constexpr int huntWhite = 2, huntBlack = 2;
  static bool reaches(const ofVec2f& a, const ofVec2f& b) { return diagonalStep(a, b); }
  // Cells that a toy path may not step onto. The start is not tested against this rule, since it
  // is held to columns and rows 2 to 5 anyway.
  static bool excluded(const ofVec2f& c) { return corner(c); }
  // What a drop on an already collected toy does. True: it is answered "wrong" and the piece jumps
  // back. False: it gets no answer and the piece stays there until its next move.
  static constexpr bool collectedGoesHome = true;
};
struct Queen {
  using Lesson = lessons::LearnTask_8;
  static constexpr const char* topic = "queen";
  static constexpr int white = lessons::kKindWhiteQueen, black = lessons::kKindBlackQueen;
  static constexpr int huntWhite = 1, huntBlack = 1;
  static bool reaches(const ofVec2f& a, const ofVec2f& b) { return lineStep(a, b); }
  static bool excluded(const ofVec2f&) { return false; }
  static constexpr bool collectedGoesHome = false;
};
struct King {
  using Lesson = lessons::LearnTask_9;
  static constexpr const char* topic = "king";
  static constexpr int white = lessons::kKindWhiteKing, black = lessons::kKindBlackKing;
  static constexpr int huntWhite = 1, huntBlack = 1;
  static bool reaches(const ofVec2f& a, const ofVec2f& b) { return kingStep(a, b); }
  // Stricter than the bishop's rule: the cells diagonally next to the corners are barred as well,
  // eight cells in all.
  static bool excluded(const ofVec2f& c) { return corner(c) || nextToCorner(c); }
  static constexpr bool collectedGoesHome = false;
};

template <class Traits>
class CaptureLesson : public lesson_test::PieceLessonFixture<typename Traits::Lesson> {
 protected:
  std::string name(const std::string& rest) const { return std::string(Traits::topic) + rest; }
  // Whether the cells strictly between a and b (on one line) hold no piece.
  bool clearBetween(const ofVec2f& a, const ofVec2f& b) const {
    // One-cell step from a towards b. From (2, 3) to (5, 6) it is (1, 1), so the loop looks at (3,
    // 4) and (4, 5). Both cells must share a row, column or diagonal, or c would never equal b.
    // For neighbours, as with the king, the loop body does not run.
    ofVec2f d(sign(b.x - a.x), sign(b.y - a.y));
    for (ofVec2f c = a + d; c != b; c += d) {
      if (this->lesson->board->pieceAt(int(c.x), int(c.y)).piece != nullptr) return false;
    }
    return true;
  }
};

using CaptureLessons = ::testing::Types<Bishop, Queen, King>;
// Every TYPED_TEST below runs once for each traits struct, so an expectation that holds for one
// piece only must branch on a trait.
TYPED_TEST_SUITE(CaptureLesson, CaptureLessons);

TYPED_TEST(CaptureLesson, HuntBoardsHoldTheAskedPiecesAmongOthers) {
  // Each seed fixes the random layout, so a board that fails can be drawn again.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ofSeedRandom(seed);
    this->lesson->scatterPieces();
    ASSERT_EQ(this->lesson->pieces.size(), 8u);
    // A set drops duplicates, so eight entries prove that no two of the eight pieces share a cell.
    std::set<std::pair<int, int>> cells;
    int white = 0, black = 0, others = 0;
    for (LessonPiece* p : this->lesson->pieces) {
      cells.insert({int(p->column), int(p->row)});
      white += p->kind == TypeParam::white;
      black += p->kind == TypeParam::black;
      others += p->kind == lessons::kKindNone;
    }
    EXPECT_EQ(cells.size(), 8u);
    EXPECT_EQ(white, TypeParam::huntWhite);
    EXPECT_EQ(black, TypeParam::huntBlack);
    EXPECT_EQ(others, 8 - white - black);
  }
}

TYPED_TEST(CaptureLesson, ToyPathsOverManySeedsKeepThePathRules) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    ofSeedRandom(seed);
    // The path takes its random source as a callback, which lets the rebuild tests further down
    // feed it chosen numbers.
    CellList path = TypeParam::Lesson::toyPath([](int lo, int hi) { return lessons::rnd15(lo, hi); });
    ASSERT_EQ(path.size(), 5u);
    EXPECT_TRUE(path[0].x >= 2 && path[0].x <= 5 && path[0].y >= 2 && path[0].y <= 5);
    for (size_t k = 1; k < 5; ++k) {
      EXPECT_TRUE(TypeParam::reaches(path[k - 1], path[k])) << seed << " step " << k;
      EXPECT_FALSE(TypeParam::excluded(path[k])) << seed;
      // Compares the new cell with all earlier ones except its direct predecessor, which must
      // reach it. For k = 3 that is cells 0 and 1; for k = 1 there is nothing to compare. No toy
      // can therefore be reached ahead of its turn from an earlier stop.
      for (size_t e = 0; e + 1 < k; ++e) {
        EXPECT_FALSE(TypeParam::reaches(path[e], path[k]) || path[e] == path[k]) << seed << " step " << k;
      }
    }
  }
}

TYPED_TEST(CaptureLesson, CaptureBoardsPutTheFirstPieceOfEachChosenRayAsTarget) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    ofSeedRandom(seed);
    // Even seeds set up a white mover and odd ones a black mover, 30 boards of each.
    const bool white = seed % 2 == 0;
    this->lesson->setupCaptureTask(white);
    auto& pieces = this->lesson->pieces;
    ASSERT_EQ(pieces.size(), 9u);
    // The order of the list is fixed: the mover at 0, the targets at 1 to 4 (two white pawns, then
    // two black) and the distractors at 5 to 8.
    LessonPiece* mover = pieces[0];
    EXPECT_EQ(mover, this->lesson->selectedPiece);
    EXPECT_EQ(mover->kind, white ? TypeParam::white : TypeParam::black);
    const ofVec2f at(mover->column, mover->row);
    EXPECT_TRUE(at.x >= 2 && at.x <= 5 && at.y >= 2 && at.y <= 5);
    std::set<std::pair<int, int>> cells, directions;
    for (size_t i = 0; i < 9; ++i) cells.insert({int(pieces[i]->column), int(pieces[i]->row)});
    EXPECT_EQ(cells.size(), 9u);
    for (size_t i = 1; i <= 4; ++i) {
      const ofVec2f c(pieces[i]->column, pieces[i]->row);
      EXPECT_EQ(pieces[i]->kind, i <= 2 ? lessons::kKindWhitePawn : lessons::kKindBlackPawn);
      EXPECT_TRUE(TypeParam::reaches(at, c)) << seed;
      EXPECT_TRUE(this->clearBetween(at, c)) << "first piece on its ray, seed " << seed;
      // Reduces each target to its direction from the mover: (3, 3) to (6, 3) gives (1, 0). Two
      // targets on one ray would collapse into one entry and fail the count of four.
      directions.insert({sign(c.x - at.x), sign(c.y - at.y)});
    }
    EXPECT_EQ(directions.size(), 4u) << "one target per ray";
    for (size_t i = 5; i < 9; ++i) {
      const ofVec2f c(pieces[i]->column, pieces[i]->row);
      EXPECT_EQ(pieces[i]->kind, lessons::kKindNone);
      // A distractor within the mover's reach could be mistaken for a target or block the way to
      // one.
      EXPECT_FALSE(TypeParam::reaches(at, c)) << "distractor on a line, seed " << seed;
    }
  }
}

TYPED_TEST(CaptureLesson, StageOneHuntsEndInTheEndPanel) {
  ASSERT_TRUE(this->waitStep(1));
  // The introduction has no asked piece yet, so even a tap on a piece is answered "wrong".
  this->frames(20);
  LessonPiece* first = this->lesson->pieces.at(0);
  EXPECT_EQ(this->tap(first->column, first->row), "wrong") << "during the introduction";
  for (int step = 2; step <= 4; ++step) {
    ASSERT_TRUE(this->waitStep(step));
    this->frames(20);
    // Step 2 asks for both colours, step 3 for white only and step 4 for black only.
    auto asked = [step](const LessonPiece& p) {
      return (step != 4 && p.kind == TypeParam::white) || (step != 3 && p.kind == TypeParam::black);
    };
    // Loops over a copy of the list, so the loop stays valid even if a tap changes the lesson's
    // own list. Wrong taps come first, while the asked pieces are still there, and must hide
    // nothing.
    for (LessonPiece* p : std::vector<LessonPiece*>(this->lesson->pieces)) {
      if (!asked(*p)) {
        EXPECT_EQ(this->tap(p->column, p->row), "wrong");
        EXPECT_FALSE(p->isHidden());
      }
    }
    for (LessonPiece* p : std::vector<LessonPiece*>(this->lesson->pieces)) {
      if (asked(*p)) {
        EXPECT_EQ(this->tap(p->column, p->row), "element");
        EXPECT_EQ(this->tap(p->column, p->row), "") << "hidden now";
      }
    }
    // The last asked piece closes the task: the step drops to 0, the repeated voice is cleared and
    // the script of the next board, or of the stage's end, is playing.
    EXPECT_EQ(this->lesson->step, 0);
    EXPECT_EQ(this->lesson->repeatVoice, nullptr);
    EXPECT_TRUE(this->lesson->scriptPlayer.isPlaying(step == 2   ? this->name("_1_3_start")
                                                     : step == 3 ? this->name("_1_4_start")
                                                                 : this->name("_1_end")));
  }
  EXPECT_TRUE(this->waitEndPanel());
}

TYPED_TEST(CaptureLesson, StageTwoDemonstrationThenToysInOrder) {
  this->goToStage(1);
  ASSERT_TRUE(this->until([&] { return !this->lesson->board->markedCells.empty(); }, 2400));
  ASSERT_TRUE(this->waitStep(6));
  this->frames(20);
  auto& path = this->lesson->targetCells;
  ASSERT_EQ(path.size(), 4u);
  // A copy, so the drags below keep their cells whatever the lesson does with its own list.
  const CellList toys = path;
  LessonPiece* mover = this->lesson->pieces.at(0);
  ofVec2f home(mover->column, mover->row);
  ofVec2f empty(-1, -1);
  // Finds the first cell, column by column, that holds neither the mover nor a toy. The break
  // leaves only the inner loop; the test on empty.x ends the outer one.
  for (int c = 0; c < 8 && empty.x < 0; ++c) {
    for (int r = 0; r < 8; ++r) {
      if (ofVec2f(c, r) != home && !lessons::containsCell(toys, ofVec2f(c, r))) {
        empty = ofVec2f(c, r);
        break;
      }
    }
  }
  EXPECT_EQ(this->drag(home.x, home.y, toys[1].x, toys[1].y), "wrong") << "out of order";
  EXPECT_EQ(ofVec2f(mover->column, mover->row), home);
  EXPECT_EQ(this->drag(home.x, home.y, empty.x, empty.y), "wrong");
  EXPECT_EQ(ofVec2f(mover->column, mover->row), home);
  EXPECT_EQ(this->drag(home.x, home.y, toys[0].x, toys[0].y), "element");
  EXPECT_EQ(this->drag(toys[0].x, toys[0].y, toys[1].x, toys[1].y), "element");
  // Back onto the collected first toy.
  std::string answer = this->drag(toys[1].x, toys[1].y, toys[0].x, toys[0].y);
  // Both branches must leave the mover on toys[1], because the next drag starts there.
  if (TypeParam::collectedGoesHome) {
    EXPECT_EQ(answer, "wrong");
    EXPECT_EQ(ofVec2f(mover->column, mover->row), toys[1]);
  } else {
    EXPECT_EQ(answer, "");
    EXPECT_NEAR(mover->column, toys[0].x, 0.1);
    EXPECT_NE(ofVec2f(mover->column, mover->row), toys[1]);
    // The wrong move starts on toys[0] but sends the piece back to toys[1], the last toy
    // collected, and not to the cell where the drag began.
    EXPECT_EQ(this->drag(toys[0].x, toys[0].y, empty.x, empty.y), "wrong");
    EXPECT_EQ(ofVec2f(mover->column, mover->row), toys[1]);
  }
  EXPECT_EQ(this->drag(toys[1].x, toys[1].y, toys[2].x, toys[2].y), "element");
  EXPECT_EQ(this->drag(toys[2].x, toys[2].y, toys[3].x, toys[3].y), "element");
  EXPECT_TRUE(this->lesson->scriptPlayer.isPlaying(this->name("_2_end")));
  // Unlike the hunt and capture tasks, the finished path leaves the step at 6 instead of 0.
  EXPECT_EQ(this->lesson->step, 6);
  EXPECT_TRUE(this->waitEndPanel());
}

TYPED_TEST(CaptureLesson, StageThreeDemonstrationThenFourCaptureBoards) {
  this->goToStage(2);
  for (int step = 9; step <= 12; ++step) {
    ASSERT_TRUE(this->waitStep(step)) << step;
    this->frames(20);
    // Colours over the four boards: step 9 has a white mover and asks for white pawns, 10 black
    // and black, 11 white and black, 12 black and white. The mover and the distractors are never
    // asked for, so tapping them is "wrong".
    const int asked = (step == 9 || step == 12) ? lessons::kKindWhitePawn : lessons::kKindBlackPawn;
    LessonPiece* mover = this->lesson->pieces[0];
    EXPECT_EQ(mover->kind, step % 2 == 1 ? TypeParam::white : TypeParam::black);
    for (LessonPiece* p : std::vector<LessonPiece*>(this->lesson->pieces)) {
      if (p->kind != asked) {
        EXPECT_EQ(this->tap(p->column, p->row), "wrong");
      }
    }
    for (LessonPiece* p : std::vector<LessonPiece*>(this->lesson->pieces)) {
      if (p->kind == asked) {
        EXPECT_EQ(this->tap(p->column, p->row), "element");
      }
    }
    EXPECT_EQ(this->lesson->step, 0);
  }
  EXPECT_TRUE(this->waitEndPanel());
}

TYPED_TEST(CaptureLesson, RepeatedStagesStartAtTheirPracticeAndStopsLeaveNothing) {
  // With true the stage opens at its practice step, 6 here and 9 for the next stage, past the
  // demonstration. The five pieces are the mover and its four toys.
  this->goToStage(1, true);
  EXPECT_TRUE(this->waitStep(6));
  EXPECT_EQ(this->lesson->pieces.size(), 5u);
  this->goToStage(2, true);
  EXPECT_TRUE(this->waitStep(9));
  for (int stage : {0, 1, 2}) {
    this->goToStage(stage);
    this->frames(50);
    ASSERT_TRUE(this->scriptRuns(this->name("_" + std::to_string(stage + 1))));
    // Starts the stage a second time over its running script, so the reset has to clear what a
    // restart leaves as well as a first start.
    this->goToStage(stage);
    this->lesson->resetStage(stage);
    EXPECT_TRUE(this->lesson->scriptPlayer.getAnimations().empty()) << stage;
    EXPECT_TRUE(this->lesson->pieces.empty());
  }
}

TEST(PieceCells, QueenAndKingTables) {
  CellList queen = lessons::queenCells(4, 5);
  // From (4, 5) there are 7 cells along the row, 7 along the column and 4 + 3 + 2 + 2 = 11 on the
  // diagonals, 25 in all.
  EXPECT_EQ(queen.size(), 25u);
  std::set<std::pair<int, int>> distinct;
  for (const ofVec2f& c : queen) {
    distinct.insert({int(c.x), int(c.y)});
    EXPECT_TRUE(lineStep(ofVec2f(4, 5), c));
  }
  EXPECT_EQ(distinct.size(), 25u);
  EXPECT_EQ(queen.front(), ofVec2f(3, 4));
  // Compares whole lists, so the order counts too; scripted draws pick candidates by their index.
  EXPECT_EQ(lessons::kingCells(0, 0), (CellList{{1, 1}, {1, 0}, {0, 1}}));
  EXPECT_EQ(lessons::kingCells(3, 3).size(), 8u);
  EXPECT_EQ(lessons::LearnTask_7::diagonalCells(2, 7).size(), 11u);
}

// Lesson 9's forced dead end (2, 2) -> (1, 2) -> (0, 2): every king step from
// (0, 2) is used up, so the path is drawn again from a new start.
TEST(ToyPathRebuild, KingDeadEndDrawsANewPath) {
  ofSeedRandom(3);
  std::vector<int> script{2, 2, 4, 2};  // start (2, 2); (1, 2) is candidate 4, then (0, 2) is candidate 2
  size_t call = 0;
  int starts = 0;
  CellList path = lessons::LearnTask_9::toyPath([&](int lo, int hi) {
    // Only the draws of a start use lo = 2, one for the column and one for the row. Two starts
    // therefore count as 4.
    if (lo == 2) ++starts;
    if (call < script.size()) return script[call++];
    // Once the script is used up, seeded random numbers take over. hi itself is out of range,
    // hence hi - 1.
    return lessons::randomBetween(lo, hi - 1);
  });
  EXPECT_GE(starts, 4) << "a second start after the dead end";
  ASSERT_EQ(path.size(), 5u);
  for (size_t k = 1; k < 5; ++k) {
    EXPECT_TRUE(kingStep(path[k - 1], path[k]));
    EXPECT_FALSE(corner(path[k]) || nextToCorner(path[k]));
  }
}

// A reach that leaves only excluded cells, or none, rebuilds too.
TEST(ToyPathRebuild, OnlyExcludedOrNoCandidatesRebuild) {
  // First round: (2, 2) reaches only two corners, which are excluded. Second round: it reaches
  // nothing at all.
  for (bool none : {false, true}) {
    int starts = 0, calls = 0;
    CellList path = lessons::drawToyPath(
        [&](int lo, int hi) {
          ++calls;
          // Counts a start on its first draw only. Calls 1 and 2 give (2, 2); the dead end draws
          // no index, so calls 3 and 4 give the second start, (3, 3). An extra draw in between
          // would upset the odd and even count.
          if (lo == 2 && calls % 2 == 1) ++starts;
          return lo == 2 ? (starts == 1 ? 2 : 3) : (hi - 1);
        },
        [&](const ofVec2f& from) {
          if (from == ofVec2f(2, 2)) return none ? CellList{} : CellList{{0, 0}, {7, 7}};
          // One candidate, the next row down, so hi - 1 picks index 0 and the path runs from (3,
          // 3) straight to (3, 7).
          return CellList{{from.x, from.y + 1}};
        },
        corner);
    EXPECT_EQ(starts, 2) << none;
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0], ofVec2f(3, 3));
    EXPECT_EQ(path[4], ofVec2f(3, 7));
  }
}

// Lesson 8: when the drawn cells all lie on the queen's lines, the
// distractors come from all 64 cells in random order, minus the reserved ones.
TEST(QueenDistractors, AShortageTakesCellsFromTheWholeBoard) {
  const CellList reserved = lessons::queenCells(3, 3);
  // 18 of the 27 reserved cells plus (0, 1), which is off the queen's lines: one usable cell where
  // four are needed.
  CellList drawn(reserved.begin(), reserved.begin() + 18);
  drawn.push_back({0, 1});
  CellList all;
  for (int c = 7; c >= 0; --c) {
    for (int r = 0; r < 8; ++r) all.emplace_back(c, r);
  }
  CellList free = lessons::freeCells(drawn, reserved, 4, [&] { return all; });
  ASSERT_GE(free.size(), 4u);
  for (const ofVec2f& c : free) EXPECT_FALSE(lessons::containsCell(reserved, c));
  // (7, 0) leads the whole board's draw and is off the lines of (3, 3). Were the new cells added
  // to the first draw, (0, 1) would be in front.
  EXPECT_EQ(free.front(), ofVec2f(7, 0)) << "in the order of the whole board's draw";
  // (4, 4) is reserved, which leaves exactly four, so the first draw is enough and keeps its
  // order. The fallback returns nothing, so relying on it would show.
  CellList enough =
      lessons::freeCells({{0, 1}, {0, 2}, {1, 0}, {2, 0}, {4, 4}}, reserved, 4, [] { return CellList{}; });
  EXPECT_EQ(enough, (CellList{{0, 1}, {0, 2}, {1, 0}, {2, 0}}));
}

}  // namespace
