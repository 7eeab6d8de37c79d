#pragma once
// A polygon that particles bounce off (see ofxParticle::deflect). It holds
// its own copy of its settings: position, reference position, polygon,
// friction, name, active flag and the frame size of the configuration.
// Inactive deflectors neither deflect nor draw.

#include <vector>

#include "effects/particles/ofxParticleDeflectorSettings.h"
#include "ofVec2f.h"

namespace effects {

class ofxParticleDeflector {
 public:
  virtual ~ofxParticleDeflector() = default;

  // Takes the settings; the reference position becomes their centre.
  void setup(const ofxParticleDeflectorSettings& copy);
  // Active; centre (x, y); the polygon moves by the step from the reference
  // position, which then becomes (x, y).
  void moveTo(float x, float y);
  // The polygon becomes a finger's outline, scaled from 0..1 to the frame.
  void setContour(const std::vector<ofVec2f>& outline);
  // Blue outline with a dot at every corner, when active.
  void draw() const;

  ofxParticleDeflectorSettings settings;
};

}  // namespace effects
