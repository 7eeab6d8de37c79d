#pragma once
// The 3D Russian-draughts screen (effect type "checkers"): the board-game
// screen over the checkers game core, with the checkers engine, the checkers
// lesson chooser, the blackout that hides the board's turn between two
// players, and the content of "data/Checkers/".

#include "boardgames/screens/BoardGameScreen.h"

namespace boardgames {

class CheckersGame : public BoardGameScreen {
 public:
  CheckersGame();
};

}  // namespace boardgames
