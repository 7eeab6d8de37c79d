#pragma once
// The screens of the picture puzzles and the moves between them.
//
// Loading -> Menu (the game scene has loaded); Menu -> Game (play, with a
// picture selected) or AddImage (the add button); Game -> Menu (leaving the
// game); AddImage -> Menu (its exit button). Every other move is refused.
// A move is asked for by naming the screen to go to: the table's event is
// that screen.
//
// Within a screen the phase says whether taps count: BeforeMenu until the
// first menu, MenuComingIn while a menu's buttons grow in, Ready (taps are
// handled), Transition while one screen gives way to the next.

#include "scene/StateTable.h"

namespace pictures::puzzles {

enum class PuzzlesScreen { Loading, Menu, Game, AddImage };
enum class PuzzlesPhase { BeforeMenu, MenuComingIn, Ready, Transition };

// The moves above and the screens' names.
const scene::StateTable<PuzzlesScreen, PuzzlesScreen>& puzzlesScreens();

// The four levels and the pieces along a side of each (2, 3, 4, 6); 0 for a
// level beyond them, which sets no board up.
constexpr int kLevels = 4;
int piecesPerSide(int level);

}  // namespace pictures::puzzles
