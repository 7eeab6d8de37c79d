#pragma once
// The practice positions of the check-and-mate lesson, as one data table.
//
// Four lists: the white king in check (the child makes the one move the
// position asks for), the black king in check (the black king steps out),
// White mates in one and Black mates in one. Each position lists its pieces
// in the order they are added (squares in chess notation, kinds as in
// LessonPiece), marks the piece the child has to move and lists every right
// target square. A right move is never refused: where the mating piece has
// more than one mating square, every one of them is listed.

#include "ofVec2f.h"

#include <string>
#include <vector>

namespace lessons {

struct MatePracticePiece {
  const char* square;  // "e8"
  int kind;            // a LessonPieceKind of a chess piece
  bool task;           // the piece the child has to move
};

struct MatePracticePosition {
  std::vector<MatePracticePiece> pieces;
  std::vector<const char*> rightSquares;
};

enum class MatePracticeList {
  WhiteInCheck,  // "setup1_7PracticWhite"
  BlackInCheck,  // "setup1_7PracticBlack"
  MateBlack,     // "setup2_3PracticBlack"
  MateWhite,     // "setup2_3PracticWhite"
};

const std::vector<MatePracticePosition>& matePracticePositions(MatePracticeList list);
// The console label of a list's set-up ("setup1_7PracticWhite id").
const char* matePracticeLabel(MatePracticeList list);
// The lesson cell (column, row) of a chess square: file a..h is column 0..7,
// rank 8..1 is row 0..7.
ofVec2f cellOfSquare(const char* square);
// The position drawn from a 15-bit random value R in 0..32767 for a list of n
// positions: the integer part of R * n / 32768, so 0..n-1.
int matePracticeIndex(int random15, int count);

}  // namespace lessons
