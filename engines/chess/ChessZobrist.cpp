/*
 * Fills the key tables from one shared sequence, so the order of the loops in draw decides which
 * value each key gets.
 */
#include "engines/chess/ChessZobrist.h"

namespace chess {

uint64_t ChessZobrist::generatorState = 1;

uint64_t ChessZobrist::nextKey() {
  generatorState = generatorState * 1103515245ULL + 12345ULL;
  return generatorState;
}

void ChessZobrist::draw() {
  for (auto& piece : pieceSquare)
    for (auto& colour : piece)
      for (auto& key : colour) key = nextKey();
  side = nextKey();
  for (auto& key : castle) key = nextKey();
  for (auto& key : ep) key = nextKey();
}

}  // namespace chess
