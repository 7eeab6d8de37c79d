#include "games/shapes/buttons/ButtonsPhase.h"

namespace shapes::buttons {

namespace {

struct Transition {
  ButtonsPhase from;
  ButtonsEvent event;
  ButtonsPhase to;
};

using P = ButtonsPhase;
using E = ButtonsEvent;

constexpr Transition kTransitions[] = {
    {P::Menu, E::Play, P::PlatesIn},          {P::Menu, E::PlayFree, P::FreeIn},
    {P::PlatesIn, E::PlatesArrived, P::TokensIn}, {P::TokensIn, E::TokensAppeared, P::Play},
    {P::Play, E::Won, P::Win},                {P::Win, E::WinEnded, P::PlatesOut},
    {P::PlatesOut, E::NextStage, P::PlatesIn}, {P::PlatesOut, E::StagesDone, P::Menu},
    {P::FreeIn, E::PlatesArrived, P::Free},
};

}  // namespace

ButtonsPhase nextButtonsPhase(ButtonsPhase phase, ButtonsEvent event) {
  if (event == E::Reset) return P::Menu;
  for (const Transition& t : kTransitions) {
    if (t.from == phase && t.event == event) return t.to;
  }
  return phase;
}

std::string buttonsPhaseName(ButtonsPhase phase) {
  switch (phase) {
    case P::Menu:
      return "menu";
    case P::PlatesIn:
      return "plates in";
    case P::TokensIn:
      return "tokens in";
    case P::Play:
      return "play";
    case P::Win:
      return "win";
    case P::PlatesOut:
      return "plates out";
    case P::FreeIn:
      return "free plates in";
    case P::Free:
      return "free play";
  }
  return "";
}

}  // namespace shapes::buttons
