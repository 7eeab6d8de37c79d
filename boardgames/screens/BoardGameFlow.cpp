/*
 * Holds a screen's state and lets it change by table lookup, so a step without a row leaves it
 * alone.
 */
#include "boardgames/screens/BoardGameFlow.h"

namespace boardgames {

const scene::StateTable<BoardGameState, BoardGameStep>& BoardGameFlow::table() {
  using S = BoardGameState;
  using E = BoardGameStep;
  // Built at the first call and shared by all flows afterwards.
  static const scene::StateTable<S, E> steps{
      {
          {S::Menus, E::Start, S::Playing},
          {S::Playing, E::Start, S::Playing},
          {S::GameOver, E::Start, S::Playing},
          {S::Playing, E::End, S::GameOver},
          {S::Menus, E::Leave, S::Menus},
          {S::Playing, E::Leave, S::Menus},
          {S::GameOver, E::Leave, S::Menus},
      },
      {
          {S::Menus, "menus"},
          {S::Playing, "playing"},
          {S::GameOver, "game over"},
      }};
  return steps;
}

// For example, End taken in Menus finds no row and returns false.
bool BoardGameFlow::take(BoardGameStep step) {
  const std::optional<BoardGameState> to = next(state_, step);
  if (!to) return false;
  state_ = *to;
  return true;
}

}  // namespace boardgames
