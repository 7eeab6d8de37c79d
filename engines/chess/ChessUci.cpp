// The UCI front end: identification, options, positions, search limits and
// the pondering hand-over.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessTextLines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace chess {

namespace {

constexpr int kHashMinMb = 1;
constexpr int kHashMaxMb = 1024;

void identify() {
  std::printf("id name %s %s\n", CHESS_ENGINE_NAME, CHESS_ENGINE_VERSION);
  std::printf("id author %s\n", CHESS_ENGINE_AUTHOR);
  std::printf("option name Hash type spin default 64 min 1 max 1024\n");
  std::printf("uciok\n");
}

void setOption(const std::string& line) {
  char name[64] = {0};
  char value[64] = {0};
  if (std::sscanf(line.c_str(), "setoption name %63s value %63s", name, value) != 2) return;
  if (std::strcmp(name, "Hash") != 0) return;
  char* end = nullptr;
  long megabytes = std::strtol(value, &end, 10);
  if (end == value) return;
  // The option's own range; a larger value would ask for more memory than announced.
  if (megabytes < kHashMinMb) megabytes = kHashMinMb;
  if (megabytes > kHashMaxMb) megabytes = kHashMaxMb;
  chessAllocHashTable(static_cast<uint64_t>(megabytes) << 20);
  chessAllocHashTable2(static_cast<uint64_t>(megabytes) << 18);
}

void setPosition(const std::string& line) {
  const size_t movesAt = line.find(" moves");
  const std::string head = line.substr(0, movesAt);
  const size_t fenAt = head.find(" fen ");
  const int set = fenAt != std::string::npos ? chessSetFen(head.substr(fenAt + 5)) : chessSetFen(CHESS_START_FEN);
  // Moves after a refused position would be played on the previous one.
  if (set && movesAt != std::string::npos) chessPlayMoveList(line.substr(movesAt + 6));
}

// Reads the next number of a "go" line, keeping `target` when there is none.
template <typename T>
void readNumber(std::istringstream& words, T& target) {
  long long number = 0;
  if (words >> number)
    target = static_cast<T>(number);
  else
    words.clear();
}

int go(const std::string& line) {
  ChessEngine& e = theChessEngine;
  ChessTimeControl& tc = e.timeControl;
  tc.flags = 0;
  bool ponder = false;
  std::istringstream words(line.substr(2));
  std::string word;
  while (words >> word) {
    if (word == "infinite") {
      tc.flags |= CHESS_INFINITE;
    } else if (word == "ponder") {
      // A ponder search waits for "ponderhit" or "stop" whatever the clock says.
      ponder = true;
      tc.flags |= CHESS_INFINITE;
    } else if (word == "wtime") {
      readNumber(words, tc.time[WHITE]);
      tc.flags |= CHESS_TIME;
    } else if (word == "btime") {
      readNumber(words, tc.time[BLACK]);
      tc.flags |= CHESS_TIME;
    } else if (word == "winc") {
      readNumber(words, tc.inc[WHITE]);
      tc.flags |= CHESS_INC;
    } else if (word == "binc") {
      readNumber(words, tc.inc[BLACK]);
      tc.flags |= CHESS_INC;
    } else if (word == "movestogo") {
      readNumber(words, tc.movesToGo);
      tc.flags |= CHESS_MOVESTOGO;
    } else if (word == "depth") {
      readNumber(words, tc.depth);
      tc.flags |= CHESS_DEPTH;
    } else if (word == "nodes") {
      readNumber(words, tc.nodes);
      tc.flags |= CHESS_NODES;
    } else if (word == "mate") {
      readNumber(words, tc.mate);
      tc.flags |= CHESS_MATE | CHESS_INFINITE;
    } else if (word == "movetime") {
      readNumber(words, tc.moveTime);
      tc.flags |= CHESS_MOVETIME;
    }
    // "searchmoves" and its moves are accepted and not used.
  }
  if (tc.flags == 0) tc.flags = CHESS_INFINITE;
  if (ponder) e.search.state = CHESS_STATE_PONDERING;
  return ponder ? CHESS_REQUEST_PONDER : CHESS_REQUEST_SEARCH;
}

void ponderHit() {
  ChessEngine& e = theChessEngine;
  if (e.search.state != CHESS_STATE_PONDERING) return;
  e.timeControl.flags &= static_cast<uint8_t>(~CHESS_INFINITE);
  e.search.startTime = chessNowMs();
  e.search.state = CHESS_STATE_SEARCHING;
  // The ponder search started without a budget; the move now gets its own.
  chessSetMoveTime(0);
}

}  // namespace

int chessParseUci(const std::string& line) {
  ChessEngine& e = theChessEngine;
  if (line == "uci") {
    e.protocol.mode = CHESS_MODE_UCI;
    identify();
  } else if (line == "isready") {
    std::printf("readyok\n");
  } else if (startsWith(line, "setoption")) {
    setOption(line);
  } else if (startsWith(line, "position")) {
    setPosition(line);
  } else if (line == "go" || startsWith(line, "go ")) {
    return go(line);
  } else if (startsWith(line, "debug")) {
    e.protocol.debug = line != "debug off";
  } else if (line == "ponderhit") {
    ponderHit();
  } else if (line == "stop") {
    e.search.state = CHESS_STATE_IDLE;
  } else if (line == "quit") {
    std::fflush(stdout);
    std::exit(0);
  }
  std::fflush(stdout);
  return 0;
}

void chessSetPondering() { theChessEngine.search.state = CHESS_STATE_PONDERING; }

}  // namespace chess
