#pragma once
// The states of the right-place game and what moves it from one to the next.
// A pair missing from the table leaves the state as it is; Exit (the
// application's "exit" outside the waiting menu) leads back to Logo.
//
//   Logo         --logoShown-->     ButtonsGrow  (0 -> 1)
//   ButtonsGrow  --buttonsShown-->  Menu         (1 -> 2)
//   Menu         --playClicked-->   Appear       (2 -> 3, the level is loaded)
//   Appear       --appeared-->      Play         (3 -> 4)
//   Play         --completed-->     WellDone     (4 -> 5, every item placed)
//   WellDone     --voiceEnded-->    WellDoneHide (5 -> 6)
//   WellDoneHide --hidden-->        Logo         (6 -> 0)

#include "scene/StateTable.h"

namespace shapes::right_place {

enum class RightPlaceState { Logo = 0, ButtonsGrow = 1, Menu = 2, Appear = 3, Play = 4, WellDone = 5, WellDoneHide = 6 };

enum class RightPlaceEvent { LogoShown, ButtonsShown, PlayClicked, Appeared, Completed, VoiceEnded, Hidden, Exit };

const scene::StateTable<RightPlaceState, RightPlaceEvent>& rightPlaceStates();

}  // namespace shapes::right_place
