/*
 * Holds the shared move array and its end, initially empty.
 */
#include "boardgames/checkers_engine/CheckersMoveStack.h"

namespace boardgames {

CheckersMove checkersMoveStack[kCheckersMoveStackSize];
CheckersMove* checkersMoveEnd = checkersMoveStack;

}  // namespace boardgames
