#include "games/action/balloons/BalloonsGameState.h"

namespace action {

namespace {

struct Transition {
  BalloonsGameState from;
  BalloonsGameEvent event;
  BalloonsGameState to;
};

using S = BalloonsGameState;
using E = BalloonsGameEvent;

constexpr Transition kTransitions[] = {
    {S::Intro, E::IntroDone, S::Menu},
    {S::Menu, E::PlayPressed, S::MenuLeaving},
    {S::MenuLeaving, E::MenuHidden, S::PumpsComing},
    {S::PumpsComing, E::PumpsArrived, S::GetReady},
    {S::GetReady, E::GetReadyShown, S::Attention},
    {S::Attention, E::AttentionShown, S::AttentionLeaving},
    {S::AttentionLeaving, E::AttentionGone, S::NumberShown},
    {S::NumberShown, E::NumberSpoken, S::Race},
    {S::Race, E::AllPlaced, S::WellDone},
    {S::WellDone, E::WellDoneOne, S::PumpsLeaving},
    {S::WellDone, E::WellDoneSeveral, S::Places},
    {S::Places, E::PlacesAnnounced, S::PumpsLeaving},
    {S::PumpsLeaving, E::PumpsGone, S::Intro},
    {S::BackToMenu, E::Faded, S::Intro},
};

}  // namespace

BalloonsGameState nextBalloonsState(BalloonsGameState state, BalloonsGameEvent event) {
  if (event == E::Exit) return state == S::Intro || state == S::Menu ? state : S::BackToMenu;
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string balloonsStateName(BalloonsGameState state) {
  switch (state) {
    case S::Intro:
      return "intro";
    case S::Menu:
      return "menu";
    case S::MenuLeaving:
      return "menu leaving";
    case S::PumpsComing:
      return "pumps coming";
    case S::GetReady:
      return "get ready";
    case S::Attention:
      return "attention";
    case S::AttentionLeaving:
      return "attention leaving";
    case S::NumberShown:
      return "number";
    case S::Race:
      return "race";
    case S::WellDone:
      return "well done";
    case S::Places:
      return "places";
    case S::PumpsLeaving:
      return "pumps leaving";
    case S::BackToMenu:
      return "back to menu";
  }
  return "";
}

}  // namespace action
