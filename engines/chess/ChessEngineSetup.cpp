// Start-up of the engine: evaluation settings and tables, hash keys and the
// sizes of the three hash tables.

#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessEngineFiles.h"

#include <cstdio>
#include <fstream>

namespace chess {

// An empty folder gives the bare name, which resolves against the current folder. A slash is added
// only when lacking: "data" and "data/" lead to the same path.
std::string chessEngineFilePath(const std::string& name) {
  const std::string& folder = theChessEngine.filesFolder;
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Overlays the file on the current settings, so keys it lacks keep their values, and a missing
// file changes nothing.
void chessReadSettings() {
  std::ifstream in(chessEngineFilePath("chess_engine.ini"));
  if (!in) {
    std::printf("Cannot open chess_engine.ini, default settings will be used \n");
    return;
  }
  theChessEngine.settings.readLines(in);
}

// The order matters: defaults first, then the file's changes, then the bishop adjustment, since
// the file itself may make both minor pieces equal.
void chessInitEngine() {
  ChessEngine& e = theChessEngine;
  e.settings = ChessEvalSettings();
  e.tables.build();
  chessReadSettings();
  e.settings.separateBishopFromKnight();
}

// Belongs before a position is set, because fillSq mixes these keys into the hashes as it places
// pieces.
void chessInitZobrist() { theChessEngine.zobrist.draw(); }

void chessAllocHashTable(uint64_t bytes) { theChessEngine.hashTables.main.resize(bytes); }
void chessAllocHashTable2(uint64_t bytes) { theChessEngine.hashTables.pawn.resize(bytes); }
void chessAllocHashTable3(uint64_t bytes) { theChessEngine.hashTables.eval.resize(bytes); }

void chessStartUp() {
  chessInitConsole();
  chessInitEngine();
  chessInitZobrist();
  chessAllocHashTable(uint64_t(1) << 26);
  chessAllocHashTable2(uint64_t(1) << 24);
  chessAllocHashTable3(uint64_t(1) << 25);
}

}  // namespace chess
