/*
 * Passes a record's value on to its target as colour, scale or nothing, by substrings of the
 * record's name.
 */
#include "scene/AnimationNameRules.h"

#include <string>

#include "ofColor.h"
#include "ofMath.h"
#include "scene/Animation.h"
#include "scene/ofxInteractiveObject.h"

namespace scene {

void applyNameRules(const Animation& record, float value) {
  if (!record.target) return;
  if (record.name.find("_opacity") != std::string::npos) {
    record.target->setTargetColor(ofColor(255, 255, 255, static_cast<int>(ofClamp(value, 0, 255))));
  }
  // Not an else: a name holding both substrings changes colour and scale.
  if (record.name.find("_scale") != std::string::npos) {
    record.target->setTargetScale(value, value, value, true);
  }
}

}  // namespace scene
