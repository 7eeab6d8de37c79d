/*
 * Gives each ring shape of a layer a random colour and moves it to the next one when cycle is
 * called with its button. init fills a map keyed by object name, which cycle and item look up;
 * button and shape are linked by name alone. init has to run before cycle can find a shape, and
 * again whenever the layer's objects are replaced, since the entries hold plain pointers to them.
 */
#include "games/pictures/construction_set/RingPalette.h"

#include <algorithm>

#include "app/helpers/randomInt.h"
#include "ofLog.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

const std::vector<ofColor>& RingPalette::colours() {
  static const std::vector<ofColor> palette{
      ofColor(245, 37, 16, 255), ofColor(254, 238, 6, 255), ofColor(21, 135, 30, 255), ofColor(25, 73, 186, 255),
      ofColor(163, 88, 15, 255), ofColor(0, 0, 0, 255),     ofColor(255, 255, 255, 255),
  };
  return palette;
}

std::string RingPalette::shapeOfButton(const std::string& buttonName) {
  const auto at = buttonName.find("_palette");
  return at == std::string::npos ? std::string() : buttonName.substr(0, at);
}

bool RingPalette::isRingShapeName(const std::string& name) {
  for (const char* role : {"_ring", "_palette", "_button"}) {
    if (name.find(role) != std::string::npos) return false;
  }
  return true;
}

void RingPalette::init(ofxInteractiveLayer* ring) {
  // Emptied before the null check, so a null layer also leaves no shapes of an earlier one.
  items_.clear();
  if (ring == nullptr) return;
  const int last = static_cast<int>(colours().size()) - 1;
  for (ofxInteractiveObject* object : ring->getObjects()) {
    if (!isRingShapeName(object->getName())) continue;
    const int index = tesmira::randomInt(0, last);
    object->setTargetColor(colours()[index], true);
    // If two objects share a name, the later one takes the entry and only it will be cycled.
    items_[object->getName()] = RingItem{object, index, {}};
  }
}

ofxInteractiveObject* RingPalette::findButton(ofxInteractiveLayer* ring, float x, float y) const {
  if (ring == nullptr) return nullptr;
  for (ofxInteractiveObject* object : ring->getObjects()) {
    if (object->getName().find("_palette") != std::string::npos && object->hitTest(x, y)) return object;
  }
  return nullptr;
}

void RingPalette::cycle(const ofxInteractiveObject& button) {
  const std::string name = button.getName();
  const auto found = items_.find(shapeOfButton(name));
  if (found == items_.end() || found->second.object == nullptr) {
    if (std::find(reportedButtons_.begin(), reportedButtons_.end(), name) == reportedButtons_.end()) {
      reportedButtons_.push_back(name);
      ofLogWarning("ConstructionSet") << "colour button " << name << " has no shape in the ring";
    }
    return;
  }
  RingItem& item = found->second;
  // The index wraps at seven colours: from 6, (6 + 1) % 7 gives 0, the first.
  item.colourIndex = (item.colourIndex + 1) % static_cast<int>(colours().size());
  item.object->setTargetColor(colours()[item.colourIndex], true);
}

// The pointer goes into the map and lasts no longer than its entry, at most until init clears the
// map.
const RingItem* RingPalette::item(const std::string& name) const {
  const auto found = items_.find(name);
  return found == items_.end() ? nullptr : &found->second;
}

}  // namespace pictures::construction_set
