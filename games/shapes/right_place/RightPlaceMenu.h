#pragma once
// The start menu of the right-place game (layer "menu"): the logo grows,
// then the play, sound and exit buttons and the level switch "pip" grow with
// a "select" sound each; then the menu waits. Buttons act on the release of
// a touch that went down on them too (a stroke begun elsewhere presses
// nothing where it lifts), once their click animation ("clickButton") has
// ended; several buttons under one point all fire. The buttons share the
// one click animation: when play or exit acts, the other buttons pressed
// with it are forgotten, so that of two tapped together only one acts. The level switch slides vertically between its two snap
// points, (1447, 342) for level 0 and (1447, 567) for level 1, and snaps to
// the nearer one when a finger leaves.
//
// The game asks the menu to grow (updateLogo, updateButtons) and to wait
// (updateWaiting), which reports the end of a play or exit click.

#include <map>
#include <string>
#include <vector>

#include "games/shapes/SortingSounds.h"
#include "ofVec2f.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace shapes::right_place {

class RightPlaceMenu {
 public:
  // The game's animation file: the menu's sequences and the level's.
  static constexpr const char* kAnimationsFile = "RightPlace\\animations.xml";

  enum class Action { None, Play, Exit };

  static const std::vector<ofVec2f>& snapPoints();

  void attach(ofxInteractive* scene, SortingSounds* sounds);
  // The logo starts growing (state 0 begins).
  void startLogo();
  // State 0: true once the logo has grown (the buttons start growing).
  bool updateLogo();
  // State 1: true once the buttons have grown.
  bool updateButtons();
  // State 2: the click animations of pressed buttons.
  Action updateWaiting();
  // State 2: a release on the buttons of a touch that went down at
  // `pressedAt`, then on the switch.
  void release(int x, int y, int id, const ofVec2f& pressedAt);
  // State 2: a press or move on the switch, or its release.
  void updateSwitch(int x, int y, int id, bool released);
  // Every object of the menu that is not a sound shrinks away.
  void shrink();
  // Stops the click animations and forgets pressed buttons (the game leaves
  // its menu).
  void forgetPresses();
  // The touch stops being the menu's: the switch it held goes back to the
  // snap point of the level, as if its drag had not been.
  void letGo(int id);

  int level() const { return level_; }
  bool soundOn() const { return soundOn_; }
  bool moving() const { return playPressed_ || exitPressed_ || soundPressed_ || !switchTouches_.empty(); }

 private:
  ofxInteractiveObject* object(const std::string& name) const;
  void press(bool& pressed);

  ofxInteractive* scene_ = nullptr;
  SortingSounds* sounds_ = nullptr;
  AnimationSeq showLogo_, showPlay_, showSound_, showExit_, showPip_, click_;
  bool playSelect_ = false, soundSelect_ = false, exitSelect_ = false;
  bool playPressed_ = false, exitPressed_ = false, soundPressed_ = false;
  std::map<int, ofVec2f> switchTouches_;
  bool soundOn_ = true;
  int level_ = 0;
};

}  // namespace shapes::right_place
