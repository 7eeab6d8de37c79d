#pragma once
// The frog of one pond zone: a sprite of five phases ("phase0" to "phase4")
// from one of the four frog layers, turned toward where it is aimed or where
// it jumps, and moved in straight timed jumps.
//
// A jump lasts its length / 1500 seconds, at least 0.3 s, at constant speed;
// during it the sprite takes off through phases 0 to 4, glides in phase 3
// and lands back through 2, 1 and 0 (phaseName). The jump sound plays at
// take-off and one of the two splashes at landing. Jump times are 64-bit
// milliseconds of the loop clock.
//
// The zone places the frog on its leaf between jumps (setPoint), starts its
// jumps and sets it Finished; the match plays its finish sound. A layer the
// content lacks leaves the frog without a sprite: it still jumps, unseen.

#include <cstdint>
#include <vector>

#include "games/action/frogs/FrogsPicture.h"
#include "ofVec2f.h"

class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace action::frogs {

enum class FrogState { Idle = 1, Jumping = 2, Finished = 3 };

class Frog {
 public:
  static constexpr float kUnitsPerSecond = 1500.0f;
  static constexpr float kShortestJump = 0.3f;  // seconds

  Frog(ofxInteractiveLayer* layer, std::vector<ofxInteractiveObject*> splashSounds, ofxInteractiveObject* jumpSound,
       ofxInteractiveObject* finishSound, ofxInteractiveObject* wrongSound);

  void startJump(float targetX, float targetY);
  // Each frame: moves a jumping frog and lands it when its time is over.
  void update();
  void faceTowards(float x, float y);
  // The sprite with its pivot at `at` (the zone's shown place of the frog).
  void draw(const ofVec2f& at, FrogsPicture& picture) const;

  // The length in seconds of a jump of `distance` units.
  static float jumpDuration(float distance);
  // Degrees about z toward (dx, dy) in the native frame (y down): up 0,
  // right 90, down 180, left -90; a zero vector gives 90.
  static float turnTowards(float dx, float dy);
  // The sprite phase `seconds` into a jump lasting `duration` seconds.
  static const char* phaseName(float seconds, float duration);

  FrogState state() const { return state_; }
  void setState(FrogState state) { state_ = state; }
  const ofVec2f& point() const { return point_; }
  void setPoint(const ofVec2f& point) { point_ = point; }
  float turn() const { return turn_; }
  void setTurn(float degrees) { turn_ = degrees; }
  float duration() const { return duration_; }
  ofxInteractiveObject* phaseObject() const { return phase_; }
  ofxInteractiveObject* finishSound() const { return finishSound_; }
  ofxInteractiveObject* wrongSound() const { return wrongSound_; }

 private:
  ofxInteractiveLayer* layer_;
  ofxInteractiveObject* phase_ = nullptr;
  ofVec2f point_;
  FrogState state_ = FrogState::Idle;
  ofVec2f delta_;
  ofVec2f start_, target_;
  float distance_ = 0;
  float duration_ = 0;
  float turn_ = 0;
  uint64_t startMillis_ = 0;
  std::vector<ofxInteractiveObject*> splashSounds_;
  ofxInteractiveObject* jumpSound_;
  ofxInteractiveObject* finishSound_;
  ofxInteractiveObject* wrongSound_;
};

}  // namespace action::frogs
