#include "engines/checkers/CheckersListedMove.h"

#include <iostream>

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersMoveGenerator.h"
#include "engines/checkers/CheckersMoveStack.h"
#include "engines/checkers/CheckersMoveText.h"

namespace boardgames {

namespace {

// The direction that leads from `from` to `to` along one diagonal without
// leaving the board, or 0 when they share no diagonal.
int directionBetween(int from, int to) {
  for (int direction : kCheckersDirections) {
    for (int cell = from + direction; checkersSquareOfCell(cell) >= 0; cell += direction) {
      if (cell == to) return direction;
    }
  }
  return 0;
}

// True when `over` lies between `from` and `landing` on one diagonal, in this order.
bool liesBeyond(int from, int over, int landing) {
  int direction = directionBetween(from, over);
  return direction != 0 && directionBetween(over, landing) == direction;
}

// Runs `use` over the legal moves of the side to move, then gives the stack back.
template <typename Use>
void forEachLegalMove(Use use) {
  CheckersMove* const first = checkersMoveEnd;
  const int count = checkersGenerate();
  for (int i = 0; i < count; ++i) {
    if (!use(first[i])) break;
  }
  checkersMoveEnd = first;
}

}  // namespace

std::vector<std::string> checkersLandings(const CheckersMove& move) {
  const std::string finalSquare = checkersCellText(move.to);
  const int captures = move.capturedCount();
  // A quiet move or a single capture lands only on its final square.
  if (captures < 2) return {finalSquare};

  std::vector<int> recorded(move.path.cells, move.path.cells + move.path.count);
  std::vector<std::string> landings;
  for (;;) {
    landings.clear();
    int current = move.from;
    std::size_t searchFrom = 0;
    int lastMatched = -1;
    bool rebuild = false;
    for (int k = 0; k < captures; ++k) {
      const int over = move.captured[k];
      const int direction = directionBetween(current, over);
      if (direction == 0) {
        // The landing matched last was a cell of another chain: drop it
        // and start again. With nothing left to drop, keep what was found.
        std::cout << "fail: " << checkersCellText(current) << " " << checkersCellText(over) << std::endl;
        if (lastMatched >= 0) {
          recorded.erase(recorded.begin() + lastMatched);
          rebuild = true;
        }
        break;
      }
      // The last capture ends on the move's final square.
      if (k + 1 == captures) break;
      int landing = 0;
      for (std::size_t j = searchFrom; j < recorded.size(); ++j) {
        if (liesBeyond(current, over, recorded[j])) {
          landing = recorded[j];
          searchFrom = j + 1;
          lastMatched = static_cast<int>(j);
          break;
        }
      }
      // No recorded cell fits: the square just beyond the captured piece.
      if (!landing) landing = over + direction;
      std::cout << checkersCellText(current) << " to " << checkersCellText(landing) << std::endl;
      landings.push_back(checkersCellText(landing));
      current = landing;
    }
    if (rebuild) continue;
    landings.push_back(finalSquare);
    return landings;
  }
}

void checkersListMoves(std::vector<CheckersListedMove>& list) {
  forEachLegalMove([&list](const CheckersMove& move) {
    CheckersListedMove listed;
    listed.text = checkersMoveToText(move);
    listed.landings = checkersLandings(move);
    list.push_back(std::move(listed));
    return true;
  });
}

bool checkersFindMove(const std::string& text, CheckersMove& move) {
  move = CheckersMove{};
  forEachLegalMove([&](const CheckersMove& candidate) {
    if (checkersMoveToText(candidate) != text) return true;
    move = candidate;
    return false;
  });
  return move.from != 0;
}

}  // namespace boardgames
