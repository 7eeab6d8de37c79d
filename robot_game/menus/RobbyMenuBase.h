#pragma once
// What the robot game's menus share: their own animation player, whose
// records follow the name rules ("_opacity" fades the target, "_scale" sizes
// it at once) before the menu's own step, one held finger at a time, and the
// tap rule of their buttons.
//
// A tap (a touch released that went down on the menu while the menu is
// active) runs clickButtonAt: every opacity button of the menu's layer under
// the point, and under the point where that touch went down, whose colour
// alpha is above 99 (and that passes the menu's own condition) starts its
// click pulse "<name>_scale" and plays "button_click", unless that pulse
// already runs: a stroke begun elsewhere presses nothing where it lifts.
// What a button does happens when its pulse ends, in the menu's end handler.
// A tap belongs to the screen that took it: when the menu gives way (it
// hides, or its screen is left), endClicks ends the pulses still under way
// at their size at rest without acting. Missing objects, layers and
// sequences are logged once by the scene and the sequence reader and are
// skipped.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "ofVec2f.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace robot_game {

class RobbyMenuBase {
 public:
  RobbyMenuBase();
  virtual ~RobbyMenuBase();
  RobbyMenuBase(const RobbyMenuBase&) = delete;
  RobbyMenuBase& operator=(const RobbyMenuBase&) = delete;

  // Binds the scene and the menu's layer (logged once when missing).
  void bind(ofxInteractive* gameScene, const std::string& layerName);
  // The layer's object (null, logged once, when missing).
  ofxInteractiveObject* object(const std::string& name) const;
  // Starts a running animation: a copy of the template on the target.
  void start(const std::string& name, const AnimationSeq& seq, ofxInteractiveObject* target);
  void start(const std::string& name, const AnimationSeq& seq, const std::string& targetName) {
    start(name, seq, object(targetName));
  }
  bool isRunning(const std::string& name) const;
  // Plays a sound object of layer "sounds".
  void playSound(const std::string& name) const;

  // One finger: true when the touch was taken.
  bool holdTouch(int x, int y, int id);
  // True when the id was the held one; `down` (when given) gets where it
  // went down.
  bool releaseTouch(int id, ofVec2f* down = nullptr);
  bool holds(int id) const { return touches.count(id) != 0; }
  // The held finger no longer counts (it belongs to another screen now):
  // nothing it does reaches the menu, and the next finger down is taken.
  virtual void letGo() { touches.clear(); }

  // The shared tap rule for a touch that went down at `down`; `accept` adds
  // the menu's own condition. Returns the objects whose click pulse started.
  std::vector<ofxInteractiveObject*> clickButtonAt(int x, int y, const ofVec2f& down,
                                                   const std::function<bool(ofxInteractiveObject*)>& accept = {});
  // Ends every click pulse under way ("<button>_scale" on its button) at
  // once: the button takes the pulse's last size and nothing acts.
  void endClicks();

  // Every update() of the player applies the name rules to each record, then
  // onAnimationStep; a stopped record leaves the list before onAnimationEnd.
  AnimationPlayer player;
  AnimationSeq clickButtonSeq;
  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* layer = nullptr;
  std::map<int, ofVec2f> touches;

 protected:
  // The menu's own use of a record's value (after the name rules).
  virtual void onAnimationStep(Animation& /*record*/, float /*value*/) {}
  virtual void onAnimationEnd(const Animation& record) = 0;

 private:
  void stepRecord(Animation& record);
  void endRecord(Animation& record) { onAnimationEnd(record); }

  // After the player: the subscriptions end before it goes.
  ofEventListener stepListener_, endListener_;
};

}  // namespace robot_game
