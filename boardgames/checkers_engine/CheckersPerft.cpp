/*
 * Counts the move sequences of a given depth by playing and undoing each move, with each level's
 * list kept above its caller's on the shared stack.
 */
#include "boardgames/checkers_engine/CheckersPerft.h"

#include "boardgames/checkers_engine/CheckersMoveGenerator.h"
#include "boardgames/checkers_engine/CheckersMoveStack.h"
#include "boardgames/checkers_engine/CheckersPlay.h"

namespace boardgames {

std::uint64_t checkersPerft(int depth) {
  if (depth < 1) return 1;
  CheckersMove* const first = checkersMoveEnd;
  const int count = checkersGenerate();
  std::uint64_t total = 0;
  if (depth == 1) {
    total = static_cast<std::uint64_t>(count);
  } else {
    for (CheckersMove* move = first; move != first + count; ++move) {
      checkersPlayMove(*move, 0);
      total += checkersPerft(depth - 1);
      checkersUndoMove(*move);
    }
  }
  // Dropping this level's list lets the next sibling generate from the same place.
  checkersMoveEnd = first;
  return total;
}

}  // namespace boardgames
