#pragma once
// The screens of the picture puzzles and the moves between them.
//
// Loading -> Menu (the game scene has loaded); Menu -> Game (play, with a
// picture selected) or AddImage (the add button); Game -> Menu (leaving the
// game); AddImage -> Menu (its exit button). Every other move is refused.
//
// Within a screen the phase says whether taps count: BeforeMenu until the
// first menu, MenuComingIn while a menu's buttons grow in, Ready (taps are
// handled), Transition while one screen gives way to the next.

#include <string>

namespace pictures {

enum class PuzzlesScreen { Loading, Menu, Game, AddImage };
enum class PuzzlesPhase { BeforeMenu, MenuComingIn, Ready, Transition };

// Whether the table allows the move.
bool allowedMove(PuzzlesScreen from, PuzzlesScreen to);
const char* screenName(PuzzlesScreen screen);

// The four levels and the pieces along a side of each (2, 3, 4, 6); 0 for a
// level beyond them, which sets no board up.
constexpr int kLevels = 4;
int piecesPerSide(int level);

}  // namespace pictures
