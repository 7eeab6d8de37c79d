#pragma once
// One evil microbe: a round Box2D body that drifts after the pushes it gets,
// a picture ("evilMicrobe<kind>" of the layer "evilMicrobes") drawn over the
// body, and three sequences: it grows in when born, and when burst it fades
// (hide opacity) and swells (hide scale) before the swarm removes it.
//
// A microbe bursts only while alive and once it has lived through
// `liveTimeThreshold` running swarm updates; a burst plays one of the
// "burstingSounds" and about three times in ten an agony sound as well
// ("agonySound1" for kinds 1 and 7, another of "agonySounds" otherwise).
// Sounds the layers lack are skipped.

#include <memory>

#include "ofVec2f.h"
#include "ofxBox2dCircle.h"
#include "scene/AnimationSeq.h"

class ofxBox2d;
class ofxInteractive;
class ofxInteractiveObject;

namespace action::microbes {

struct MicrobeSettings;

// How a microbe shows now: its picture with its top-left corner at `at`,
// turned by `rotation` degrees, scaled by `scale` and shaded (colour and
// opacity) by `shade`. Place and turn in whole pixels and degrees: a
// microbe drifting slowly changes the picture only now and then.
struct MicrobeLook {
  ofxInteractiveObject* picture = nullptr;
  ofVec2f at;
  float rotation = 0;
  float scale = 1;
  unsigned char shade = 255;
};

// The swarm's templates of the three sequences, copied into each microbe.
struct MicrobeSequences {
  AnimationSeq show, hideOpacity, hideScale;
};

class Microbe {
 public:
  // Radius used when the microbe's picture is missing or has no size.
  static constexpr float kFallbackRadius = 40.0f;

  // Born at (x, y) of the native frame `frame` (width, height).
  Microbe(ofxInteractive& scene, ofxBox2d& world, float x, float y, const MicrobeSequences& templates,
          const MicrobeSettings& settings, ofVec2f frame);
  ~Microbe();
  Microbe(const Microbe&) = delete;
  Microbe& operator=(const Microbe&) = delete;

  // A new pull toward a random point of the frame with a random strength.
  void push(ofVec2f frame);
  // Bursts when alive and old enough; true when it did.
  bool burst();
  // One running swarm update.
  void age() { ++age_; }
  // Advances the three sequences.
  void updateSequences();
  // Where and how the screen draws the picture over the body (the picture
  // is shared by every microbe of the kind; the screen places it for each).
  MicrobeLook look() const;
  // Takes the body out of the world.
  void destroyBody() { body_.destroy(); }

  bool alive() const { return alive_; }
  // Burst and both hide sequences over: ready to be removed.
  bool gone() const { return !alive_ && !sequences_.hideOpacity.isPlaying && !sequences_.hideScale.isPlaying; }
  unsigned int ageFrames() const { return age_; }
  int kind() const { return kind_; }
  float radius() const { return radius_; }
  ofVec2f centre() const { return body_.getPosition(); }
  ofxBox2dCircle& body() { return body_; }
  const MicrobeSequences& sequences() const { return sequences_; }
  // The index in "agonySounds" of the agony sound of the burst; -1 for none.
  int agonySound() const { return agonySound_; }
  ofVec2f firstTarget() const { return firstTarget_; }
  float firstForce() const { return firstForce_; }

 private:
  ofxInteractive& scene_;
  const MicrobeSettings& settings_;
  ofxInteractiveObject* picture_ = nullptr;
  ofxBox2dCircle body_;
  MicrobeSequences sequences_;
  unsigned int age_ = 0;
  int kind_ = 1;
  ofVec2f firstTarget_;
  float firstForce_ = 0;
  float radius_ = kFallbackRadius;
  bool alive_ = true;
  int agonySound_ = -1;
};

}  // namespace action::microbes
