#pragma once
// The rotate and delete buttons beside a robot: the scene objects
// "rotate_robot" and "del_robot" of the layer "robots_controls", drawn at
// the robot (rotate on its centre, delete one robot width to the right).
//
// Showing and hiding grow and shrink both buttons: the records
// "show_/hide_button_rotate_scale" and "show_/hide_button_delete_scale" go
// into the robot's animation player, which the robot advances; it
// hands every value to step() and reports the ends of the delete button's
// records (shownFully, hiddenFully). The buttons count as shown from the end
// of the growth to the end of the shrinking. A touch on the robot or a
// button restarts a timer; the robot hides the buttons 2000 ms after it
// (hideWhenIdle). Time is the loop clock's milliseconds.

#include <cstdint>
#include <string>
#include <vector>

#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace robot_game {

class BotButtons {
 public:
  // Finds the objects in `scene` (may be null: no buttons) and reads the
  // sequences; hidden, no timer.
  void setup(ofxInteractive* scene);

  // Queues the growth (show) or the shrinking (hide), only on a change.
  void show(bool show, AnimationPlayer& animations);
  // Hides them and stops the timer.
  void hideNow(AnimationPlayer& animations);
  // Restarts the timer.
  void touched();
  // Hides them once the timer has run 2000 ms.
  void hideWhenIdle(AnimationPlayer& animations);
  // A button's press pulse ("button_rotate_scale" or "button_delete_scale").
  void pulse(const char* name, AnimationPlayer& animations) const;

  // Places both on a robot whose rectangle has this centre and width.
  void place(const ofVec3f& robotCentre, float robotWidth);
  // A running record's value: records naming a button scale it.
  void step(const std::string& name, float value);
  void shownFully();
  void hiddenFully() { shown_ = false; }

  // Whether the point hits a button, on a robot with this centre drawn at
  // this scale (the buttons are drawn inside its scaling).
  bool hitsRotate(float x, float y, const ofVec3f& robotCentre, const ofVec3f& robotScale) const;
  bool hitsDelete(float x, float y, const ofVec3f& robotCentre, const ofVec3f& robotScale) const;

  // In the robot's scaled, unrotated frame.
  void draw() const;

  bool shown() const { return shown_; }
  uint64_t shownAt() const { return shownAt_; }  // 0: no timer
  const ofRectangle& rotateRect() const { return rotateRect_; }
  const ofRectangle& deleteRect() const { return deleteRect_; }

 private:
  bool hits(ofxInteractiveObject* button, const ofRectangle& rect, float x, float y, const ofVec3f& robotCentre,
            const ofVec3f& robotScale) const;

  ofxInteractiveObject* rotate_ = nullptr;
  ofxInteractiveObject* delete_ = nullptr;
  ofRectangle rotateRect_, deleteRect_;
  ofVec2f rotateScale_{0, 0}, deleteScale_{0, 0};
  bool shown_ = false;
  uint64_t shownAt_ = 0;
  AnimationSeq clickSeq_, showRotateSeq_, hideRotateSeq_, showDeleteSeq_, hideDeleteSeq_, hideTimerSeq_;
};

}  // namespace robot_game
