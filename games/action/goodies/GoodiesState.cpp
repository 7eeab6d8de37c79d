/*
 * Holds the game's flow as data: rows of state, event and next state, then a display name for each
 * state. Callers share one table by reference.
 */
#include "games/action/goodies/GoodiesState.h"

namespace action::goodies {

const scene::StateTable<GoodiesState, GoodiesEvent>& goodiesStates() {
  using S = GoodiesState;
  using E = GoodiesEvent;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and code that runs during static initialisation can't meet an unbuilt table.
  static const scene::StateTable<S, E> table{
      {{S::Loading, E::Loaded, S::FadeIn},
       {S::FadeIn, E::Faded, S::MenuShow},
       {S::MenuShow, E::MenuShown, S::Menu},
       {S::Menu, E::PlayPressed, S::MenuHide},
       {S::MenuHide, E::MenuHidden, S::MatchSetup},
       {S::MatchSetup, E::MatchReady, S::Play},
       {S::Play, E::AllGone, S::Result},
       {S::Result, E::ResultShown, S::ResultHide},
       {S::ResultHide, E::ResultHidden, S::MenuShow},
       {S::MatchSetup, E::Exit, S::MenuShow},
       {S::Play, E::Exit, S::MenuShow},
       {S::Result, E::Exit, S::MenuShow},
       {S::ResultHide, E::Exit, S::MenuShow}},
      {{S::Loading, "loading"},
       {S::FadeIn, "fade-in"},
       {S::MenuShow, "menu showing"},
       {S::Menu, "menu"},
       {S::MenuHide, "menu hiding"},
       {S::MatchSetup, "match set-up"},
       {S::Play, "play"},
       {S::Result, "result"},
       {S::ResultHide, "result hiding"}}};
  return table;
}

}  // namespace action::goodies
