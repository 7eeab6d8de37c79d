#pragma once
// The phases of the amusing shapes game and the events that move it between
// them. A pair missing from the table leaves the phase as it is.
//
//   Loading     --showMenu-->     MenuShowing  the game scene has loaded
//   MenuShowing --menuStill-->    Menu         no menu animation runs: the
//                                              buttons and the knob take input
//   Menu        --playPressed-->  MenuHiding   the play button's click ended
//   MenuHiding  --menuGone-->     Riding       the logo has shrunk away
//   Riding      --beltStopped-->  CoversIn     the covers fly in one by one
//   CoversIn    --coversHome-->   Placing      the covers take touches
//   Placing     --won-->          Won          every box holds its cover
//   Won         --winHides-->     Riding       the next level rides in
//   Riding, CoversIn, Placing, Won, Returning
//               --goBack-->       Returning    after the last level, or
//                                              "exit" during play
//   Returning   --showMenu-->     MenuShowing  the menu's backdrop is back
//
// Riding covers the belt bringing a level in and the win screen shrinking:
// nothing takes input then. On the way back the covers keep the input they
// had in the phase the way back began in (see AmusingShapesCore).
//
// The coarse state the screen and "exit" go by (loading, menu, play) follows
// from the phase.

#include "scene/StateTable.h"

namespace shapes::amusing_shapes {

enum class ShapesState { Loading, Menu, Play };

enum class ShapesPhase { Loading, MenuShowing, Menu, MenuHiding, Riding, CoversIn, Placing, Won, Returning };

enum class ShapesEvent { ShowMenu, MenuStill, PlayPressed, MenuGone, BeltStopped, CoversHome, Won, WinHides, GoBack };

inline const scene::StateTable<ShapesPhase, ShapesEvent>& shapesPhases() {
  using P = ShapesPhase;
  using E = ShapesEvent;
  static const scene::StateTable<P, E> table{
      {
          {P::Loading, E::ShowMenu, P::MenuShowing},
          {P::MenuShowing, E::MenuStill, P::Menu},
          {P::Menu, E::PlayPressed, P::MenuHiding},
          {P::MenuHiding, E::MenuGone, P::Riding},
          {P::Riding, E::BeltStopped, P::CoversIn},
          {P::CoversIn, E::CoversHome, P::Placing},
          {P::Placing, E::Won, P::Won},
          {P::Won, E::WinHides, P::Riding},
          {P::Riding, E::GoBack, P::Returning},
          {P::CoversIn, E::GoBack, P::Returning},
          {P::Placing, E::GoBack, P::Returning},
          {P::Won, E::GoBack, P::Returning},
          {P::Returning, E::GoBack, P::Returning},
          {P::Returning, E::ShowMenu, P::MenuShowing},
      },
      {
          {P::Loading, "loading"},
          {P::MenuShowing, "menu showing"},
          {P::Menu, "menu"},
          {P::MenuHiding, "menu hiding"},
          {P::Riding, "riding"},
          {P::CoversIn, "covers in"},
          {P::Placing, "placing"},
          {P::Won, "won"},
          {P::Returning, "returning"},
      }};
  return table;
}

inline ShapesState shapesState(ShapesPhase phase) {
  switch (phase) {
    case ShapesPhase::Loading:
      return ShapesState::Loading;
    case ShapesPhase::MenuShowing:
    case ShapesPhase::Menu:
    case ShapesPhase::MenuHiding:
      return ShapesState::Menu;
    default:
      return ShapesState::Play;
  }
}

}  // namespace shapes::amusing_shapes
