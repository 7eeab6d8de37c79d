/*
 * Prints measurements of the engine on the console: move-generator counts with times, a
 * fixed-depth search speed, the terms of one evaluation, and the node counters. The functions work
 * on the shared theChessEngine, so they report on whatever position and settings it holds at the
 * call. The benchmark writes search, protocol and time-control fields and leaves its depth limit
 * behind, while the statistics only read the counters that searching has left.
 */
#include "engines/chess/ChessDiagnostics.h"

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessEvaluation.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace chess {

namespace {

const char kDashes[] = "-------------------------------------------------------\n";

// Takes a reference to a two-element array, so the length is checked at compile time and
// ChessColour indexes it. The total is White minus Black.
void printTerm(const char* label, const int (&value)[2]) {
  std::printf("%swhite %4d, black %4d, total: %4d \n", label, value[WHITE], value[BLACK], value[WHITE] - value[BLACK]);
}

}  // namespace

// The clock is read once before the loop, so the time on each row includes all shallower depths.
// Columns are depth, milliseconds and leaves; a depth below 1 prints the heading alone.
void chessPrintPerft(int depth) {
  const uint64_t start = chessNowMs();
  std::printf("Performance Test\n");
  for (int d = 1; d <= depth; ++d) {
    const uint64_t leaves = chessPerft(d);
    const uint64_t elapsed = chessNowMs() - start;
    std::printf("%d:\t%" PRIu64 "\t%" PRIu64 "\n", d, elapsed, leaves);
    // Flushed per row because the next depth can take far longer, and finished rows should be
    // visible meanwhile.
    std::fflush(stdout);
  }
}

void chessRunBench(int depth) {
  ChessEngine& e = theChessEngine;
  e.search.stop = 0;
  e.search.state = CHESS_STATE_SEARCHING;
  e.protocol.engineSide = e.pos.stm;
  e.timeControl.depth = depth;
  e.timeControl.flags = CHESS_DEPTH;
  // The clock starts after the fields are set, so the reading covers little besides chessThink.
  const uint64_t start = chessNowMs();
  chessThink(0, 0);
  e.search.state = CHESS_STATE_IDLE;
  // Whole seconds, at least one.
  const uint64_t elapsed = std::max<uint64_t>(chessNowMs() - start, 1000);
  // The division is in whole seconds: 900000 nodes in 2700 ms gives 900000 / 2 = 450000. The floor
  // of 1000 ms keeps the divisor from being 0.
  std::printf("Nodes:\t%" PRIu64 "\nTime:\t%" PRIu64 " ms\nNPS:\t%" PRIu64 "\n", e.search.nodes, elapsed,
              e.search.nodes / (elapsed / 1000));
}

// Calls chessEvaluateDetailed rather than chessEvaluate, because a hash hit there yields a total
// without its terms. The rows do not add up to that total: middle-game and end-game values appear
// untapered, and piece pairs and king attack have no row.
void chessPrintEvaluation() {
  const ChessPosition& p = theChessEngine.pos;
  ChessEvalDetails details;
  const int total = chessEvaluateDetailed(&details);
  const ChessEvalScratch& s = details.scratch;
  // Signed from White's side like the other balances, whereas the total is for the side to move.
  const int tempo = p.stm == WHITE ? theChessEngine.settings.tempo : -theChessEngine.settings.tempo;
  const int material[2] = {p.pieceMaterial[WHITE] + p.pawnMaterial[WHITE],
                           p.pieceMaterial[BLACK] + p.pawnMaterial[BLACK]};
  std::printf("%s", kDashes);
  std::printf("Total value (for side to move): %d \n", total);
  std::printf("Material balance    : %d \n", material[WHITE] - material[BLACK]);
  printTerm("Material adjustement: ", s.adjustMaterial);
  printTerm("Mg Piece/square tables : ", p.pcsqMg);
  printTerm("Eg Piece/square tables : ", p.pcsqEg);
  printTerm("Mg Mobility            : ", s.mgMob);
  printTerm("Eg Mobility            : ", s.egMob);
  std::printf("Pawn structure      : %d \n", details.pawnStructure);
  printTerm("Blockages           : ", s.blockages);
  printTerm("Positional themes   : ", s.positionalThemes);
  printTerm("King Shield         : ", s.kingShield);
  std::printf("Tempo: %d \n", tempo);
  std::printf("%s", kDashes);
}

void chessPrintStatistics() {
  const ChessSearchState& s = theChessEngine.search;
  // Multiplying first keeps the percentage: 250 of 1000 nodes gives 25, where dividing first would
  // give 0. With no nodes yet the ratio is 0.
  const uint64_t ratio = s.nodes ? s.qnodes * 100 / s.nodes : 0;
  std::printf("%s", kDashes);
  std::printf("Nodes       : %" PRIu64 " \n", s.nodes);
  std::printf("Quiesc nodes: %" PRIu64 " \n", s.qnodes);
  std::printf("Ratio       : %" PRIu64 " %%\n", ratio);
  std::printf("%s", kDashes);
}

}  // namespace chess
