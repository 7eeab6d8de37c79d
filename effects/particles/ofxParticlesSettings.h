#pragma once
// One particle type of a particle configuration file: its image, life and
// rate, its curves over life and how they vary per particle.
//
// Read from a "particle" element (inside "emitter"/"particles"):
//   "image" (a file, or a folder of frames), "life" (tenths of a second),
//   "number" (per second), curves "size", "velocity", "alpha", "weight",
//   "spin" (each N x "point" with attributes "time" and "value") and "color"
//   ("point" with "time", "r", "g", "b"), "visibility", the variations
//   "life_variation", "number_variation", "size_variation",
//   "velocity_variation", "weight_variation", "spin_variation", "angle_type"
//   (text, attribute "angle"), "blend_type", "random_image", "fps_animation".
// Missing keys give their defaults; a missing curve element gives an empty
// curve. Percent arithmetic on integers is exact ("life" 29 at 100 % stays 29).

#include <string>

#include "effects/particles/ofxParticleInterpolator.h"

class ofxXmlSettings;

namespace effects {

class ofxParticlesSamples;

class ofxParticlesSettings {
 public:
  enum AngleType { AlignToMotion = 0, Specify = 1, Random = 2 };
  enum BlendType { Add = 0, Screen = 1, Alpha = 2, Multiply = 3 };

  virtual ~ofxParticlesSettings() = default;

  // Reads "particle" element `index` of the level `xml` is at and appends the
  // type's image entry to `samples`.
  void load(int index, ofxXmlSettings& xml, ofxParticlesSamples& samples);

  // lifeMin/lifeMax and the number factors from life and the variations.
  void deriveVariations();

  std::string imagePath;
  int life = 0;
  int number = 0;
  float baseSize = 0;
  ofxParticleInterpolator sizeCurve, velocityCurve, alphaCurve, redCurve, greenCurve, blueCurve, weightCurve, spinCurve;
  int visibility = 0;
  int lifeVariation = 0;
  int lifeMin = 0, lifeMax = 0;
  int numberVariation = 0;
  float numberFactorMin = 1, numberFactorMax = 1;
  int sizeVariation = 0, velocityVariation = 0, weightVariation = 0, spinVariation = 0;
  int angleType = Specify;
  int angle = 0;
  int blendType = Add;
  bool randomImage = false;
  int fpsAnimation = 30;
  int sampleIndex = -1;
};

}  // namespace effects
