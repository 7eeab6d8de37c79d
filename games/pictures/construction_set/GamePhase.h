#pragma once
// The construction set's phases and the moves between them:
//   Loading -> Menu     the game scene has loaded (the start menu shows)
//   Menu    -> Playing  the menu has gone after a press on play
//   Playing -> Menu     "exit" during the game
// Any other move is refused. A move is asked for by naming the phase to go
// to: the table's event is that phase.

#include "scene/StateTable.h"

namespace pictures::construction_set {

enum class GamePhase { Loading, Menu, Playing };

inline const scene::StateTable<GamePhase, GamePhase>& gamePhases() {
  using P = GamePhase;
  static const scene::StateTable<P, P> table{
      {{P::Loading, P::Menu, P::Menu}, {P::Menu, P::Playing, P::Playing}, {P::Playing, P::Menu, P::Menu}},
      {{P::Loading, "loading"}, {P::Menu, "start menu"}, {P::Playing, "game"}}};
  return table;
}

}  // namespace pictures::construction_set
