/*
 * Holds the practice positions as constant tables and the small functions that read them. A list
 * name selects a table, matePracticeIndex turns a random value and the table's size into a
 * position number, and cellOfSquare turns the chess squares of that position into board cells. The
 * tables are never changed, so the functions keep no state and can be called in any order.
 */
#include "lessons/chess/MatePractice.h"

#include "lessons/core/LessonPiece.h"

namespace lessons {

namespace {

constexpr bool T = true;
constexpr bool F = false;
constexpr int wK = kKindWhiteKing, wQ = kKindWhiteQueen, wR = kKindWhiteRook, wB = kKindWhiteBishop,
              wN = kKindWhiteKnight, wP = kKindWhitePawn;
constexpr int bK = kKindBlackKing, bQ = kKindBlackQueen, bR = kKindBlackRook, bB = kKindBlackBishop,
              bN = kKindBlackKnight, bP = kKindBlackPawn;

// The mate shown in the second stage, also the first mate-in-one position
// of both colours (only the task piece differs).
std::vector<MatePracticePiece> mateShowPieces(bool whiteQueenTask) {
  // Exactly one piece carries the task flag: the white queen on a3 for true, the black queen on f2
  // for false. The same board therefore serves both colours.
  return {{"a3", wQ, whiteQueenTask},
          {"e8", bK, F},
          {"h7", wR, F},
          {"f3", wP, F},
          {"b2", wP, F},
          {"h2", wP, F},
          {"c3", bP, F},
          {"g4", bP, F},
          {"c1", wK, F},
          {"f2", bQ, !whiteQueenTask},
          {"b3", bB, F},
          {"b4", bN, F}};
}

// The right squares depend on every piece listed. In the last three positions the rook on a6
// checks the king on h6 and covers g6. With the black king on h1, the squares h7, h5, g7 and g5
// remain; moved to g4, it takes h5 and g5; a bishop on d3 then takes h7 too, which leaves g7.
const std::vector<MatePracticePosition> kWhiteInCheck = {
    // Block the rook's check with the rook.
    {{{"g1", wK, F},
      {"f3", wR, T},
      {"h2", wP, F},
      {"g2", wP, F},
      {"c1", bR, F},
      {"h4", bB, F},
      {"g8", bK, F},
      {"h7", bP, F},
      {"g6", bP, F}},
     {"f1"}},
    // Take the checking rook with the knight.
    {{{"g1", wK, F},
      {"f3", wR, F},
      {"h2", wP, F},
      {"g2", wP, F},
      {"f2", wN, T},
      {"d1", bR, F},
      {"g7", bB, F},
      {"g8", bK, F},
      {"h7", bP, F},
      {"g6", bP, F}},
     {"d1"}},
    // The king steps out of the check.
    {{{"g1", wK, T},
      {"f3", wR, F},
      {"h3", wP, F},
      {"g2", wP, F},
      {"e6", wN, F},
      {"d1", bR, F},
      {"c5", bB, F},
      {"g8", bK, F},
      {"h7", bP, F},
      {"g6", bP, F}},
     {"h2"}},
    {{{"h6", wK, T}, {"a6", bR, F}, {"h1", bK, F}}, {"h7", "h5", "g7", "g5"}},
    {{{"h6", wK, T}, {"a6", bR, F}, {"g4", bK, F}}, {"h7", "g7"}},
    {{{"h6", wK, T}, {"a6", bR, F}, {"g4", bK, F}, {"d3", bB, F}}, {"g7"}},
};

// In the second position the white king on d5 covers c6, d6 and e6 and the rook on f7 covers c7
// and e7, so c8, d8 and e8 are left.
const std::vector<MatePracticePosition> kBlackInCheck = {
    {{{"h8", bK, T}, {"f3", wK, F}, {"e5", wQ, F}}, {"g8", "h7"}},
    {{{"d7", bK, T}, {"d5", wK, F}, {"f7", wR, F}}, {"c8", "d8", "e8"}},
    {{{"d7", bK, T}, {"d5", wK, F}, {"g4", wB, F}}, {"c7", "d8", "e8", "e7"}},
    {{{"d7", bK, T}, {"d5", wK, F}, {"f6", wN, F}}, {"c7", "c8", "d8", "e7"}},
    {{{"d7", bK, T}, {"d5", wK, F}, {"e6", wP, F}}, {"c7", "c8", "d8", "e8", "e7"}},
    {{{"e8", bK, T}, {"h1", wK, F}, {"e4", wQ, F}, {"d7", bP, F}, {"f7", bP, F}, {"d8", bR, F}}, {"f8"}},
    {{{"d7", bK, T}, {"b1", wK, F}, {"d3", wQ, F}}, {"c8", "c7", "c6", "e8", "e7", "e6"}},
};

// White moves and Black is mated. In the last position the rook takes on g6, which opens the
// bishop's line from d4 to h8 while the rook guards g8.
const std::vector<MatePracticePosition> kMateBlack = {
    {mateShowPieces(true), {"a8"}},
    {{{"a8", bK, F}, {"b8", bB, F}, {"a6", wK, F}, {"a4", wB, T}}, {"c6"}},
    {{{"d8", bK, F}, {"h7", wR, F}, {"g7", wR, T}, {"h8", wN, F}, {"a3", wK, F}}, {"g8"}},
    {{{"a8", bK, F}, {"a7", bR, F}, {"b7", bN, F}, {"c7", wR, T}, {"f3", wK, F}}, {"c8"}},
    {{{"h8", bK, F}, {"g8", bB, F}, {"g6", wP, T}, {"h6", wK, F}}, {"g7"}},
    {{{"g8", bK, F}, {"h8", bN, F}, {"f8", bB, F}, {"g6", wP, T}, {"h7", bP, F}, {"h1", wK, F}, {"a7", wR, F}}, {"h7"}},
    {{{"h8", bK, F},
      {"e8", bB, F},
      {"c8", bR, F},
      {"g7", wR, T},
      {"h7", bP, F},
      {"g6", bP, F},
      {"h3", wK, F},
      {"d4", wB, F}},
     {"g6"}},
};

// The queen f2 also mates on c2 and g1, the queen b2 also on d2.
const std::vector<MatePracticePosition> kMateWhite = {
    {mateShowPieces(false), {"f1", "e1", "c2", "g1"}},
    {{{"b2", bQ, T}, {"d3", bK, F}, {"d1", wK, F}}, {"b1", "a1", "d2"}},
    {{{"d8", bB, T}, {"e3", bK, F}, {"e1", wK, F}, {"f1", wB, F}, {"d1", wQ, F}}, {"h4"}},
    {{{"d8", bB, T}, {"e3", bK, F}, {"e1", wK, F}, {"f1", wB, F}, {"d1", wQ, F}}, {"h4"}},
    {{{"b2", bP, T}, {"d3", bK, F}, {"d1", wK, F}}, {"b1"}},
};

}  // namespace

// The returned reference stays valid while the program runs. The tables are filled during static
// initialization, so a static initializer in another source file must not rely on them.
const std::vector<MatePracticePosition>& matePracticePositions(MatePracticeList list) {
  switch (list) {
    case MatePracticeList::WhiteInCheck:
      return kWhiteInCheck;
    case MatePracticeList::BlackInCheck:
      return kBlackInCheck;
    case MatePracticeList::MateBlack:
      return kMateBlack;
    case MatePracticeList::MateWhite:
      break;
  }
  return kMateWhite;
}

const char* matePracticeLabel(MatePracticeList list) {
  switch (list) {
    case MatePracticeList::WhiteInCheck:
      return "setup1_7PracticWhite id";
    case MatePracticeList::BlackInCheck:
      return "setup1_7PracticBlack id";
    case MatePracticeList::MateBlack:
      return "setup2_3PracticBlack id";
    case MatePracticeList::MateWhite:
      break;
  }
  return "setup2_3PracticWhite id";
}

// "e8" gives (4, 0) and "a3" gives (0, 5). Only the first two characters are read and neither is
// checked, so the file must be a lower-case a to h and the rank 1 to 8.
ofVec2f cellOfSquare(const char* square) {
  return ofVec2f(static_cast<float>(square[0] - 'a'), static_cast<float>(8 - (square[1] - '0')));
}

// For seven positions, 32767 * 7 / 32768 is 6.9998 and gives 6, the last index. A count of 0 also
// gives 0, which is no valid index, so the list must not be empty.
int matePracticeIndex(int random15, int count) {
  return static_cast<int>(static_cast<float>(random15) * static_cast<float>(count) / 32768.0f);
}

}  // namespace lessons
