#pragma once
// The 15-bit random numbers (0 to 32767) of weak play. They come from the
// application's rand()-compatible source (ofRand15, seeded with ofSeedRand15)
// unless a test puts a source of its own in its place.

#include <functional>

namespace boardgames {

using CheckersRandomSource = std::function<int()>;

// Replaces the source; an empty function restores the application's one.
void checkersSetRandomSource(CheckersRandomSource source);

// The next number, 0 to 32767.
int checkersRandom();

}  // namespace boardgames
