#pragma once
// Touches of the construction set as maps from touch id to the latest point,
// and the turn a touch makes about a centre between two frames.
//
// The screen's y axis points down, so a positive angle is a clockwise turn:
// the same sense as a positive z rotation of a layer or a shape, so whatever
// turns by these angles follows the finger.

#include <map>

#include "ofVec2f.h"

namespace pictures::construction_set {

using TouchPoints = std::map<int, ofVec2f>;

// Degrees from the previous point to the current one about the centre, in
// (-180, 180]; 0 when either point is the centre.
float turnAngle(const ofVec2f& previous, const ofVec2f& current, const ofVec2f& centre);

// Of the touches in both maps (id order), the turn of the largest magnitude;
// on equal magnitudes the lower id wins. 0 when no touch is in both.
float largestTouchAngle(const TouchPoints& current, const TouchPoints& previous, const ofVec2f& centre);

}  // namespace pictures::construction_set
