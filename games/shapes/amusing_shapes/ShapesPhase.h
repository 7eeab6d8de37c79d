#pragma once
// The amusing shapes game's states and the moves between them:
//   Loading -> Menu   the game scene has loaded (the start menu comes up)
//   Menu    -> Play   the menu has gone after a press on play
//   Play    -> Menu   the way back has ended (after the last level, or
//                     "exit" during play)
// Any other move is refused. Within play, the level's own phase (conveyor,
// covers flying in, placing, win screen, way back) lives in the game's flags.

namespace shapes::amusing_shapes {

enum class ShapesState { Loading, Menu, Play };

inline bool canMove(ShapesState from, ShapesState to) {
  struct Move {
    ShapesState from, to;
  };
  static constexpr Move kMoves[] = {
      {ShapesState::Loading, ShapesState::Menu},
      {ShapesState::Menu, ShapesState::Play},
      {ShapesState::Play, ShapesState::Menu},
  };
  for (const Move& m : kMoves) {
    if (m.from == from && m.to == to) return true;
  }
  return false;
}

inline const char* stateName(ShapesState state) {
  switch (state) {
    case ShapesState::Loading: return "loading";
    case ShapesState::Menu: return "menu";
    case ShapesState::Play: return "game";
  }
  return "";
}

}  // namespace shapes::amusing_shapes
