#pragma once
// The legal moves as the game screen shows them: each with the squares on
// which the moving piece lands one after the other, for the animation of a
// capture chain.

#include <string>
#include <vector>

#include "engines/checkers/CheckersMove.h"

namespace boardgames {

struct CheckersListedMove {
  std::string text;
  std::vector<std::string> landings;  // landing squares in order, the final square last
  int step = 0;                       // landings already shown (the screen counts them)
  bool candidate = true;              // the screen clears it for moves that no longer match the taps
};

// Appends every legal move of the side to move, in generation order.
void checkersListMoves(std::vector<CheckersListedMove>& list);

// The landing squares of `move`, rebuilt from its text and its recorded path.
// Found landings are printed on standard output ("c3 to e5").
std::vector<std::string> checkersLandings(const CheckersMove& move);

// Copies the first legal move whose text is `text` into `move`; `from` is 0
// (and the result false) when there is none.
bool checkersFindMove(const std::string& text, CheckersMove& move);

}  // namespace boardgames
