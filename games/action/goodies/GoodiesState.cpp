#include "games/action/goodies/GoodiesState.h"

namespace action {

namespace {

struct Transition {
  GoodiesState from;
  GoodiesEvent event;
  GoodiesState to;
};

using S = GoodiesState;
using E = GoodiesEvent;

constexpr Transition kTransitions[] = {
    {S::Loading, E::Loaded, S::FadeIn},           {S::FadeIn, E::Faded, S::MenuShow},
    {S::MenuShow, E::MenuShown, S::Menu},         {S::Menu, E::PlayPressed, S::MenuHide},
    {S::MenuHide, E::MenuHidden, S::MatchSetup},  {S::MatchSetup, E::MatchReady, S::Play},
    {S::Play, E::AllGone, S::Result},             {S::Result, E::ResultShown, S::ResultHide},
    {S::ResultHide, E::ResultHidden, S::MenuShow}, {S::MatchSetup, E::Exit, S::MenuShow},
    {S::Play, E::Exit, S::MenuShow},              {S::Result, E::Exit, S::MenuShow},
    {S::ResultHide, E::Exit, S::MenuShow},
};

}  // namespace

GoodiesState nextGoodiesState(GoodiesState state, GoodiesEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

bool goodiesHandlesExit(GoodiesState state) { return nextGoodiesState(state, E::Exit) != state; }

std::string goodiesStateName(GoodiesState state) {
  switch (state) {
    case S::Loading:
      return "loading";
    case S::FadeIn:
      return "fade-in";
    case S::MenuShow:
      return "menu showing";
    case S::Menu:
      return "menu";
    case S::MenuHide:
      return "menu hiding";
    case S::MatchSetup:
      return "match set-up";
    case S::Play:
      return "play";
    case S::Result:
      return "result";
    case S::ResultHide:
      return "result hiding";
  }
  return "";
}

}  // namespace action
