/*
 * Holds the screen changes as data, so nextColoringState is only a lookup and a new move is a new
 * row in the table.
 */
#include "games/pictures/coloring/ColoringState.h"

namespace pictures::coloring {

const scene::StateTable<ColoringState, ColoringEvent>& coloringStates() {
  using S = ColoringState;
  using E = ColoringEvent;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between calls.
  static const scene::StateTable<S, E> table{
      {{S::Menu, E::ToPainting, S::Painting},
       {S::Menu, E::ToChoosing, S::Choosing},
       {S::Choosing, E::ToPainting, S::Painting},
       {S::Choosing, E::ToMenu, S::Menu},
       {S::Painting, E::ToChoosing, S::Choosing},
       {S::Painting, E::ToMenu, S::Menu}},
      {{S::Menu, "menu"}, {S::Painting, "painting"}, {S::Choosing, "choosing"}}};
  return table;
}

ColoringState nextColoringState(ColoringState state, ColoringEvent event) {
  return coloringStates().next(state, event);
}

int seriesLength(ColoringMode mode) { return mode == ColoringMode::Easy ? 9 : 7; }

}  // namespace pictures::coloring
