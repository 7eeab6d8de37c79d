/*
 * Defines the single engine object, the fixed texts, and the small accessors and setters through
 * which callers reach it. The constructor installs a working input channel, clock and random
 * source, and the setters put these defaults back when handed an empty replacement, so the engine
 * can call all three without testing them.
 */
#include "engines/chess/ChessEngineState.h"

#include "engines/chess/ChessEngine.h"

#include <chrono>

namespace chess {

// These const pointers get external linkage from the extern declarations in ChessEngine.h; without
// that include they would be private to this file.
const char* const CHESS_START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const CHESS_ENGINE_NAME = "Tesmira Chess";
const char* const CHESS_ENGINE_SHORT_NAME = "Tesmira";
const char* const CHESS_ENGINE_VERSION = "1.1";
const char* const CHESS_ENGINE_AUTHOR = "the Tesmira developers";

namespace {

// A steady clock does not jump when the system time is changed, so differences between two
// readings stay usable as durations.
uint64_t steadyMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The engine's own 15-bit source for weak play, seedable for repeatable games.
uint32_t randomState = 1;

int nextRandom15() {
  // Unsigned arithmetic wraps modulo 2^32 by definition. From state 1 the next state is 2745024,
  // and its bits 16 to 30 give 41.
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7fff);
}

}  // namespace

ChessEngine theChessEngine;

ChessEngine::ChessEngine() : input(std::make_shared<ChessNoInputChannel>()), clock(steadyMs), random(nextRandom15) {
  // Usable before the first set-up; chessInitEngine builds the tables again.
  tables.build();
}

const ChessPosition& chessPosition() { return theChessEngine.pos; }
int chessSideToMove() { return theChessEngine.pos.stm; }
// The mask keeps the index at 0 or 1, whatever value comes in.
int chessKingSquare(int colour) { return theChessEngine.pos.kingLoc[colour & 1]; }
int chessProtocolMode() { return theChessEngine.protocol.mode; }

void chessSetInputSource(std::shared_ptr<ChessInputSource> source) {
  theChessEngine.input = source ? std::move(source) : std::make_shared<ChessNoInputChannel>();
}

void chessSetClock(std::function<uint64_t()> nowMs) {
  theChessEngine.clock = nowMs ? std::move(nowMs) : std::function<uint64_t()>(steadyMs);
}

void chessSetRandom(std::function<int()> random15) {
  theChessEngine.random = random15 ? std::move(random15) : std::function<int()>(nextRandom15);
}

// Also puts the engine's own generator back, replacing one given to chessSetRandom, since the seed
// affects only that generator.
void chessSeedRandom(unsigned seed) {
  randomState = seed;
  theChessEngine.random = nextRandom15;
}

void chessSetFilesFolder(const std::string& folder) { theChessEngine.filesFolder = folder; }

}  // namespace chess
