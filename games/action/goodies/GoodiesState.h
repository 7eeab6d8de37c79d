#pragma once
// The states of the goodies game and what moves it from one to the next. A
// pair missing from the table leaves the state as it is.
//
//   Loading     --loaded-->       FadeIn       (the game scene has loaded)
//   FadeIn      --faded-->        MenuShow     (the cover has faded out)
//   MenuShow    --menuShown-->    Menu
//   Menu        --playPressed-->  MenuHide     (the play button's press ended)
//   MenuHide    --menuHidden-->   MatchSetup   (pill bodies rebuilt)
//   MatchSetup  --matchReady-->   Play         (gluttons shown, pills landed)
//   Play        --allGone-->      Result       (the last glutton has hidden)
//   Result      --resultShown-->  ResultHide
//   ResultHide  --resultHidden--> MenuShow
//   MatchSetup, Play, Result, ResultHide --exit--> MenuShow
//
// "exit" in the states before a match is not consumed: the application
// closes the game.

#include "scene/StateTable.h"

namespace action::goodies {

enum class GoodiesState {
  Loading = 0,
  FadeIn = 1,
  MenuShow = 2,
  Menu = 3,
  MenuHide = 4,
  MatchSetup = 5,
  Play = 6,
  Result = 7,
  ResultHide = 8,
};

enum class GoodiesEvent { Loaded, Faded, MenuShown, PlayPressed, MenuHidden, MatchReady, AllGone, ResultShown,
                          ResultHidden, Exit };

// The moves above and each state's name ("menu" and "play" for the at-rest
// lines). "exit" is the game's own business (a match is on) where the table
// allows it, the application's elsewhere.
const scene::StateTable<GoodiesState, GoodiesEvent>& goodiesStates();

}  // namespace action::goodies
