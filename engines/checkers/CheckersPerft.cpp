/*
 * Counts move sequences by recursion, playing and undoing each move on the shared board. At depth
 * 1 the number of generated moves is already the answer, so nothing is played. Each level finally
 * resets checkersMoveEnd to drop its moves.
 */
#include "engines/checkers/CheckersPerft.h"

#include "engines/checkers/CheckersMoveGenerator.h"
#include "engines/checkers/CheckersMoveStack.h"
#include "engines/checkers/CheckersPlay.h"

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
  checkersMoveEnd = first;
  return total;
}

}  // namespace boardgames
