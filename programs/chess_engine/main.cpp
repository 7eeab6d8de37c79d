// chess-engine: the chess engine as a program on standard input and output.
// It starts the engine as the chess screen does and then obeys lines: console
// commands until "xboard" or "uci" switches to one of those protocols.
// Searches run when the protocol asks the engine to move; a line that arrives
// during a search ends it (while pondering, "ponderhit" and "stop" are obeyed).

#include "StdinLineReader.h"

#include "engines/chess/ChessEngine.h"

#include <cstdio>
#include <memory>

int main() {
  using namespace chess;
  // The client must see every answer at once.
  std::setvbuf(stdout, nullptr, _IONBF, 0);

  auto input = std::make_shared<StdinLineReader>(0);
  chessSetInputSource(input);

  chessStartUp();
  chessLoadBookAndStart();
  chessSetFen(CHESS_START_FEN);

  std::string line;
  while (input->readLine(line)) {
    const int request = chessDispatchLine(line);
    if (request == 0) continue;
    chessResetStop();
    if (request == CHESS_REQUEST_PONDER) chessSetPondering();
    chessThink(0, 0);
  }
  return 0;
}
