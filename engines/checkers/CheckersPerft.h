#pragma once
// Move-path counting over the engine's own generator, for checking it against
// published counts: every generated move is counted, two moves with the same
// text included.

#include <cstdint>

namespace boardgames {

// The number of move sequences of `depth` plies from the current position,
// which is left as it was.
std::uint64_t checkersPerft(int depth);

}  // namespace boardgames
