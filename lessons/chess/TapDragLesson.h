#pragma once
// The input and the pieces of the two first board lessons (the cells and the
// lines lessons, chess and checkers alike): stage index 1 is judged by taps,
// stage index 2 by pieces picked up, dragged and let go on the board; stage
// 0 takes no input of its own. The lesson supplies the judging (tapped,
// dropped) and which piece may be picked up; the drawing is the board
// lessons' own (boardLessonDraw: no extra pass for the dragged piece).

#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/core/ScriptedLesson.h"

#include <string>

namespace lessons {

template <class Base>
class TapDragLesson : public ScriptedLesson<Base> {
 public:
  void draw() override { boardLessonDraw(*this); }
  void mouseReleased(int x, int y, int button) override {
    LessonBase::mouseReleased(x, y, button);
    if (this->stage == kTapStage) {
      tapped(x, y);
    } else if (this->stage == kDragStage && this->selectedPiece != nullptr) {
      dropped(x, y);
    }
  }
  // The first piece under the finger that may be picked up is selected; a
  // piece under it that may not stops the search.
  void mousePressed(int x, int y, int button) override {
    LessonBase::mousePressed(x, y, button);
    if (this->stage != kDragStage) return;
    LessonPiece* piece = pieceAtPoint(*this, x, y);
    if (piece != nullptr && mayPickUp(*piece)) this->selectedPiece = piece;
  }
  void mouseDragged(int x, int y, int button) override {
    LessonBase::mouseDragged(x, y, button);
    if (this->stage == kDragStage) moveSelectedToPoint(*this, x, y);
  }

 protected:
  static constexpr int kTapStage = 1;
  static constexpr int kDragStage = 2;

  using ScriptedLesson<Base>::ScriptedLesson;

  // A tap in the tap stage; a release with a selected piece in the drag
  // stage (the lesson clears selectedPiece).
  virtual void tapped(int x, int y) = 0;
  virtual void dropped(int x, int y) = 0;
  virtual bool mayPickUp(const LessonPiece& piece) const {
    (void)piece;
    return true;
  }

  // A new piece of the lesson waiting beside the board on (column, row),
  // which is also its home; shown.
  LessonPiece* addBesideBoard(const std::string& sprite, float column, float row) {
    auto* piece = new LessonPiece(this->scene, sprite);
    this->pieces.push_back(piece);
    piece->setCell(column, row);
    piece->homeColumn = column;
    piece->homeRow = row;
    piece->show();
    return piece;
  }
  // The piece joins the lesson on that board cell (when there is a board), shown.
  LessonPiece* addOnCell(LessonPiece* piece, int column, int row) {
    this->pieces.push_back(piece);
    if (this->board) this->board->placePiece(piece, column, row);
    piece->show();
    return piece;
  }
};

}  // namespace lessons
