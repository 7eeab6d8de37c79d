// Chess lesson 5 (the pawn) on the stepped clock with the generated script:
// its set-ups over many seeds, the demonstrations moved by the names that
// carry rows and columns, and each stage driven to its end panel.

#include "PieceLessonTestSupport.h"
#include "lessons/chess/LearnTask_5.h"
#include "scene/ofxInteractiveObject.h"

#include <gtest/gtest.h>

#include <set>

using lessons::LearnTask_5;
using lessons::LessonPiece;

namespace {

class PawnLesson : public lesson_test::PieceLessonFixture<LearnTask_5> {
 protected:
  // Board pieces only (the set ones cannot be touched).
  std::vector<LessonPiece*> placed() const { return lesson->board->boardPieces; }
};

// The hunt boards of stage 1 never show a pawn where no pawn can stand: over
// many seeds every pawn is on ranks 2 to 7 (rows 1 to 6), while the boards
// keep their eight distinct cells, four light and four dark, and pawns of
// every file and of every inner rank still turn up.
TEST_F(PawnLesson, HuntBoardsKeepPawnsOffTheFirstAndLastRanks) {
  std::set<int> pawnRows, pawnColumns;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ofSeedRandom(seed);
    lesson->placePawnsAndFigures();
    ASSERT_EQ(lesson->pieces.size(), 8u);
    std::set<std::pair<int, int>> cells;
    int light = 0, pawns = 0;
    for (size_t i = 0; i < lesson->pieces.size(); ++i) {
      const LessonPiece* p = lesson->pieces[i];
      const int column = int(p->column), row = int(p->row);
      cells.insert({column, row});
      light += (column + row) % 2 == 0;
      const bool pawn = p->kind == lessons::kKindWhitePawn || p->kind == lessons::kKindBlackPawn;
      EXPECT_EQ(pawn, i < 4) << "seed " << seed;
      if (!pawn) continue;
      ++pawns;
      EXPECT_GE(row, 1) << "seed " << seed << ": a pawn on rank 8";
      EXPECT_LE(row, 6) << "seed " << seed << ": a pawn on rank 1";
      pawnRows.insert(row);
      pawnColumns.insert(column);
    }
    EXPECT_EQ(pawns, 4);
    EXPECT_EQ(cells.size(), 8u) << "seed " << seed;
    EXPECT_EQ(light, 4) << "seed " << seed;
  }
  EXPECT_EQ(pawnRows, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(pawnColumns.size(), 8u);
}

TEST_F(PawnLesson, SetUpsOverManySeeds) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ofSeedRandom(seed);
    lesson->placePawnsAndToys();
    ASSERT_EQ(lesson->pieces.size(), 8u);
    std::set<int> columns;
    for (size_t j = 0; j < 4; ++j) {
      LessonPiece* toy = lesson->pieces[2 * j];
      LessonPiece* pawn = lesson->pieces[2 * j + 1];
      EXPECT_EQ(toy->kind, lessons::kKindToy);
      EXPECT_EQ(pawn->column, toy->column);
      columns.insert(int(toy->column));
      const float expectedPawn[] = {1, 2, 6, 5}, expectedToy[] = {3, 3, 4, 4};
      EXPECT_EQ(pawn->row, expectedPawn[j]);
      EXPECT_EQ(toy->row, expectedToy[j]);
      EXPECT_EQ(pawn->kind, j < 2 ? lessons::kKindBlackPawn : lessons::kKindWhitePawn);
    }
    EXPECT_EQ(columns.size(), 4u);

    for (bool white : {true, false}) {
      lesson->clearPieces();
      lesson->placeBlockers(white);
      int inFront = 0;
      for (LessonPiece* p : lesson->pieces) {
        if (p->kind != lessons::kKindNone) continue;
        const int row = int(p->row);
        // A pawn stands right behind each piece on the blocking row.
        if (row == (white ? 5 : 2)) {
          ++inFront;
          bool pawnBehind = false;
          for (LessonPiece* q : lesson->pieces) {
            pawnBehind |= q->kind == (white ? lessons::kKindWhitePawn : lessons::kKindBlackPawn) &&
                          q->column == p->column && int(q->row) == (white ? 6 : 1);
          }
          EXPECT_TRUE(pawnBehind);
        }
      }
      EXPECT_EQ(inFront, 2);
      EXPECT_EQ(lesson->pieces.size(), 6u);
    }

    lesson->clearPieces();
    lesson->targetCells.clear();
    lesson->placeCaptures(seed % 2 == 0);
    const bool white = seed % 2 == 0;
    LessonPiece* pawn = lesson->selectedPiece;
    ASSERT_NE(pawn, nullptr);
    ASSERT_EQ(lesson->pieces.size(), 7u);
    int captures = 0;
    std::set<std::pair<int, int>> cells;
    for (LessonPiece* p : lesson->pieces) cells.insert({int(p->column), int(p->row)});
    EXPECT_EQ(cells.size(), 7u);
    for (size_t i = 1; i < 7; ++i) {
      LessonPiece* p = lesson->pieces[i];
      bool capture = std::abs(p->column - pawn->column) == 1 && p->row == pawn->row + (white ? -1 : 1);
      captures += capture;
      if (capture) {
        ASSERT_NE(p->element, nullptr);
        EXPECT_EQ(p->element->getName().rfind(white ? "black" : "white", 0), 0u) << "an enemy piece";
      }
    }
    EXPECT_EQ(captures, 2);
  }
}

TEST_F(PawnLesson, StageOneDemonstrationAndHuntsToTheEndPanel) {
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 16; }));
  frames(20);
  EXPECT_EQ(tap(0, 6), "wrong") << "during the demonstration";
  for (int step = 2; step <= 4; ++step) {
    ASSERT_TRUE(waitStep(step));
    frames(20);
    auto asked = [step](const LessonPiece& p) {
      return (step != 4 && p.kind == lessons::kKindWhitePawn) || (step != 3 && p.kind == lessons::kKindBlackPawn);
    };
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (!asked(*p)) {
        EXPECT_EQ(tap(p->column, p->row), "wrong");
      }
    }
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (asked(*p)) {
        EXPECT_EQ(tap(p->column, p->row), "element");
      }
    }
    EXPECT_EQ(lesson->step, 0);
  }
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(PawnLesson, StageTwoDemonstrationMovesByTheScriptValuesThenFourDrops) {
  goToStage(1);
  ASSERT_TRUE(until([&] { return lesson->selectedPiece != nullptr; }));
  LessonPiece* pawn = lesson->selectedPiece;
  ASSERT_TRUE(until([&] { return lesson->scriptPlayer.isPlaying("pawn_2_1_pawnHide") && pawn->row == 4; }));
  EXPECT_EQ(pawn->column, 3);
  ASSERT_TRUE(waitStep(5));
  ASSERT_EQ(lesson->pieces.size(), 2u);
  LessonPiece* white = lesson->pieces[0];
  LessonPiece* black = lesson->pieces[1];
  ASSERT_TRUE(until([&] { return black->row == 3 && white->row == 4; }, 2400));
  EXPECT_EQ(black->column, 4);
  EXPECT_EQ(white->column, 3);
  ASSERT_TRUE(waitStep(6));
  frames(20);
  // Wrong drops: another column's toy, an empty square and the start square, each "rebound" and home.
  LessonPiece* first = lesson->pieces[1];
  LessonPiece* otherToy = lesson->pieces[2];
  stopSounds();
  drag(first->column, first->row, otherToy->column, otherToy->row);
  EXPECT_TRUE(soundPlaying("rebound"));
  EXPECT_EQ(first->row, 1);
  stopSounds();
  drag(first->column, first->row, first->column, 6);
  EXPECT_TRUE(soundPlaying("rebound"));
  EXPECT_EQ(first->row, 1);
  for (size_t j = 0; j < 4; ++j) {
    LessonPiece* toy = lesson->pieces[2 * j];
    LessonPiece* p = lesson->pieces[2 * j + 1];
    EXPECT_EQ(drag(p->column, p->row, toy->column, toy->row), "element") << j;
    EXPECT_TRUE(toy->isHidden());
  }
  EXPECT_TRUE(lesson->scriptPlayer.isPlaying("pawn_2_2_end"));
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(PawnLesson, StageThreeDemonstrationsThenBlockersAndCaptures) {
  ofSeedRandom(4);
  goToStage(2);
  // The diagonal capture: the pawn ends on the figure's square, one row up, one column aside.
  ASSERT_TRUE(waitStep(8));
  LessonPiece* pawn = lesson->selectedPiece;
  ASSERT_NE(pawn, nullptr);
  // The next part clears the pieces (the pawn with them) as it sets step 9:
  // its cell is read while the capture is still on the board.
  float row = -1, column = -1;
  ASSERT_TRUE(until(
      [&] {
        if (lesson->step == 9) return true;
        row = pawn->row;
        column = pawn->column;
        return false;
      },
      2400));
  EXPECT_EQ(row, 5);
  EXPECT_TRUE(column == 3 || column == 5);
  // Promotion: the four promoted pieces come and go on d8.
  ASSERT_TRUE(waitStep(10));
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 5; }, 2400));
  EXPECT_EQ(lesson->pieces[4]->kind, lessons::kKindWhiteBishop);
  for (int step : {11, 12}) {
    ASSERT_TRUE(waitStep(step));
    frames(20);
    const int row = step == 11 ? 5 : 2;
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (p->kind != lessons::kKindNone) {
        EXPECT_EQ(tap(p->column, p->row), "") << "a pawn is only drawn";
      } else if (int(p->row) != row) {
        EXPECT_EQ(tap(p->column, p->row), "wrong");
      }
    }
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (p->kind == lessons::kKindNone && int(p->row) == row) {
        EXPECT_EQ(tap(p->column, p->row), "element");
      }
    }
    EXPECT_EQ(lesson->step, 0);
  }
  for (int step : {13, 14}) {
    ASSERT_TRUE(waitStep(step));
    frames(20);
    LessonPiece* mover = lesson->selectedPiece;
    EXPECT_EQ(tap(mover->column, mover->row), "");
    const float ahead = mover->row + (step == 13 ? -1 : 1);
    for (LessonPiece* p : std::vector<LessonPiece*>(lesson->pieces)) {
      if (p != mover && !(std::abs(p->column - mover->column) == 1 && p->row == ahead)) {
        EXPECT_EQ(tap(p->column, p->row), "wrong");
      }
    }
    EXPECT_EQ(tap(mover->column + 1, ahead), "element");
    EXPECT_EQ(lesson->counter, 1);
    EXPECT_EQ(tap(mover->column - 1, ahead), "element");
    EXPECT_EQ(lesson->step, 0);
  }
  EXPECT_TRUE(waitEndPanel());
}

TEST_F(PawnLesson, RepeatedStagesStartAtTheirPracticeAndStopsLeaveNothing) {
  goToStage(1, true);
  EXPECT_TRUE(waitStep(6));
  goToStage(2, true);
  EXPECT_TRUE(waitStep(11));
  for (int stage : {0, 1, 2}) {
    goToStage(stage);
    frames(60);
    ASSERT_TRUE(scriptRuns("pawn_" + std::to_string(stage + 1)));
    lesson->resetStage(stage);
    EXPECT_TRUE(lesson->scriptPlayer.getAnimations().empty()) << stage;
    EXPECT_TRUE(lesson->pieces.empty());
  }
}

}  // namespace
