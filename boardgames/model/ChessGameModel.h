#pragma once
// The chess screen's controller: turns a move the engine has accepted into
// the 3D effects (the piece's slide or a knight's jump, captures beside the
// board, the rook of a castling, the pawn taken en passant, promotion) and
// answers the screen's picking questions for the side to move.

#include "boardgames/model/BoardGameModel.h"

namespace boardgames {

class ChessGameModel : public BoardGameModel {
 public:
  ChessGameModel();

  // The kind (Piece::getName) of the opponent's piece on the cell, empty
  // when none.
  std::string getOpponentNameAt(int row, int column) const;
  // The coordinate text (from square, to square) of a move of the mover's
  // piece to the cell, empty when the mover has no such piece; both cases
  // reported on standard output.
  std::string getMoveText(int id, int row, int column) const;
  // getMoveText onto the cell of the opponent's piece targetId; empty when
  // the opponent has no such piece.
  std::string getMoveTextOntoPiece(int id, int targetId) const;

  // One move of the mover's piece to the cell; nothing when the mover has no
  // such piece. Afterwards the other player is to move.
  void movePiece(int id, int row, int column);
  void movePieceOntoPiece(int id, int targetId);
  // True when no piece of either player other than `piece` stands on the cell.
  bool isTargetFree(int row, int column, const Piece* piece) const;

  // Turns the pawn awaiting promotion into the kind of the move's promotion
  // letter ('q', 'r', 'b', 'n'; any other value, 0 included, a queen) with
  // the same id; false when no promotion is pending.
  bool applyPromotion(char kind = 0);
  bool isPromotionPending() const { return isPending(); }
};

}  // namespace boardgames
