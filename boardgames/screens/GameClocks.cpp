/*
 * Drives the two clocks held by the player panels. start() sets at most one running, and turn()
 * relies on that: toggling both then hands the time over. Against the computer only player 1's
 * clock is toggled, so it pauses during the computer's turn.
 */
#include "boardgames/screens/GameClocks.h"

#include "boardgames/hud/BoardHud.h"

namespace boardgames {

void GameClocks::restoreOnce(std::optional<int> player1Seconds, std::optional<int> player2Seconds) {
  restored1_ = player1Seconds;
  restored2_ = player2Seconds;
}

void GameClocks::forgetRestored() {
  restored1_.reset();
  restored2_.reset();
}

int GameClocks::fullTime(int timeMode) {
  switch (timeMode) {
    case 2:
      return 15 * 60;
    case 3:
      return 5 * 60;
    default:
      return 60 * 60;
  }
}

void GameClocks::start(bool onTime, int timeMode, bool twoPlayers, bool player1ToMove) {
  if (onTime) {
    const int full = fullTime(timeMode);
    // The optional is tested, not its value, so a restored 0 is kept rather than replaced by the
    // full time.
    player1_.setClock(restored1_ ? *restored1_ : full);
    if (twoPlayers) player2_.setClock(restored2_ ? *restored2_ : full);
    if (player1ToMove) {
      player1_.toggleClock();
    } else if (twoPlayers) {
      player2_.toggleClock();
    }
  }
  forgetRestored();
}

void GameClocks::turn(bool twoPlayers) {
  player1_.toggleClock();
  if (twoPlayers) player2_.toggleClock();
}

void GameClocks::turnBoth() {
  player1_.toggleClock();
  player2_.toggleClock();
}

void GameClocks::stop(bool twoPlayers) {
  player1_.stopClock();
  if (twoPlayers) player2_.stopClock();
}

BoardHud* GameClocks::winnerOnTime(bool twoPlayers) const {
  // Player 1 is tested first, so player 2 wins if both are out of time.
  if (player1_.isTimeUp()) return &player2_;
  if (twoPlayers && player2_.isTimeUp()) return &player1_;
  return nullptr;
}

}  // namespace boardgames
