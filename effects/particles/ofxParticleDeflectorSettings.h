#pragma once
// One "deflector" element of a particle configuration: a polygon that
// particles bounce off, its friction and its first reference position.
//
//   <deflector><draw_shape>1</draw_shape><friction>0.8</friction>
//     <center_x>100</center_x><center_y>100</center_y>
//     <polygon_point x="50" y="50"/> ... </deflector>
//
// Read inactive; placing the deflector (ofxParticlesSystem::addDeflector,
// ofxParticleDeflector::moveTo) makes it active.

#include <string>
#include <vector>

#include "ofVec2f.h"

class ofxXmlSettings;

namespace effects {

class ofxParticleDeflectorSettings {
 public:
  virtual ~ofxParticleDeflectorSettings() = default;

  // Reads element `name` number `index` at the level `xml` is at.
  void load(const std::string& name, int index, ofxXmlSettings& xml, int frameWidth, int frameHeight);

  bool drawShape = false;  // read, not used
  float friction = 0;
  float centerX = 0, centerY = 0;
  float referenceX = 0, referenceY = 0;
  std::vector<ofVec2f> polygon;
  bool active = false;
  std::string name;
  int frameWidth = 0, frameHeight = 0;
};

}  // namespace effects
