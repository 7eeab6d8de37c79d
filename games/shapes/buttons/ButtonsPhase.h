#pragma once
// The phases of a round of the buttons game and what moves it from one to
// the next. A pair missing from the table leaves the phase as it is; Reset
// (the menu has fully appeared) leads back to Menu from every phase.
//
//   Menu      --play-->            PlatesIn   (a scored game type)
//   Menu      --playFree-->        FreeIn     (the free play table)
//   PlatesIn  --platesArrived-->   TokensIn   (the tokens grow in)
//   TokensIn  --tokensAppeared-->  Play
//   Play      --won-->             Win        (every required token placed)
//   Win       --winEnded-->        PlatesOut  (the win sound has finished)
//   PlatesOut --nextStage-->       PlatesIn
//   PlatesOut --stagesDone-->      Menu
//   FreeIn    --platesArrived-->   Free       (no win, no end)

#include "scene/StateTable.h"

namespace shapes::buttons {

enum class ButtonsPhase { Menu, PlatesIn, TokensIn, Play, Win, PlatesOut, FreeIn, Free };

enum class ButtonsEvent { Play, PlayFree, PlatesArrived, TokensAppeared, Won, WinEnded, NextStage, StagesDone, Reset };

const scene::StateTable<ButtonsPhase, ButtonsEvent>& buttonsPhases();

}  // namespace shapes::buttons
