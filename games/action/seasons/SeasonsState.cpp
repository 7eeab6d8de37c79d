#include "games/action/seasons/SeasonsState.h"

namespace action {

namespace {

struct Transition {
  SeasonsState from;
  SeasonsEvent event;
  SeasonsState to;
};

using S = SeasonsState;
using E = SeasonsEvent;

constexpr Transition kTransitions[] = {
    {S::Loading, E::Loaded, S::Menu},
    {S::Leaving, E::Loaded, S::Menu},
    {S::Menu, E::SeasonChosen, S::PictureIn},
    {S::Menu, E::SpringChosen, S::Spring},
    {S::PictureIn, E::PictureShown, S::ObjectsIn},
    {S::PictureIn, E::FrostShown, S::SnowIn},
    {S::SnowIn, E::SnowShown, S::SnowmanIn},
    {S::ObjectsIn, E::ObjectsShown, S::HedgehogsIn},
    {S::HedgehogsIn, E::WalkersArrived, S::Collect},
    {S::SnowmanIn, E::WalkersArrived, S::Collect},
    {S::Collect, E::AllDelivered, S::WellDone},
    {S::WellDone, E::WellDoneHeard, S::WalkersOut},
    {S::WalkersOut, E::WalkersGone, S::PictureOut},
    {S::PictureOut, E::SeasonChosen, S::PictureIn},
    {S::PictureOut, E::SpringChosen, S::Spring},
    {S::Spring, E::SeasonChosen, S::PictureIn},
    {S::PictureOut, E::MenuBack, S::Menu},
    {S::Spring, E::MenuBack, S::Menu},
    {S::Leaving, E::MenuBack, S::Menu},
};

}  // namespace

SeasonsState nextSeasonsState(SeasonsState state, SeasonsEvent event) {
  if (event == E::Exit) return state == S::Menu ? state : S::Leaving;
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.event == event) return t.to;
  }
  return state;
}

std::string seasonName(Season season) {
  switch (season) {
    case Season::Summer:
      return "summer";
    case Season::Autumn:
      return "autumn";
    case Season::Winter:
      return "winter";
    case Season::Spring:
      return "spring";
    case Season::None:
      break;
  }
  return "";
}

Season nextSeason(Season season) {
  switch (season) {
    case Season::Summer:
      return Season::Autumn;
    case Season::Autumn:
      return Season::Winter;
    case Season::Winter:
      return Season::Spring;
    case Season::Spring:
      return Season::Summer;
    case Season::None:
      break;
  }
  return Season::None;
}

std::string seasonLayer(Season season) {
  if (season == Season::Spring) return "layer_spring_background";
  return seasonName(season) + "_background";
}

}  // namespace action
