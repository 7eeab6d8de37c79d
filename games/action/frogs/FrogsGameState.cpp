/*
 * Holds the one table that decides both the next state and whether an event is taken at all:
 * FrogsCore::apply asks for the former, FrogsCore::exit for the latter.
 */
#include "games/action/frogs/FrogsGameState.h"

namespace action::frogs {

const scene::StateTable<FrogsGameState, FrogsGameEvent>& frogsStates() {
  using S = FrogsGameState;
  using E = FrogsGameEvent;
  // Built on the first call and kept. MenuReturn has an Exit row although the state does not
  // change, because the row makes FrogsCore::exit answer true.
  static const scene::StateTable<S, E> table{
      {
          {S::Loading, E::Loaded, S::MenuAppear},
          {S::MenuAppear, E::Appeared, S::Menu},
          {S::Menu, E::PlayPressed, S::MenuHide},
          {S::MenuHide, E::Hidden, S::Playing},
          {S::Playing, E::MatchDone, S::MenuReturn},
          {S::MenuReturn, E::Returned, S::Menu},
          {S::MenuAppear, E::Exit, S::MenuReturn},
          {S::MenuHide, E::Exit, S::MenuReturn},
          {S::Playing, E::Exit, S::MenuReturn},
          {S::MenuReturn, E::Exit, S::MenuReturn},
      },
      {
          {S::Loading, "loading"},
          {S::MenuAppear, "menu appearing"},
          {S::Menu, "menu"},
          {S::MenuHide, "menu hiding"},
          {S::Playing, "match"},
          {S::MenuReturn, "menu returning"},
      }};
  return table;
}

}  // namespace action::frogs
