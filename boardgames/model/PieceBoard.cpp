/*
 * Builds the piece set of a board game, links each piece to its mesh and keeps both in step
 * afterwards. A set-up creates one list per player, from the initial layout or from a board text,
 * and adoptAndPlace takes both over, asks the scene for meshes and maps the returned ids. Later
 * moves and replacements find their piece through that map, so they work only after a set-up with
 * a scene. The derived boards supply just the piece lists; the free helpers do the text parsing
 * and the matching against the full set.
 */
#include "boardgames/model/PieceBoard.h"

#include "boardgames/scene3d/PieceMeshScene.h"
#include "ofLog.h"

#include <algorithm>
#include <cctype>

namespace boardgames {

namespace {

// The cell's letter belongs to the player: upper case for 1, lower case for 2.
bool belongsTo(char letter, int player) {
  // The character tests are undefined for negative char values, hence the cast. A player number
  // other than 1 or 2 owns no letter.
  const unsigned char c = static_cast<unsigned char>(letter);
  return player == 1 ? std::isupper(c) != 0 : player == 2 ? std::islower(c) != 0 : false;
}

template <class Make>
std::vector<std::unique_ptr<Piece>> piecesOfText(const std::string& text, int player, Make make) {
  std::vector<std::unique_ptr<Piece>> pieces;
  const std::size_t cells = std::min<std::size_t>(text.size(), 64);
  for (std::size_t i = 0; i < cells; ++i) {
    if (!belongsTo(text[i], player)) continue;
    // Lowered first, so one maker serves both players; the case has already done its work in
    // belongsTo.
    std::unique_ptr<Piece> piece = make(char(std::tolower(static_cast<unsigned char>(text[i]))), player);
    if (!piece) continue;
    // Index 52, for example, is row 6, column 4.
    piece->setPosition(int(i / 8), int(i % 8));
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::unique_ptr<Piece> makeCheckersPiece(char letter, int player) {
  if (letter == 'c') return std::make_unique<Pawn>(player);
  if (letter == 'k') return std::make_unique<Queen>();
  return nullptr;
}

// Marks every piece of the full set whose kind the text's pieces no longer
// supply (each text piece matches one full-set piece of its name) and appends
// it to the text's list.
std::vector<std::unique_ptr<Piece>> withCaptured(std::vector<std::unique_ptr<Piece>> fullSet,
                                                 std::vector<std::unique_ptr<Piece>> onBoard) {
  std::vector<bool> matched(onBoard.size(), false);
  std::vector<std::unique_ptr<Piece>> captured;
  for (std::unique_ptr<Piece>& piece : fullSet) {
    const std::string name = piece->getName();
    bool found = false;
    for (std::size_t i = 0; i < onBoard.size() && !found; ++i) {
      // Each text piece is used up by one match: with a single rook in the text, the first rook of
      // the full set matches it and the second counts as captured.
      if (!matched[i] && onBoard[i]->getName() == name) matched[i] = found = true;
    }
    if (!found) {
      piece->setCaptured(true);
      captured.push_back(std::move(piece));
    }
  }
  // Appended only after the matching, so that `matched` keeps the same length as onBoard and
  // captured pieces are never matched themselves.
  for (std::unique_ptr<Piece>& piece : captured) onBoard.push_back(std::move(piece));
  return onBoard;
}

}  // namespace

PieceBoard::PieceBoard() { computeCellCenters(); }

PieceBoard::~PieceBoard() = default;

void PieceBoard::computeCellCenters() {
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      centres_[row][column] = ofVec3f(kOriginX + kCellSize * column, kOriginY, kOriginZ + kCellSize * row);
    }
  }
}

ofVec3f PieceBoard::cellCentre(int row, int column) const {
  if (row < 0 || row > 7 || column < 0 || column > 7) {
    // Cells off the board follow the same formula instead of reading outside the 8 x 8 table. Row
    // 7, column 7 gives x = -265 + 532 = 267 and z = -267 + 532 = 265; column 8 would give x =
    // 343.
    return ofVec3f(kOriginX + kCellSize * column, kOriginY, kOriginZ + kCellSize * row);
  }
  return centres_[row][column];
}

PlayerPieces PieceBoard::setupInitial(PieceMeshScene* scene) {
  computeCellCenters();
  return adoptAndPlace(scene, createInitialPieces(1), createInitialPieces(2));
}

PlayerPieces PieceBoard::setupFromPosition(PieceMeshScene* scene, const std::string& text, bool animate) {
  computeCellCenters();
  if (text.size() < 64) {
    ofLogWarning("Board") << "board text of " << text.size() << " characters; the missing cells are empty";
  }
  // The captured pieces get meshes as well, first on whatever cell the full set gave them; the
  // loop below then moves them off the board.
  PlayerPieces lists = adoptAndPlace(scene, withCaptured(createInitialPieces(1), createPlayerPieces(text, 1)),
                                     withCaptured(createInitialPieces(2), createPlayerPieces(text, 2)));
  if (scene) {
    for (const std::vector<Piece*>* list : {&lists.player1, &lists.player2}) {
      for (Piece* piece : *list) {
        // Ids start at 1 and the mesh index is id - 1. An id of 0 means the scene returned no id
        // for this piece, so there is no mesh to move.
        if (piece->isCaptured() && piece->getId() > 0) {
          scene->moveCapturedPiece(piece->getId() - 1, list == &lists.player1, animate);
        }
      }
    }
  }
  return lists;
}

PlayerPieces PieceBoard::adoptAndPlace(PieceMeshScene* scene, std::vector<std::unique_ptr<Piece>> list1,
                                       std::vector<std::unique_ptr<Piece>> list2) {
  scene_ = scene;
  idMap_.clear();
  // Deletes the previous set, which leaves earlier Piece pointers dangling. The new pieces are
  // still held by list1 and list2 and are not affected.
  owned_.clear();
  PlayerPieces lists;
  std::vector<std::string> paths;
  std::vector<int> players;
  std::vector<ofVec3f> positions;
  for (int player = 1; player <= 2; ++player) {
    std::vector<std::unique_ptr<Piece>>& from = player == 1 ? list1 : list2;
    std::vector<Piece*>& to = player == 1 ? lists.player1 : lists.player2;
    for (std::unique_ptr<Piece>& piece : from) {
      paths.push_back(piece->getModelPath());
      players.push_back(player);
      positions.push_back(cellCentre(piece->row(), piece->column()));
      // The raw pointer is taken before the move below empties the unique_ptr. The piece itself
      // stays at the same address, so the pointer remains valid.
      to.push_back(piece.get());
      owned_.push_back(std::move(piece));
    }
  }
  if (!scene) {
    ofLogError("Board") << "no scene to place the pieces in; the pieces have no ids";
    // The lists are usable, but the id map stays empty, so movePieceMesh and replacePiece find
    // nothing until a set-up with a scene.
    return lists;
  }
  // The three vectors and owned_ were filled in the same order, so ids[i] belongs to owned_[i].
  // The shorter length bounds the loop if fewer ids come back.
  const std::vector<int> ids = scene->placePieceMeshes(paths, players, positions);
  const std::size_t count = std::min(ids.size(), owned_.size());
  for (std::size_t i = 0; i < count; ++i) {
    owned_[i]->setId(ids[i]);
    idMap_[ids[i]] = owned_[i].get();
  }
  return lists;
}

void PieceBoard::movePieceMesh(int id, int row, int column) {
  Piece* piece = pieceById(id);
  if (!piece) {
    ofLogError("Board") << "La piece demandée n'existe pas (id " << id << ")";
    return;
  }
  const ofVec3f centre = cellCentre(row, column);
  if (scene_) {
    if (piece->getName() == "Knight") {
      scene_->jumpPieceMesh(id - 1, centre.x, centre.y, centre.z);
    } else {
      scene_->slidePieceMesh(id - 1, centre.x, centre.y, centre.z);
    }
  }
  // Done with or without a scene, so the piece's cell is kept up to date even when no mesh moves.
  piece->setPosition(row, column);
}

// Only the id is carried over to the new piece; its cell stays as the caller set it. The order
// matters: Player::replacePiece reads the id of the old piece through the owner's list, so the old
// piece must be alive until that list and the map point to the new one, and is deleted last.
Piece* PieceBoard::replacePiece(Player& owner, int id, std::unique_ptr<Piece> newPiece) {
  auto entry = idMap_.find(id);
  if (entry == idMap_.end() || !newPiece) return nullptr;
  Piece* old = entry->second;
  Piece* adopted = newPiece.get();
  adopted->setId(id);
  owner.replacePiece(id, adopted);
  entry->second = adopted;
  owned_.push_back(std::move(newPiece));
  owned_.erase(
      std::remove_if(owned_.begin(), owned_.end(), [old](const std::unique_ptr<Piece>& p) { return p.get() == old; }),
      owned_.end());
  return adopted;
}

Piece* PieceBoard::pieceById(int id) const {
  auto found = idMap_.find(id);
  return found == idMap_.end() ? nullptr : found->second;
}

std::vector<std::unique_ptr<Piece>> Board::createInitialPieces(int player) const {
  const int pawnRow = player == 1 ? 6 : 1;
  const int backRow = player == 1 ? 7 : 0;
  std::vector<std::unique_ptr<Piece>> pieces;
  for (int column = 0; column < 8; ++column) {
    pieces.push_back(std::make_unique<Pawn>(player));
    pieces.back()->setPosition(pawnRow, column);
  }
  // Letter and column pairs; this order, after the pawns, fixes the order of the list and so the
  // order in which meshes are requested.
  const std::pair<char, int> back[] = {{'r', 0}, {'r', 7}, {'n', 1}, {'n', 6}, {'b', 2}, {'b', 5}, {'q', 3}, {'k', 4}};
  for (const auto& [letter, column] : back) {
    pieces.push_back(makeChessPiece(letter, player));
    pieces.back()->setPosition(backRow, column);
  }
  return pieces;
}

std::vector<std::unique_ptr<Piece>> Board::createPlayerPieces(const std::string& text, int player) const {
  // Here 'k' makes a King, while the checkers maker turns the same letter into a Queen.
  return piecesOfText(text, player, makeChessPiece);
}

std::vector<std::unique_ptr<Piece>> BoardCheckers::createInitialPieces(int player) const {
  std::vector<std::unique_ptr<Piece>> pieces;
  // The men keep the default cell (0, 0); withCaptured compares them by name only.
  for (int i = 0; i < 12; ++i) pieces.push_back(std::make_unique<Pawn>(player));
  return pieces;
}

std::vector<std::unique_ptr<Piece>> BoardCheckers::createPlayerPieces(const std::string& text, int player) const {
  return piecesOfText(text, player, makeCheckersPiece);
}

}  // namespace boardgames
