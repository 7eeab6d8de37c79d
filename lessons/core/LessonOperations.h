#pragma once
// Slot bodies that many lessons share. A lesson's override calls the one it
// uses, for example
//
//     void LearnTask_7::update() { lessonUpdate(*this); }
//     void LearnTask_7::mouseDragged(int x, int y, int b) { lessonMouseDragged(*this, x, y, b); }
//
// They read only the base's members (stage, step, selectedPiece, pieces,
// board, scriptPlayer), so they serve chess and checkers lessons alike.

#include <functional>

namespace lessons {

class LessonBase;
class LessonPiece;

// The base update, then scriptPlayer (the lesson's listeners run inside),
// then every piece in list order.
void lessonUpdate(LessonBase& lesson);
// The base draw, every piece on the board, selectedPiece once more on top,
// then the praise, the end panel and the stage title.
void lessonDraw(LessonBase& lesson);
// The base press (tutor); then, in stage index 1 at step 6 only, the first
// piece of the list whose kind is neither none nor toy and whose cell holds
// the point becomes selectedPiece (visibility is not tested).
void lessonMousePressed(LessonBase& lesson, int x, int y, int button);
// The base drag (nothing); then, in stage index 1 at step 6 with a selected
// piece, that piece's middle follows the point in fractional cells (no bounds).
void lessonMouseDragged(LessonBase& lesson, int x, int y, int button);

// The finger on the board, for lessons that pick and drag in stages of their
// own: the first piece of the list whose cell holds the point and that
// `accept` (when given) takes, or null (also without a board) ...
LessonPiece* pieceAtPoint(const LessonBase& lesson, int x, int y,
                          const std::function<bool(const LessonPiece&)>& accept = {});
// ... and selectedPiece's middle following the point in fractional cells (no
// bounds); nothing without a board or a selected piece.
void moveSelectedToPoint(LessonBase& lesson, int x, int y);

}  // namespace lessons
