#pragma once
// One 3D piece of a board game: its cell (row, column; row 0 is rank 8,
// column 0 file a), its id (the piece's mesh index + 1, given by the board's
// set-up) and whether it belongs to the full set without standing on the
// board (captured). Each kind names its model file and itself; checkers uses
// Pawn for a man and Queen for a crowned man.

#include <array>
#include <memory>
#include <string>

namespace boardgames {

class Piece {
 public:
  virtual ~Piece() = default;

  virtual void setPosition(int row, int column);
  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  // The kind's model file ("models/roi.obj"...), empty for a bare piece.
  virtual std::string getModelPath() const { return std::string(); }
  // (row, column).
  std::array<int, 2> getPosition() const { return {row_, column_}; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool standsOn(int row, int column) const { return row_ == row && column_ == column; }
  // "Pièce en <row> et <column>".
  virtual std::string toString() const;
  virtual std::string getName() const = 0;

  bool isCaptured() const { return captured_; }
  void setCaptured(bool captured) { captured_ = captured; }

 private:
  bool captured_ = false;
  int row_ = 0, column_ = 0;
  int id_ = 0;
};

class King : public Piece {
 public:
  std::string getModelPath() const override { return "models/roi.obj"; }
  std::string getName() const override { return "King"; }
};

class Queen : public Piece {
 public:
  std::string getModelPath() const override { return "models/dame.obj"; }
  std::string getName() const override { return "Queen"; }
};

class Rook : public Piece {
 public:
  std::string getModelPath() const override { return "models/tour.obj"; }
  std::string getName() const override { return "Rook"; }
};

class Bishop : public Piece {
 public:
  std::string getModelPath() const override { return "models/fou.obj"; }
  std::string getName() const override { return "Bishop"; }
};

class Knight : public Piece {
 public:
  std::string getModelPath() const override { return "models/cavalier.obj"; }
  std::string getName() const override { return "Knight"; }
};

class Pawn : public Piece {
 public:
  // Forward is -1 (up the board text) for player 1, +1 for player 2, 0 for
  // any other number.
  explicit Pawn(int player) : direction_(player == 1 ? -1 : player == 2 ? 1 : 0) {}
  std::string getModelPath() const override { return "models/pion.obj"; }
  std::string getName() const override { return "Pawn"; }
  int getDirection() const { return direction_; }

 private:
  int direction_;
};

// The chess kind of a lower-case letter (k, q, r, b, n, p), null for any
// other letter.
std::unique_ptr<Piece> makeChessPiece(char letter, int player);

}  // namespace boardgames
