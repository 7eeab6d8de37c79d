/*
 * Gives the rest of the seasons game its fixed knowledge: which event leads from which state to
 * which, and how a season is spelled as a name and as a scene layer. Nothing here remembers the
 * current state; the core holds that and is moved by events, as when SpringFlow applies
 * SpringChosen. The table does not know which season is played, so the event that is sent alone
 * picks the branch.
 */
#include "games/action/seasons/SeasonsState.h"

namespace action::seasons {

// The table is a local static, built at the first call and kept until the program ends, so callers
// may hold on to the reference. It is const and shared by them all.
const scene::StateTable<SeasonsState, SeasonsEvent>& seasonsStates() {
  using S = SeasonsState;
  using E = SeasonsEvent;
  // Rows read {state, event, next state}. The paths part at PictureIn: FrostShown goes by SnowIn
  // and SnowmanIn, PictureShown by ObjectsIn and HedgehogsIn, and WalkersArrived joins them again
  // at Collect. A new state needs its own Exit row, or the game cannot be left early from it, and
  // an entry in the second list, which pairs each state with its text.
  static const scene::StateTable<S, E> table{{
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
                                                 {S::Loading, E::Exit, S::Leaving},
                                                 {S::Spring, E::Exit, S::Leaving},
                                                 {S::PictureIn, E::Exit, S::Leaving},
                                                 {S::SnowIn, E::Exit, S::Leaving},
                                                 {S::ObjectsIn, E::Exit, S::Leaving},
                                                 {S::HedgehogsIn, E::Exit, S::Leaving},
                                                 {S::SnowmanIn, E::Exit, S::Leaving},
                                                 {S::Collect, E::Exit, S::Leaving},
                                                 {S::WellDone, E::Exit, S::Leaving},
                                                 {S::WalkersOut, E::Exit, S::Leaving},
                                                 {S::PictureOut, E::Exit, S::Leaving},
                                                 {S::Leaving, E::Exit, S::Leaving},
                                             },
                                             {
                                                 {S::Loading, "loading"},
                                                 {S::Spring, "spring"},
                                                 {S::Menu, "menu"},
                                                 {S::PictureIn, "picture in"},
                                                 {S::SnowIn, "snow in"},
                                                 {S::ObjectsIn, "objects in"},
                                                 {S::HedgehogsIn, "hedgehogs in"},
                                                 {S::SnowmanIn, "snowman in"},
                                                 {S::Collect, "collect"},
                                                 {S::WellDone, "well done"},
                                                 {S::WalkersOut, "walkers out"},
                                                 {S::PictureOut, "picture out"},
                                                 {S::Leaving, "leaving"},
                                             }};
  return table;
}

// The text is also the first part of the layer name built in seasonLayer, so changing a word here
// changes which layer is looked for.
std::string seasonName(Season season) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when a season is added.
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
  // Reached by None, and by a value outside the enum.
  return "";
}

// Spring is picked out first because its layer does not follow the common pattern: Autumn gives
// "autumn_background", while Spring would give "spring_background" by the same rule.
// SpringFlower.cpp spells the same layer name in its kLayer, so the two must change together.
std::string seasonLayer(Season season) {
  if (season == Season::Spring) return "layer_spring_background";
  return seasonName(season) + "_background";
}

}  // namespace action::seasons
