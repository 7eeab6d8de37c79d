/*
 * Selects the chess variant of the shared board-game screen.
 */
#include "boardgames/screens/ChessGame.h"

namespace chess {

ChessGame::ChessGame() : BoardGameScreen(boardgames::BoardGameKind::Chess) {}

}  // namespace chess
