/*
 * Holds the rules of the balloon race as data: one list of state, event and next state, and one
 * list of state names. BalloonsCore sends its events through nextBalloonsState(), which looks them
 * up here, and asks the same table whether "exit" may be taken at all. Nothing here changes after
 * the table is built; the current state itself lives in BalloonsCore.
 */
#include "games/action/balloons/BalloonsGameState.h"

namespace action::balloons {

// Intro and Menu have no Exit row, so allows() refuses the event there and BalloonsCore::exit()
// returns false before it starts a fade. BackToMenu has an Exit row to itself for the opposite
// reason: the event must count as taken.
const scene::StateTable<BalloonsGameState, BalloonsGameEvent>& balloonsStates() {
  using S = BalloonsGameState;
  using E = BalloonsGameEvent;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A new state needs its rows in the first list and its name in the second.
  static const scene::StateTable<S, E> table{
      {
          {S::Intro, E::IntroDone, S::Menu},
          {S::Menu, E::PlayPressed, S::MenuLeaving},
          {S::MenuLeaving, E::MenuHidden, S::PumpsComing},
          {S::PumpsComing, E::PumpsArrived, S::GetReady},
          {S::GetReady, E::GetReadyShown, S::Attention},
          {S::Attention, E::AttentionShown, S::AttentionLeaving},
          {S::AttentionLeaving, E::AttentionGone, S::NumberShown},
          {S::NumberShown, E::NumberSpoken, S::Race},
          {S::Race, E::AllPlaced, S::WellDone},
          {S::WellDone, E::WellDoneOne, S::PumpsLeaving},
          {S::WellDone, E::WellDoneSeveral, S::Places},
          {S::Places, E::PlacesAnnounced, S::PumpsLeaving},
          {S::PumpsLeaving, E::PumpsGone, S::Intro},
          {S::BackToMenu, E::Faded, S::Intro},
          // "exit" anywhere past the menu fades back to it.
          {S::MenuLeaving, E::Exit, S::BackToMenu},
          {S::PumpsComing, E::Exit, S::BackToMenu},
          {S::GetReady, E::Exit, S::BackToMenu},
          {S::Attention, E::Exit, S::BackToMenu},
          {S::AttentionLeaving, E::Exit, S::BackToMenu},
          {S::NumberShown, E::Exit, S::BackToMenu},
          {S::Race, E::Exit, S::BackToMenu},
          {S::WellDone, E::Exit, S::BackToMenu},
          {S::Places, E::Exit, S::BackToMenu},
          {S::PumpsLeaving, E::Exit, S::BackToMenu},
          {S::BackToMenu, E::Exit, S::BackToMenu},
      },
      {
          {S::Intro, "intro"},
          {S::Menu, "menu"},
          {S::MenuLeaving, "menu leaving"},
          {S::PumpsComing, "pumps coming"},
          {S::GetReady, "get ready"},
          {S::Attention, "attention"},
          {S::AttentionLeaving, "attention leaving"},
          {S::NumberShown, "number"},
          {S::Race, "race"},
          {S::WellDone, "well done"},
          {S::Places, "places"},
          {S::PumpsLeaving, "pumps leaving"},
          {S::BackToMenu, "back to menu"},
      }};
  return table;
}

}  // namespace action::balloons
