#pragma once
// Spawns particles from a shape: a point, the rim of a circle, a line (or
// through it from end to end) or the edges of a polygon, one emission timer
// per particle type.
//
// Each update counts the whole timer periods that passed and emits one step
// per period (a step spawns one particle, or two for inward and outward
// emission); after a firing the period is drawn anew around the type's rate,
// within its "number_variation". The emitter emits from where its own copy of
// the settings places it until the owner moves it (moveTo).
//
// Rates: number x modification / 100 particles a second, in exact integers. A
// rate below 1 a second emits nothing; above 1000 a second the period is 1 ms.
// A vertical line or polygon edge emits at a random height between its ends;
// a polygon without points emits nothing.

#include <memory>
#include <string>
#include <vector>

#include "effects/particles/ofxParticle.h"
#include "effects/particles/ofxParticlesEmitterSettings.h"
#include "effects/particles/ofxParticlesTimer.h"

namespace effects {

class ofxParticlesEmitter {
 public:
  using Particles = std::vector<ofxParticle>;

  virtual ~ofxParticlesEmitter() = default;

  // Emitting at once, every timer started at the current clock.
  void setup(const ofxParticlesEmitterSettings& copy, const std::string& emitterId);
  // Emits what is due at `now`; new particles are appended to `particles`
  // and refer to `shared` (the owner's settings entry, which outlives them).
  void update(Particles& particles, int64_t now, const ofxParticlesEmitterSettings& shared);
  // Silent from now on; a later move does not restart the timers.
  void stop();
  // Emitting again (stopped timers stay stopped) and centred on (x, y): a
  // line's ends and a polygon's points move by the step from the reference
  // centre, which then becomes (x, y).
  void moveTo(float x, float y);
  // A "polygon" emitter takes a finger's outline (shares 0..1 of the
  // frame), scaled to the frame.
  void setContour(const std::vector<ofVec2f>& outline);
  // The shape in red and its type's name, when emitting with "debug_shape".
  void draw() const;
  std::string getId() const { return id; }

  void spawnParticle(Particles& particles, const ofxParticlesEmitterSettings& shared, int typeIndex, float x, float y,
                     float dirX, float dirY, int64_t now, int angle);
  void spawnLineParticle(Particles& particles, const ofxParticlesEmitterSettings& shared, int typeIndex, float x,
                         float y, float dirX, float dirY, int64_t now, int angle, const ofVec2f& a, const ofVec2f& b);
  void spawnAttachedParticle(Particles& particles, const ofxParticlesEmitterSettings& shared, int typeIndex, float dirX,
                             float dirY, int64_t now, int angle);

  ofxParticlesEmitterSettings settings;
  bool emitting = false;
  int settingsIndex = 0;
  std::string id;
  std::vector<ofxParticlesTimer> timers;
  // The centre, shared with attached particles (they keep the last one after
  // the emitter is gone).
  std::shared_ptr<ofVec2f> centre = std::make_shared<ofVec2f>();

 private:
  void emitStep(Particles& particles, const ofxParticlesEmitterSettings& shared, int typeIndex, int64_t now);
};

}  // namespace effects
