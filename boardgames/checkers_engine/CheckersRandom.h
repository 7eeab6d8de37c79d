#pragma once
// The 15-bit random numbers (0 to 32767) of weak play. The source can be
// replaced, for example by the application's shared source or by a test.

#include <functional>

namespace boardgames {

using CheckersRandomSource = std::function<int()>;

// Replaces the source; an empty function restores the built-in one.
void checkersSetRandomSource(CheckersRandomSource source);

// Restarts the built-in source from `seed`.
void checkersSeedRandom(unsigned seed);

// The next number, 0 to 32767.
int checkersRandom();

}  // namespace boardgames
