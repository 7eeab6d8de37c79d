#pragma once
// The construction set's phases and the moves between them:
//   Loading -> Menu     the game scene has loaded (the start menu shows)
//   Menu    -> Playing  the menu has gone after a press on play
//   Playing -> Menu     "exit" during the game
// Any other move is refused.

namespace pictures {

enum class GamePhase { Loading, Menu, Playing };

inline bool canMove(GamePhase from, GamePhase to) {
  struct Move {
    GamePhase from, to;
  };
  static constexpr Move kMoves[] = {
      {GamePhase::Loading, GamePhase::Menu},
      {GamePhase::Menu, GamePhase::Playing},
      {GamePhase::Playing, GamePhase::Menu},
  };
  for (const Move& m : kMoves) {
    if (m.from == from && m.to == to) return true;
  }
  return false;
}

inline const char* phaseName(GamePhase phase) {
  switch (phase) {
    case GamePhase::Loading: return "loading";
    case GamePhase::Menu: return "start menu";
    case GamePhase::Playing: return "game";
  }
  return "";
}

}  // namespace pictures
