#pragma once
// One side's pieces on the board (player 1 plays White / the upper-case
// letters of a board text, player 2 Black / the lower-case ones).
//
// The list does not own its pieces: the board that created them does (see
// PieceBoard), so a piece taken out by removeAt stays alive while its mesh
// stands beside the board, and is deleted with the board's next set-up.

#include "boardgames/model/Piece.h"

#include <vector>

namespace boardgames {

class Player {
 public:
  // Stores the number and the pieces, leaving out every captured one, and
  // remembers the first remaining "King" (none in checkers).
  void setPieces(int number, const std::vector<Piece*>& pieces);
  // The first piece with the id, null when there is none.
  Piece* findById(int id) const;
  // The first piece on the cell, null when there is none.
  Piece* findAt(int row, int column) const;
  // Forgets every piece (the board deletes them).
  void deleteAll();
  // Every entry with the id becomes the new piece.
  void replacePiece(int id, Piece* newPiece);
  // Takes the first piece on the cell out of the list (it stays alive).
  void removeAt(int row, int column);

  int getNumber() const { return number_; }
  Piece* getKing() const { return king_; }
  const std::vector<Piece*>& getPieces() const { return pieces_; }

 private:
  int number_ = 0;
  std::vector<Piece*> pieces_;
  Piece* king_ = nullptr;
};

}  // namespace boardgames
