// The static evaluation: positions worked out by hand, the pawn structure,
// low-material draws, and the symmetry between a position and its mirror
// image with the colours swapped.

#include "ChessTestSupport.h"

#include "engines/chess/ChessEvalTables.h"
#include "engines/chess/ChessEvaluation.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

using namespace chess;
using chess_test::ChessEngineTest;
using chess_test::fenOf;

namespace {

int evaluate(const std::string& fen) {
  chessSetFen(fen);
  return chessEvaluate(-CHESS_INF, CHESS_INF, 0);
}

// The same position seen from the other side: ranks reversed, colours and
// side to move swapped.
std::string mirrorFen(const std::string& fen) {
  std::istringstream in(fen);
  std::string placement, side, castling, ep, rest;
  in >> placement >> side >> castling >> ep;
  std::getline(in, rest);
  std::vector<std::string> ranks;
  std::istringstream rankStream(placement);
  std::string rank;
  while (std::getline(rankStream, rank, '/')) ranks.push_back(rank);
  std::reverse(ranks.begin(), ranks.end());
  std::string mirrored;
  for (size_t i = 0; i < ranks.size(); ++i) {
    for (char c : ranks[i])
      mirrored += std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                              : static_cast<char>(std::toupper(c));
    if (i + 1 < ranks.size()) mirrored += '/';
  }
  std::string swappedCastling;
  for (char c : castling)
    swappedCastling += c == '-' ? c : (std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
  std::string mirroredEp = ep;
  if (ep != "-") mirroredEp[1] = static_cast<char>('1' + ('8' - ep[1]));
  return mirrored + (side == "w" ? " b " : " w ") + swappedCastling + " " + mirroredEp + rest;
}

}  // namespace

TEST_F(ChessEngineTest, StartPositionScoresTheTempoForEitherSide) {
  EXPECT_EQ(evaluate("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"), 10);
  EXPECT_EQ(evaluate("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"), 10);
}

// Worked out term by term (see the comments): material, piece-square values,
// mobility, the open file, the rook's pawn adjustment, the taper and the
// halving for rook against bishop.
TEST_F(ChessEngineTest, HandWorkedPositions) {
  struct Case {
    const char* fen;
    int expected;
  };
  const Case cases[] = {
      // Queen d1: mobility 17 (+3 mg, +6 eg), phase 4:
      // mg 970 + 3, eg 970 + 6 -> (4 * 973 + 20 * 976) / 24 = 975, plus tempo 10.
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", 985},
      // Black to move: tempo -10, then negated.
      {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -965},
      // Rook h1 against bishop f8: raw 10 + 194 + 15 = 219, halved to 109.
      {"4kb2/8/8/8/8/8/8/4K2R w - - 0 1", 109},
      // King and knight cannot mate: 0.
      {"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", 0},
      {"4k3/8/8/8/8/8/8/4KN2 b - - 0 1", 0},
      // Two knights against a bare king: 0 as well.
      {"4k3/8/8/8/8/8/8/3NKN2 w - - 0 1", 0},
      // Bare kings.
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(evaluate(c.fen), c.expected) << c.fen;
}

TEST_F(ChessEngineTest, LowMaterialHalvesTheScoreWithoutPawns) {
  // Each pair differs only by a pawn for the stronger side, far from
  // everything; with it the halving rule does not apply.
  struct Case {
    const char* withoutPawn;
    const char* description;
  };
  const Case cases[] = {
      {"4kb2/8/8/8/8/8/8/4K2R w - - 0 1", "rook against bishop"},
      {"4kn2/8/8/8/8/8/8/4K2R w - - 0 1", "rook against knight"},
      {"3rk3/8/8/8/8/8/8/2B1K2R w - - 0 1", "rook and bishop against rook"},
      {"3rk3/8/8/8/8/8/8/2N1K2R w - - 0 1", "rook and knight against rook"},
  };
  for (const Case& c : cases) {
    chessSetFen(c.withoutPawn);
    ChessEvalDetails details;
    const int halved = chessEvaluateDetailed(&details);
    // Rebuild the raw score from the same terms: halving is the only difference.
    const ChessPosition& p = position();
    const ChessEvalScratch& s = details.scratch;
    const int phase = std::min(s.gamePhase, 24);
    auto material = [&p](int side) { return p.pieceMaterial[side] + p.pawnMaterial[side]; };
    const int mg = material(WHITE) + p.pcsqMg[WHITE] + s.kingShield[WHITE] -
                   (material(BLACK) + p.pcsqMg[BLACK] + s.kingShield[BLACK]) + s.mgMob[WHITE] - s.mgMob[BLACK];
    const int eg =
        material(WHITE) + p.pcsqEg[WHITE] - (material(BLACK) + p.pcsqEg[BLACK]) + s.egMob[WHITE] - s.egMob[BLACK];
    int raw = 10 + (phase * mg + (24 - phase) * eg) / 24;
    raw += s.adjustMaterial[WHITE] - s.adjustMaterial[BLACK] + s.blockages[WHITE] - s.blockages[BLACK] +
           s.positionalThemes[WHITE] - s.positionalThemes[BLACK];
    raw += details.pawnStructure;
    // Pairs: two rooks nowhere here; no king attack without a queen.
    EXPECT_GT(raw, 0) << c.description;
    EXPECT_EQ(halved, raw / 2) << c.description;
  }
}

TEST_F(ChessEngineTest, PawnStructure) {
  struct Case {
    const char* fen;
    int expected;  // White minus Black
  };
  const Case cases[] = {
      // A lone passer on a2: passed 20, weak -8, unopposed -4.
      {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", 8},
      // Doubled: a2 pays 20 and is neither passed; a3 passes.
      {"4k3/8/8/8/8/P7/P7/4K3 w - - 0 1", -24},
      // b3 is protected from a2: 20 * 10 / 8 = 25; a2 is still weak and passed.
      {"4k3/8/8/8/8/1P6/P7/4K3 w - - 0 1", 33},
      // The same for Black, mirrored.
      {"4k3/p7/1p6/8/8/8/8/4K3 w - - 0 1", -33},
      // Opposed pawns on one file block each other: neither passes, both weak but opposed.
      {"4k3/8/8/3p4/3P4/8/8/4K3 w - - 0 1", 0},
  };
  for (const Case& c : cases) {
    chessSetFen(c.fen);
    EXPECT_EQ(chessPawnStructure(), c.expected) << c.fen;
  }
}

TEST_F(ChessEngineTest, MirroredPositionsEvaluateAlike) {
  const char* const fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
      "N5k1/p1p5/1p6/8/8/6P1/5PBP/2b3K1 b - - 0 1",
      "rn1qk2r/1b3ppp/p3pn2/1p6/3Q4/2N1B3/PPP2PPP/2KR1B1R b kq - 0 1",
  };
  int compared = 0;
  for (const char* fen : fens) {
    EXPECT_EQ(evaluate(fen), evaluate(mirrorFen(fen))) << fen;
    // And every position one and two moves on.
    chessSetFen(fen);
    ChessMove list[CHESS_MAX_MOVES];
    const int count = chessGenerateMoves(list, -1, 0);
    for (int i = 0; i < count; ++i) {
      chessSetFen(fen);
      chessMakeMove(list[i]);
      if (chessIsAttacked(chessSideToMove(), chessKingSquare(chessSideToMove() ^ 1))) continue;
      const std::string next = fenOf(position());
      EXPECT_EQ(evaluate(next), evaluate(mirrorFen(next))) << next;
      ++compared;
    }
  }
  EXPECT_GT(compared, 150);
}

TEST_F(ChessEngineTest, KingAttackTable) {
  EXPECT_EQ(chessKingAttackBonus(0), 0);
  EXPECT_EQ(chessKingAttackBonus(5), 5);
  EXPECT_EQ(chessKingAttackBonus(23), 85);
  EXPECT_EQ(chessKingAttackBonus(60), 494);
  EXPECT_EQ(chessKingAttackBonus(61), 500);
  EXPECT_EQ(chessKingAttackBonus(99), 500);
  EXPECT_EQ(chessKingAttackBonus(250), 500);
}

TEST_F(ChessEngineTest, EvaluationCacheAnswersForTheSamePosition) {
  chessSetFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  const int value = chessEvaluate(0, 0, 0);
  // A changed weight is not seen while the cached value answers.
  theChessEngine.settings.tempo = 1000;
  EXPECT_EQ(chessEvaluate(0, 0, 1), value);
  EXPECT_EQ(chessEvaluate(0, 0, 0), value + 990);
}
