#pragma once
// The start menu that scene games with a logo, a sound switch, a play and an
// exit button and a "level" control share, all on the scene's layer "menu":
//  - show: "logo", "sound", "play", "exit" and "level" pop up one after the
//    other ("menu_<item>_scale" runs of "show<Item>"), each arrival followed
//    by a click ("sound_show_button_click" runs of "soundShow<Item>" on
//    "sounds"/"click"), and "background" plays;
//  - a release: every opacity button under the point but the "level"
//    control clicks ("<name>_menu_button_scale" of "clickButton") unless its
//    click still runs; "sound" switches the scene's sound first, and the
//    click sounds unless the sound was just switched off;
//  - a click that ended: "exit" sends "exit", "sound" shows or hides the
//    "sound_off" mark, "play" asks the game to hide the menu;
//  - hide: the items shrink away ("menu_<item>_hide_scale") and the
//    background fades ("menu_background_hide" of "hideMenuBackground").
// The game keeps its phases, its level control and its animation player: it
// derives from this class and gives the hooks below.

#include <string>

class ofxInteractive;
class ofxInteractiveObject;

namespace scene {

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
  // Plays the object `name` of the layer "sounds".
  virtual void playSound(const std::string& name) = 0;

  void showMenuItems();
  void hideMenuItems(bool soundOn);
  // A release at (x, y) on the menu; `soundOn` follows the sound switch.
  void pressMenuItems(float x, float y, bool& soundOn);
  // The click of `button` ended; true for "play", whose end hides the menu.
  bool menuClickEnded(const ofxInteractiveObject& button, bool soundOn);

 private:
  ofxInteractiveObject* menuObject(const std::string& layer, const std::string& name) const;
};

}  // namespace scene
