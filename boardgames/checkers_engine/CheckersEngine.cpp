/*
 * Checks, plays and searches moves given as text. All of it works on the one position the checkers
 * functions share, so a successful makeMove() or thinkMove() has already advanced that position on
 * return.
 */
#include "boardgames/checkers_engine/CheckersEngine.h"

#include "boardgames/checkers_engine/CheckersClock.h"
#include "boardgames/checkers_engine/CheckersListedMove.h"
#include "boardgames/checkers_engine/CheckersMoveText.h"
#include "boardgames/checkers_engine/CheckersPlay.h"
#include "boardgames/checkers_engine/CheckersSearch.h"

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
  // A from square of 0 means the search gave no move, so nothing is played.
  if (move.from == 0) return "";
  checkersPlayMove(move, 0);
  return checkersMoveToText(move);
}

}  // namespace boardgames
