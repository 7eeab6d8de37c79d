#pragma once
// Random numbers.
//
// Two independent process-wide sources, both thread-safe:
//  - ofRandom*: uniform floats from a Mersenne twister.
//  - ofRand15: a rand()-compatible integer source with values 0..32767
//    (OF_RAND15_MAX), for formulas written against C's rand(). It is the
//    classic linear congruential generator (x = x * 214013 + 2531011, value =
//    bits 16..30 of x), so a given seed always yields the same sequence.
// Both start from a nondeterministic seed. ofSeedRandom(seed) seeds both, so a
// test can make every random choice reproducible with one call.

#include <cstddef>
#include <iterator>
#include <utility>

constexpr int OF_RAND15_MAX = 32767;

// Uniform in [min(a, b), max(a, b)): the larger bound is excluded; a when a == b.
float ofRandom(float a, float b);
// ofRandom(0, max).
float ofRandom(float max);
// Uniform in [-1, 1) and in [0, 1).
float ofRandomf();
float ofRandomuf();

// Seeds both sources with a fixed value / from the system's entropy.
void ofSeedRandom(unsigned int seed);
void ofSeedRandom();

// The seed of the last ofSeedRandom call (the start-up entropy seed before
// any) and how many calls there were, so that random sources kept outside the
// toolkit (the app's randomInt) reseed themselves whenever the toolkit is
// seeded, and one call still makes every random choice reproducible.
struct ofRandomSeeding {
  unsigned int seed = 0;
  unsigned long generation = 0;
};
ofRandomSeeding ofGetRandomSeeding();

// Next value of the 15-bit source, 0..32767.
int ofRand15();
// Seeds only the 15-bit source (like srand).
void ofSeedRand15(unsigned int seed);
// Uniform index in [0, n) drawn from the 15-bit source (n <= 32768 takes one
// draw, as rand() % n does; larger n combine two draws). 0 when n <= 1.
std::size_t ofRand15Below(std::size_t n);

// Fisher-Yates shuffle of a random-access range over the 15-bit source, in the
// order of the old std::random_shuffle: for i = 1 .. n-1, swap element i with
// element ofRand15Below(i + 1).
template <class RandomIt>
void ofShuffle(RandomIt first, RandomIt last) {
  const auto n = static_cast<std::size_t>(std::distance(first, last));
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t j = ofRand15Below(i + 1);
    if (j != i) {
      using std::swap;
      swap(first[i], first[j]);
    }
  }
}
