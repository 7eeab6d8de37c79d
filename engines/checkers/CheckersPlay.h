#pragma once
// Making and taking back generated moves on the process-wide position.

#include "engines/checkers/CheckersMove.h"

namespace boardgames {

// Moves made since the count was last reset; the search reads it as its node count.
extern double checkersNodes;

void checkersPlayMove(const CheckersMove& move, int ply);
void checkersUndoMove(const CheckersMove& move);

}  // namespace boardgames
