#include "games/pictures/coloring/ColoringState.h"

namespace pictures {

namespace {

struct Transition {
  ColoringState from;
  ColoringEvent event;
  ColoringState to;
};

using S = ColoringState;
using E = ColoringEvent;

constexpr Transition kTransitions[] = {
    {S::Menu, E::ToPainting, S::Painting},     {S::Menu, E::ToChoosing, S::Choosing},
    {S::Choosing, E::ToPainting, S::Painting}, {S::Choosing, E::ToMenu, S::Menu},
    {S::Painting, E::ToChoosing, S::Choosing}, {S::Painting, E::ToMenu, S::Menu},
};

}  // namespace

ColoringState nextColoringState(ColoringState state, ColoringEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string coloringStateName(ColoringState state) {
  switch (state) {
    case S::Menu:
      return "menu";
    case S::Painting:
      return "painting";
    case S::Choosing:
      return "choosing";
  }
  return "";
}

int seriesLength(ColoringMode mode) { return mode == ColoringMode::Easy ? 9 : 7; }

}  // namespace pictures
