/*
 * Converts between text and the shared board, and prints the board. Loading maps squares 0 to 31
 * to cells and finishes by counting the pieces again, so the count agrees with the squares. The
 * two output methods walk all 64 squares through one helper that tells dark squares from light
 * ones.
 */
#include "engines/checkers/CheckersPosition.h"

#include <iostream>

#include "engines/checkers/CheckersBoard.h"
#include "platform/dialogs.h"

namespace boardgames {

// Twelve black men, eight empty squares and twelve white men; the last 'w' gives White the move.
const char* const kCheckersStartPosition = "bbbbbbbbbbbb........wwwwwwwwwwwww";

namespace {

// The cell value of a square character, or -1 for an unknown character.
int valueOfSquareCharacter(char c) {
  switch (c) {
    case 'b':
      return kCheckersBlackMan;
    case 'w':
      return kCheckersWhiteMan;
    case 'B':
      return kCheckersBlackKing;
    case 'W':
      return kCheckersWhiteKing;
    case '.':
      return kCheckersEmpty;
    default:
      return -1;
  }
}

// The cell of a square of the 8x8 board (row 0 is rank 8), 0 for a light square.
int cellOfBoardSquare(int row, int file) {
  // Dark squares have an odd file on even rows and an even file on odd rows. For b8, row 0 and
  // file 1 give square 0; for g1, row 7 and file 6 give 28 + 3 = 31.
  if ((file % 2 == 1) != (row % 2 == 0)) return 0;
  return checkersCellOfSquare(row * 4 + file / 2);
}

}  // namespace

void checkersSetPosition(const std::string& text) {
  for (int square = 0; square < kCheckersSquares; ++square) {
    // A text that ends early stops like one with an unknown character.
    int value = square < static_cast<int>(text.size()) ? valueOfSquareCharacter(text[square]) : -1;
    if (value < 0) {
      // Squares before the bad character are already overwritten, so the pieces are counted again
      // even on this early exit.
      checkersCountPieces();
      platform::showMessageBox(text, "Unknown symbol in position string");
      return;
    }
    checkersBoard[checkersCellOfSquare(square)] = value;
  }
  const char side = text.size() > 32 ? text[32] : '\0';
  checkersSide = (side == 'w' || side == 'W') ? kCheckersWhite : kCheckersBlack;
  checkersCountPieces();
}

void checkersSetStartPosition() { checkersSetPosition(kCheckersStartPosition); }

bool checkersIsPositionText(const std::string& text) {
  // The 33rd character is not checked, since any value there selects a side.
  if (text.size() != 33) return false;
  for (int square = 0; square < kCheckersSquares; ++square) {
    if (valueOfSquareCharacter(text[square]) < 0) return false;
  }
  return true;
}

// Letters and layout differ from the position text, so the result is no input for
// checkersSetPosition; checkersIsPositionText rejects it by its length of 64.
std::string checkersGetPosition() {
  std::string text(64, '.');
  for (int row = 0; row < 8; ++row) {
    for (int file = 0; file < 8; ++file) {
      int cell = cellOfBoardSquare(row, file);
      if (!cell) continue;
      char& c = text[row * 8 + file];
      switch (checkersBoard[cell]) {
        case kCheckersWhiteMan:
          c = 'C';
          break;
        case kCheckersWhiteKing:
          c = 'K';
          break;
        case kCheckersBlackMan:
          c = 'c';
          break;
        case kCheckersBlackKing:
          c = 'k';
          break;
        default:
          break;
      }
    }
  }
  return text;
}

// Uses the letters of the position text, with light squares left blank to set them apart from
// empty dark ones.
void checkersPrintBoard() {
  std::string out = "\n";
  for (int row = 0; row < 8; ++row) {
    out += "\t\t";
    for (int file = 0; file < 8; ++file) {
      int cell = cellOfBoardSquare(row, file);
      char c = ' ';
      if (cell) {
        switch (checkersBoard[cell]) {
          case kCheckersWhiteMan:
            c = 'w';
            break;
          case kCheckersWhiteKing:
            c = 'W';
            break;
          case kCheckersBlackMan:
            c = 'b';
            break;
          case kCheckersBlackKing:
            c = 'B';
            break;
          default:
            c = '.';
            break;
        }
      }
      out += c;
      out += ' ';
    }
    out += '\n';
  }
  out += '\n';
  std::cout << out << std::flush;
}

}  // namespace boardgames
