/*
 * Passes lookups down from scene to layer to object, letting a null result travel through each
 * step so that callers test just the final pointer.
 */
#include "lessons/core/LessonScene.h"

#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

ofxInteractiveLayer* sceneLayer(ofxInteractive* scene, const std::string& layerName) {
  return scene == nullptr ? nullptr : scene->getLayer(layerName);
}

ofxInteractiveObject* layerObject(ofxInteractiveLayer* layer, const std::string& objectName) {
  return scene::getObject(layer, objectName);
}

ofxInteractiveObject* sceneObject(ofxInteractive* scene, const std::string& layerName, const std::string& objectName) {
  return layerObject(sceneLayer(scene, layerName), objectName);
}

ofxInteractiveObject* findLayerObject(ofxInteractiveLayer* layer, const std::string& objectName) {
  return scene::findObject(layer, objectName);
}

// Looks the sound up by name on each call, so no pointer is kept between plays.
void playSound(ofxInteractive* scene, const std::string& soundName) {
  if (ofxInteractiveObject* sound = sceneObject(scene, "sounds", soundName)) sound->play();
}

void jumpScaleOf(ofxInteractiveObject* object, float scale) {
  if (object != nullptr) object->jumpScale(scale);
}

// Takes a reference, so a caller holding a lookup result must test it for null first.
bool hitsObject(ofxInteractiveObject& object, const ofxInteractiveLayer* layer, float x, float y) {
  return object.hitTestInLayer(layer, x, y);
}

// Case matters, and an empty part matches every name; part itself must not be null.
bool nameContains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace lessons
