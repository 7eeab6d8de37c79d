#pragma once
// Legal moves of the side to move, appended to the move stack at
// checkersMoveEnd. Captures are compulsory: quiet moves are generated only when
// no capture exists. Every capture chain is generated, not only the longest.
// Pieces are taken in increasing cell order, directions in the order -4, -5,
// +4, +5.

namespace boardgames {

// All legal moves; returns how many were appended.
int checkersGenerate();

// Only the captures; returns how many were appended.
int checkersGenerateCaptures();

}  // namespace boardgames
