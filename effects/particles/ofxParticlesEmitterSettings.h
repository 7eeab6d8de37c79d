#pragma once
// One "emitter" element of a particle configuration: its shape, emission,
// modification percentages and particle types.
//
//   <emitter>
//     <shape> type center_x center_y length debug_shape out_emission
//             in_emission attach <line_position Ax Ay Bx By/> through_line
//             line_life_time polygon_point(x, y)... </shape>
//     <colors><color><blend>1</blend>...</color><alpha>...</alpha></colors>
//     <emission> order emission_angle emission_range angle </emission>
//     <modification> life number size velocity weight spin visibility ...
//     </modification>
//     <particles><particle>...</particle>...</particles>
//   </emitter>
//
// A block element that is missing gives its defaults; the blocks after it are
// still read at their own level. Every position is a pixel of the effect's
// frame. Copies are independent values (an emitter moves its own copy).

#include <string>
#include <vector>

#include "effects/particles/ofxParticlesSettings.h"
#include "ofVec2f.h"

class ofxXmlSettings;

namespace effects {

class ofxParticlesSamples;

class ofxParticlesEmitterSettings {
 public:
  virtual ~ofxParticlesEmitterSettings() = default;

  // Reads "emitter" element `index` of the level `xml` is at; the images of
  // its particle types are appended to `samples`.
  void load(int index, ofxXmlSettings& xml, ofxParticlesSamples& samples, int frameWidth, int frameHeight);
  void loadShape(ofxXmlSettings& xml);
  void loadColors(ofxXmlSettings& xml);
  void loadEmission(ofxXmlSettings& xml);
  void loadModification(ofxXmlSettings& xml);

  std::string shapeType = "none";
  float centerX = 0, centerY = 0;
  float referenceX = 0, referenceY = 0;
  float lineAX = 0, lineAY = 0, lineBX = 0, lineBY = 0;
  float length = 0;
  int shapePoints = 0;  // read, not used
  std::vector<ofVec2f> polygon;
  bool throughLine = false;
  bool lineLifeTime = false;
  bool attach = false;
  bool debugShape = false;
  bool outEmission = false;
  bool inEmission = false;

  int modLife = 0, modNumber = 0, modSize = 0, modVelocity = 0, modWeight = 0, modSpin = 0, modVisibility = 0;

  bool colorBlend = false;

  int order = 0;
  float emissionAngle = 0;
  float emissionRange = 0;

  int entryIndex = 0;
  float frameWidth = 0, frameHeight = 0;
  std::vector<ofxParticlesSettings> particleTypes;
};

}  // namespace effects
