#include "games/action/microbes/MicrobesGameState.h"

namespace action {

namespace {

struct Transition {
  MicrobesGameState from;
  MicrobesGameEvent event;
  MicrobesGameState to;
};

using S = MicrobesGameState;
using E = MicrobesGameEvent;

constexpr Transition kTransitions[] = {
    {S::MenuIn, E::LogoShown, S::Menu}, {S::Menu, E::PlayPressed, S::MenuOut}, {S::MenuOut, E::LogoHidden, S::Playing},
    {S::Playing, E::AllBurst, S::Won},  {S::Won, E::WinHidden, S::MenuIn},     {S::MenuOut, E::Exit, S::MenuIn},
    {S::Playing, E::Exit, S::MenuIn},   {S::Won, E::Exit, S::MenuIn},
};

}  // namespace

MicrobesGameState nextMicrobesState(MicrobesGameState state, MicrobesGameEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string microbesStateName(MicrobesGameState state) {
  switch (state) {
    case S::MenuIn:
      return "menu coming in";
    case S::Menu:
      return "menu";
    case S::MenuOut:
      return "menu leaving";
    case S::Playing:
      return "game";
    case S::Won:
      return "won";
  }
  return "";
}

}  // namespace action
