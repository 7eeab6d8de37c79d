#pragma once
// The robot tutor beside the lesson board. Its parts are the objects of the
// lesson scene's layer "bolvik"; its motion comes from
// "Chess/learns/animations_bolvik.xml" (also used by the checkers lessons),
// played on its own player and applied by its own listeners.
//
// It hovers, blinks its three signal fires in turn, blinks its eyes, glances
// around at random, follows presses with its eyes, and leans forward and
// grows while it speaks (the lesson base calls talk when a voice starts and
// stopTalking when none plays any more). tutorEvent reports the end of the
// repeat button's click ("repeat_task_btn_click") and the end of the
// disappearance ("hidedRobot"). When to blink and glance and where the eyes
// look come from scene::MascotEyes.
//
// States: hidden -> show() -> shown when "show_robot" ends -> hide() ->
// hidden when "hide_robot" ends. Speaking is independent of showing; while
// speaking, presses do not move the eyes, glances pause and taps give no
// click. Points are in the 1920 x 1080 lesson frame. Timers read the loop
// clock and randomness comes from ofRandom, so a test seeds and steps both.

#include "ofEvent.h"
#include "scene/AnimationPlayer.h"
#include "scene/MascotEyes.h"

#include <string>

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace lessons {

class ChessLearnBolvik {
 public:
  ChessLearnBolvik();
  ChessLearnBolvik(const ChessLearnBolvik&) = delete;
  ChessLearnBolvik& operator=(const ChessLearnBolvik&) = delete;

  void setup(ofxInteractive* lessonScene);
  // Every frame: the player (its listeners run inside), blinks and glances.
  void update();
  // Draws the layer "bolvik".
  void draw();
  void show();
  void hide();
  void talk();
  void stopTalking();
  // Moves the eyes toward a point of the 1920 x 1080 frame (unclamped).
  void lookAt(float x, float y);
  // Puts the layer at (0, y, 0) at once.
  void setHoverOffset(float y);
  // "5" talks, "6" stops.
  void keyPressed(int key);
  void mousePressed(int x, int y, int button);
  // Click animation and sound on a tapped part (unless speaking): a part
  // under the point where the pointer lifts and the one where it went down
  // (a tap made in place without them).
  void mouseReleased(int x, int y, int button) { mouseReleased(x, y, button, x, y); }
  void mouseReleased(int x, int y, int button, int downX, int downY);
  // Ends the clicks under way at their size at rest, without their action.
  void endClicks();

  // The part of that name, or null (logged once).
  ofxInteractiveObject* part(const std::string& name) const;

  // Blinks, glances at x in [560, 1360) and y in [340, 740), and the gaze.
  scene::MascotEyes eyes{{560, 1360, 340, 740}};
  bool shown = false;
  ofEvent<std::string> tutorEvent;
  AnimationPlayer player;
  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* layer = nullptr;
  bool talking = false;

 private:
  void startSignals();
  // Moves the eye objects toward the gaze's targets.
  void aimEyes();
  void notify(const std::string& text);
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);

  ofEventListener updateListener;
  ofEventListener endListener;
};

}  // namespace lessons
