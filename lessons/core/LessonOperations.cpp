/*
 * Runs a lesson's frame and pointer input by joining the base's own step with work on the piece
 * list. The script updates before the pieces, so they see its listeners' changes in the same
 * frame. A press picks selectedPiece, a drag then writes its cell and drawing reads it; without a
 * board these three leave the pieces alone.
 */
#include "lessons/core/LessonOperations.h"

#include "lessons/core/LessonBase.h"

namespace lessons {

namespace {

// The stage and step in which lessons 5 to 9 let the child drag a piece.
constexpr int kDragStage = 1;
constexpr int kDragStep = 6;

// Press and drag share this test, so a step change in mid-drag stops the piece from following the
// pointer.
bool dragging(const LessonBase& lesson) { return lesson.stage == kDragStage && lesson.step == kDragStep; }

}  // namespace

void lessonUpdate(LessonBase& lesson) {
  // The qualified call bypasses virtual dispatch: a lesson's override calls this function, so a
  // plain update() would come back here without end.
  lesson.LessonBase::update();
  lesson.scriptPlayer.update();
  // By index: a listener above may have cleared the list; pieces created by a
  // piece's own update do not exist.
  for (size_t i = 0; i < lesson.pieces.size(); ++i) lesson.pieces[i]->update();
}

void lessonDraw(LessonBase& lesson) {
  lesson.LessonBase::draw();
  if (lesson.board) {
    const LearnBoard& board = *lesson.board;
    for (LessonPiece* piece : lesson.pieces) piece->draw(board.x, board.y, board.cellWidth, board.cellHeight);
    if (lesson.selectedPiece != nullptr) {
      lesson.selectedPiece->draw(board.x, board.y, board.cellWidth, board.cellHeight);
    }
  }
  lesson.drawWin();
  lesson.drawEndTask();
  lesson.drawStageTitle();
}

void lessonMousePressed(LessonBase& lesson, int x, int y, int button) {
  lesson.LessonBase::mousePressed(x, y, button);
  if (!dragging(lesson)) return;
  LessonPiece* piece = pieceAtPoint(lesson, x, y, [](const LessonPiece& candidate) {
    return candidate.kind != kKindNone && candidate.kind != kKindToy;
  });
  if (piece != nullptr) lesson.selectedPiece = piece;
}

void lessonMouseDragged(LessonBase& lesson, int x, int y, int button) {
  lesson.LessonBase::mouseDragged(x, y, button);
  if (dragging(lesson)) moveSelectedToPoint(lesson, x, y);
}

LessonPiece* pieceAtPoint(const LessonBase& lesson, int x, int y,
                          const std::function<bool(const LessonPiece&)>& accept) {
  if (!lesson.board) return nullptr;
  const LearnBoard& board = *lesson.board;
  // Pieces sharing a cell are told apart by list order alone; to reach a later one, a caller must
  // reject the earlier through accept.
  for (LessonPiece* piece : lesson.pieces) {
    if (accept && !accept(*piece)) continue;
    if (piece->hitTest(static_cast<float>(board.x), static_cast<float>(board.y), board.cellWidth, board.cellHeight,
                       static_cast<float>(x), static_cast<float>(y))) {
      return piece;
    }
  }
  return nullptr;
}

void moveSelectedToPoint(LessonBase& lesson, int x, int y) {
  if (lesson.selectedPiece == nullptr || !lesson.board) return;
  const LearnBoard& board = *lesson.board;
  lesson.selectedPiece->setCellFromPoint(static_cast<float>(board.x), static_cast<float>(board.y), board.cellWidth,
                                         board.cellHeight, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace lessons
