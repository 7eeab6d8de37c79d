/*
 * Holds the fixed table of allowed screen moves, built on the first call and shared afterwards,
 * and turns a level into its board size.
 */
#include "games/pictures/puzzles/PuzzlesState.h"

namespace pictures::puzzles {

const scene::StateTable<PuzzlesScreen, PuzzlesScreen>& puzzlesScreens() {
  using S = PuzzlesScreen;
  static const scene::StateTable<S, S> table{
      {{S::Loading, S::Menu, S::Menu},
       {S::Menu, S::Game, S::Game},
       {S::Menu, S::AddImage, S::AddImage},
       {S::Game, S::Menu, S::Menu},
       {S::AddImage, S::Menu, S::Menu}},
      {{S::Loading, "loading"}, {S::Menu, "menu"}, {S::Game, "game"}, {S::AddImage, "add image"}}};
  return table;
}

int piecesPerSide(int level) {
  // Level 3 gives 6, so 36 pieces; -1 and 4 both give 0.
  static constexpr int kSides[kLevels] = {2, 3, 4, 6};
  return level >= 0 && level < kLevels ? kSides[level] : 0;
}

}  // namespace pictures::puzzles
