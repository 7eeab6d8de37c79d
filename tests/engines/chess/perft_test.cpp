// Move generation against the published perft counts: every legal move
// sequence of each length from the standard test positions.

#include "ChessTestSupport.h"

#include <cstdlib>
#include <sstream>

using namespace chess;
using chess_test::ChessEngineTest;

namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  std::vector<uint64_t> counts;  // depth 1, 2, ...
};

const char* const kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Depths are kept to a few million leaves each so the whole table runs in seconds.
const PerftCase kCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281, 4865609}},
    {"kiwipete", kKiwipete, {48, 2039, 97862, 4085603}},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624}},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"position4_mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", {6, 264, 9467, 422333}},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
    {"position6",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890, 3894594}},
};

class PerftTest : public ChessEngineTest, public ::testing::WithParamInterface<PerftCase> {};

}  // namespace

TEST_P(PerftTest, MatchesPublishedCounts) {
  const PerftCase& c = GetParam();
  chessSetFen(c.fen);
  const ChessPosition before = position();
  for (size_t depth = 1; depth <= c.counts.size(); ++depth)
    EXPECT_EQ(chessPerft(static_cast<int>(depth)), c.counts[depth - 1]) << c.name << " depth " << depth;
  // Counting plays and takes back every move: the position must be as before.
  EXPECT_TRUE(chess_test::samePosition(before, position()));
}

INSTANTIATE_TEST_SUITE_P(Published, PerftTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PerftCase>& info) { return std::string(info.param.name); });

// The console command prints one line per depth: depth, milliseconds, count.
TEST_F(ChessEngineTest, PerftCommandPrintsOneLinePerDepth) {
  command(std::string("pos ") + kKiwipete);
  std::istringstream out(command("perft 3"));
  std::string line;
  std::getline(out, line);
  EXPECT_EQ(line, "Performance Test");
  const uint64_t expected[] = {48, 2039, 97862};
  for (int depth = 1; depth <= 3; ++depth) {
    ASSERT_TRUE(std::getline(out, line));
    std::istringstream fields(line);
    std::string depthField, msField, countField;
    std::getline(fields, depthField, '\t');
    std::getline(fields, msField, '\t');
    std::getline(fields, countField, '\t');
    EXPECT_EQ(depthField, std::to_string(depth) + ":");
    EXPECT_FALSE(msField.empty());
    EXPECT_EQ(std::strtoull(countField.c_str(), nullptr, 10), expected[depth - 1]);
  }
  EXPECT_FALSE(std::getline(out, line));
  EXPECT_EQ(command("perft 0"), "Performance Test\n");
}
