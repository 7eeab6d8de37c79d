/*
 * Keeps the players' piece lists, the board and the 3D scene in step during a game. A setup call
 * comes first, since it fills the lists and stores the scene; steps that use the scene directly
 * skip it while it is null. Picking looks only at the side to move, whereas capturing searches
 * both sides. Promotion takes two steps: makePending() records the piece's cell and owner, and
 * replacePending() later swaps the mesh and the list entry.
 */
#include "boardgames/model/BoardGameModel.h"

#include "boardgames/scene3d/PieceMeshScene.h"

#include <iostream>

namespace boardgames {

BoardGameModel::BoardGameModel(std::unique_ptr<PieceBoard> board) : board_(std::move(board)) {}

BoardGameModel::~BoardGameModel() = default;

void BoardGameModel::takeLists(const PlayerPieces& lists) {
  player1_.setPieces(1, lists.player1);
  player2_.setPieces(2, lists.player2);
  // A pending piece belongs to the lists just replaced, so its id and cell must not outlive them.
  pending_ = Pending();
}

void BoardGameModel::setupInitial(PieceMeshScene* scene) {
  scene_ = scene;
  takeLists(board_->setupInitial(scene));
  playerToMove_ = 1;
}

void BoardGameModel::setupFromPosition(PieceMeshScene* scene, const std::string& boardText, int playerToMove,
                                       bool animate) {
  scene_ = scene;
  takeLists(board_->setupFromPosition(scene, boardText, animate));
  clearSceneSelection();
  // Any value other than 2 counts as player 1.
  playerToMove_ = playerToMove == 2 ? 2 : 1;
}

bool BoardGameModel::hasPiece(int id) const { return mover().findById(id) != nullptr; }

int BoardGameModel::getIdAt(int row, int column) const {
  const Piece* piece = mover().findAt(row, column);
  return piece ? piece->getId() : 0;
}

std::string BoardGameModel::squareName(int row, int column) {
  std::string text;
  text += char('a' + column);
  // Row 0 is rank 8, so (0, 0) gives "a8" and (7, 7) gives "h1"; both indexes must lie in 0 to 7.
  text += char('8' - row);
  return text;
}

std::string BoardGameModel::getSquareName(int id) const {
  const Piece* piece = mover().findById(id);
  return piece ? squareName(piece->row(), piece->column()) : std::string();
}

void BoardGameModel::capturePieceAt(int row, int column) {
  for (Player* player : {&player1_, &player2_}) {
    const bool white = player == &player1_;
    // Ends once removeAt() has left nothing on the cell, so the removal comes last, after the
    // piece's id and name have been used. The scene counts from 0 and ids from 1, hence the id -
    // 1.
    while (Piece* piece = player->findAt(row, column)) {
      if (scene_) scene_->moveCapturedPiece(piece->getId() - 1, white, true);
      std::cout << "name piece = " << piece->getName() << "\n"
                << "id vao piece = " << piece->getId() << "\n"
                << (white ? "eject to white" : "eject to black") << std::endl;
      player->removeAt(row, column);
    }
  }
}

void BoardGameModel::announceWinner(int player) const {
  std::cout << "\nLe joueur " << player << " remporte la partie ! " << std::flush;
}

void BoardGameModel::clearSceneSelection() {
  if (scene_) scene_->clearSelection();
}

void BoardGameModel::makePending(Piece& piece, int player) {
  pending_.pending = true;
  pending_.id = piece.getId();
  pending_.row = piece.row();
  pending_.column = piece.column();
  pending_.owner = player == 2 ? &player2_ : &player1_;
  pending_.player = player;
}

bool BoardGameModel::replacePending(std::unique_ptr<Piece> replacement) {
  if (!pending_.pending) return false;
  // Copied before clearing, because the cell, id and owner are still needed below.
  const Pending p = pending_;
  pending_ = Pending();
  replacement->setPosition(p.row, p.column);
  if (scene_) {
    // Must precede the std::move below, which gives the replacement away.
    scene_->replacePieceMesh(p.id, replacement->getModelPath(), p.player, board_->cellCentre(p.row, p.column));
  }
  board_->replacePiece(*p.owner, p.id, std::move(replacement));
  return true;
}

}  // namespace boardgames
