/*
 * Draws integers from one shared engine, reseeding it under a lock whenever the toolkit's seeding
 * generation has changed.
 */
#include "app/helpers/randomInt.h"

#include "ofRandom.h"

#include <mutex>
#include <random>
#include <utility>

namespace tesmira {

namespace {

struct Generator {
  std::mutex mutex;
  std::mt19937 engine;
  unsigned long generation = 0;
  bool seeded = false;
};

Generator& generator() {
  static Generator g;
  return g;
}

}  // namespace

int randomInt(int min, int max) {
  if (max < min) std::swap(min, max);
  Generator& g = generator();
  std::lock_guard<std::mutex> lock(g.mutex);
  const ofRandomSeeding seeding = ofGetRandomSeeding();
  // Compares generations rather than seeds; seeded forces the first call to seed even if the
  // toolkit's generation is still 0.
  if (!g.seeded || seeding.generation != g.generation) {
    g.engine.seed(seeding.seed);
    g.generation = seeding.generation;
    g.seeded = true;
  }
  return std::uniform_int_distribution<int>(min, max)(g.engine);
}

}  // namespace tesmira
