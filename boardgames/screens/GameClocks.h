#pragma once
// The players' clocks of a game on time and its time-out.
//
// The clocks live in the player panels (BoardHud); this part decides when
// they start, turn, stop and which panel wins when one runs out. Player 2's
// clock runs only in a two-player game: against the computer only the
// child's clock counts.
//
// A clock read from a saved game (0 s included) is used once, by the next
// start, in place of the time mode's full time (60 minutes; 15 in mode 2,
// 5 in mode 3); any start forgets it.

#include <optional>

namespace boardgames {

class BoardHud;

class GameClocks {
 public:
  GameClocks(BoardHud& player1, BoardHud& player2) : player1_(player1), player2_(player2) {}

  // The clocks a saved game left (player 2's only with two players).
  void restoreOnce(std::optional<int> player1Seconds, std::optional<int> player2Seconds);
  void forgetRestored();

  // A new game: with `onTime` the clocks are set and the mover's runs.
  void start(bool onTime, int timeMode, bool twoPlayers, bool player1ToMove);
  // After each move: the running clock stops and the other one runs.
  void turn(bool twoPlayers);
  // Both clocks turn (an undo in a two-player game).
  void turnBoth();
  // The game ended.
  void stop(bool twoPlayers);
  // The panel of the player whose opponent has run out of time; null while
  // neither has (player 2's clock counts only with two players).
  BoardHud* winnerOnTime(bool twoPlayers) const;

  // Full time of a time mode, in seconds.
  static int fullTime(int timeMode);

 private:
  BoardHud& player1_;
  BoardHud& player2_;
  std::optional<int> restored1_, restored2_;
};

}  // namespace boardgames
