#pragma once
// The colouring game's screens and modes, and what moves it from one screen
// to the next. Each change happens at the end of a curtain animation; a pair
// missing from the table leaves the screen as it is.
//
//   Menu      --toPainting (easy/normal/hard chosen)--> Painting
//   Menu      --toChoosing (free chosen)-------------->  Choosing
//   Choosing  --toPainting (a picture tapped)--------->  Painting
//   Choosing  --toMenu ("exit")----------------------->  Menu
//   Painting  --toChoosing ("exit" in free mode)------>  Choosing
//   Painting  --toMenu (results left, main page)------>  Menu

#include "scene/StateTable.h"

namespace pictures::coloring {

enum class ColoringState { Menu = 0, Painting = 1, Choosing = 2 };
enum class ColoringMode { Easy = 0, Normal = 1, Hard = 2, Free = 3 };
enum class ColoringEvent { ToPainting, ToChoosing, ToMenu };

// The table of the moves above and of the states' names.
const scene::StateTable<ColoringState, ColoringEvent>& coloringStates();
ColoringState nextColoringState(ColoringState state, ColoringEvent event);
// Pictures in a series of the mode: 9 in Easy, 7 otherwise.
int seriesLength(ColoringMode mode);

}  // namespace pictures::coloring
