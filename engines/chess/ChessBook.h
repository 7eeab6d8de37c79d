#pragma once

#include "engines/chess/ChessMove.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace chess {

constexpr int CHESS_BOOK_CAPACITY = 36000;

struct ChessBookEntry {
  uint64_t key = 0;  // position key before the move
  ChessMove move;
  int frequency = 0;  // -1: a move to avoid; otherwise how often it was read
};

// The positions and moves read from the opening lines. The search does not
// consult it; it only records what the lines say.
class ChessBook {
 public:
  void clear();
  // Index of the entry for (key, from, to), or -1.
  int find(uint64_t key, int from, int to) const;
  // False when the table is full.
  bool add(uint64_t key, const ChessMove& move, int frequency);

  ChessBookEntry& entry(int index) { return entries_[index]; }
  const std::vector<ChessBookEntry>& entries() const { return entries_; }
  int entryCount() const { return static_cast<int>(entries_.size()); }

  int addedMoves = 0;

 private:
  std::vector<ChessBookEntry> entries_;
  std::unordered_multimap<uint64_t, int> byKey_;
};

}  // namespace chess
