/*
 * Flattens vectors, colours and a scene's state into one list of floats that can be compared as a
 * whole. The list holds no labels, so two lists are comparable only when the same calls filled
 * them in the same order.
 */
#include "boardgames/screens/PictureValues.h"

#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

void PictureValues::add(const ofVec3f& value) {
  values_.push_back(value.x);
  values_.push_back(value.y);
  values_.push_back(value.z);
}

void PictureValues::add(const ofColor& colour) {
  values_.push_back(colour.r);
  values_.push_back(colour.g);
  values_.push_back(colour.b);
  values_.push_back(colour.a);
}

void PictureValues::addScene(ofxInteractive& scene, const ofxInteractiveLayer* leftOut) {
  // The loaded flag makes the list change on loading even when the scene has no layers.
  add(scene.isLoaded() ? 1.0f : 0.0f);
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    if (layer == leftOut) continue;
    add(layer->getPosition());
    add(layer->getPivot());
    add(layer->getRotation());
    for (ofxInteractiveObject* object : layer->getObjects()) {
      add(object->getPosition());
      add(object->getScale());
      add(object->getRotation());
      add(object->getColor());
    }
  }
}

}  // namespace boardgames
