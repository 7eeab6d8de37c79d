/*
 * Turns move texts into moves on the shared board and back. The object itself holds just the clock
 * time, so all instances play on the same position.
 */
#include "engines/checkers/CheckersEngine.h"

#include "engines/checkers/CheckersClock.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/checkers/CheckersMoveText.h"
#include "engines/checkers/CheckersPlay.h"
#include "engines/checkers/CheckersSearch.h"

namespace boardgames {

bool CheckersEngine::isMoveLegal(const std::string& text) const {
  CheckersMove move;
  return checkersFindMove(text, move);
}

bool CheckersEngine::makeMove(const std::string& text) {
  CheckersMove move;
  if (!checkersFindMove(text, move)) return false;
  checkersPlayMove(move, 0);
  return true;
}

std::string CheckersEngine::thinkMove(bool weak) {
  checkersSetRemainingTime(remainingTimeMs_);
  CheckersMove move = checkersSearch(weak);
  // Cell 0 is padding, so no real move starts there and 0 can mean no move.
  if (move.from == 0) return "";
  checkersPlayMove(move, 0);
  return checkersMoveToText(move);
}

}  // namespace boardgames
