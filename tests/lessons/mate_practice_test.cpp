// The check-and-mate lesson's practice positions judged by the chess engine:
// each position enters the engine by FEN with the task piece's side to move.

#include "engines/chess/ChessEngine.h"
#include "lessons/chess/MatePractice.h"
#include "lessons/core/LessonPiece.h"
#include "tests/lessons/ChessOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using lessons::MatePracticeList;

// Engine start-up as the chess screen runs it, with small tables.
class MatePracticeOracle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lesson_test::startChessOracle(); }

  static bool whiteKind(int kind) { return kind % 2 == 0; }

  // FEN of a practice position with the task piece's side to move.
  static std::string fenOf(const lessons::MatePracticePosition& position) {
    std::vector<lesson_test::OraclePiece> pieces;
    bool whiteToMove = true;
    for (const auto& piece : position.pieces) {
      pieces.push_back({piece.square[0] - 'a', 8 - (piece.square[1] - '0'), piece.kind});
      if (piece.task) whiteToMove = whiteKind(piece.kind);
    }
    return lesson_test::fenOf(pieces, whiteToMove);
  }

  static int squareOf(const char* square) { return (square[1] - '1') * 16 + (square[0] - 'a'); }

  static std::set<std::string> rightSquares(const lessons::MatePracticePosition& position) {
    return std::set<std::string>(position.rightSquares.begin(), position.rightSquares.end());
  }

  static const lessons::MatePracticePiece& taskOf(const lessons::MatePracticePosition& position) {
    return *std::find_if(position.pieces.begin(), position.pieces.end(), [](const auto& p) { return p.task; });
  }

  static std::vector<chess::ChessMove> legalMoves() {
    chess::ChessMove list[256];
    const int count = chess::chessGenerateMoves(list, -1, 0);
    std::vector<chess::ChessMove> legal;
    for (int i = 0; i < count; ++i)
      if (chess::chessIsLegalMove(list[i])) legal.push_back(list[i]);
    return legal;
  }

  static bool sideToMoveInCheck() {
    const int side = chess::chessSideToMove();
    return chess::chessIsAttacked(1 - side, chess::chessKingSquare(side)) != 0;
  }

  static void enter(const lessons::MatePracticePosition& position) {
    ::testing::internal::CaptureStdout();
    const int accepted = chess::chessSetFen(fenOf(position));
    const std::string said = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(accepted, 1) << fenOf(position) << " " << said;
  }
};

TEST_F(MatePracticeOracle, InCheckPracticesAskForExactlyTheTaskPiecesLegalMoves) {
  for (MatePracticeList list : {MatePracticeList::WhiteInCheck, MatePracticeList::BlackInCheck}) {
    const auto& positions = lessons::matePracticePositions(list);
    for (size_t k = 0; k < positions.size(); ++k) {
      SCOPED_TRACE(std::string(lessons::matePracticeLabel(list)) + std::to_string(k));
      enter(positions[k]);
      EXPECT_TRUE(sideToMoveInCheck());
      const int from = squareOf(taskOf(positions[k]).square);
      std::set<std::string> taskDestinations;
      for (const chess::ChessMove& move : legalMoves()) {
        if (move.from == from)
          taskDestinations.insert(chess::chessSquareText(move.to));
        else
          ADD_FAILURE() << "another piece may move: " << chess::chessMoveToText(move);
      }
      EXPECT_EQ(taskDestinations, rightSquares(positions[k]));
    }
  }
}

TEST_F(MatePracticeOracle, MateInOnePracticesAskForExactlyTheTaskPiecesMatingSquares) {
  for (MatePracticeList list : {MatePracticeList::MateBlack, MatePracticeList::MateWhite}) {
    const auto& positions = lessons::matePracticePositions(list);
    for (size_t k = 0; k < positions.size(); ++k) {
      SCOPED_TRACE(std::string(lessons::matePracticeLabel(list)) + std::to_string(k));
      enter(positions[k]);
      const int from = squareOf(taskOf(positions[k]).square);
      std::set<std::string> mating;
      for (const chess::ChessMove& move : legalMoves()) {
        if (move.from != from) continue;
        chess::chessMakeMove(move);
        if (sideToMoveInCheck() && chess::chessCountLegalMoves() == 0) mating.insert(chess::chessSquareText(move.to));
        chess::chessUnmakeMove(move);
      }
      EXPECT_EQ(mating, rightSquares(positions[k]));
    }
  }
}

TEST(MatePractice, ListSizesIndexRangeAndCells) {
  const std::pair<MatePracticeList, size_t> sizes[] = {{MatePracticeList::WhiteInCheck, 6},
                                                       {MatePracticeList::BlackInCheck, 7},
                                                       {MatePracticeList::MateBlack, 7},
                                                       {MatePracticeList::MateWhite, 5}};
  for (const auto& entry : sizes) {
    const auto& positions = lessons::matePracticePositions(entry.first);
    ASSERT_EQ(positions.size(), entry.second);
    const int n = static_cast<int>(entry.second);
    EXPECT_EQ(lessons::matePracticeIndex(0, n), 0);
    EXPECT_EQ(lessons::matePracticeIndex(32767, n), n - 1);
    for (const auto& position : positions)
      EXPECT_EQ(std::count_if(position.pieces.begin(), position.pieces.end(), [](const auto& p) { return p.task; }), 1);
  }
  EXPECT_EQ(lessons::cellOfSquare("e8"), ofVec2f(4, 0));
  EXPECT_EQ(lessons::cellOfSquare("h2"), ofVec2f(7, 6));
  EXPECT_EQ(lessons::cellOfSquare("a1"), ofVec2f(0, 7));
}

}  // namespace
