#include "games/pictures/puzzles/PuzzlesState.h"

#include <array>
#include <utility>

namespace pictures {

namespace {
using S = PuzzlesScreen;
constexpr std::array<std::pair<S, S>, 5> kMoves{{
    {S::Loading, S::Menu},
    {S::Menu, S::Game},
    {S::Menu, S::AddImage},
    {S::Game, S::Menu},
    {S::AddImage, S::Menu},
}};
}  // namespace

bool allowedMove(PuzzlesScreen from, PuzzlesScreen to) {
  for (const auto& [a, b] : kMoves) {
    if (a == from && b == to) return true;
  }
  return false;
}

const char* screenName(PuzzlesScreen screen) {
  switch (screen) {
    case S::Loading:
      return "loading";
    case S::Menu:
      return "menu";
    case S::Game:
      return "game";
    case S::AddImage:
      return "add image";
  }
  return "";
}

int piecesPerSide(int level) {
  static constexpr int kSides[kLevels] = {2, 3, 4, 6};
  return level >= 0 && level < kLevels ? kSides[level] : 0;
}

}  // namespace pictures
