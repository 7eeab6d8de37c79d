/*
 * Maps zero-filled memory for the hash tables and implements lookup and replacement in them. Each
 * key selects exactly one slot, so a store evicts any other position held there, and a probe
 * compares the full 64-bit key before using an entry. A disabled table misses on every probe and
 * ignores every store, so callers need no size check of their own.
 */
#include "engines/chess/ChessHashTables.h"

#include <sys/mman.h>

namespace chess {

bool ChessZeroPages::map(uint64_t bytes) {
  release();
  if (bytes == 0) return false;
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (pages == MAP_FAILED) return false;
  data_ = pages;
  bytes_ = bytes;
  return true;
}

void ChessZeroPages::release() {
  if (data_ != nullptr) munmap(data_, bytes_);
  data_ = nullptr;
  bytes_ = 0;
}

void ChessZeroPages::zero() {
  if (data_ == nullptr) return;
  // Private anonymous pages read as zero after this.
  madvise(data_, bytes_, MADV_DONTNEED);
}

ChessProbe ChessHashTables::probeMain(uint64_t key, int depth, int alpha, int beta) {
  ChessProbe probe;
  if (!main.enabled()) return probe;
  const ChessMainEntry& entry = main.slot(key);
  if (entry.key != key) return probe;
  probe.hasMove = true;
  probe.moveId = entry.bestId;
  // An entry searched to depth 5 cannot settle a request for depth 6, but the move set above still
  // goes back to the caller.
  if (entry.depth < depth) return probe;
  switch (entry.flag) {
    case CHESS_HASH_EXACT:
      probe.hasValue = true;
      probe.value = entry.value;
      break;
    case CHESS_HASH_UPPER:
      // An upper bound settles the window only at or below alpha: a stored 20 answers alpha 30,
      // returning 30, but says nothing useful for alpha 10.
      if (entry.value <= alpha) {
        probe.hasValue = true;
        probe.value = alpha;
      }
      break;
    case CHESS_HASH_LOWER:
      if (entry.value >= beta) {
        probe.hasValue = true;
        probe.value = beta;
      }
      break;
    default:
      break;
  }
  return probe;
}

void ChessHashTables::storeMain(uint64_t key, int depth, int value, uint8_t flag, int bestId) {
  if (!main.enabled()) return;
  ChessMainEntry& entry = main.slot(key);
  // A deeper result for the same position is worth more than this one.
  if (entry.key == key && entry.depth > depth) return;
  entry.key = key;
  entry.value = value;
  entry.depth = static_cast<uint8_t>(depth);
  entry.flag = flag;
  entry.bestId = static_cast<uint8_t>(bestId);
}

bool ChessHashTables::probeValue(ChessHashTable<ChessValueEntry>& table, uint64_t key, int& value) {
  if (!table.enabled()) return false;
  const ChessValueEntry& entry = table.slot(key);
  if (entry.key != key) return false;
  value = entry.value;
  return true;
}

void ChessHashTables::storeValue(ChessHashTable<ChessValueEntry>& table, uint64_t key, int value) {
  if (!table.enabled()) return;
  ChessValueEntry& entry = table.slot(key);
  entry.key = key;
  entry.value = value;
}

}  // namespace chess
