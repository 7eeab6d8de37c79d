#include "engines/chess/ChessBook.h"

namespace chess {

void ChessBook::clear() {
  entries_.clear();
  byKey_.clear();
  addedMoves = 0;
}

int ChessBook::find(uint64_t key, int from, int to) const {
  auto range = byKey_.equal_range(key);
  int found = -1;
  // The first entry added for these squares wins, as a scan in order would find it.
  for (auto it = range.first; it != range.second; ++it) {
    const ChessMove& move = entries_[it->second].move;
    if (move.from == from && move.to == to && (found < 0 || it->second < found)) found = it->second;
  }
  return found;
}

bool ChessBook::add(uint64_t key, const ChessMove& move, int frequency) {
  if (entryCount() >= CHESS_BOOK_CAPACITY) return false;
  ChessBookEntry entry;
  entry.key = key;
  entry.move = move;
  entry.frequency = frequency;
  byKey_.emplace(key, entryCount());
  entries_.push_back(entry);
  return true;
}

}  // namespace chess
