/*
 * Selects the checkers variant of the shared board-game screen.
 */
#include "boardgames/screens/CheckersGame.h"

namespace boardgames {

CheckersGame::CheckersGame() : BoardGameScreen(BoardGameKind::Checkers) {}

}  // namespace boardgames
