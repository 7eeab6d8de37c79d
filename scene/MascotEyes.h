#pragma once
// The blink and gaze of a mascot's pair of eyes: when the lids close, when
// the mascot glances around, and where each eye heads to look at a point.
// Written once for the menu's robot and the lessons' tutor, and for the
// mascots still to come, so each keeps only what it does with its own parts.
//
// It decides and the mascot acts: every frame the mascot calls update(),
// plays its lid animation on both eyes when told to blink, and moves its eye
// objects to leftTarget() and rightTarget() whenever the gaze moved (after a
// glance cue, lookAt, lookAhead or appeared). It holds no scene objects and
// draws nothing, so a test steps it on the manual loop clock alone. A mascot
// whose eyes are two scene objects blinking by the lid animations
// "eye_left_yscale" and "eye_right_yscale" (template "eyeLidAnim") on its
// animation player lets the object forms below do that acting.
//
// Points are in the 1920 x 1080 design frame. Times are milliseconds of the
// loop clock, 64-bit so a kiosk running for weeks never sees them wrap.
// Waits are drawn with ofRandom, so a seeded test sees the same waits.
//
//   start(rests)   both waits start now, each a random [1000, 2000) ms; the
//                  eyes head for their rest places.
//   update(...)    reads the clock. Shown and the blink wait passed: a new
//                  blink wait of [700, 7000) ms starts now, and the lids close
//                  (Cues::blink) unless the mascot speaks while its eyes have
//                  not yet grown to kGrownEyeScale. Shown, not speaking and
//                  the glance wait passed: lookAt a random point of the
//                  glance area (Cues::glance).
//   lookAt(x, y)   each eye heads for its rest place moved by x mapped from
//                  [0, 1920] onto [-10, 10] and y from [0, 1080] onto
//                  [-10, 10], unclamped; a new glance wait of [1000, 4000) ms
//                  starts at the last clock reading.
//   appeared()     the mascot has finished appearing: the next blink is due
//                  100 ms after the last blink decision (at once after a long
//                  appearance), and it looks straight ahead.
//   holdStill()    no blinks and no glances until start() or appeared().

#include <cstdint>

#include "ofVec3f.h"

class AnimationPlayer;
class ofxInteractiveObject;

namespace scene {

class MascotEyes {
 public:
  // Where random glances aim: x in [left, right), y in [top, bottom).
  struct GlanceArea {
    float left, right, top, bottom;
  };
  // What a frame asks of the mascot.
  struct Cues {
    bool blink = false;   // close the lids (play the lid animation on both eyes)
    bool glance = false;  // the gaze moved: move the eyes to their targets
  };

  // The x scale of an eye from which a speaking mascot, which grows while it
  // speaks, counts as grown and blinks.
  static constexpr float kGrownEyeScale = 1.078f;

  explicit MascotEyes(GlanceArea glanceArea);

  void start(const ofVec3f& leftRest, const ofVec3f& rightRest);
  // eyeScale: the x scale of the left eye now (a mascot without that eye
  // passes kGrownEyeScale).
  Cues update(bool shown, bool speaking, float eyeScale);
  void lookAt(float x, float y);
  // Looks at the middle of the frame: the eyes head for their rest places.
  void lookAhead();
  void appeared();
  void holdStill();

  // The y scale of an eye for a value of the lid animation: a speaking
  // mascot's eyes are larger, so its lids scale that much further.
  static float lidScale(float lid, bool speaking);

  // The same for eyes that are scene objects (either may be null, missing
  // from the content): start() from their base positions; update() with the
  // left eye's x scale, then on a blink cue the two lid animations played on
  // the player (for a missing eye too, which then ends at once), and on a
  // glance cue aim(); aim() moves the present eyes toward their targets.
  void start(const ofxInteractiveObject* left, const ofxInteractiveObject* right);
  void update(AnimationPlayer& player, ofxInteractiveObject* left, ofxInteractiveObject* right, bool shown,
              bool speaking);
  void aim(ofxInteractiveObject* left, ofxInteractiveObject* right) const;

  const ofVec3f& leftRest() const { return leftRest_; }
  const ofVec3f& rightRest() const { return rightRest_; }
  const ofVec3f& leftTarget() const { return leftTarget_; }
  const ofVec3f& rightTarget() const { return rightTarget_; }
  // The last blink decision and the wait after it; the last glance and the
  // wait after it (all ms of the loop clock).
  int64_t blinkTime() const { return blinkTime_; }
  int64_t blinkInterval() const { return blinkInterval_; }
  int64_t lookTime() const { return lookTime_; }
  int64_t lookInterval() const { return lookInterval_; }

 private:
  GlanceArea area_;
  ofVec3f leftRest_, rightRest_;
  ofVec3f leftTarget_, rightTarget_;
  int64_t clock_ = 0;
  int64_t blinkTime_ = 0;
  int64_t blinkInterval_ = 0;
  int64_t lookTime_ = 0;
  int64_t lookInterval_ = 0;
};

}  // namespace scene
