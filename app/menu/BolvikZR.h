#pragma once
// The robot mascot of the main menu. Its parts are the objects of the menu
// scene's layer "bolvik"; all its motion comes from "animations_bolvik.xml",
// played on its own player and applied by its own listeners.
//
// While the menu runs the robot hovers, its light flickers and its three
// signal fires blink in turn. Once shown it blinks and glances around at
// random, follows presses with its eyes, speaks when its body is tapped and
// gives every other tappable part a click animation. A finished click of the
// information button is reported through infoEvent.
//
// Points given to lookAt and to the mouse handlers are in the menu scene's
// 1920 x 1080 frame.

#include "ofEvent.h"
#include "ofVec3f.h"
#include "scene/AnimationPlayer.h"

#include <cstdint>
#include <string>

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

class BolvikZR {
 public:
  BolvikZR();
  ~BolvikZR();
  BolvikZR(const BolvikZR&) = delete;
  BolvikZR& operator=(const BolvikZR&) = delete;

  // Once, with the menu's scene (its objects exist, their pictures may
  // still be loading).
  void setup(ofxInteractive* menuScene);
  // Every frame; the animation listeners run inside.
  void update();
  // The robot appears (once).
  void show();
  void lookAt(float x, float y);
  void talk();
  void stopTalking();
  // Puts the layer at (0, y, 0) at once.
  void setHoverOffset(float y);
  void mousePressed(int x, int y, int button);
  void mouseReleased(int x, int y, int button);
  // The part of that name, or null (logged once when missing).
  ofxInteractiveObject* part(const std::string& name) const;

  // Milliseconds of the loop clock; 64-bit so a kiosk running for weeks
  // never sees the clock wrap.
  int64_t blinkTime = 0;
  int64_t clock = 0;
  int64_t blinkInterval = 0;
  int64_t lookTime = 0;
  int64_t lookInterval = 0;
  bool shown = false;
  // Raised with "button_info_click" when the information button's click ends.
  ofEvent<std::string> infoEvent;
  ofxInteractiveObject* light = nullptr;
  AnimationPlayer player;
  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* layer = nullptr;
  ofVec3f eyeLeftRest, eyeRightRest;
  bool talking = false;

 private:
  void startSignals();
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void placeEyesOnShow(float v);
  void playClickSound();
};
