// Speed of the chess engine on one core:
//  - perft: legal move sequences counted per second (generate, make, test, take back);
//  - search: nodes per second of depth-limited searches as the protocols run them.
// Usage: chess_engine_bench [search depth, default 8]

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace chess;

namespace {

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PerftRun {
  const char* name;
  const char* fen;
  int depth;
};

const PerftRun kPerft[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4},
    {"position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4},
};

const char* const kSearchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r1bq1rk1/pp2nppp/2n1p3/3pP3/1b1P4/2NB1N2/PP3PPP/R1BQ1RK1 w - - 0 9",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

}  // namespace

int main(int argc, char** argv) {
  const int searchDepth = argc > 1 ? std::atoi(argv[1]) : 8;
  chessSetInputSource(std::make_shared<ChessQuietInput>());

  // The engine's own output (start-up notes, progress lines) goes nowhere;
  // the results are printed at the end.
  std::fflush(stdout);
  const int savedStdout = ::dup(1);
  const int nothing = ::open("/dev/null", O_WRONLY);
  ::dup2(nothing, 1);
  chessStartUp();

  uint64_t totalLeaves = 0;
  double totalPerftTime = 0;
  char lines[4096] = {0};
  size_t used = 0;
  for (const PerftRun& run : kPerft) {
    chessSetFen(run.fen);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t leaves = chessPerft(run.depth);
    const double elapsed = seconds(start);
    totalLeaves += leaves;
    totalPerftTime += elapsed;
    used += std::snprintf(lines + used, sizeof(lines) - used,
                          "perft %-10s depth %d: %12" PRIu64 " leaves %7.3f s %6.2f M leaves/s\n", run.name, run.depth,
                          leaves, elapsed, leaves / elapsed / 1e6);
  }

  uint64_t totalNodes = 0;
  double totalSearchTime = 0;
  // Searches as a UCI client asks for them; in that mode the move found is not played.
  chessParseUci("uci");
  for (const char* fen : kSearchPositions) {
    chessSetFen(fen);
    chessParseUci("go depth " + std::to_string(searchDepth));
    chessResetStop();
    const auto start = std::chrono::steady_clock::now();
    chessThink(0, 0);
    const double elapsed = seconds(start);
    totalNodes += theChessEngine.search.nodes;
    totalSearchTime += elapsed;
    used += std::snprintf(lines + used, sizeof(lines) - used,
                          "search depth %d: %10" PRIu64 " nodes %7.3f s %6.2f M nodes/s\n", searchDepth,
                          theChessEngine.search.nodes, elapsed, theChessEngine.search.nodes / elapsed / 1e6);
  }

  std::fflush(stdout);
  ::dup2(savedStdout, 1);
  ::close(nothing);
  std::printf("%s", lines);
  std::printf("perft total : %.2f M leaves/s\n", totalLeaves / totalPerftTime / 1e6);
  std::printf("search total: %.2f M nodes/s\n", totalNodes / totalSearchTime / 1e6);
  return 0;
}
