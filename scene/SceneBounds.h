#pragma once
// Where scene drawing lands: boxes in the picture's plane, for drawing only
// the part of a frame that changed.
//
// A box is an axis-aligned rectangle; an empty one (no width or no height)
// covers nothing. The transforms are those the scene applies when it draws
// (ofxInteractiveObject.h, ofxInteractiveLayer.h), taken in the plane z = 0,
// which the screen set-up shows one to one. A transform that would take the
// plane out of itself (a turn about the x or y axis, a depth of its own)
// has no box: the functions answer false, and the caller draws everything.

#include <vector>

#include "ofRectangle.h"
#include "ofVec3f.h"

namespace scene {

// A box that covers nothing.
inline ofRectangle emptyBox() { return ofRectangle(0, 0, 0, 0); }
inline bool isEmptyBox(const ofRectangle& box) { return !(box.width > 0 && box.height > 0); }
// The smallest box covering both (an empty one adds nothing).
ofRectangle uniteBoxes(const ofRectangle& a, const ofRectangle& b);
// The box grown by `margin` on every side (an empty one stays empty).
ofRectangle growBox(const ofRectangle& box, float margin);
// Joins boxes two at a time wherever the box around both adds at most
// `slackPixels` to their own areas, until no two can be joined: a part
// drawn costs a pass of its own, worth that many pixels.
void joinNearBoxes(std::vector<ofRectangle>& boxes, float slackPixels);

// An object's own box (its resource at the origin) through the object's
// transform: translate by position, scale about the pivot, turn about the
// pivot's z axis by rotation.z (degrees).
bool objectToLayer(const ofRectangle& own, const ofVec3f& position, const ofVec3f& pivot, const ofVec3f& scale,
                   const ofVec3f& rotation, ofRectangle& box);
// A box in a layer's frame through the layer's transform: translate by
// position, turn about the pivot's z axis by rotation.z (degrees).
bool layerToScene(const ofRectangle& inLayer, const ofVec3f& position, const ofVec3f& pivot, const ofVec3f& rotation,
                  ofRectangle& box);

}  // namespace scene
