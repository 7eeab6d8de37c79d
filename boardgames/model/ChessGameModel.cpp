/*
 * Finds the pieces of the mover and the opponent by id or by cell and turns a move into board
 * changes. movePiece first reads what it needs from the old position, then captures, moves the
 * mesh and passes the turn. A pawn on its last row is only marked pending there; applyPromotion
 * must follow to change its kind. The variants that take a target id look up that piece's cell and
 * go on as a move to it.
 */
#include "boardgames/model/ChessGameModel.h"

#include <cstdlib>
#include <iostream>

namespace boardgames {

ChessGameModel::ChessGameModel() : BoardGameModel(std::make_unique<Board>()) {}

std::string ChessGameModel::getOpponentNameAt(int row, int column) const {
  const Piece* piece = opponent().findAt(row, column);
  return piece ? piece->getName() : std::string();
}

std::string ChessGameModel::getMoveText(int id, int row, int column) const {
  const Piece* piece = mover().findById(id);
  std::cout << "--> Player " << getPlayerToMove() << " selected vao" << id;
  if (!piece) {
    std::cout << " and clicked on cell (" << row << "," << column << ") VAO NULLPOINTER" << std::endl;
    return std::string();
  }
  std::cout << "(" << piece->row() << ";" << piece->column() << ") and clicked on cell (" << row << "," << column << ")"
            << std::endl;
  return squareName(piece->row(), piece->column()) + squareName(row, column);
}

std::string ChessGameModel::getMoveTextOntoPiece(int id, int targetId) const {
  const Piece* target = opponent().findById(targetId);
  return target ? getMoveText(id, target->row(), target->column()) : std::string();
}

bool ChessGameModel::isTargetFree(int row, int column, const Piece* piece) const {
  for (const Player* player : {&player1_, &player2_}) {
    for (const Piece* other : player->getPieces()) {
      if (other != piece && other->standsOn(row, column)) return false;
    }
  }
  return true;
}

void ChessGameModel::movePiece(int id, int row, int column) {
  Piece* piece = mover().findById(id);
  if (!piece) return;
  const int number = mover().getNumber();
  const int oldRow = piece->row(), oldColumn = piece->column();
  const Piece* king = mover().getKing();
  // Settled before the slide, because movePieceMesh overwrites the piece's cell and the castling
  // test below needs to know who stood on the old one.
  const bool isKing = king && king->standsOn(oldRow, oldColumn);

  // Read before capturePieceAt, so that an ordinary diagonal capture is not mistaken below for one
  // onto an empty cell.
  const bool free = isTargetFree(row, column, piece);
  capturePieceAt(row, column);
  board_->movePieceMesh(id, row, column);

  if (piece->getName() == "Pawn") {
    if ((number == 1 && row == 0) || (number == 2 && row == 7)) makePending(*piece, number);
    // A pawn that changes column onto a free cell takes en passant: player 1 going from (3,4) to
    // (2,3) takes the pawn on (3,3), one row behind the target.
    if (column != oldColumn && free) capturePieceAt(number == 1 ? row + 1 : row - 1, column);
  }
  if (isKing && std::abs(column - oldColumn) == 2) {
    // Castling: only the rook in the corner of the king's own row moves.
    const int rookFrom = column > oldColumn ? 7 : 0;
    // A king going from (7,4) to (7,6) brings the rook from column 7 to 5; going to (7,2) brings
    // it from column 0 to 3.
    const int rookTo = column > oldColumn ? 5 : 3;
    for (const Piece* rook : std::vector<Piece*>(mover().getPieces())) {
      if (rook->getName() == "Rook" && rook->standsOn(oldRow, rookFrom)) {
        board_->movePieceMesh(rook->getId(), oldRow, rookTo);
        break;
      }
    }
  }
  passTurn();
  clearSceneSelection();
}

void ChessGameModel::movePieceOntoPiece(int id, int targetId) {
  const Piece* target = opponent().findById(targetId);
  if (target) movePiece(id, target->row(), target->column());
}

bool ChessGameModel::applyPromotion(char kind) {
  if (!isPending()) return false;
  const char letter = (kind == 'r' || kind == 'b' || kind == 'n') ? kind : 'q';
  // The letter is never 'p' here, so the player number 0, which only a Pawn uses, has no effect.
  return replacePending(makeChessPiece(letter, 0));
}

}  // namespace boardgames
