// The xboard front end. It keeps the position and the time control as the
// client sends them and tells its caller when the engine is to move.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessMoveText.h"

#include <cstdio>
#include <cstdlib>

namespace chess {

namespace {

// Seconds and centiseconds from the client become the record's milliseconds.
int scaled(int value, int factor) {
  const long long ms = static_cast<long long>(value) * factor;
  return ms > 2000000000LL ? 2000000000 : (ms < -2000000000LL ? -2000000000 : static_cast<int>(ms));
}

// "go": the engine plays the side to move from here on.
int startPlaying() {
  ChessEngine& e = theChessEngine;
  e.search.stop = 0;
  e.search.state = CHESS_STATE_SEARCHING;
  if (e.timeControl.flags == 0) e.timeControl.flags = CHESS_INFINITE;
  return CHESS_REQUEST_SEARCH;
}

}  // namespace

int chessParseXboard(const std::string& line) {
  ChessEngine& e = theChessEngine;
  ChessProtocolState& protocol = e.protocol;
  ChessTimeControl& tc = e.timeControl;
  int value = 0;
  if (line == "xboard") {
    protocol.mode = CHESS_MODE_XBOARD;
  } else if (line == "new") {
    chessSetFen(CHESS_START_FEN);
    // A new game: the client plays White, the engine answers as Black.
    protocol.forced = false;
    protocol.engineSide = BLACK;
  } else if (line == "force") {
    e.search.state = CHESS_STATE_IDLE;
    protocol.forced = true;
  } else if (line == "white") {
    protocol.engineSide = WHITE;
  } else if (line == "black") {
    protocol.engineSide = BLACK;
  } else if (std::sscanf(line.c_str(), "st %d", &value) == 1) {
    tc.moveTime = scaled(value, 1000);
    tc.flags = CHESS_MOVETIME;
  } else if (std::sscanf(line.c_str(), "sd %d", &value) == 1) {
    tc.depth = value;
    tc.flags = CHESS_DEPTH;
  } else if (std::sscanf(line.c_str(), "time %d", &value) == 1) {
    tc.time[protocol.engineSide] = scaled(value, 10);
    tc.flags = CHESS_TIME;
  } else if (std::sscanf(line.c_str(), "otim %d", &value) == 1) {
    tc.time[chessOpponent(protocol.engineSide)] = scaled(value, 10);
    tc.flags = CHESS_TIME;
  } else if (line == "go") {
    protocol.forced = false;
    protocol.engineSide = e.pos.stm;
    return startPlaying();
  } else if (line == "quit") {
    std::fflush(stdout);
    std::exit(0);
  } else if (chessIsMoveText(line.c_str())) {
    if (!chessPlayMoveList(line)) {
      std::printf("Illegal move: %s\n", line.c_str());
      std::fflush(stdout);
      return 0;
    }
    const int request = startPlaying();
    if (!protocol.forced && e.pos.stm == protocol.engineSide) return request;
  }
  // "hint", "undo", "remove", "post", "nopost" and everything else: no effect.
  return 0;
}

}  // namespace chess
