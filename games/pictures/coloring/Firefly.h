#pragma once
// The fireflies that rise along both sides of the colouring picture.
//
// A firefly starts low at its side, drifts left and right about its column
// while it climbs half a pixel per frame on each axis (not scaled by the
// frame rate), and starts again from the same point once it reaches the top.

#include "ofVec2f.h"

class ofxInteractiveObject;

namespace pictures::coloring {

struct Firefly {
  ofVec2f drawn;
  ofVec2f start;
  ofVec2f current;
  ofVec2f target;
  float columnX = 0;
  float speed = 0.5f;
  bool active = false;
  ofxInteractiveObject* object = nullptr;

  // Firefly i of its layer: even ones on the left (start x 150, column 100),
  // odd ones on the right (start x 1750, column 1700), at a random height
  // between 850 and 900, heading for the top.
  static Firefly make(int index, ofxInteractiveObject* object);
  // One frame: an inactive firefly stays; one above y 3 goes back to its
  // start; near its target x it picks a new one within 150 of its column;
  // then it moves by the speed toward the target on x and up on y.
  ofVec2f step();
};

}  // namespace pictures::coloring
