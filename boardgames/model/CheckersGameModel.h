#pragma once
// The checkers screen's controller: shows a move one landing square at a
// time (the screen calls movePiece for every landing, the last with
// endOfTurn), takes jumped pieces beside the board, and crowns a man that
// reaches the far row (applyCrowning, which the screen calls after every
// landing, so a man crowned in the middle of a capture chain goes on as a
// king).

#include "boardgames/model/BoardGameModel.h"

namespace boardgames {

class CheckersGameModel : public BoardGameModel {
 public:
  CheckersGameModel();

  // One landing of the mover's piece; nothing when the mover has no such
  // piece. A jump of two rows and two columns takes the cell between; a king
  // ("Queen") takes every cell strictly between its old and new cell. With
  // endOfTurn the other player is to move and the move text in progress is
  // emptied, otherwise it becomes `text`.
  void movePiece(int id, int row, int column, bool endOfTurn, const std::string& text);
  // Crowns the man awaiting crowning (same id, crowned model); false when
  // none is pending.
  bool applyCrowning();
  bool isCrowningPending() const { return isPending(); }
  const std::string& getMoveInProgress() const { return moveInProgress_; }

 private:
  std::string moveInProgress_;
};

}  // namespace boardgames
