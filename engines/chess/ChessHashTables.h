#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace chess {

// Bound kinds of a main-table value.
constexpr uint8_t CHESS_HASH_EXACT = 0;
constexpr uint8_t CHESS_HASH_UPPER = 1;
constexpr uint8_t CHESS_HASH_LOWER = 2;

// Memory for the hash tables straight from the system: pages read as zero and
// cost nothing until an entry on them is written, so a large table is free to
// make and a table the search barely touched is cheap to drop.
class ChessZeroPages {
 public:
  ChessZeroPages() = default;
  ~ChessZeroPages() { release(); }
  ChessZeroPages(const ChessZeroPages&) = delete;
  ChessZeroPages& operator=(const ChessZeroPages&) = delete;

  // Maps `bytes` of zero pages; false (and nothing held) when refused.
  bool map(uint64_t bytes);
  void release();
  // Every byte reads as zero again; written pages go back to the system and
  // come back zero when next touched, so clearing costs nothing up front.
  void zero();
  void* data() const { return data_; }

 private:
  void* data_ = nullptr;
  uint64_t bytes_ = 0;
};

// A table of 16-byte entries addressed by the low 32 bits of a key. Its size
// is a power of two (asked sizes are rounded down); below one entry it is
// disabled and every probe misses. Sizing starts with every entry zero.
template <typename Entry>
class ChessHashTable {
 public:
  static_assert(sizeof(Entry) == 16, "hash entries are 16 bytes");
  static_assert(std::is_trivial<Entry>::value, "entries live on zero pages: all-zero bytes are an empty entry");

  void resize(uint64_t bytes) {
    uint64_t count = bytes / sizeof(Entry);
    uint64_t power = 0;
    if (count > 0) {
      power = 1;
      while (power * 2 <= count) power *= 2;
    }
    if (power != 0 && power == size_) {
      // The same size again: only the entries go.
      pages_.zero();
      return;
    }
    pages_.release();
    entries_ = nullptr;
    mask_ = 0;
    size_ = 0;
    if (power == 0) return;
    // A table the machine cannot hold is left disabled rather than ending the process.
    if (!pages_.map(power * sizeof(Entry))) return;
    entries_ = static_cast<Entry*>(pages_.data());
    size_ = power;
    mask_ = power - 1;
  }

  bool enabled() const { return size_ != 0; }
  uint64_t entryCount() const { return size_; }
  uint64_t byteSize() const { return size_ * sizeof(Entry); }

  Entry& slot(uint64_t key) { return entries_[static_cast<uint32_t>(key) & mask_]; }
  const Entry* slotAddress(uint64_t key) const {
    return enabled() ? &entries_[static_cast<uint32_t>(key) & mask_] : nullptr;
  }

 private:
  ChessZeroPages pages_;
  Entry* entries_ = nullptr;
  uint64_t mask_ = 0;
  uint64_t size_ = 0;
};

struct ChessMainEntry {
  uint64_t key;
  int32_t value;
  uint8_t depth;
  uint8_t flag;
  uint8_t bestId;
  uint8_t pad;
};

struct ChessValueEntry {
  uint64_t key;
  int32_t value;
  int32_t pad;
};

// Result of a main-table probe: the stored move id comes with any entry of
// the same key, the value only when it settles the window.
struct ChessProbe {
  bool hasMove = false;
  int moveId = -1;
  bool hasValue = false;
  int value = 0;
};

struct ChessHashTables {
  ChessHashTable<ChessMainEntry> main;
  ChessHashTable<ChessValueEntry> pawn;
  ChessHashTable<ChessValueEntry> eval;

  ChessProbe probeMain(uint64_t key, int depth, int alpha, int beta);
  void storeMain(uint64_t key, int depth, int value, uint8_t flag, int bestId);

  bool probeValue(ChessHashTable<ChessValueEntry>& table, uint64_t key, int& value);
  void storeValue(ChessHashTable<ChessValueEntry>& table, uint64_t key, int value);
};

}  // namespace chess
