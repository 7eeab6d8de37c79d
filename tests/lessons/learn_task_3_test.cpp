// Lesson 3, the pieces, on the generated content and the stepped clock: the
// type exercise (removal only after the voice, highlight under the last
// pointer position), the touch order of stage 2, the two armies dragged from
// the tray, the repeat button's marks, and stage repeats and changes.

#include "BoardLessonFixture.h"
#include "lessons/chess/LearnTask_3.h"

using lessons::LearnTask_3;
using lessons::LessonPiece;

namespace {

class LearnTask3Test : public lesson_test::BoardLessonFixture<LearnTask_3> {
 protected:
  LessonPiece* pieceOn(int column, int row) { return lesson->board->pieceAt(column, row).piece; }
  size_t presentOfKind(int kind) {
    size_t n = 0;
    for (LessonPiece* p : lesson->pieces) n += p->kind == kind && !p->isHidden() ? 1 : 0;
    return n;
  }
  // The first tray piece of that kind still beside the board.
  LessonPiece* inTray(int kind) {
    for (LessonPiece* p : lesson->pieces) {
      if (p->kind == kind && p->column >= 9) return p;
    }
    return nullptr;
  }
  void dropOn(LessonPiece* piece, int column, int row) {
    dragCell(piece->column, piece->row, static_cast<float>(column), static_cast<float>(row));
  }
  // Drops one colour's tray on its start squares.
  void placeArmy(bool white) {
    for (int column = 0; column < 8; ++column) dropOn(inTray(white ? 10 : 9), column, white ? 6 : 1);
    const std::pair<int, int> back[] = {{14, 0}, {8, 1}, {4, 2}, {12, 3}, {6, 4}, {4, 5}, {8, 6}, {14, 7}};
    for (auto [kind, column] : back) dropOn(inTray(white ? kind : kind - 1), column, white ? 7 : 0);
  }
};

}  // namespace

TEST_F(LearnTask3Test, StageOneRemovesATypeOnlyAfterItsVoiceUntilTheBoardIsEmpty) {
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 32 && lesson->scriptPlayer.getAnimations().empty(); }));
  EXPECT_EQ(presentPieces(), 32u) << "the start position is shown as it is placed";
  EXPECT_EQ(lesson->repeatVoice, object("sounds", "figures_1_3"));
  frames(30);
  // A rook: its type is chosen, marked and named; it stays until the voice ends.
  tapCell(0, 7);
  EXPECT_EQ(lesson->firstKind, 14);
  EXPECT_EQ(lesson->secondKind, 13);
  EXPECT_TRUE(soundPlaying("figures_1_5"));
  EXPECT_EQ(markedCells(), 4u);
  frame();
  EXPECT_EQ(presentOfKind(14) + presentOfKind(13), 4u);
  EXPECT_FLOAT_EQ(object("learn", "whiteRook")->getTargetScale().x, 1.1f);
  EXPECT_FLOAT_EQ(object("learn", "whitePawn")->getTargetScale().x, 1.0f);
  // A pawn while the rook's voice still plays: the rooks go at once, the pawn's voice starts.
  tapCell(3, 6);
  EXPECT_EQ(presentOfKind(14) + presentOfKind(13), 0u);
  EXPECT_EQ(lesson->firstKind, 10);
  EXPECT_TRUE(soundPlaying("figures_1_4"));
  ASSERT_TRUE(until([&] { return lesson->firstKind == 0; }));
  EXPECT_FALSE(soundPlaying("figures_1_4"));
  EXPECT_EQ(presentOfKind(10) + presentOfKind(9), 0u);
  EXPECT_EQ(markedCells(), 0u);
  // The other four types, one after the other.
  for (auto cell : {std::make_pair(4, 7), std::make_pair(3, 0), std::make_pair(2, 7)}) {
    tapCell(cell.first, cell.second);
    ASSERT_TRUE(until([&] { return lesson->firstKind == 0; }));
    EXPECT_FALSE(lesson->scriptPlayer.isPlaying("figures_1_3_end"));
  }
  tapCell(6, 0);  // the knights, the last type
  ASSERT_TRUE(until([&] { return lesson->scriptPlayer.isPlaying("figures_1_3_end"); }));
  EXPECT_EQ(running("figures_1_3_end"), 1u);
  ASSERT_TRUE(panelOpens());
  EXPECT_EQ(running("figures_1_3_end"), 0u);
  EXPECT_EQ(missingAnimations(), std::vector<std::string>{});
}

TEST_F(LearnTask3Test, TheHighlightFollowsTheLastDeliveredPointer) {
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 32; }));
  frame();
  EXPECT_FLOAT_EQ(object("learn", "blackKnight")->getTargetScale().x, 1.0f);
  ofVec2f knight = cellPoint(1, 0);
  lesson->mouseDragged(static_cast<int>(knight.x), static_cast<int>(knight.y), 0);
  frame();
  EXPECT_FLOAT_EQ(object("learn", "blackKnight")->getTargetScale().x, 1.1f);
  EXPECT_FLOAT_EQ(object("learn", "whiteKnight")->getTargetScale().x, 1.1f);
  EXPECT_FLOAT_EQ(object("learn", "blackBishop")->getTargetScale().x, 1.0f);
  ofVec2f empty = cellPoint(4, 4);
  lesson->mouseDragged(static_cast<int>(empty.x), static_cast<int>(empty.y), 0);
  frame();
  EXPECT_FLOAT_EQ(object("learn", "blackKnight")->getTargetScale().x, 1.0f);
}

TEST_F(LearnTask3Test, StageTwoAsksForEveryTypeInTurn) {
  goToStage(1);
  ASSERT_TRUE(until([&] { return lesson->step == 7; }));
  EXPECT_EQ(presentPieces(), 32u);
  struct Turn {
    int step;
    std::vector<std::pair<int, int>> cells;
  } turns[] = {
      {7, {{0, 0}, {7, 0}, {0, 7}, {7, 7}}},
      {3, {{1, 0}, {6, 0}, {1, 7}, {6, 7}}},
      {1, {{2, 0}, {5, 0}, {2, 7}, {5, 7}}},
      {4, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}},
      {5, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
      {6, {{3, 0}, {3, 7}}},
      {2, {{4, 0}, {4, 7}}},
  };
  for (const Turn& turn : turns) {
    ASSERT_TRUE(until([&] { return lesson->step == turn.step && presentPieces() == 32; })) << turn.step;
    // A wrong piece sounds "wrong" and stays (at the white pawns' step: a black pawn).
    stopSounds();
    tapCell(0, turn.step == 4 ? 1 : 6);
    EXPECT_TRUE(soundPlaying("wrong")) << turn.step;
    EXPECT_EQ(presentPieces(), 32u);
    for (auto [c, r] : turn.cells) tapCell(c, r);
    EXPECT_EQ(lesson->step, 0);
    EXPECT_TRUE(lesson->basePlayer.isPlaying("showRight"));
    tapCell(4, 4);  // step 0: nothing
  }
  ASSERT_TRUE(panelOpens());
  EXPECT_EQ(missingAnimations(), std::vector<std::string>{});
}

TEST_F(LearnTask3Test, StageThreeDragsBothArmiesOntoTheirStartSquares) {
  goToStage(2);
  ASSERT_TRUE(until([&] { return lesson->step == 4 && presentPieces() == 16; }));
  EXPECT_EQ(markedCells(), 16u);
  LessonPiece* knight = inTray(8);
  // Outside the board, and the black knight's square: back to the tray.
  for (ofVec2f target : {ofVec2f(200, 200), cellPoint(1, 0)}) {
    stopSounds();
    dragTo(knight->column, knight->row, target);
    EXPECT_TRUE(soundPlaying("rebound"));
    EXPECT_EQ(knight->column, 10);
    EXPECT_EQ(lesson->selectedPiece, nullptr);
  }
  dropOn(knight, 1, 7);
  EXPECT_EQ(pieceOn(1, 7), knight);
  EXPECT_EQ(markedCells(), 0u) << "a right drop clears the marks";
  // The repeat button shows the rows again.
  lesson->repeatTask();
  EXPECT_EQ(markedCells(), 16u);
  // A second knight on the square the first one took rebounds to the tray.
  LessonPiece* second = inTray(8);
  stopSounds();
  dropOn(second, 1, 7);
  EXPECT_TRUE(soundPlaying("rebound"));
  EXPECT_EQ(second->column, 10);
  dropOn(second, 6, 7);
  // A placed piece dragged off the board goes back to its square.
  dropOn(knight, 8, 3);
  EXPECT_EQ(pieceOn(1, 7), knight);
  // The rest of the white army, then the black army beside it.
  for (int column = 0; column < 8; ++column) dropOn(inTray(10), column, 6);
  for (auto [kind, column] : {std::make_pair(14, 0), std::make_pair(4, 2), std::make_pair(12, 3), std::make_pair(6, 4),
                              std::make_pair(4, 5), std::make_pair(14, 7)}) {
    dropOn(inTray(kind), column, 7);
  }
  EXPECT_EQ(running("figures_3_3_start"), 1u);
  dropOn(pieceOn(4, 6), 4, 6);  // dropped again on its own square: no second start
  EXPECT_EQ(running("figures_3_3_start"), 1u);
  ASSERT_TRUE(until([&] { return lesson->step == 5 && lesson->pieces.size() == 32; }));
  EXPECT_EQ(markedCells(), 16u);
  // A white piece during the black step rebounds.
  stopSounds();
  dropOn(pieceOn(3, 7), 3, 0);
  EXPECT_TRUE(soundPlaying("rebound"));
  EXPECT_NE(pieceOn(3, 7), nullptr);
  placeArmy(false);
  EXPECT_EQ(lesson->board->boardPieces.size(), 32u);
  ASSERT_TRUE(until([&] { return lesson->step == 6; }));
  ASSERT_TRUE(panelOpens());
  EXPECT_EQ(missingAnimations(), std::vector<std::string>{});
}

TEST_F(LearnTask3Test, RepeatsAndChangesStartFromTheBeginning) {
  // Stage 1 left with a type selected, then entered again: no type selected.
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 32; }));
  tapCell(0, 0);
  ASSERT_EQ(lesson->firstKind, 14);
  goToStage(1);
  for (const std::string& name : LearnTask_3::stageNames(0)) this->fireEnd(name);
  EXPECT_TRUE(lesson->pieces.empty());
  goToStage(0);
  EXPECT_EQ(lesson->firstKind, 0);
  ASSERT_TRUE(until([&] { return lesson->pieces.size() == 32; }));
  EXPECT_EQ(presentPieces(), 32u);

  // Stage 2 repeated right after a type was done: the old "figures_2_hideObj"
  // is stopped and never hides the new board.
  goToStage(1);
  ASSERT_TRUE(until([&] { return lesson->step == 7 && presentPieces() == 32; }));
  for (auto [c, r] : {std::make_pair(0, 0), std::make_pair(7, 0), std::make_pair(0, 7), std::make_pair(7, 7)}) {
    tapCell(c, r);
  }
  ASSERT_EQ(running("figures_2_hideObj"), 1u);
  goToStage(1);
  EXPECT_EQ(running("figures_2_hideObj"), 0u);
  for (const std::string& name : LearnTask_3::stageNames(1)) {
    EXPECT_EQ(running(name), name == "figures_2_1_start" ? 1u : 0u) << name;
  }
  ASSERT_TRUE(until([&] { return lesson->step == 7; }));
  frames(60);
  EXPECT_EQ(presentPieces(), 32u);
  EXPECT_EQ(lesson->step, 7);
}

// A stage left while a tray piece is held (the stage buttons under another
// finger) forgets the piece with the board, so the release that follows in
// the restarted stage does not reach a piece that no longer exists.
TEST_F(LearnTask3Test, LeavingAStageMidDragForgetsTheHeldPiece) {
  goToStage(2);
  ASSERT_TRUE(until([&] { return lesson->step == 4 && presentPieces() == 16; }));
  LessonPiece* knight = inTray(8);
  const ofVec2f from = cellPoint(knight->column, knight->row);
  lesson->mousePressed(static_cast<int>(from.x), static_cast<int>(from.y), 0);
  ASSERT_EQ(lesson->selectedPiece, knight);
  goToStage(2);
  EXPECT_EQ(lesson->selectedPiece, nullptr);
  ASSERT_TRUE(until([&] { return lesson->step == 4 && presentPieces() == 16; }));
  const ofVec2f to = cellPoint(1, 7);
  lesson->mouseReleased(static_cast<int>(to.x), static_cast<int>(to.y), 0);
  EXPECT_EQ(pieceOn(1, 7), nullptr);
  EXPECT_EQ(lesson->selectedPiece, nullptr);
}

namespace {

class LearnTask3Orders : public LearnTask3Test {
 protected:
  // Stage 1 played to its end panel, whose big buttons have grown.
  void finishStageOne() {
    ASSERT_TRUE(until([&] { return lesson->pieces.size() == 32 && lesson->scriptPlayer.getAnimations().empty(); }));
    for (auto [c, r] : {std::make_pair(0, 7), std::make_pair(3, 6), std::make_pair(4, 7), std::make_pair(3, 0),
                        std::make_pair(2, 7), std::make_pair(6, 0)}) {
      tapCell(static_cast<float>(c), static_cast<float>(r));
      ASSERT_TRUE(until([&] { return lesson->firstKind == 0; }));
    }
    ASSERT_TRUE(panelOpens());
    ASSERT_TRUE(until([&] { return object("learn", "next_stage_big_btn")->getScale().x == 1; }));
  }
  void tapObject(const std::string& name) {
    const ofVec2f p = centre("learn", name);
    lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    lesson->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  // Stage 2 hears its first task: each rook taken goes, and the step moves on.
  void expectTheRooksAreTaken() {
    ASSERT_TRUE(until([&] { return lesson->step == 7; }));
    EXPECT_EQ(lesson->pieces.size(), 32u) << "one board";
    EXPECT_EQ(presentPieces(), 32u);
    for (auto [c, r] : {std::make_pair(0, 0), std::make_pair(7, 0), std::make_pair(0, 7), std::make_pair(7, 7)}) {
      tapCell(static_cast<float>(c), static_cast<float>(r));
      EXPECT_TRUE(lesson->board->pieceAt(c, r).piece == nullptr || lesson->board->pieceAt(c, r).piece->isHidden());
    }
    EXPECT_EQ(presentOfKind(13) + presentOfKind(14), 0u);
    EXPECT_EQ(lesson->step, 0) << "the rooks' task is done";
  }
};

}  // namespace

// The end panel's next button and, while the panel hides, its repeat button
// (or next again): the second tap is refused, so stage 2 is set up once, not
// twice over itself (two boards, where a tap takes the upper piece and the
// one under it stays, and every later tap meets a hidden piece).
TEST_F(LearnTask3Orders, TheEndPanelTakesOneChoiceWhileItHides) {
  for (const char* second : {"repeat_stage_big_btn", "next_stage_big_btn"}) {
    SCOPED_TRACE(second);
    goToStage(0);
    ASSERT_NO_FATAL_FAILURE(finishStageOne());
    tapObject("next_stage_big_btn");
    ASSERT_EQ(lesson->stage, 1);
    frames(13);  // the click's pulse is over, the panel still hides
    ASSERT_TRUE(lesson->basePlayer.isPlaying("hide_end_task"));
    tapObject(second);
    ASSERT_TRUE(until([&] { return !lesson->endPanelOpen; }));
    EXPECT_EQ(lesson->stage, 1);
    EXPECT_EQ(printedCount("LearnTask_3::setupStage 1"), 1u);
    ASSERT_NO_FATAL_FAILURE(expectTheRooksAreTaken());
    console.str("");
  }
}

// A task done just before a long frame (a loaded machine): the next task's
// start and the hiding of the old board end in the same update, the start
// first, as they stand in the player. The hiding is the old board's: the
// new one stays shown and takes the next task's pieces.
TEST_F(LearnTask3Orders, ABoardHiddenLateLeavesTheNextTasksBoardShown) {
  goToStage(1);
  ASSERT_NO_FATAL_FAILURE(expectTheRooksAreTaken());
  ASSERT_EQ(running("figures_2_hideObj"), 1u);
  clock.stepFrame(1.0f);  // one frame of a whole second
  lesson->update();
  ASSERT_TRUE(until([&] { return lesson->step == 3; }));
  frames(30);
  EXPECT_EQ(presentPieces(), 32u);
  for (auto [c, r] : {std::make_pair(1, 0), std::make_pair(6, 0), std::make_pair(1, 7), std::make_pair(6, 7)}) {
    tapCell(static_cast<float>(c), static_cast<float>(r));
  }
  EXPECT_EQ(presentOfKind(7) + presentOfKind(8), 0u);
  EXPECT_EQ(lesson->step, 0) << "the knights' task is done";
}
