#pragma once
// A uniformly distributed integer in [min, max], both ends included, from one
// process-wide generator seeded once from the system's entropy.
int randomInt(int min, int max);
