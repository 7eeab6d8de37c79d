// The progress line a search prints whenever its best root move changes.

#include "engines/chess/ChessAttacks.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessSearch.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace chess {

std::string chessScoreText(int score) {
  char text[32];
  if (std::abs(score) > 7999) {
    // Half the distance to CHESS_INF, plus one: CHESS_INF - 3 gives 3 / 2 + 1 = 2, and -CHESS_INF
    // + 4 gives -3.
    const int moves = score > 0 ? (CHESS_INF - score) / 2 + 1 : -((score + CHESS_INF) / 2) - 1;
    std::snprintf(text, sizeof(text), "mate %d", moves);
  } else {
    std::snprintf(text, sizeof(text), "cp %d", score);
  }
  return text;
}

std::string chessPrincipalVariation(int maxMoves) {
  ChessEngine& e = theChessEngine;
  // The moves are played on the engine's position and the copy put back after.
  const auto saved = std::make_unique<ChessPosition>(e.pos);
  std::string line;
  // The limit also ends a line that repeats positions, whose entries would otherwise lead round
  // for ever.
  for (int n = 0; n < maxMoves && e.hashTables.main.enabled(); ++n) {
    const ChessMainEntry& entry = e.hashTables.main.slot(e.pos.hash);
    if (entry.key != e.pos.hash) break;
    ChessMove list[CHESS_MAX_MOVES];
    const int count = chessGenerateMoves(list, -1, 0);
    // bestId is an index into the generated list, so it names the right move only if the generator
    // keeps its order; with no moves, count is 0 and the line ends.
    if (entry.bestId >= count) break;
    const ChessMove& move = list[entry.bestId];
    chessMakeMove(move);
    // A colliding entry could name a move this position does not allow.
    if (moverInCheck()) break;
    line += chessMoveToText(move) + " ";
  }
  // Each way out of the loop comes here, so a move played and then found illegal is undone too.
  e.pos = *saved;
  return line;
}

void chessPrintSearchInfo(int score) {
  ChessEngine& e = theChessEngine;
  const ChessSearchState& s = e.search;
  const uint64_t now = chessNowMs();
  const uint64_t elapsed = now > s.startTime ? now - s.startTime : 0;
  const std::string pv = chessPrincipalVariation(s.depth);
  const std::string scoreText = chessScoreText(score);
  if (e.protocol.mode == CHESS_MODE_CONSOLE) {
    std::printf(" %2d. %9" PRIu64 "  %5" PRIu64 " %5d %s\n", s.depth, s.nodes, elapsed / 10, score, pv.c_str());
  } else {
    uint64_t nps = 0;
    // Long searches divide by whole seconds, shorter ones multiply first to keep precision: 100000
    // nodes in 500 ms give 200000. At 0 ms nps stays 0, which avoids a division by zero.
    if (elapsed > 20000)
      nps = s.nodes / (elapsed / 1000);
    else if (elapsed > 0)
      nps = s.nodes * 1000 / elapsed;
    std::printf("info depth %d score %s time %" PRIu64 " nodes %" PRIu64 " nps %" PRIu64 " pv %s\n", s.depth,
                scoreText.c_str(), elapsed, s.nodes, nps, pv.c_str());
  }
  std::fflush(stdout);
}

}  // namespace chess
