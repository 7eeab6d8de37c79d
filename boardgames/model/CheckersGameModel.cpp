/*
 * Carries out checkers moves on the shared model: jumped pieces are taken off, the mesh is moved,
 * and a "Pawn" reaching its far row is marked for applyCrowning(). The turn passes only with
 * endOfTurn, so the legs of a multiple jump come as separate calls by the same mover.
 */
#include "boardgames/model/CheckersGameModel.h"

#include <algorithm>
#include <cstdlib>

namespace boardgames {

CheckersGameModel::CheckersGameModel() : BoardGameModel(std::make_unique<BoardCheckers>()) {}

void CheckersGameModel::movePiece(int id, int row, int column, bool endOfTurn, const std::string& text) {
  Piece* piece = mover().findById(id);
  if (!piece) return;
  const int number = mover().getNumber();
  const int oldRow = piece->row(), oldColumn = piece->column();

  if (std::abs(row - oldRow) == 2 && std::abs(column - oldColumn) == 2) {
    // The jumped cell lies between both ends: from (5, 2) to (3, 4) it is (4, 3).
    capturePieceAt(std::min(row, oldRow) + 1, std::min(column, oldColumn) + 1);
  }
  board_->movePieceMesh(id, row, column);

  if (piece->getName() == "Queen") {
    const int steps = std::abs(row - oldRow);
    if (steps > 1 && steps == std::abs(column - oldColumn)) {
      const int dr = row > oldRow ? 1 : -1, dc = column > oldColumn ? 1 : -1;
      // Clears the cells strictly between the ends: from (7, 0) to (3, 4), steps is 4 and (6, 1),
      // (5, 2) and (4, 3) are visited. Empty cells are harmless.
      for (int i = 1; i < steps; ++i) capturePieceAt(oldRow + i * dr, oldColumn + i * dc);
    }
  } else if (piece->getName() == "Pawn") {
    if ((number == 1 && row == 0) || (number == 2 && row == 7)) makePending(*piece, number);
  }

  if (endOfTurn) {
    passTurn();
    clearSceneSelection();
    moveInProgress_.clear();
  } else {
    moveInProgress_ = text;
  }
}

bool CheckersGameModel::applyCrowning() {
  if (!isPending()) return false;
  return replacePending(std::make_unique<Queen>());
}

}  // namespace boardgames
