#pragma once
// What the chess and checkers controllers share: the board object, the two
// players (1 White / upper case, 2 Black / lower case), whose turn it is in
// the 3D scene, the picking questions about the side to move, taking pieces
// off a cell, and the replacement of a promoted pawn or crowned man.
//
// Moves reach a controller already validated by the engine; nothing here
// checks the rules. Only the main thread calls a controller.

#include "boardgames/model/PieceBoard.h"
#include "boardgames/model/Player.h"

#include <memory>
#include <string>

namespace boardgames {

class PieceMeshScene;

class BoardGameModel {
 public:
  virtual ~BoardGameModel();
  BoardGameModel(const BoardGameModel&) = delete;
  BoardGameModel& operator=(const BoardGameModel&) = delete;

  // The initial layout; player 1 to move, nothing pending.
  void setupInitial(PieceMeshScene* scene);
  // The position of a 64-character board text (captured pieces moved beside
  // the board, jumping there when `animate`); selection cleared; the given
  // player (1 or 2) to move, nothing pending.
  void setupFromPosition(PieceMeshScene* scene, const std::string& boardText, int playerToMove, bool animate);

  // Whether the player to move owns a piece with the id.
  bool hasPiece(int id) const;
  // The id of the mover's piece on the cell, 0 when none.
  int getIdAt(int row, int column) const;
  // The square text ("e2") of the mover's piece, empty when none.
  std::string getSquareName(int id) const;
  // Takes every piece off the cell: player 1's beside the board on side A,
  // player 2's on side B, jumping there.
  void capturePieceAt(int row, int column);
  // "\nLe joueur <player> remporte la partie ! " on standard output.
  void announceWinner(int player) const;

  int getPlayerToMove() const { return playerToMove_; }
  const Player& getPlayer(int number) const { return number == 2 ? player2_ : player1_; }
  const PieceBoard& getBoard() const { return *board_; }
  // The square text of a cell: file letter and rank digit ("e2" for (6, 4)).
  static std::string squareName(int row, int column);

 protected:
  explicit BoardGameModel(std::unique_ptr<PieceBoard> board);
  Player& mover() { return playerToMove_ == 2 ? player2_ : player1_; }
  const Player& mover() const { return playerToMove_ == 2 ? player2_ : player1_; }
  const Player& opponent() const { return playerToMove_ == 2 ? player1_ : player2_; }
  void passTurn() { playerToMove_ = playerToMove_ == 1 ? 2 : 1; }
  void clearSceneSelection();

  // A pawn on the last row or a man on the crowning row, waiting for its new
  // kind.
  struct Pending {
    bool pending = false;
    int id = 0;
    int row = 0, column = 0;
    Player* owner = nullptr;
    int player = 0;
  };
  void makePending(Piece& piece, int player);
  // Replaces the pending piece by `replacement` (mesh, list, map) and clears
  // the pending state; false when nothing is pending.
  bool replacePending(std::unique_ptr<Piece> replacement);
  bool isPending() const { return pending_.pending; }

  PieceMeshScene* scene_ = nullptr;
  std::unique_ptr<PieceBoard> board_;
  Player player1_, player2_;

 private:
  void takeLists(const PlayerPieces& lists);

  int playerToMove_ = 1;
  Pending pending_;
};

}  // namespace boardgames
