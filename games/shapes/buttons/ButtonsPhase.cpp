/*
 * Holds the rules of a round as data: a list of phase, event and next phase, followed by a
 * printable name for each phase.
 */
#include "games/shapes/buttons/ButtonsPhase.h"

namespace shapes::buttons {

const scene::StateTable<ButtonsPhase, ButtonsEvent>& buttonsPhases() {
  using P = ButtonsPhase;
  using E = ButtonsEvent;
  // Built on the first call and shared by all later ones. Menu needs no Reset row, since a missing
  // pair leaves the phase alone; a new phase needs its own Reset row to keep the way back to Menu,
  // and a name.
  static const scene::StateTable<P, E> table{
      {
          {P::Menu, E::Play, P::PlatesIn},
          {P::Menu, E::PlayFree, P::FreeIn},
          {P::PlatesIn, E::PlatesArrived, P::TokensIn},
          {P::TokensIn, E::TokensAppeared, P::Play},
          {P::Play, E::Won, P::Win},
          {P::Win, E::WinEnded, P::PlatesOut},
          {P::PlatesOut, E::NextStage, P::PlatesIn},
          {P::PlatesOut, E::StagesDone, P::Menu},
          {P::FreeIn, E::PlatesArrived, P::Free},
          {P::PlatesIn, E::Reset, P::Menu},
          {P::TokensIn, E::Reset, P::Menu},
          {P::Play, E::Reset, P::Menu},
          {P::Win, E::Reset, P::Menu},
          {P::PlatesOut, E::Reset, P::Menu},
          {P::FreeIn, E::Reset, P::Menu},
          {P::Free, E::Reset, P::Menu},
      },
      {
          {P::Menu, "menu"},
          {P::PlatesIn, "plates in"},
          {P::TokensIn, "tokens in"},
          {P::Play, "play"},
          {P::Win, "win"},
          {P::PlatesOut, "plates out"},
          {P::FreeIn, "free plates in"},
          {P::Free, "free play"},
      }};
  return table;
}

}  // namespace shapes::buttons
