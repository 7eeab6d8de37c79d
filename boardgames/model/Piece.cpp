/*
 * Stores a piece's cell, describes it as text and creates chess pieces from their letters.
 */
#include "boardgames/model/Piece.h"

namespace boardgames {

void Piece::setPosition(int row, int column) {
  row_ = row;
  column_ = column;
}

std::string Piece::toString() const { return "Pièce en " + std::to_string(row_) + " et " + std::to_string(column_); }

// Only a Pawn uses the player, for its direction. Upper-case letters give null, so text for player
// 1 must be lowered first.
std::unique_ptr<Piece> makeChessPiece(char letter, int player) {
  switch (letter) {
    case 'k':
      return std::make_unique<King>();
    case 'q':
      return std::make_unique<Queen>();
    case 'r':
      return std::make_unique<Rook>();
    case 'b':
      return std::make_unique<Bishop>();
    case 'n':
      return std::make_unique<Knight>();
    case 'p':
      return std::make_unique<Pawn>(player);
    default:
      return nullptr;
  }
}

}  // namespace boardgames
