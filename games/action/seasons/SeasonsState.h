#pragma once
// The states of the seasons game and what moves it from one to the next.
// The numbers are the game's own state numbers (printed in diagnostics). A
// pair missing from the table leaves the state as it is.
//
//   Loading      --loaded-->          Menu
//   Menu         --seasonChosen-->    PictureIn    (summer, autumn, winter)
//   Menu         --springChosen-->    Spring
//   PictureIn    --pictureShown-->    ObjectsIn    (summer, autumn)
//   PictureIn    --frostShown-->      SnowIn       (winter)
//   SnowIn       --snowShown-->       SnowmanIn
//   ObjectsIn    --objectsShown-->    HedgehogsIn
//   HedgehogsIn, SnowmanIn --walkersArrived--> Collect
//   Collect      --allDelivered-->    WellDone     (500 ms after the last delivery)
//   WellDone     --wellDoneHeard-->   WalkersOut
//   WalkersOut   --walkersGone-->     PictureOut
//   PictureOut   --seasonChosen-->    PictureIn    (the next season of the cycle)
//   PictureOut   --springChosen-->    Spring       (winter hands over to spring)
//   Spring       --seasonChosen-->    PictureIn    (spring hands over to summer)
//   PictureOut, Spring, Leaving --menuBack--> Menu
//   every state but Menu --exit--> Leaving   (the season fades out early)
//   Leaving      --loaded-->          Menu         ("exit" while loading)

#include <string>

#include "scene/StateTable.h"

namespace action::seasons {

enum class SeasonsState {
  Loading = 0,
  Spring = 1,
  Menu = 2,
  PictureIn = 3,
  SnowIn = 4,
  ObjectsIn = 5,
  HedgehogsIn = 6,
  SnowmanIn = 7,
  Collect = 8,
  WellDone = 9,
  WalkersOut = 10,
  PictureOut = 11,
  Leaving = 12,
};

enum class SeasonsEvent {
  Loaded,
  SeasonChosen,
  SpringChosen,
  PictureShown,
  FrostShown,
  SnowShown,
  ObjectsShown,
  WalkersArrived,
  AllDelivered,
  WellDoneHeard,
  WalkersGone,
  MenuBack,
  Exit,
};

const scene::StateTable<SeasonsState, SeasonsEvent>& seasonsStates();

// The seasons of the cycle: summer, autumn, winter, spring, summer...
enum class Season { None, Summer, Autumn, Winter, Spring };

// "summer", "autumn", "winter", "spring"; empty for None.
std::string seasonName(Season season);
// The scene layer of a season: "<name>_background" ("layer_spring_background"
// for spring).
std::string seasonLayer(Season season);

}  // namespace action::seasons
