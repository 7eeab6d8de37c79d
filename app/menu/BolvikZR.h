#pragma once
// The robot mascot of the main menu. Its parts are the objects of the menu
// scene's layer "bolvik"; all its motion comes from "animations_bolvik.xml",
// played on its own player and applied by its own listeners.
//
// While the menu runs the robot hovers, its light flickers and its three
// signal fires blink in turn. Once shown it blinks and glances around at
// random, follows presses with its eyes, speaks when its body is tapped and
// gives every other tappable part a click animation, each for a tap made on
// it (pressed and released on that part). A finished click of the
// information button is reported through infoEvent. When to blink and glance
// and where the eyes look come from scene::MascotEyes.
//
// Points given to lookAt and to the mouse handlers are in the menu scene's
// 1920 x 1080 frame.

#include "ofEvent.h"
#include "scene/AnimationPlayer.h"
#include "scene/MascotEyes.h"

#include <string>
#include <vector>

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

  // Blinks, glances at x in [0, 1360) and y in [340, 740), and the gaze.
  scene::MascotEyes eyes{{0, 1360, 340, 740}};
  bool shown = false;
  // Raised with "button_info_click" when the information button's click ends.
  ofEvent<std::string> infoEvent;
  ofxInteractiveObject* light = nullptr;
  AnimationPlayer player;
  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* layer = nullptr;
  bool talking = false;

 private:
  void startSignals();
  // Moves the eye objects toward the gaze's targets.
  void aimEyes();
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void placeEyesOnShow(float v);
  void playClickSound();
  // The parts under a point of the menu's frame.
  std::vector<ofxInteractiveObject*> partsAt(float x, float y) const;

  // The parts the last press went down on; its release acts only on these.
  std::vector<ofxInteractiveObject*> pressedParts_;

  // Last, so that they unsubscribe before anything their callbacks use goes.
  ofEventListener updateListener, endListener;
};
