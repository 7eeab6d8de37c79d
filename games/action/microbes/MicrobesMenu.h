#pragma once
// The microbes game's own menu (layer "menu"): a logo with play, sound and
// exit buttons that grow in ("showLogo"), shrink away when play is pressed
// ("hideLogo"), and drift a little around their places with the background
// (wandering points of 10 pixels each way at 0.1 pixels a frame). The exit
// button pulses ("clickExitButton") before the game sends "exit"; the sound
// button switches every sound of the scene and shows or hides its
// crossed-out sign ("sound_disable").
//
// The greeting "sound_beginning2" plays when the logo first comes in, and on
// every later return too when the settings say so.
//
// The layer is drawn only through draw(): its objects are fully transparent
// in the scene's own drawing and opaque while draw() runs, so the menu shows
// above the balls and the clock.

#include <string>

#include "app/helpers/WanderingPoint.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action {

class MicrobesMenu {
 public:
  enum class Action { None, Play, Exit, Sound };

  // Looks up the scene's objects, sets their wandering points and reads the
  // sequences. `repeatGreeting`: greet on every return.
  void attach(ofxInteractive& scene, bool repeatGreeting);

  // The logo coming in; true once it has stopped at exactly scale 1.
  bool updateIntro();
  // The logo leaving; true once it stands at exactly scale 0.
  bool updateHide();
  // The exit button's pulse; true when it has ended (time to send "exit").
  bool updateExitPress();
  // One step of every drifting object.
  void updateWandering();
  // A press on the menu standing still; what it hit.
  Action press(int x, int y);
  // The logo sequences back to their start, stopped.
  void rewind();
  void draw();

  bool soundOn() const { return soundOn_; }
  bool exitPressed() const { return exitPressed_; }
  bool greetingPending() const { return greetingPending_; }
  // The sound sign still glides to its scale.
  bool signMoving() const;
  const AnimationSeq& showLogo() const { return showLogo_; }
  const AnimationSeq& hideLogo() const { return hideLogo_; }

 private:
  ofxInteractiveObject* object(const char* name) const;
  void scaleLogo(float v);
  void startWandering(WanderingPoint& point, const char* layer, const char* name);
  void wander(WanderingPoint& point, const char* layer, const char* name);

  ofxInteractive* scene_ = nullptr;
  AnimationSeq showLogo_, hideLogo_, clickExit_;
  WanderingPoint logo_, play_, sound_, background_;
  bool repeatGreeting_ = false;
  bool soundOn_ = true;
  bool greetingPending_ = true;
  bool exitPressed_ = false;
};

}  // namespace action
