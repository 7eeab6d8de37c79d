/*
 * Writes a move as text from its cells; the captured list is read up to its 0 mark or the twelfth
 * entry.
 */
#include "engines/checkers/CheckersMoveText.h"

#include "engines/checkers/CheckersBoard.h"

namespace boardgames {

std::string checkersMoveToText(const CheckersMove& move) {
  std::string text = checkersCellText(move.from);
  for (int i = 0; i < kCheckersMaxCaptures && move.captured[i] != 0; ++i) {
    text += ':';
    text += checkersCellText(move.captured[i]);
  }
  if (move.isCapture()) text += ':';
  text += checkersCellText(move.to);
  return text;
}

}  // namespace boardgames
