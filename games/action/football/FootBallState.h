#pragma once
// The states of the table-football game and what moves it on. A pair
// missing from the table leaves the state as it is. The match has no end:
//
//   Loading     --loaded-->      CameraFlight  (first frame of the loaded scene)
//   CameraFlight --flown-->      KickOff       (the flight and half the start sound are over)
//   KickOff     --landed-->      Play          (the ball has dropped onto the centre spot)
//   Play        --goal-->        Goal          (the ball stayed in a goal long enough)
//   Goal        --called-->      Score         (the commentator's goal call ended)
//   Score       --shown-->       KickOff       (the big score has left the screen)

#include "scene/StateTable.h"

namespace action::football {

enum class FootBallState { Loading = 0, CameraFlight = 1, KickOff = 2, Play = 3, Goal = 4, Score = 5 };

enum class FootBallEvent { Loaded, Flown, Landed, GoalCounted, GoalCalled, ScoreShown };

// The moves above and each state's name ("play" for the at-rest line).
const scene::StateTable<FootBallState, FootBallEvent>& footBallStates();

}  // namespace action::football
