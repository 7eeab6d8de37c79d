#pragma once
// What the checkers screen holds of the engine: the computer's clock, the
// legality test, playing a move from its text and thinking of a move.

#include <string>

namespace boardgames {

class CheckersEngine {
 public:
  // The computer's remaining clock time; every search derives its budget from it.
  void setRemainingTime(int ms) { remainingTimeMs_ = ms; }
  int remainingTime() const { return remainingTimeMs_; }

  bool isMoveLegal(const std::string& text) const;

  // Plays the legal move spelt `text`; false, with nothing played, when there is none.
  bool makeMove(const std::string& text);

  // Searches, plays the move found and returns its text; "" with nothing
  // played when the side to move has no legal move.
  std::string thinkMove(bool weak);

 private:
  int remainingTimeMs_ = 300000;
};

}  // namespace boardgames
