#pragma once
// The process-wide move stack: every node of the current search path appends
// its moves behind those of its parent and gives the room back when it is done,
// so no node allocates a list of its own.

#include "engines/checkers/CheckersMove.h"

namespace boardgames {

constexpr int kCheckersMoveStackSize = 409600;

extern CheckersMove checkersMoveStack[kCheckersMoveStackSize];
extern CheckersMove* checkersMoveEnd;  // behind the last move in use

// Appends a move, or returns nullptr when the stack is full.
inline CheckersMove* checkersPushMove() {
  if (checkersMoveEnd == checkersMoveStack + kCheckersMoveStackSize) return nullptr;
  return checkersMoveEnd++;
}

}  // namespace boardgames
