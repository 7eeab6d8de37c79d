/*
 * Builds the one table that drives the right-place game's flow: its first list gives each move as
 * state, event and next state, its second the text for each state. The table is a function-local
 * static, so it is built on the first call and later calls return a reference to the same object.
 */
#include "games/shapes/right_place/RightPlaceState.h"

namespace shapes::right_place {

const scene::StateTable<RightPlaceState, RightPlaceEvent>& rightPlaceStates() {
  using S = RightPlaceState;
  using E = RightPlaceEvent;
  // Logo and Menu have no Exit row, so Exit does nothing there.
  static const scene::StateTable<S, E> table{
      {
          {S::Logo, E::LogoShown, S::ButtonsGrow},
          {S::ButtonsGrow, E::ButtonsShown, S::Menu},
          {S::Menu, E::PlayClicked, S::Appear},
          {S::Appear, E::Appeared, S::Play},
          {S::Play, E::Completed, S::WellDone},
          {S::WellDone, E::VoiceEnded, S::WellDoneHide},
          {S::WellDoneHide, E::Hidden, S::Logo},
          {S::ButtonsGrow, E::Exit, S::Logo},
          {S::Appear, E::Exit, S::Logo},
          {S::Play, E::Exit, S::Logo},
          {S::WellDone, E::Exit, S::Logo},
          {S::WellDoneHide, E::Exit, S::Logo},
      },
      {
          {S::Logo, "logo"},
          {S::ButtonsGrow, "buttons grow"},
          {S::Menu, "menu"},
          {S::Appear, "appear"},
          {S::Play, "play"},
          {S::WellDone, "well done"},
          {S::WellDoneHide, "well done hide"},
      }};
  return table;
}

}  // namespace shapes::right_place
