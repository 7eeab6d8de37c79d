#pragma once
// Random integers for the games.

namespace tesmira {

// A uniformly distributed integer in [min, max], both ends included (the
// bounds are swapped when given the wrong way round), from one process-wide
// Mersenne twister. The generator follows the toolkit's seeding: after
// ofSeedRandom(seed) it restarts from that seed, so a test that seeds the
// toolkit repeats every level and placement drawn here. Thread-safe.
int randomInt(int min, int max);

}  // namespace tesmira
