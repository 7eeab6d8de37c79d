/*
 * Defines the one shared move stack, which starts out empty.
 */
#include "engines/checkers/CheckersMoveStack.h"

namespace boardgames {

CheckersMove checkersMoveStack[kCheckersMoveStackSize];
CheckersMove* checkersMoveEnd = checkersMoveStack;

}  // namespace boardgames
