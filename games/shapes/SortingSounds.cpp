/*
 * Looks sounds up by name in one scene layer, plays them and counts the requests; attaching again
 * starts the counts afresh.
 */
#include "games/shapes/SortingSounds.h"

#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes {

void SortingSounds::attach(ofxInteractive* scene, std::string layer) {
  scene_ = scene;
  layer_ = std::move(layer);
  plays_.clear();
}

ofxInteractiveObject* SortingSounds::object(const std::string& name) const {
  return scene_ == nullptr ? nullptr : scene_->getObject(layer_, name);
}

void SortingSounds::play(const std::string& name) {
  // Counted before the lookup, so a request counts even when there is no scene or no such object.
  ++plays_[name];
  if (ofxInteractiveObject* o = object(name)) o->play();
}

bool SortingSounds::finished(const std::string& name) const {
  return scene::soundFinished(object(name));
}

int SortingSounds::played(const std::string& name) const {
  auto it = plays_.find(name);
  return it == plays_.end() ? 0 : it->second;
}

}  // namespace shapes
