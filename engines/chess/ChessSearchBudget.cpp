// The time budget of a search and the checks that end it: the clock, the
// search limits and the input channel.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessTextLines.h"
#include "engines/chess/ChessSearch.h"

#include <algorithm>
#include <cstring>

namespace chess {

namespace {

uint64_t elapsedMs() {
  const ChessSearchState& s = theChessEngine.search;
  const uint64_t now = chessNowMs();
  return now > s.startTime ? now - s.startTime : 0;
}

// A time-limited search (move time, or the clock) whose first iteration has
// run past the move time or past the whole remaining clock. Depth, node and
// infinite searches have no time to outlast.
bool firstIterationOutlastsTheClock() {
  const ChessEngine& e = theChessEngine;
  const ChessTimeControl& tc = e.timeControl;
  if (tc.flags & (CHESS_INFINITE | CHESS_DEPTH | CHESS_NODES)) return false;
  const int64_t elapsed = static_cast<int64_t>(elapsedMs());
  if (tc.flags & CHESS_MOVETIME) return elapsed > std::max(tc.moveTime, 0);
  if (tc.flags & CHESS_TIME) return elapsed > std::max(tc.time[e.search.myside], 0);
  return false;
}

}  // namespace

void chessResetStop() {
  theChessEngine.search.stop = 0;
  theChessEngine.search.state = CHESS_STATE_SEARCHING;
}

void chessSetMoveTime(int topLevel) {
  ChessEngine& e = theChessEngine;
  ChessTimeControl& tc = e.timeControl;
  ChessSearchState& s = e.search;
  if (tc.flags & (CHESS_DEPTH | CHESS_NODES | CHESS_INFINITE)) return;
  int64_t base = 0;
  if (tc.flags & CHESS_MOVETIME) {
    base = tc.moveTime;
  } else {
    // A move count below one would divide by zero.
    int moves = (tc.flags & CHESS_MOVESTOGO) ? tc.movesToGo + 2 : 24;
    if (moves < 1) moves = 1;
    for (int colour = 0; colour < 2; ++colour) {
      if (tc.time[colour] < 0) tc.time[colour] = 0;
      if (tc.inc[colour] < 0) tc.inc[colour] = 0;
    }
    if (tc.flags & CHESS_TIME) base = tc.time[s.myside] / moves;
    if (tc.flags & CHESS_INC) base += tc.inc[s.myside];
  }
  const int64_t margin = topLevel ? 1000 : 500;
  s.timeAlloc = base > margin ? static_cast<int>(base - margin) : -1;
}

bool chessLineSafeDuringSearch(const std::string& line) {
  return line == "stop" || line == "ponderhit" || line == "isready" || line == "quit" || startsWith(line, "debug") ||
         line == "post" || line == "nopost" || line == "hint";
}

void chessPollInput() {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  ChessInputSource& input = *e.input;
  const bool pending = input.hasInput();
  if (s.state != CHESS_STATE_IDLE && !pending) return;
  if (s.state == CHESS_STATE_SEARCHING) {
    s.state = CHESS_STATE_IDLE;
    return;
  }
  // Pondering, or already told to stop: obey the line. A read is only tried
  // when something is there, so the search never waits on the channel.
  std::string line;
  if (!pending) return;
  if (!input.readLine(line)) {
    // The channel has ended (or cannot be read): nobody is left to say
    // "ponderhit" or "stop", so the search ends now.
    s.state = CHESS_STATE_IDLE;
    return;
  }
  if (!chessLineSafeDuringSearch(line)) {
    // Lines that change the position or the limits wait for the search to end.
    input.unreadLine(line);
    s.state = CHESS_STATE_IDLE;
    return;
  }
  chessDispatchLine(line);
}

bool chessTimeUpAtRoot() {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  const ChessTimeControl& tc = e.timeControl;
  if (s.stop) return true;
  chessPollInput();
  if (s.state == CHESS_STATE_IDLE) return true;
  if (tc.flags & CHESS_INFINITE) return false;
  if (tc.flags & CHESS_DEPTH) return s.depth > tc.depth;
  if (tc.flags & CHESS_NODES) return s.nodes > tc.nodes;
  const int64_t elapsed = static_cast<int64_t>(elapsedMs());
  if (tc.flags & CHESS_MOVETIME) return elapsed > s.timeAlloc;
  return 2 * elapsed > s.timeAlloc;
}

bool chessTimeUp() {
  ChessEngine& e = theChessEngine;
  ChessSearchState& s = e.search;
  const ChessTimeControl& tc = e.timeControl;
  // The first iteration is not cut short by the budget or by waiting input,
  // so even a move time below the safety margin gets a whole depth-1 search.
  // Only a first iteration that outlasts the whole time the move may take
  // (a board crowded with captures can keep it busy for seconds) is ended,
  // and the move is chosen from what it has searched. (Depth 0: a search
  // level called on its own, outside any search, has no clock to outlast.)
  if (s.depth <= 1) return s.depth == 1 && firstIterationOutlastsTheClock();
  chessPollInput();
  if (s.state == CHESS_STATE_IDLE) return true;
  if (tc.flags & CHESS_INFINITE) return false;
  if (tc.flags & CHESS_DEPTH) return s.depth > tc.depth;
  if (tc.flags & CHESS_NODES) return s.nodes > tc.nodes;
  const int64_t elapsed = static_cast<int64_t>(elapsedMs());
  if (tc.flags & CHESS_MOVETIME) return elapsed > tc.moveTime;
  if (elapsed <= s.timeAlloc) return false;
  return ((tc.flags & CHESS_MOVESTOGO) && tc.movesToGo <= 5) || elapsed >= 2 * static_cast<int64_t>(s.timeAlloc) ||
         s.timeAlloc <= 5000;
}

}  // namespace chess
