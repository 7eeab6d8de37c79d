#include "games/action/frogs/FrogsGameState.h"

namespace action {

namespace {

struct Transition {
  FrogsGameState from;
  FrogsGameEvent event;
  FrogsGameState to;
};

using S = FrogsGameState;
using E = FrogsGameEvent;

constexpr Transition kTransitions[] = {
    {S::Loading, E::Loaded, S::MenuAppear},    {S::MenuAppear, E::Appeared, S::Menu},
    {S::Menu, E::PlayPressed, S::MenuHide},    {S::MenuHide, E::Hidden, S::Playing},
    {S::Playing, E::MatchDone, S::MenuReturn}, {S::MenuReturn, E::Returned, S::Menu},
    {S::MenuAppear, E::Exit, S::MenuReturn},   {S::MenuHide, E::Exit, S::MenuReturn},
    {S::Playing, E::Exit, S::MenuReturn},      {S::MenuReturn, E::Exit, S::MenuReturn},
};

}  // namespace

FrogsGameState nextFrogsState(FrogsGameState state, FrogsGameEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string frogsStateName(FrogsGameState state) {
  switch (state) {
    case S::Loading:
      return "loading";
    case S::MenuAppear:
      return "menu appearing";
    case S::Menu:
      return "menu";
    case S::MenuHide:
      return "menu hiding";
    case S::Playing:
      return "match";
    case S::MenuReturn:
      return "menu returning";
  }
  return "";
}

}  // namespace action
