/*
 * Keeps one side's list of pieces in play and a shortcut to its king. Each change to the list also
 * updates king_, so that it does not point to a piece that has left the list.
 */
#include "boardgames/model/Player.h"

#include <algorithm>

namespace boardgames {

void Player::setPieces(int number, const std::vector<Piece*>& pieces) {
  number_ = number;
  pieces_.clear();
  king_ = nullptr;
  for (Piece* piece : pieces) {
    if (!piece || piece->isCaptured()) continue;
    pieces_.push_back(piece);
    if (!king_ && piece->getName() == "King") king_ = piece;
  }
}

Piece* Player::findById(int id) const {
  auto found = std::find_if(pieces_.begin(), pieces_.end(), [id](const Piece* p) { return p->getId() == id; });
  return found == pieces_.end() ? nullptr : *found;
}

Piece* Player::findAt(int row, int column) const {
  auto found =
      std::find_if(pieces_.begin(), pieces_.end(), [row, column](const Piece* p) { return p->standsOn(row, column); });
  return found == pieces_.end() ? nullptr : *found;
}

void Player::deleteAll() {
  pieces_.clear();
  king_ = nullptr;
}

void Player::replacePiece(int id, Piece* newPiece) {
  for (Piece*& piece : pieces_) {
    if (piece->getId() != id) continue;
    // Compared before the entry is overwritten, while `piece` still holds the old pointer. The
    // loop goes on, so duplicates of the id are replaced too.
    if (king_ == piece) king_ = newPiece;
    piece = newPiece;
  }
}

void Player::removeAt(int row, int column) {
  auto found =
      std::find_if(pieces_.begin(), pieces_.end(), [row, column](const Piece* p) { return p->standsOn(row, column); });
  if (found == pieces_.end()) return;
  // Must come before the erase, which invalidates `found`.
  if (king_ == *found) king_ = nullptr;
  pieces_.erase(found);
}

}  // namespace boardgames
