#pragma once
// The states of the balloon race and what moves it from one to the next. A
// pair missing from the table leaves the state as it is.
//
//   Intro            --introDone-->       Menu
//   Menu             --playPressed-->     MenuLeaving
//   MenuLeaving      --menuHidden-->      PumpsComing
//   PumpsComing      --pumpsArrived-->    GetReady
//   GetReady         --getReadyShown-->   Attention
//   Attention        --attentionShown-->  AttentionLeaving  (after 2000 ms)
//   AttentionLeaving --attentionGone-->   NumberShown       (after 2000 ms)
//   NumberShown      --numberSpoken-->    Race
//   Race             --allPlaced-->       WellDone
//   WellDone         --wellDoneOne-->     PumpsLeaving      (one player)
//   WellDone         --wellDoneSeveral--> Places
//   Places           --placesAnnounced--> PumpsLeaving
//   PumpsLeaving     --pumpsGone-->       Intro             (menu reset)
//   MenuLeaving ... PumpsLeaving, BackToMenu --exit--> BackToMenu
//   BackToMenu       --faded-->           Intro             (menu reset)
//
// "exit" in Intro or Menu is not consumed: the application closes the game.
// A second "exit" while fading back is consumed and changes nothing.

#include <string>

#include "scene/StateTable.h"

namespace action::balloons {

enum class BalloonsGameState {
  Intro = 0,
  Menu = 1,
  MenuLeaving = 2,
  PumpsComing = 3,
  GetReady = 4,
  Attention = 5,
  AttentionLeaving = 6,
  NumberShown = 7,
  Race = 8,
  WellDone = 9,
  Places = 10,
  PumpsLeaving = 11,
  BackToMenu = 12,
};

enum class BalloonsGameEvent {
  IntroDone,
  PlayPressed,
  MenuHidden,
  PumpsArrived,
  GetReadyShown,
  AttentionShown,
  AttentionGone,
  NumberSpoken,
  AllPlaced,
  WellDoneOne,
  WellDoneSeveral,
  PlacesAnnounced,
  PumpsGone,
  Exit,
  Faded,
};

// The table above, and each state's name for the at-rest lines.
const scene::StateTable<BalloonsGameState, BalloonsGameEvent>& balloonsStates();

inline BalloonsGameState nextBalloonsState(BalloonsGameState state, BalloonsGameEvent event) {
  return balloonsStates().next(state, event);
}
inline std::string balloonsStateName(BalloonsGameState state) { return balloonsStates().name(state); }

}  // namespace action::balloons
