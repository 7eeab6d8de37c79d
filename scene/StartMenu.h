#pragma once
// The start menu that scene games with a logo, a sound switch, a play and an
// exit button and a "level" control share, all on the scene's layer "menu":
//  - show: "logo", "sound", "play", "exit" and "level" pop up one after the
//    other ("menu_<item>_scale" runs of "show<Item>"), each arrival followed
//    by a click ("sound_show_button_click" runs of "soundShow<Item>" on
//    "sounds"/"click"), and "background" plays;
//  - a release: every opacity button but the "level" control that lies under
//    the point and under the point where the pointer went down clicks
//    ("<name>_menu_button_scale" of "clickButton") unless its click still
//    runs: a stroke begun elsewhere presses nothing where it lifts; "sound"
//    switches the scene's sound first, and the click sounds unless the sound
//    was just switched off;
//  - a click that ended: "exit" sends "exit", "sound" shows or hides the
//    "sound_off" mark, "play" asks the game to hide the menu. The menu gives
//    way at the end of "exit" or "play": every other click under way ends
//    then without its action, its button at its resting size, so that of
//    two buttons tapped together only the one whose click ends first acts;
//  - hide: the items shrink away ("menu_<item>_hide_scale") and the
//    background fades ("menu_background_hide" of "hideMenuBackground").
// The game keeps its phases, its level control and its animation player: it
// derives from this class and gives the hooks below.

#include <string>
#include <vector>

#include "ofVec2f.h"

class Animation;
class ofxInteractive;
class ofxInteractiveObject;

namespace scene {

// Ends every menu click under way in `running` (the runs named
// "<button>_menu_button_scale") as scene/ClickPulses.h ends a click pulse.
// Answers whether one of them was the click of the button "sound".
bool endClickRuns(std::vector<Animation>& running);

class StartMenu {
 public:
  virtual ~StartMenu() = default;

 protected:
  // ---- hooks ----
  // The loaded game scene; null before it.
  virtual ofxInteractive* menuScene() const = 0;
  // Starts the run `name` of the game's sequence `sequence` on `target`.
  virtual void startAnimation(const std::string& name, const std::string& sequence, ofxInteractiveObject* target) = 0;
  virtual bool isAnimationRunning(const std::string& name, bool contains) const = 0;
  // The game's running animations, which the menu may end.
  virtual std::vector<Animation>& runningAnimations() = 0;
  // Plays the object `name` of the layer "sounds".
  virtual void playSound(const std::string& name) = 0;

  void showMenuItems();
  void hideMenuItems(bool soundOn);
  // A release at (x, y) on the menu of a pointer that went down at
  // `pressedAt`; `soundOn` follows the sound switch.
  void pressMenuItems(const ofVec2f& pressedAt, float x, float y, bool& soundOn);
  // The click of `button` ended; true for "play", whose end hides the menu.
  bool menuClickEnded(const ofxInteractiveObject& button, bool soundOn);
  // Ends every click under way at once without its action, its button at
  // the size its click ends on. The "sound_off" mark follows the switch,
  // which acted at the release.
  void endMenuClicks(bool soundOn);

 private:
  ofxInteractiveObject* menuObject(const std::string& layer, const std::string& name) const;
  void showSoundMark(bool soundOn);
};

}  // namespace scene
