// The console command interpreter, through which the chess screen sets
// positions and which also leads to the xboard and UCI front ends and to the
// diagnostics.

#include "engines/chess/ChessDiagnostics.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessTextLines.h"
#include "engines/chess/ChessMoveText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace chess {

namespace {

// The line without its line end, so "new" and "new\n" read the same.
std::string withoutLineEnd(const std::string& line) {
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The list is kept by hand: chessParseCommand also accepts pos, xboard and uci, which are not
// shown here.
void printHelp() {
  std::printf("------------------------------------------\n");
  std::printf("d        - print the board\n");
  std::printf("bench n  - search to depth n and report the speed\n");
  std::printf("perft n  - count the move sequences of length 1 to n\n");
  std::printf("eval     - show the evaluation of the position\n");
  std::printf("stat     - show the statistics of the last search\n");
  std::printf("go       - get ready to play the side to move\n");
  std::printf("new      - set the start position\n");
  std::printf("sd n     - limit the search to depth n\n");
  std::printf("st n     - give each move n seconds\n");
  std::printf("quit     - leave the program\n");
  std::printf("------------------------------------------\n");
  std::printf("Please enter moves in algebraic notation (e2e4 d7d5 e4d5 d8d5 ... b7b8q) \n");
  std::printf("or better use a GUI compliant with the UCI protocol \n");
  std::printf("------------------------------------------\n");
}

}  // namespace

// Resets protocol state and time control to their defaults, then sets 5000 ms per move as the
// limit until st or sd replaces it.
void chessInitConsole() {
  ChessEngine& e = theChessEngine;
  e.protocol = ChessProtocolState();
  e.timeControl = ChessTimeControl();
  e.timeControl.moveTime = 5000;
  e.timeControl.flags = CHESS_MOVETIME;
  std::printf("%s %s (30.12.2014)\n", CHESS_ENGINE_NAME, CHESS_ENGINE_VERSION);
  std::printf("by %s\n", CHESS_ENGINE_AUTHOR);
  std::printf(" type 'help' for a list of commands \n\n");
}

// Tests the line against the commands in turn, and the first match wins, so the order matters.
// "stat" must come before the "st" prefix: there the number would fail to parse and the command
// would be dropped without a message. A new command that shares a prefix with an older one needs
// the same care.
int chessParseCommand(const std::string& rawLine) {
  ChessEngine& e = theChessEngine;
  const std::string line = withoutLineEnd(rawLine);
  if (line == "xboard") {
    chessParseXboard(line);
  } else if (line == "uci") {
    chessParseUci(line);
  } else if (startsWith(line, "perft")) {
    // The depth stays 0 when no number follows the command.
    int depth = 0;
    std::sscanf(line.c_str(), "perft %d", &depth);
    chessPrintPerft(depth);
  } else if (startsWith(line, "bench")) {
    int depth = 0;
    std::sscanf(line.c_str(), "bench %d", &depth);
    chessRunBench(depth);
  } else if (line == "eval") {
    chessPrintEvaluation();
  } else if (line == "stat") {
    chessPrintStatistics();
  } else if (line == "d") {
    chessBoardToText(true);
  } else if (line == "new") {
    chessSetFen(CHESS_START_FEN);
  } else if (startsWith(line, "pos")) {
    // The position starts after "pos" and one separator, at index 4; a bare "pos" passes an empty
    // string.
    chessSetFen(line.size() > 4 ? line.substr(4) : std::string());
  } else if (line == "go") {
    chessResetStop();
  } else if (line == "quit") {
    std::fflush(stdout);
    // This ends the whole process, not just the interpreter.
    std::exit(0);
  } else if (line == "help") {
    printHelp();
  } else if (chessIsMoveText(line.c_str())) {
    // The whole line is handed over, so several moves can be entered at once.
    if (chessPlayMoveList(line))
      chessResetStop();
    else
      std::printf("Sorry, this is not a legal move\n");
  } else if (startsWith(line, "st")) {
    int seconds = 0;
    if (std::sscanf(line.c_str(), "st %d", &seconds) == 1) {
      // The product is formed in 64 bits and then clamped to fit an int: 3000000 seconds would be
      // 3000000000 ms and becomes 2000000000.
      const long long ms = static_cast<long long>(seconds) * 1000;
      e.timeControl.moveTime = static_cast<int>(std::max(-2000000000LL, std::min(2000000000LL, ms)));
      // The flags are assigned, not combined, so the later of st and sd decides which limit
      // applies. A line without a readable number changes nothing.
      e.timeControl.flags = CHESS_MOVETIME;
    }
  } else if (startsWith(line, "sd")) {
    int depth = 0;
    if (std::sscanf(line.c_str(), "sd %d", &depth) == 1) {
      e.timeControl.depth = depth;
      e.timeControl.flags = CHESS_DEPTH;
    }
  } else if (!line.empty()) {
    // Empty lines are ignored without a message.
    std::printf("%s - UNKNOWN COMMAND (type 'help' for a list of commands)\n", line.c_str());
  }
  // Flushing after each command lets a reader on a pipe see the reply at once instead of when the
  // buffer fills.
  std::fflush(stdout);
  return 0;
}

// Routes a line by the current protocol mode, with the console interpreter as the default. The
// line is passed on unchanged; for console commands chessParseCommand strips the line end itself.
int chessDispatchLine(const std::string& line) {
  switch (theChessEngine.protocol.mode) {
    case CHESS_MODE_XBOARD:
      return chessParseXboard(line);
    case CHESS_MODE_UCI:
      return chessParseUci(line);
    default:
      return chessParseCommand(line);
  }
}

}  // namespace chess
