#pragma once
// The states of the microbes game and what moves it from one to the next.
// A pair missing from the table leaves the state as it is.
//
//   MenuIn  --logoShown-->  Menu     (the logo stands at exactly scale 1)
//   Menu    --playPressed-> MenuOut
//   MenuOut --logoHidden--> Playing  (the logo stands at exactly scale 0;
//                                     a new swarm starts)
//   Playing --allBurst-->   Won      (no microbe left after a burst)
//   Won     --winHidden-->  MenuIn
//   MenuOut, Playing, Won --exit--> MenuIn
//
// "exit" in MenuIn or Menu is not consumed: the application closes the game.

#include <string>

#include "scene/StateTable.h"

namespace action::microbes {

enum class MicrobesGameState { MenuIn = 0, Menu = 1, MenuOut = 2, Playing = 3, Won = 4 };

enum class MicrobesGameEvent { LogoShown, PlayPressed, LogoHidden, AllBurst, WinHidden, Exit };

// The table itself, with the states' names as the at-rest lines print them.
const scene::StateTable<MicrobesGameState, MicrobesGameEvent>& microbesStates();
MicrobesGameState nextMicrobesState(MicrobesGameState state, MicrobesGameEvent event);
std::string microbesStateName(MicrobesGameState state);

}  // namespace action::microbes
