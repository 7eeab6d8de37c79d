#pragma once
// The 3D chess screen (effect type "chess"): the board-game screen over the
// chess game core, with the process-wide chess engine, the chess lesson
// chooser and the content of "data/Chess/".

#include "boardgames/screens/BoardGameScreen.h"

namespace chess {

class ChessGame : public boardgames::BoardGameScreen {
 public:
  ChessGame();
};

}  // namespace chess
