/*
 * Supplies random numbers from a locked Mersenne twister and a lock-free 15-bit generator, each
 * created on first use with its own entropy seed. The float functions funnel into the two-bound
 * ofRandom. ofSeedRandom reseeds both sources and then records the seed with a new generation
 * number, while ofSeedRand15 alone leaves that record untouched.
 */
#include "ofRandom.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>

namespace {

unsigned int entropySeed() {
  std::random_device rd;
  return rd();
}

struct FloatSource {
  std::mutex mutex;
  std::mt19937 engine{entropySeed()};

  // Uniform double in [0, 1) with 53 random bits.
  double next() {
    std::lock_guard<std::mutex> lock(mutex);
    // 27 high bits and 26 high bits join as a * 2^26 + b, then scale by 2^-53, so the largest
    // result stays below 1.
    const std::uint64_t a = engine() >> 5, b = engine() >> 6;
    return (double(a) * 67108864.0 + double(b)) * (1.0 / 9007199254740992.0);
  }
  void seed(unsigned int s) {
    std::lock_guard<std::mutex> lock(mutex);
    engine.seed(s);
  }
};

FloatSource& floatSource() {
  static FloatSource source;
  return source;
}

struct SeedRecord {
  std::mutex mutex;
  ofRandomSeeding seeding;
  SeedRecord() { seeding.seed = entropySeed(); }
};

SeedRecord& seedRecord() {
  static SeedRecord record;
  return record;
}

std::atomic<std::uint32_t>& rand15State() {
  static std::atomic<std::uint32_t> state{entropySeed()};
  return state;
}

}  // namespace

float ofRandom(float a, float b) {
  // Equal bounds return without consuming a draw.
  if (a == b) return a;
  const float lo = std::min(a, b), hi = std::max(a, b);
  const double u = floatSource().next();
  // The span is taken in double because hi - lo could overflow a float.
  float r = float(double(lo) + (double(hi) - double(lo)) * u);
  // Rounding to float may land on the excluded bound.
  if (r >= hi) r = std::nextafter(hi, lo);
  if (r < lo) r = lo;
  return r;
}

float ofRandom(float max) { return ofRandom(0.0f, max); }

float ofRandomf() { return ofRandom(-1.0f, 1.0f); }

float ofRandomuf() { return ofRandom(0.0f, 1.0f); }

void ofSeedRandom(unsigned int seed) {
  floatSource().seed(seed);
  ofSeedRand15(seed);
  SeedRecord& record = seedRecord();
  std::lock_guard<std::mutex> lock(record.mutex);
  record.seeding.seed = seed;
  ++record.seeding.generation;
}

ofRandomSeeding ofGetRandomSeeding() {
  SeedRecord& record = seedRecord();
  std::lock_guard<std::mutex> lock(record.mutex);
  return record.seeding;
}

void ofSeedRandom() { ofSeedRandom(entropySeed()); }

int ofRand15() {
  auto& state = rand15State();
  std::uint32_t old = state.load(std::memory_order_relaxed);
  std::uint32_t next;
  // A failed exchange reloads old, so each successful step belongs to exactly one caller. From
  // state 1 the next state is 2745024, whose bits 16 to 30 give 41.
  do {
    next = old * 214013u + 2531011u;
  } while (!state.compare_exchange_weak(old, next, std::memory_order_relaxed));
  return int((next >> 16) & 0x7fffu);
}

void ofSeedRand15(unsigned int seed) { rand15State().store(seed, std::memory_order_relaxed); }

std::size_t ofRand15Below(std::size_t n) {
  if (n <= 1) return 0;
  if (n <= 32768) return std::size_t(ofRand15()) % n;
  std::uint64_t v = 0;
  std::uint64_t range = 1;
  // Draws add 15 bits each until the range covers n, four at most: n = 100000 needs two, since
  // 32768 is too small and 2^30 is enough.
  for (int draws = 0; draws < 4 && range < n; ++draws, range <<= 15) v = (v << 15) | std::uint64_t(ofRand15());
  return std::size_t(v % n);
}
