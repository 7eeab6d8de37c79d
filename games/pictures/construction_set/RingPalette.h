#pragma once
// The shapes of the ring and their colours.
//
// Layer "shape_ring" names its objects by role: a name containing "_palette"
// is a colour button (the button of shape s is s + "_palette"), "_ring" a
// decoration, "_button" a handle ("rotate_button", "scale_button"); every
// other object is a ring shape. Each ring shape starts with a random colour
// of the seven and steps to the next (wrapping after white) each time its
// colour button's press ends. The colours last as long as the game screen.

#include <map>
#include <string>
#include <vector>

#include "games/pictures/construction_set/RingItem.h"
#include "ofColor.h"

class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace pictures::construction_set {

class RingPalette {
 public:
  // The seven colours, in stepping order.
  static const std::vector<ofColor>& colours();
  // The shape a colour button belongs to: its name up to the first "_palette"
  // (empty for a name without it).
  static std::string shapeOfButton(const std::string& buttonName);
  static bool isRingShapeName(const std::string& name);

  // Takes the ring shapes of the layer (null: none), each with a random
  // colour (tesmira::randomInt), set at once.
  void init(ofxInteractiveLayer* ring);
  // The first colour button of the layer hit at the point, already in the
  // layer's frame; null for none.
  ofxInteractiveObject* findButton(ofxInteractiveLayer* ring, float x, float y) const;
  // Steps the colour of the button's shape. A button whose shape the ring
  // lacks changes nothing (logged once).
  void cycle(const ofxInteractiveObject& button);

  std::map<std::string, RingItem>& items() { return items_; }
  const std::map<std::string, RingItem>& items() const { return items_; }
  const RingItem* item(const std::string& name) const;

 private:
  std::map<std::string, RingItem> items_;
  std::vector<std::string> reportedButtons_;
};

}  // namespace pictures::construction_set
