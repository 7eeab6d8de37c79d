#pragma once
// The middle of a scene object's box, in screen pixels (its position is the
// box's top-left corner): where a bench puts a finger to press it.

#include "ofVec2f.h"
#include "scene/ofxInteractiveObject.h"

namespace bench {

inline ofVec2f centreOf(const ofxInteractiveObject* o) {
  return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
}

}  // namespace bench
