#pragma once
// The start menu of the goodies game: the cover fading out, the title and
// the buttons "play", "sound" and "exit" growing in, a press animation per
// button, the sound switch (the cross "soundOff" over the sound button while
// the sound is off) and the menu shrinking away when a match starts.
//
// Every animated value is a uniform scale, set at once. A press only sets
// its button's flag; what it does happens when the press animation ends, so
// two quick presses of "sound" switch once. Play and exit share one press
// animation: the first of them pressed has it, and a press on the other
// while it runs is not taken. When play or exit acts the menu gives way: a
// sound switch still under way ends there without switching, its cross
// back as the sound stands, so nothing of the menu acts later.

#include <string>

#include "games/action/goodies/GoodiesSounds.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace action::goodies {

class GoodiesMenu {
 public:
  enum class Action { None, Play, Exit };

  // Reads the menu's sequences from "goodies\animations.xml".
  GoodiesMenu();
  void attach(ofxInteractive* scene, GoodiesSounds* sounds);

  // One frame of each step; true (or an action) when the step is over.
  bool updateFadeIn();
  bool updateShow();
  Action updateMenu();
  bool updateHide();

  // A press at a point of the native frame: the buttons under it are
  // pressed (play or exit not while the other's press runs).
  void press(float x, float y);
  // The cover "opacity" and the layer "menu".
  void draw();

  bool soundOn() const { return soundOn_; }
  bool playPressed() const { return playPressed_; }
  bool soundPressed() const { return soundPressed_; }
  bool exitPressed() const { return exitPressed_; }
  // A press animation or the sound switch runs.
  bool busy() const { return playPressed_ || soundPressed_ || exitPressed_; }

 private:
  void scale(const std::string& name, const AnimationSeq& seq);
  static void run(AnimationSeq& seq);
  // One frame of the button's press animation; once it has ended the
  // button's sound plays, its flag falls and the answer is true.
  bool stepPress(const char* name, bool& pressed);
  // The sound switch under way stops without switching.
  void endSoundPress();

  ofxInteractive* scene_ = nullptr;
  GoodiesSounds* sounds_ = nullptr;
  AnimationSeq title_, play_, sound_, exit_, press_, hide_, soundOffShow_, soundOffHide_;
  bool playPressed_ = false, soundPressed_ = false, exitPressed_ = false;
  bool soundOn_ = true;
};

}  // namespace action::goodies
