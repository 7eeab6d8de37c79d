/*
 * Holds the game's moves as one table, built on the first call and shared by reference afterwards,
 * so stepping, naming and the session's question whether exit is allowed cannot disagree.
 */
#include "games/action/microbes/MicrobesGameState.h"

namespace action::microbes {

const scene::StateTable<MicrobesGameState, MicrobesGameEvent>& microbesStates() {
  using S = MicrobesGameState;
  using E = MicrobesGameEvent;
  static const scene::StateTable<S, E> table{
      {
          {S::MenuIn, E::LogoShown, S::Menu},
          {S::Menu, E::PlayPressed, S::MenuOut},
          {S::MenuOut, E::LogoHidden, S::Playing},
          {S::Playing, E::AllBurst, S::Won},
          {S::Won, E::WinHidden, S::MenuIn},
          {S::MenuOut, E::Exit, S::MenuIn},
          {S::Playing, E::Exit, S::MenuIn},
          {S::Won, E::Exit, S::MenuIn},
      },
      {
          {S::MenuIn, "menu coming in"},
          {S::Menu, "menu"},
          {S::MenuOut, "menu leaving"},
          {S::Playing, "game"},
          {S::Won, "won"},
      }};
  return table;
}

// An event that does not fit gives the same state back: AllBurst in MenuOut stays MenuOut, in
// Playing it gives Won.
MicrobesGameState nextMicrobesState(MicrobesGameState state, MicrobesGameEvent event) {
  return microbesStates().next(state, event);
}

std::string microbesStateName(MicrobesGameState state) { return microbesStates().name(state); }

}  // namespace action::microbes
