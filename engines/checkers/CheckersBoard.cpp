/*
 * Holds the shared position, which starts empty with White to move, and converts between cells,
 * squares and text. Both text conversions go through the square number, so the padding is handled
 * in one place.
 */
#include "engines/checkers/CheckersBoard.h"

namespace boardgames {

namespace {
constexpr int X = kCheckersOffBoard;
}

// clang-format off
int checkersBoard[kCheckersCells] = {
    X, X, X, X, X,
    0, 0, 0, 0,  0, 0, 0, 0,  X,
    0, 0, 0, 0,  0, 0, 0, 0,  X,
    0, 0, 0, 0,  0, 0, 0, 0,  X,
    0, 0, 0, 0,  0, 0, 0, 0,
    X, X, X, X, X};
// clang-format on

int checkersSide = kCheckersWhite;
int checkersPieceCount = 0;

int checkersSquareOfCell(int cell) {
  // Padding cells inside the range are 13, 22 and 31, each 4 more than a multiple of 9.
  if (cell < kCheckersFirstCell || cell > kCheckersLastCell || (cell - 4) % 9 == 0) return -1;
  int offset = cell - 5;
  // Drops one padding cell per nine: cell 28 has offset 23, and 23 - 2 gives square 21, which is
  // c3.
  return offset - offset / 9;
}

std::string checkersCellText(int cell) {
  int square = checkersSquareOfCell(cell);
  if (square < 0) return "";
  int row = square / 4;  // 0 is rank 8
  // Dark squares start on file b in the rows of ranks 8, 6, 4, 2 and on a in the others.
  int file = 2 * (square % 4) + (row % 2 == 0 ? 1 : 0);
  return {static_cast<char>('a' + file), static_cast<char>('8' - row)};
}

int checkersCellFromText(const std::string& text) {
  if (text.size() != 2) return 0;
  int file = text[0] - 'a';
  int row = '8' - text[1];
  if (file < 0 || file > 7 || row < 0 || row > 7) return 0;
  // Dark squares have an odd file index exactly on even rows.
  if ((file % 2 == 1) != (row % 2 == 0)) return 0;  // a light square
  return checkersCellOfSquare(row * 4 + file / 2);
}

void checkersCountPieces() {
  int count = 0;
  for (int cell = kCheckersFirstCell; cell <= kCheckersLastCell; ++cell) {
    int value = checkersBoard[cell];
    if (value != kCheckersOffBoard && (value & (kCheckersWhite | kCheckersBlack))) ++count;
  }
  checkersPieceCount = count;
}

}  // namespace boardgames
