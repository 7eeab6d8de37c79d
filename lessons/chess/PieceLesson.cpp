/*
 * Runs the parts shared by lessons about one chess piece, with everything particular to the piece
 * read from PieceLessonData. The stage tables call back into scatterPieces and setupCaptureTask to
 * lay their boards. Releases of the mouse are then judged against targetCells, which is emptied
 * whenever a stage is left.
 */
#include "lessons/chess/PieceLesson.h"

#include <string>

namespace lessons {

// Only a reference to the data is kept, so it must outlive the lesson.
PieceLesson::PieceLesson(const PieceLessonData& data)
    : ScriptedLesson(data.scriptFile, data.consoleName, 3), data_(data) {}

void PieceLesson::stageLeft(int) { targetCells.clear(); }

LessonStage PieceLesson::introduction() {
  return introductionStage(*this, data_.introduction, [this] { scatterPieces(); });
}

LessonStage PieceLesson::captureBoards(const CaptureDemonstration& demonstration) {
  return captureStage(*this, demonstration, [this](bool white) { setupCaptureTask(white); });
}

void PieceLesson::scatterPieces() { layHuntBoard(*this, data_.introduction, data_.huntPerColour, data_.otherWord); }

void PieceLesson::setupCaptureTask(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
  const CaptureBoardCells cells = data_.captureCells();
  const PieceIntroduction& piece = data_.introduction;
  selectedPiece = addPiece(*this, white ? piece.white : piece.black, white ? piece.whiteKind : piece.blackKind,
                           cells.column, cells.row);
  targetCells = cells.reserved;
  auto add = [this](int i, const ofVec2f& cell, int kind) {
    const std::string name = std::string(i < 2 ? "white" : "black") + data_.otherWord();
    addPiece(*this, name, kind, static_cast<int>(cell.x), static_cast<int>(cell.y));
  };
  // The index decides the colour: victims must hold at least four cells, the two white ones first.
  for (int i = 0; i < 4; ++i) add(i, cells.victims[i], i < 2 ? kKindWhitePawn : kKindBlackPawn);
  // Reserved cells are left out, so no extra piece stands on a cell set aside for the task.
  const CellList free = freeCells(board->randomCells(10, 10), targetCells, cells.neededFree,
                                  [this] { return board->randomCells(32, 32); });
  for (int i = 0; i < 4 && i < static_cast<int>(free.size()); ++i) add(i, free[i], kKindNone);
  showPieces();
}

void PieceLesson::mouseReleased(int x, int y, int button) {
  LessonBase::mouseReleased(x, y, button);
  judgePieceStages(*this, data_.introduction, targetCells, data_.dropRules, x, y);
}

}  // namespace lessons
