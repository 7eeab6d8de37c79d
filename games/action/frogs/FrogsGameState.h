#pragma once
// The states of the frogs pond screen and what moves it from one to the
// next. A pair missing from the table leaves the state as it is.
//
//   Loading    --loaded-->        MenuAppear
//   MenuAppear --appeared-->      Menu
//   Menu       --playPressed-->   MenuHide    (the play button's click ended)
//   MenuHide   --hidden-->        Playing     (the match is set up)
//   Playing    --matchDone-->     MenuReturn
//   MenuReturn --returned-->      Menu
//   MenuAppear, MenuHide, Playing, MenuReturn --exit--> MenuReturn
//
// "exit" in the menu (or while loading) is not consumed: the application
// closes the game.

#include <string>

#include "scene/StateTable.h"

namespace action::frogs {

enum class FrogsGameState { Loading = 0, MenuAppear = 1, Menu = 2, MenuHide = 3, Playing = 4, MenuReturn = 5 };

enum class FrogsGameEvent { Loaded, Appeared, PlayPressed, Hidden, MatchDone, Returned, Exit };

// The table above, and each state's name for the at-rest lines.
const scene::StateTable<FrogsGameState, FrogsGameEvent>& frogsStates();

inline FrogsGameState nextFrogsState(FrogsGameState state, FrogsGameEvent event) {
  return frogsStates().next(state, event);
}
inline std::string frogsStateName(FrogsGameState state) { return frogsStates().name(state); }

}  // namespace action::frogs
