#pragma once
// Move texts: the start square, then for a capture ":" and each captured
// square in capture order and ":" and the final square ("c3:d4:f6:g7"); a
// quiet move is the two squares side by side ("c3d4").

#include <string>

#include "engines/checkers/CheckersMove.h"

namespace boardgames {

std::string checkersMoveToText(const CheckersMove& move);

}  // namespace boardgames
