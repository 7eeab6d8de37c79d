#pragma once
// The board object of a 3D board game: the 3D centre of every cell, the
// pieces of the initial layout or of a 64-character board text (cell
// row x 8 + column, row 0 = rank 8), one mesh per piece through the scene,
// and the map from mesh ids to pieces.
//
// Board (chess) and BoardCheckers differ only in the pieces they create.
//
// Ownership: the board owns every piece it creates. The players' lists and
// the id map point into that set. A set-up deletes the previous set (the
// caller hands the players the new lists before it reads them again), and so
// does the board's destruction; a piece taken off the board stays alive until
// then, since its mesh stands beside the board. A piece replaced on promotion
// is deleted at once, after its list entry and map entry point at the new one.

#include "boardgames/model/Piece.h"
#include "boardgames/model/Player.h"
#include "ofVec3f.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace boardgames {

class PieceMeshScene;

// The two players' lists after a set-up (player 1's first), captured pieces
// included with their flag set.
struct PlayerPieces {
  std::vector<Piece*> player1;
  std::vector<Piece*> player2;
};

class PieceBoard {
 public:
  static constexpr float kOriginX = -265.0f;
  static constexpr float kOriginY = 0.0f;
  static constexpr float kOriginZ = -267.0f;
  static constexpr float kCellSize = 76.0f;

  PieceBoard();
  virtual ~PieceBoard();
  PieceBoard(const PieceBoard&) = delete;
  PieceBoard& operator=(const PieceBoard&) = delete;

  // The player's pieces of the initial layout, in the board's order.
  virtual std::vector<std::unique_ptr<Piece>> createInitialPieces(int player) const = 0;
  // One piece per letter of the text that belongs to the player (upper case
  // for player 1, lower case for player 2) at (index / 8, index % 8); letters
  // of no kind create nothing. Only the first 64 characters count.
  virtual std::vector<std::unique_ptr<Piece>> createPlayerPieces(const std::string& text, int player) const = 0;

  // (-265 + 76 x column, 0, -267 + 76 x row) for every cell.
  void computeCellCenters();
  ofVec3f cellCentre(int row, int column) const;

  // The initial layout: meshes placed, ids given (from the scene, in list
  // order, player 1 first) and mapped.
  PlayerPieces setupInitial(PieceMeshScene* scene);
  // The position of a board text: the text's pieces on their cells, and every
  // piece of the full set that the text lacks (matched by kind) marked
  // captured, appended to its player's list and moved beside the board (side
  // A for player 1), jumping there when `animate`.
  PlayerPieces setupFromPosition(PieceMeshScene* scene, const std::string& text, bool animate);

  // Slides the piece's mesh to the cell (a knight jumps) and puts the piece
  // there. An id not in the map is logged and moves nothing.
  void movePieceMesh(int id, int row, int column);
  // The new piece takes the id's place in the owner's list and in the map;
  // the board adopts it and deletes the piece it replaces. Returns the new
  // piece (null, with nothing changed, for an id not in the map).
  Piece* replacePiece(Player& owner, int id, std::unique_ptr<Piece> newPiece);

  Piece* pieceById(int id) const;
  const std::map<int, Piece*>& idMap() const { return idMap_; }
  PieceMeshScene* scene() const { return scene_; }
  // How many pieces the board holds now (for tests of ownership).
  std::size_t ownedCount() const { return owned_.size(); }

 private:
  PlayerPieces adoptAndPlace(PieceMeshScene* scene, std::vector<std::unique_ptr<Piece>> list1,
                             std::vector<std::unique_ptr<Piece>> list2);

  PieceMeshScene* scene_ = nullptr;
  std::map<int, Piece*> idMap_;
  ofVec3f centres_[8][8];
  std::vector<std::unique_ptr<Piece>> owned_;
};

// Chess: 16 pieces a side.
class Board : public PieceBoard {
 public:
  // Eight pawns, rook, rook, knight, knight, bishop, bishop, queen, king;
  // player 1 on rows 6 and 7, player 2 on rows 1 and 0.
  std::vector<std::unique_ptr<Piece>> createInitialPieces(int player) const override;
  // k King, q Queen, r Rook, b Bishop, n Knight, p Pawn.
  std::vector<std::unique_ptr<Piece>> createPlayerPieces(const std::string& text, int player) const override;
};

// Checkers: twelve men a side; a man is a Pawn, a crowned man a Queen.
class BoardCheckers : public PieceBoard {
 public:
  // Twelve Pawns, all at (0, 0).
  std::vector<std::unique_ptr<Piece>> createInitialPieces(int player) const override;
  // c Pawn (a man), k Queen (a crowned man).
  std::vector<std::unique_ptr<Piece>> createPlayerPieces(const std::string& text, int player) const override;
};

}  // namespace boardgames
