#pragma once
// The microbes game's own menu (layer "menu"): a logo with play, sound and
// exit buttons that grow in ("showLogo"), shrink away when play is pressed
// ("hideLogo"), and drift a little around their places with the background
// (wandering points of 10 pixels each way at 0.1 pixels a frame, followed
// a pixel at a time at the game's drift steps; the backdrop, which covers
// the whole frame, only at its backdrop steps, far fewer). The exit
// button pulses ("clickExitButton") before the game sends "exit"; the sound
// button switches every sound of the scene and shows or hides its
// crossed-out sign ("sound_disable").
//
// The greeting "sound_beginning2" plays when the logo first comes in, and on
// every later return too when the settings say so.
//
// The screen draws the layer itself, above the balls and the clock: its
// objects are fully transparent in the scene's own drawing and opaque only
// while the screen draws them.

#include <string>

#include "app/helpers/WanderingPoint.h"
#include "games/action/microbes/PixelDrift.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace action::microbes {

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
  // One step of every drifting point; at a drift step (`step`) the objects
  // are shown where their points lead, the backdrop only at a backdrop step.
  void updateWandering(bool step, bool backdropStep);
  // A press on the menu standing still; what it hit. While the exit
  // button's pulse runs, play takes no press: of exit and play tapped
  // together, the first acts.
  Action press(int x, int y);
  // The logo sequences back to their start, stopped.
  void rewind();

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
  // A drifting object: its point, its shown place and its name.
  struct Drifting {
    WanderingPoint point;
    PixelDrift drift;
    const char* layer = "";
    const char* name = "";
  };
  void startWandering(Drifting& d, const char* layer, const char* name);
  void wander(Drifting& d, bool step, float most);

  ofxInteractive* scene_ = nullptr;
  AnimationSeq showLogo_, hideLogo_, clickExit_;
  Drifting logo_, play_, sound_, background_;
  bool repeatGreeting_ = false;
  bool soundOn_ = true;
  bool greetingPending_ = true;
  bool exitPressed_ = false;
};

}  // namespace action::microbes
