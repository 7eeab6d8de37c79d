#pragma once
// One shape of the ring as the palette keeps it: the scene object, its
// colour (an index into RingPalette::colours) and the fingers that pressed
// on it.

#include "games/pictures/construction_set/touchAngles.h"

class ofxInteractiveObject;

namespace pictures::construction_set {

struct RingItem {
  ofxInteractiveObject* object = nullptr;  // owned by the scene
  int colourIndex = 0;
  TouchPoints touches;  // fingers that pressed on it and may drag it out
};

}  // namespace pictures::construction_set
