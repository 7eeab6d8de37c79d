// Chess lesson 10 (check, mate, stalemate) headless on the stepped clock with
// the generated content: the script of every stage to its end panel, the
// judging of the practices and the demonstrations checked by the engine.

#include "ChessOracle.h"
#include "ScriptedLessonFixture.h"
#include "lessons/chess/LearnTask_10.h"
#include "lessons/chess/MatePractice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

using lessons::LearnTask_10;
using lessons::LessonPiece;
using lessons::MatePracticeList;

// A seed whose first ofRand15 draws position k of n.
unsigned seedDrawing(int k, int n) {
  // The loop has no upper limit, so k must be in 0 to n - 1; otherwise no seed matches and it
  // never returns.
  for (unsigned seed = 1;; ++seed) {
    ofSeedRandom(seed);
    if (lessons::matePracticeIndex(ofRand15(), n) == k) {
      // Seeds again because the trial above used up the first draw. The caller's next ofRand15
      // then repeats the value that was tested.
      ofSeedRandom(seed);
      return seed;
    }
  }
}

class Lesson10 : public lesson_test::ScriptedLessonFixture<LearnTask_10> {
 protected:
  Lesson10() : ScriptedLessonFixture("Chess/game.xml", "task10", "LearnTask_10::setupStage ") {}

  // A practice of a list at position k, on a quiet script.
  void practice(int stage, int step, MatePracticeList list, int k) {
    // Resets the stage that is still current, before stage and step are overwritten, so its
    // running script can't act on the practice.
    lesson->resetStage(lesson->stage);
    lesson->stage = stage;
    lesson->step = step;
    const int n = static_cast<int>(lessons::matePracticePositions(list).size());
    // Only the side effect matters here: the generator is left so that the setup call below draws
    // position k.
    seedDrawing(k, n);
    ::testing::internal::CaptureStdout();
    switch (list) {
      case MatePracticeList::WhiteInCheck:
        lesson->setup1_7PracticWhite();
        break;
      case MatePracticeList::BlackInCheck:
        lesson->setup1_7PracticBlack();
        break;
      case MatePracticeList::MateBlack:
        lesson->setup2_3PracticBlack();
        break;
      case MatePracticeList::MateWhite:
        lesson->setup2_3PracticWhite();
        break;
    }
    // The setup prints its label and the drawn index, which confirms that position k was really
    // set up and not another one of the list.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              std::string(lessons::matePracticeLabel(list)) + std::to_string(k) + "\n");
  }

  // Hidden pieces are skipped, since a captured or replaced piece stays in the list on its old
  // square. Gives nullptr when nothing visible stands there.
  LessonPiece* pieceOn(const char* square) {
    const ofVec2f cell = lessons::cellOfSquare(square);
    for (LessonPiece* p : lesson->pieces)
      if (p->column == cell.x && p->row == cell.y && !p->isHidden()) return p;
    return nullptr;
  }
  void dragTo(const ofVec2f& from, const ofVec2f& to) { pressDragRelease(from, to); }
  void move(const char* from, const char* to) {
    const ofVec2f a = lessons::cellOfSquare(from), b = lessons::cellOfSquare(to);
    dragTo(cellPoint(a.x, a.y), cellPoint(b.x, b.y));
  }
  // The right move of the running practice: the task piece to its first right cell.
  void rightMove() {
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after the call
    // still run.
    ASSERT_NE(lesson->taskPiece, nullptr);
    ASSERT_FALSE(lesson->targetCells.empty());
    // Copies the cell before the drag, because an accepted drop ends the task.
    const ofVec2f target = lesson->targetCells.front();
    dragTo(cellPoint(lesson->taskPiece->column, lesson->taskPiece->row), cellPoint(target.x, target.y));
  }
};

TEST_F(Lesson10, EveryStageRunsToItsEndPanel) {
  // Stage index 0: demonstrations, then the two in-check practices.
  ASSERT_TRUE(until([this] { return lesson->step == 6; }, 3000));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("mate_1_8"));
  // The move has to be made here: the script waits at step 6 for the right drop, and mate_1_8_end
  // then leads on to step 7.
  rightMove();
  EXPECT_EQ(running("mate_1_8_end"), 1);
  ASSERT_TRUE(until([this] { return lesson->step == 7; }));
  EXPECT_EQ(lesson->taskPiece->kind, lessons::kKindBlackKing);
  rightMove();
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));
  for (const char* name : {"mate_1_1_show", "mate_1_6_2_end", "mate_1_7_end", "mate_1_9_start", "mate_1_end"})
    EXPECT_NE(std::find(ended.begin(), ended.end(), name), ended.end()) << name;

  // Stage index 1: the mate, then both mate-in-one practices.
  nextFromEndPanel(1);
  ASSERT_TRUE(until([this] { return lesson->step == 9; }, 3000));
  // Even kinds are white and odd ones black, so the remainder tells which side has to mate.
  EXPECT_EQ(lesson->taskPiece->kind % 2, 0) << "white mates first";
  rightMove();
  ASSERT_TRUE(until([this] { return lesson->step == 10; }));
  EXPECT_EQ(lesson->taskPiece->kind % 2, 1);
  rightMove();
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));

  // Stage index 2: the stalemate ends with the two kings alone.
  nextFromEndPanel(2);
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }, 3000));
  // Collects the visible kinds in list order, so the comparison below also fixes the black king
  // before the white one.
  std::vector<int> shown;
  for (LessonPiece* p : lesson->pieces)
    if (!p->isHidden()) shown.push_back(p->kind);
  EXPECT_EQ(shown, (std::vector<int>{lessons::kKindBlackKing, lessons::kKindWhiteKing}));
}

TEST_F(Lesson10, RepeatedStagesStartAtTheirPractice) {
  switchTo(0, true);
  ASSERT_TRUE(until([this] { return lesson->step == 6; }, 400));
  // Reaching step 6 alone wouldn't prove the shortcut; the demonstration's first name must not
  // have ended on the way either.
  EXPECT_EQ(std::count(ended.begin(), ended.end(), "mate_1_1_show"), 0);
  switchTo(1, true);
  ASSERT_TRUE(until([this] { return lesson->step == 9; }, 400));
  EXPECT_EQ(std::count(ended.begin(), ended.end(), "mate_2_1_show"), 0);
  switchTo(2, true);
  ASSERT_TRUE(until([this] { return lesson->pieces.size() == 8; }, 400));
}

TEST_F(Lesson10, DemonstrationsShowCheckMateAndStalemate) {
  lesson_test::startChessOracle();
  std::vector<std::pair<std::string, std::vector<lesson_test::OraclePiece>>> seen;
  // Takes the position at the moment the name ends, because the demonstrations go on to move or
  // replace the pieces afterwards.
  onEndHook = [&](const std::string& name) {
    if (name == "mate_1_1_showFigures" || name == "mate_2_1_start" || name == "mate_3_1_start")
      seen.push_back({name, lesson_test::shownPieces(lesson->pieces)});
  };
  auto run = [&](int stage, const char* name) {
    // Stage index 0 is already running when the test begins, so only the later ones need a switch.
    if (stage > 0) switchTo(stage);
    ASSERT_TRUE(until([&] { return !seen.empty() && seen.back().first == name; }, 2000)) << name;
    // Pieces are shown (their target opacity) when their name ends.
  };
  run(0, "mate_1_1_showFigures");
  run(1, "mate_2_1_start");
  run(2, "mate_3_1_start");
  ASSERT_EQ(seen.size(), 3u);
  // The white king on h6 is in check from the rook a6.
  ASSERT_TRUE(lesson_test::enterPosition(lesson_test::fenOf(seen[0].second, true)));
  EXPECT_TRUE(lesson_test::sideToMoveInCheck());
  // In check but with a legal move left, so this is check and not mate.
  EXPECT_GT(chess::chessCountLegalMoves(), 0);
  // The black king on e8 is mated.
  ASSERT_TRUE(lesson_test::enterPosition(lesson_test::fenOf(seen[1].second, false)));
  EXPECT_TRUE(lesson_test::sideToMoveInCheck());
  // Check without a legal move is mate. The stalemate below differs only in that the king is not
  // in check.
  EXPECT_EQ(chess::chessCountLegalMoves(), 0);
  // The black king on h8 is stalemated.
  ASSERT_TRUE(lesson_test::enterPosition(lesson_test::fenOf(seen[2].second, false)));
  EXPECT_FALSE(lesson_test::sideToMoveInCheck());
  EXPECT_EQ(chess::chessCountLegalMoves(), 0);
}

TEST_F(Lesson10, WrongDropsSendThePieceHomeAndKeepTheTask) {
  practice(0, 6, MatePracticeList::WhiteInCheck, 0);  // rook f3 must block on f1
  LessonPiece* rook = pieceOn("f3");
  LessonPiece* king = pieceOn("g1");
  ASSERT_EQ(lesson->taskPiece, rook);
  struct Case {
    const char* what;
    LessonPiece* piece;
    ofVec2f from, to;
  };
  // A point in pixels, not a cell. The negative cell in the last case marks that this point is to
  // be used instead of cellPoint.
  const ofVec2f offBoard(100, 100);
  const Case cases[] = {
      {"another piece", king, lessons::cellOfSquare("g1"), lessons::cellOfSquare("f1")},
      {"an enemy piece", pieceOn("c1"), lessons::cellOfSquare("c1"), lessons::cellOfSquare("b1")},
      {"a wrong cell", rook, lessons::cellOfSquare("f3"), lessons::cellOfSquare("f2")},
      {"its own cell", rook, lessons::cellOfSquare("f3"), lessons::cellOfSquare("f3")},
      {"off the board", rook, lessons::cellOfSquare("f3"), ofVec2f(-100, -100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.piece, nullptr);
    // Silences the "wrong" of the case before, which could otherwise satisfy the check for this
    // one.
    stopSounds();
    const ofVec2f to = c.to.x < 0 ? offBoard : cellPoint(c.to.x, c.to.y);
    dragTo(cellPoint(c.from.x, c.from.y), to);
    EXPECT_EQ(ofVec2f(c.piece->column, c.piece->row), c.from);
    EXPECT_TRUE(soundPlaying("wrong"));
    EXPECT_FALSE(soundPlaying("element"));
    EXPECT_EQ(lesson->selectedPiece, nullptr);
    // Task piece and step are unchanged after each wrong drop, which is also why all five cases
    // can share one practice.
    EXPECT_EQ(lesson->taskPiece, rook);
    EXPECT_EQ(lesson->step, 6);
    EXPECT_EQ(running("mate_1_8_end"), 0);
  }
}

TEST_F(Lesson10, ARightDropTakesTheEnemyAndEndsThePracticeOnce) {
  practice(0, 6, MatePracticeList::WhiteInCheck, 1);  // knight f2 takes the rook d1
  LessonPiece* knight = pieceOn("f2");
  LessonPiece* rook = pieceOn("d1");
  ASSERT_NE(rook, nullptr);
  stopSounds();
  // Makes sure that showRight isn't running yet, so the check after the move can only be met by
  // the move.
  EXPECT_FALSE(lesson->basePlayer.isPlaying("showRight"));
  move("f2", "d1");
  EXPECT_EQ(ofVec2f(knight->column, knight->row), lessons::cellOfSquare("d1"));
  EXPECT_TRUE(rook->isHidden());
  EXPECT_TRUE(soundPlaying("element"));
  EXPECT_TRUE(lesson->basePlayer.isPlaying("showRight"));
  EXPECT_EQ(running("mate_1_8_end"), 1);
  // The step, the task piece and the repeat voice are cleared by the drop itself, before any
  // further frame is run by the test. This is what makes the second move below have no effect.
  EXPECT_EQ(lesson->step, 0);
  EXPECT_EQ(lesson->taskPiece, nullptr);
  EXPECT_EQ(lesson->repeatVoice, nullptr);
  // Nothing more is picked up or judged after the right move.
  move("d1", "e1");
  EXPECT_EQ(ofVec2f(knight->column, knight->row), lessons::cellOfSquare("d1"));
  EXPECT_EQ(lesson->selectedPiece, nullptr);
  EXPECT_EQ(running("mate_1_8_end"), 1);
}

TEST_F(Lesson10, APawnBecomesAQueenOnlyInTheMatePractice) {
  // Stage index 1: the black pawn b2 mates on b1 as a queen.
  practice(1, 10, MatePracticeList::MateWhite, 4);
  LessonPiece* pawn = pieceOn("b2");
  move("b2", "b1");
  // The pawn is hidden, not removed, and the queen is added: three pieces at the start and four
  // afterwards. pieceOn finds the queen because it passes over the hidden pawn on the way.
  EXPECT_TRUE(pawn->isHidden());
  LessonPiece* queen = pieceOn("b1");
  ASSERT_NE(queen, nullptr);
  EXPECT_EQ(queen->kind, lessons::kKindBlackQueen);
  EXPECT_EQ(lesson->pieces.size(), 4u);
  EXPECT_EQ(running("mate_2_3_end"), 1);

  // Stage index 0 never replaces a piece.
  practice(0, 6, MatePracticeList::MateWhite, 4);
  move("b2", "b1");
  ASSERT_NE(pieceOn("b1"), nullptr);
  EXPECT_EQ(pieceOn("b1")->kind, lessons::kKindBlackPawn);
  EXPECT_EQ(lesson->pieces.size(), 3u);
}

TEST_F(Lesson10, EveryRightCellOfEveryPositionIsAccepted) {
  // Pairs each list with the stage index and step in which it is practised, because the judging of
  // a drop depends on them.
  const std::pair<MatePracticeList, std::pair<int, int>> lists[] = {
      {MatePracticeList::WhiteInCheck, {0, 6}},
      {MatePracticeList::BlackInCheck, {0, 7}},
      {MatePracticeList::MateBlack, {1, 9}},
      {MatePracticeList::MateWhite, {1, 10}},
  };
  for (const auto& list : lists) {
    const auto& positions = lessons::matePracticePositions(list.first);
    for (size_t k = 0; k < positions.size(); ++k) {
      for (const char* square : positions[k].rightSquares) {
        SCOPED_TRACE(std::string(lessons::matePracticeLabel(list.first)) + std::to_string(k) + " " + square);
        // Sets the position up anew for each right square, since an accepted drop clears the task
        // piece and moves the board on.
        practice(list.second.first, list.second.second, list.first, static_cast<int>(k));
        // Read before the drag: afterwards taskPiece is null.
        const ofVec2f from(lesson->taskPiece->column, lesson->taskPiece->row);
        const ofVec2f to = lessons::cellOfSquare(square);
        dragTo(cellPoint(from.x, from.y), cellPoint(to.x, to.y));
        EXPECT_EQ(lesson->step, 0);
        EXPECT_EQ(lesson->taskPiece, nullptr);
      }
    }
  }
}

TEST_F(Lesson10, PressesPickNothingDuringDemonstrations) {
  ASSERT_TRUE(until([this] { return lesson->pieces.size() == 4; }, 600));
  LessonPiece* king = lesson->pieces.front();
  move("h6", "h5");
  EXPECT_EQ(lesson->selectedPiece, nullptr);
  EXPECT_EQ(ofVec2f(king->column, king->row), lessons::cellOfSquare("h6"));
}

TEST_F(Lesson10, AStageChangeMidDemonstrationLeavesNoLateEnd) {
  // Interrupts the stage while the king's move is running, when an end is still due.
  ASSERT_TRUE(until([this] { return running("mate_1_2_moveKingUp") == 1; }, 600));
  switchTo(0);
  // Only the new run's records: every running name once.
  bool duplicates = false;
  // This replaces the per-frame callback, so it has to call update itself or the script would
  // stand still. insert returns false for a name already seen in this frame, which means two runs
  // of the same animation side by side.
  perFrame = [&] {
    lesson->update();
    std::set<std::string> names;
    for (const Animation& a : lesson->scriptPlayer.getAnimations())
      if (!names.insert(a.name).second) duplicates = true;
  };
  ASSERT_TRUE(until([this] { return lesson->step == 6; }, 3000));
  EXPECT_FALSE(duplicates);
  // The first run was cut off before this name ended, so one end in total belongs to the second
  // run.
  EXPECT_EQ(std::count(ended.begin(), ended.end(), "mate_1_2_end"), 1);
  // Stopped in stage 1 right after the change, stage 0's names never act again.
  switchTo(1);
  ASSERT_TRUE(until([this] { return lesson->step == 9; }, 3000));
  EXPECT_EQ(lesson->stage, 1);
}

}  // namespace
