/*
 * Finds layers and objects by name, reports the required ones that are absent, and sets colours,
 * scales and hit points in the form the scene objects take. The requireObject overloads end in
 * optionalObject, so a null layer passes through as a null object and adds no second report.
 */
#include "app/menu/SceneItems.h"

#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace {

// The whole message is the key, so the same object name missing from two layers is logged for
// each. The set is shared by all callers, hence the lock.
void reportMissingOnce(const std::string& what) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard<std::mutex> lock(mutex);
  if (reported.insert(what).second) ofLogWarning("menu") << "missing in the content: " << what;
}

unsigned char alphaByte(float alpha) {
  if (!(alpha > 0.0f)) return 0;  // NaN too
  // The fraction is cut off: 254.9 gives 254.
  return static_cast<unsigned char>(std::min(alpha, 255.0f));
}

}  // namespace

ofxInteractiveLayer* requireLayer(ofxInteractive& scene, const std::string& layerName) {
  ofxInteractiveLayer* layer = scene.getLayer(layerName);
  if (layer == nullptr) reportMissingOnce("layer \"" + layerName + "\" of " + scene.getPath());
  return layer;
}

ofxInteractiveObject* requireObject(ofxInteractiveLayer* layer, const std::string& objectName) {
  if (layer == nullptr) return nullptr;
  ofxInteractiveObject* object = optionalObject(layer, objectName);
  if (object == nullptr) reportMissingOnce("object \"" + objectName + "\" of layer \"" + layer->getName() + "\"");
  return object;
}

ofxInteractiveObject* requireObject(ofxInteractive& scene, const std::string& layerName,
                                    const std::string& objectName) {
  return requireObject(requireLayer(scene, layerName), objectName);
}

ofxInteractiveObject* optionalObject(ofxInteractiveLayer* layer, const std::string& objectName) {
  if (layer == nullptr) return nullptr;
  // With duplicate names the first object in the layer's order wins.
  for (ofxInteractiveObject* object : layer->getObjects()) {
    if (object->getName() == objectName) return object;
  }
  return nullptr;
}

ofColor whiteWithAlpha(float alpha) { return ofColor(255, 255, 255, alphaByte(alpha)); }

ofColor withAlpha(const ofColor& colour, float alpha) { return ofColor(colour, alphaByte(alpha)); }

void jumpScale(ofxInteractiveObject& object, float scale) { object.setTargetScale(scale, scale, scale, true); }

void jumpAlpha(ofxInteractiveObject& object, float alpha) {
  // Starts from the drawn colour, so a colour change still easing stops at the shade it has
  // reached.
  object.setTargetColor(withAlpha(object.getColor(), alpha), true);
}

bool hitsInLayer(ofxInteractiveObject& object, const ofxInteractiveLayer* layer, float x, float y) {
  ofVec3f offset = layer == nullptr ? ofVec3f() : layer->getPosition();
  // With the layer at (0, 10), a point at (100, 200) is tested at (100, 190).
  return object.hitTest(x - offset.x, y - offset.y);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
