#include "games/action/football/FootBallState.h"

namespace action {

namespace {

struct Transition {
  FootBallState from;
  FootBallEvent event;
  FootBallState to;
};

using S = FootBallState;
using E = FootBallEvent;

constexpr Transition kTransitions[] = {
    {S::Loading, E::Loaded, S::CameraFlight}, {S::CameraFlight, E::Flown, S::KickOff},
    {S::KickOff, E::Landed, S::Play},         {S::Play, E::GoalCounted, S::Goal},
    {S::Goal, E::GoalCalled, S::Score},       {S::Score, E::ScoreShown, S::KickOff},
};

}  // namespace

FootBallState nextFootBallState(FootBallState state, FootBallEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string footBallStateName(FootBallState state) {
  switch (state) {
    case S::Loading:
      return "loading";
    case S::CameraFlight:
      return "camera flight";
    case S::KickOff:
      return "kick-off";
    case S::Play:
      return "play";
    case S::Goal:
      return "goal";
    case S::Score:
      return "score";
  }
  return "";
}

}  // namespace action
