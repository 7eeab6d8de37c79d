#include "games/shapes/right_place/RightPlaceState.h"

namespace shapes::right_place {

namespace {

struct Transition {
  RightPlaceState from;
  RightPlaceEvent event;
  RightPlaceState to;
};

using S = RightPlaceState;
using E = RightPlaceEvent;

constexpr Transition kTransitions[] = {
    {S::Logo, E::LogoShown, S::ButtonsGrow}, {S::ButtonsGrow, E::ButtonsShown, S::Menu},
    {S::Menu, E::PlayClicked, S::Appear},    {S::Appear, E::Appeared, S::Play},
    {S::Play, E::Completed, S::WellDone},    {S::WellDone, E::VoiceEnded, S::WellDoneHide},
    {S::WellDoneHide, E::Hidden, S::Logo},
};

}  // namespace

RightPlaceState nextRightPlaceState(RightPlaceState state, RightPlaceEvent event) {
  if (event == E::Exit) return state == S::Menu ? state : S::Logo;
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

}  // namespace shapes::right_place
