#pragma once
// The right-place game without its screen: the start menu (RightPlaceMenu),
// the items of the level (RightPlaceBoard), their appearance one by one, the
// completion check and the well-done screen, as the state machine of
// RightPlaceState.h. The screen (RightPlace) feeds it frames and touches in
// the native frame.
//
// Items take touches and their places lean out only while items appear or
// are played with (states 3 and 4): the items of a finished level stay in
// the list behind the menu, hidden, and must not be grabbed unseen.

#include <cstdint>
#include <string>
#include <vector>

#include "games/shapes/SortingSounds.h"
#include "games/shapes/right_place/RightPlaceBoard.h"
#include "games/shapes/right_place/RightPlaceMenu.h"
#include "games/shapes/right_place/RightPlaceState.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace shapes::right_place {

class RightPlaceCore {
 public:
  // The loaded game scene; the logo starts growing and the music plays.
  void start(ofxInteractive* scene);
  void update();
  // "exit" from the application: false in the waiting menu (the game
  // closes); otherwise back to the logo and true.
  bool handlesExit();

  void pressAt(int x, int y, int id);
  void dragAt(int x, int y, int id);
  // A release carries where its touch went down (a menu button acts only for
  // a tap made on it).
  void releaseAt(int x, int y, int id, const ofVec2f& pressedAt);
  // The touch stops being the game's (its screen gave way): what it holds
  // on the menu or the board is let go, with no click and no drop.
  void letGo(int id);

  RightPlaceState state() const { return state_; }
  // Whether a level is on (its items appear, are played or well done);
  // otherwise the menu is.
  bool inLevel() const { return state_ >= RightPlaceState::Appear; }
  RightPlaceMenu& menu() { return menu_; }
  RightPlaceBoard& board() { return board_; }
  const SortingSounds& sounds() const { return sounds_; }
  // Whether something moves that the screen does not see in its scene.
  bool moving() const;

 private:
  void apply(RightPlaceEvent event) { state_ = rightPlaceStates().next(state_, event); }
  void loadLevel();
  void updateAppear();
  void checkComplete();
  void updateWellDone();
  void updateWellDoneHide();
  void backToMenu();
  bool itemsTakeInput() const { return state_ == RightPlaceState::Appear || state_ == RightPlaceState::Play; }
  static void stop(AnimationSeq& seq);

  ofxInteractive* scene_ = nullptr;
  SortingSounds sounds_;
  RightPlaceMenu menu_;
  RightPlaceBoard board_;
  RightPlaceState state_ = RightPlaceState::Logo;
  AnimationSeq showObject_, showWellDone_, hideWellDone_;
  std::vector<AnimationSeq> itemShowSeqs_;
  int appearIndex_ = -1;
  uint64_t appearTimer_ = 0;
  bool voiceStarted_ = false;
};

}  // namespace shapes::right_place
