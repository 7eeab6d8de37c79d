#include "boardgames/checkers_engine/CheckersRandom.h"

#include <chrono>
#include <cstdint>

namespace boardgames {

namespace {

// A linear congruential generator giving the classic 15-bit sequence; seeded
// from the clock so weak play differs from one run of the program to the next.
std::uint32_t seed = static_cast<std::uint32_t>(
    std::chrono::system_clock::now().time_since_epoch().count());

int builtInRandom() {
    seed = seed * 214013u + 2531011u;
    return static_cast<int>((seed >> 16) & 0x7fff);
}

CheckersRandomSource source = builtInRandom;

}  // namespace

void checkersSetRandomSource(CheckersRandomSource newSource) {
    source = newSource ? std::move(newSource) : CheckersRandomSource(builtInRandom);
}

void checkersSeedRandom(unsigned newSeed) { seed = newSeed; }

int checkersRandom() { return source(); }

}  // namespace boardgames
