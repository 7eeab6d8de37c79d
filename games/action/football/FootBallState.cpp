/*
 * Holds the match's flow as data: a list of moves, each a state, an event and the next state, and
 * a list of state names.
 */
#include "games/action/football/FootBallState.h"

namespace action::football {

const scene::StateTable<FootBallState, FootBallEvent>& footBallStates() {
  using S = FootBallState;
  using E = FootBallEvent;
  // Built once, at the first call; later calls return the same table.
  static const scene::StateTable<S, E> table{
      {{S::Loading, E::Loaded, S::CameraFlight},
       {S::CameraFlight, E::Flown, S::KickOff},
       {S::KickOff, E::Landed, S::Play},
       {S::Play, E::GoalCounted, S::Goal},
       {S::Goal, E::GoalCalled, S::Score},
       {S::Score, E::ScoreShown, S::KickOff}},
      {{S::Loading, "loading"},
       {S::CameraFlight, "camera flight"},
       {S::KickOff, "kick-off"},
       {S::Play, "play"},
       {S::Goal, "goal"},
       {S::Score, "score"}}};
  return table;
}

}  // namespace action::football
