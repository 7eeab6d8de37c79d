/*
 * Checks move generation, playing and taking back, all of which work on one shared board, side,
 * piece count and move stack. Small positions pin down single rules by the exact list of move
 * texts, while tree counts from the start position catch errors that only show several moves deep.
 * The tree walks depend on each played move being undone before the next one is tried, with the
 * latest move undone first.
 */
#include <set>
#include <tuple>

#include "CheckersTestSupport.h"

#include "engines/checkers/CheckersPerft.h"
#include "engines/checkers/CheckersPlay.h"

namespace checkers_test {
namespace {

using MovesTest = CheckersTest;
using Texts = std::vector<std::string>;

TEST_F(MovesTest, StartPositionMovesInGenerationOrder) {
  // The order counts as well as the content: start squares run from rank 8 down to rank 1, a to h,
  // and each white man tries the step towards h before the one towards a.
  EXPECT_EQ(generatedTexts(), (Texts{"a3b4", "c3d4", "c3b4", "e3f4", "e3d4", "g3h4", "g3f4"}));
}

// Published Russian-draughts counts from the start position. A generator that
// forgets men's backward captures gives 7361 at depth 5 (the English game's count).
TEST_F(MovesTest, PerftFromTheStartMatchesPublishedCounts) {
  const std::uint64_t published[] = {7, 49, 302, 1469, 7482, 37986};
  for (int depth = 1; depth <= 6; ++depth) {
    EXPECT_EQ(checkersPerft(depth), published[depth - 1]) << "depth " << depth;
  }
  // The last 24 characters are ranks 3 to 1. White's men being back at home shows that the walk
  // undid its moves.
  EXPECT_EQ(checkersGetPosition().substr(40), "C.C.C.C..C.C.C.CC.C.C.C.");
}

// Deeper published count, made by tools that count moves with the same start,
// end and set of captured pieces once (a man going round a square either way).
std::uint64_t perftOncePerCapturedSet(int depth) {
  // The key holds the captured cells as a set, so the order of capture drops out.
  // c3:d4:f4:f2:d2:c3 and c3:d2:f2:f4:d4:c3 share start, end and set and count once.
  std::set<std::tuple<int, int, std::set<int>>> seen;
  std::uint64_t total = 0;
  // The loop runs over a copy of the moves, with the move stack already given back, so deeper
  // calls can generate their own without disturbing it.
  for (const CheckersMove& move : generatedMoves()) {
    std::set<int> captured(move.captured, move.captured + move.capturedCount());
    if (!seen.insert({move.from, move.to, captured}).second) continue;
    // Leaves are counted without being played. The depth must be at least 1, since the recursion
    // stops only here.
    if (depth == 1) {
      ++total;
      continue;
    }
    checkersPlayMove(move, 0);
    total += perftOncePerCapturedSet(depth - 1);
    checkersUndoMove(move);
  }
  return total;
}

TEST_F(MovesTest, DepthEightFromTheStartMatchesThePublishedCountOfCaptureSets) {
  EXPECT_EQ(perftOncePerCapturedSet(8), 929899u);
}

TEST_F(MovesTest, CaptureRules) {
  struct Case {
    const char* rule;
    std::map<std::string, char> pieces;
    char side;
    // Expected texts in generation order. An empty list means that no capture exists, not that no
    // move exists.
    Texts moves;
  };
  const Case cases[] = {
      {"two captures by a man; quiet moves are not generated",
       {{"c3", 'w'}, {"d4", 'b'}, {"f6", 'b'}, {"a1", 'w'}},
       'w',
       {"c3:d4:f6:g7"}},
      {"a man captures backwards", {{"e5", 'w'}, {"d4", 'b'}}, 'w', {"e5:d4:c3"}},
      {"a black man captures backwards", {{"d4", 'b'}, {"e5", 'w'}, {"h8", 'w'}}, 'b', {"d4:e5:f6"}},
      {"every chain, not only the longest",
       {{"c3", 'w'}, {"d4", 'b'}, {"f6", 'b'}, {"a5", 'w'}, {"b6", 'b'}},
       'w',
       {"a5:b6:c7", "c3:d4:f6:g7"}},
      {"a man crowned by a capture goes on as a king along the other diagonal",
       {{"b6", 'w'}, {"c7", 'b'}, {"f6", 'b'}},
       'w',
       {"b6:c7:f6:g5", "b6:c7:f6:h4"}},
      {"a black man crowned on rank 1 goes on as a king",
       {{"e3", 'b'}, {"d2", 'w'}, {"b2", 'w'}},
       'b',
       {"e3:d2:b2:a3"}},
      {"a man crowned with nothing more to take stops on the last rank", {{"b6", 'w'}, {"c7", 'b'}}, 'w', {"b6:c7:d8"}},
      {"a king lands on any empty square beyond",
       {{"a1", 'W'}, {"c3", 'b'}},
       'w',
       {"a1:c3:d4", "a1:c3:e5", "a1:c3:f6", "a1:c3:g7", "a1:c3:h8"}},
      {"a king must land where the chain goes on", {{"a1", 'W'}, {"c3", 'b'}, {"g3", 'b'}}, 'w', {"a1:c3:g3:h2"}},
      {"a king captures straight on from the end of its run",
       {{"a1", 'W'}, {"c3", 'b'}, {"e5", 'b'}},
       'w',
       {"a1:c3:e5:f6", "a1:c3:e5:g7", "a1:c3:e5:h8"}},
      {"a piece directly beyond blocks the capture", {{"a1", 'W'}, {"c3", 'b'}, {"d4", 'b'}}, 'w', {}},
      {"captured pieces are not taken twice: the loop ends where it began",
       {{"c3", 'w'}, {"d4", 'b'}, {"f4", 'b'}, {"f2", 'b'}, {"d2", 'b'}},
       'w',
       {"c3:d4:f4:f2:d2:c3", "c3:d2:f2:f4:d4:c3"}},
      {"a king passes over and lands on its own start square",
       {{"d4", 'W'}, {"e5", 'b'}, {"g5", 'b'}, {"g3", 'b'}, {"e3", 'b'}},
       'w',
       {"d4:e5:g5:g3:e3:d4", "d4:e5:g5:g3:e3:c5", "d4:e5:g5:g3:e3:b6", "d4:e5:g5:g3:e3:a7", "d4:e3:g3:g5:e5:d4",
        "d4:e3:g3:g5:e5:c3", "d4:e3:g3:g5:e5:b2", "d4:e3:g3:g5:e5:a1"}},
  };
  for (const Case& c : cases) {
    checkersSetPosition(positionText(c.pieces, c.side));
    Texts moves = generatedTexts();
    if (c.moves.empty()) {
      // With no capture the quiet moves stand: none of them captures.
      for (const CheckersMove& move : generatedMoves()) EXPECT_FALSE(move.isCapture()) << c.rule;
    } else {
      // Comparing the whole list also proves what must be absent. With a1, c3 and g3 the king
      // could land on d4, e5, f6, g7 or h8 after c3, but only e5 shares a diagonal with g3, so one
      // chain remains.
      EXPECT_EQ(moves, c.moves) << c.rule;
    }
  }
}

TEST_F(MovesTest, TenCaptureChain) {
  checkersSetPosition("W....bbbb.....bbbb......bb......w");
  std::vector<CheckersMove> moves = generatedMoves();
  ASSERT_FALSE(moves.empty());
  const CheckersMove& first = moves.front();
  EXPECT_EQ(checkersMoveToText(first), "b8:c7:e7:g7:g5:e5:b4:b2:d2:d4:b6:a7");
  EXPECT_EQ(first.capturedCount(), 10);
  // A zero cell ends the captured list, and the count is found from it.
  EXPECT_EQ(first.captured[10], 0);
  int longest = 0;
  for (const CheckersMove& move : moves) longest = std::max(longest, move.capturedCount());
  EXPECT_EQ(longest, 10);
  // The path holds one landing cell per capture, the final square included.
  EXPECT_EQ(first.path.count, 10);
}

TEST_F(MovesTest, QuietMoves) {
  struct Case {
    const char* what;
    std::map<std::string, char> pieces;
    char side;
    // In generation order, as for captures. A slide stops before an occupied square: the king on
    // d4 reaches e5 but not f6, and b2 but not a1, where the black man has no square behind it to
    // land on.
    Texts moves;
  };
  const Case cases[] = {
      {"a king slides until the first occupied square",
       {{"d4", 'W'}, {"f6", 'w'}, {"a1", 'b'}},
       'w',
       {"f6g7", "f6e7", "d4e5", "d4c5", "d4b6", "d4a7", "d4c3", "d4b2", "d4e3", "d4f2", "d4g1"}},
      {"black men step towards rank 1", {{"d6", 'b'}, {"a7", 'b'}}, 'b', {"a7b6", "d6c5", "d6e5"}},
      {"a blocked man has no move", {{"a3", 'b'}, {"b2", 'w'}, {"c1", 'w'}}, 'b', {}},
  };
  for (const Case& c : cases) {
    checkersSetPosition(positionText(c.pieces, c.side));
    EXPECT_EQ(generatedTexts(), c.moves) << c.what;
  }
}

TEST_F(MovesTest, ManReachingTheLastRankIsCrowned) {
  checkersSetPosition(positionText({{"c7", 'w'}, {"f2", 'b'}}, 'w'));
  for (const CheckersMove& move : generatedMoves()) EXPECT_EQ(move.crown, 1) << checkersMoveToText(move);
  // The same pieces with Black to move: now f2 steps to rank 1, the black men's crowning rank.
  checkersSetPosition(positionText({{"c7", 'w'}, {"f2", 'b'}}, 'b'));
  for (const CheckersMove& move : generatedMoves()) EXPECT_EQ(move.crown, 1) << checkersMoveToText(move);
  checkersSetPosition(positionText({{"c5", 'w'}}, 'w'));
  for (const CheckersMove& move : generatedMoves()) EXPECT_EQ(move.crown, 0) << checkersMoveToText(move);
}

TEST_F(MovesTest, PlayingAndTakingBackRestoresThePositionExactly) {
  const std::string positions[] = {
      kCheckersStartPosition,
      positionText({{"c3", 'w'}, {"d4", 'b'}, {"f4", 'b'}, {"f2", 'b'}, {"d2", 'b'}}, 'w'),
      positionText({{"b6", 'w'}, {"c7", 'b'}, {"f6", 'B'}}, 'w'),
      positionText({{"e3", 'b'}, {"d2", 'w'}, {"a3", 'W'}}, 'b'),
      positionText({{"c7", 'w'}, {"f2", 'b'}}, 'w'),
      positionText({{"d4", 'W'}, {"e5", 'b'}, {"g5", 'B'}, {"g3", 'b'}, {"e3", 'B'}}, 'w'),
      "W....bbbb.....bbbb......bb......w",
  };
  for (const std::string& position : positions) {
    checkersSetPosition(position);
    const Snapshot before = Snapshot::take();
    for (const CheckersMove& move : generatedMoves()) {
      const std::string text = checkersMoveToText(move);
      // Read before the move is played, because playing it empties or refills this cell.
      const int piece = checkersBoard[move.from];
      checkersPlayMove(move, 0);
      EXPECT_EQ(checkersPieceCount, before.pieces - move.capturedCount()) << text;
      // Exclusive or with 3 swaps 1 and 2, the two side values.
      EXPECT_EQ(checkersSide, before.side ^ 3) << text;
      // Crowning adds the king bit and keeps the colour. A piece that is already a king passes
      // through unchanged.
      EXPECT_EQ(checkersBoard[move.to], piece | (move.crown ? kCheckersKingBit : 0)) << text;
      for (int i = 0; i < move.capturedCount(); ++i) {
        EXPECT_EQ(checkersBoard[move.captured[i]], kCheckersEmpty) << text;
      }
      // A capture round a loop can end where it began, as with c3 above; the start cell then holds
      // the piece and must not be expected empty.
      if (move.from != move.to) {
        EXPECT_EQ(checkersBoard[move.from], kCheckersEmpty) << text;
      }
      checkersUndoMove(move);
      // The whole board is compared, so men and kings that were captured must return as what they
      // were. Several positions mix both for this reason.
      EXPECT_TRUE(Snapshot::take() == before) << text;
    }
  }
}

TEST_F(MovesTest, CaptureRecordHoldsTwelvePiecesAndItsEndMark) {
  // More than an 8x8 game can take in one move, built by hand: a white king
  // on b8 takes twelve black pieces and ends on g1.
  checkersSetPosition(positionText({{"b8", 'W'}}, 'w'));
  const char* squares[] = {"c7", "e7", "g7", "d6", "f6", "c5", "e5", "g5", "d4", "f4", "c3", "e3"};
  // Zeroing the record puts the end mark behind the captures. The path stays empty, so the text
  // below has to come from the start, captured and end cells.
  CheckersMove move{};
  move.from = checkersCellFromText("b8");
  move.to = checkersCellFromText("g1");
  std::string expected = "b8";
  for (int i = 0; i < kCheckersMaxCaptures; ++i) {
    int cell = checkersCellFromText(squares[i]);
    // Men on even turns and kings on odd ones, so that undoing the move has to use the stored
    // value of each piece.
    checkersBoard[cell] = i % 2 ? kCheckersBlackKing : kCheckersBlackMan;
    move.captured[i] = cell;
    move.capturedValue[i] = checkersBoard[cell];
    expected += std::string(":") + squares[i];
  }
  // The pieces were written straight to the board, which leaves the count at 1; it must be 13
  // before the move takes twelve away.
  checkersCountPieces();
  ASSERT_EQ(kCheckersCaptureRecord, 13);
  EXPECT_EQ(move.captured[12], 0) << "the end mark has a place of its own";
  EXPECT_EQ(move.capturedCount(), 12);
  EXPECT_EQ(checkersMoveToText(move), expected + ":g1");

  const Snapshot before = Snapshot::take();
  checkersPlayMove(move, 0);
  EXPECT_EQ(checkersPieceCount, 1);
  // In the 64-character board text rank 1 starts at index 56, so g1 is index 62.
  EXPECT_EQ(checkersGetPosition(), std::string(62, '.') + "K.");
  checkersUndoMove(move);
  EXPECT_TRUE(Snapshot::take() == before);
}

TEST_F(MovesTest, NodesAreCountedPerMoveMade) {
  checkersNodes = 0;
  EXPECT_EQ(checkersPerft(3), 302u);
  // At depth 3 the 302 last moves are counted from the generated list without being made, so only
  // the 7 first and 49 second moves add nodes.
  EXPECT_EQ(checkersNodes, 7 + 49) << "moves made to reach the leaves";
}

}  // namespace
}  // namespace checkers_test
