/*
 * Finds each sound by name in one scene layer at every call and keeps no object pointer, so
 * attach() can change the scene between calls. playIfIdle() goes through play(), so a skipped
 * start isn't counted.
 */
#include "games/action/goodies/GoodiesSounds.h"

#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

namespace {
const char* const kLayer = "sounds";
}

void GoodiesSounds::play(const std::string& name) {
  // Counted before the scene check, so playCount() also sees calls made without a scene.
  ++plays_[name];
  if (scene_ == nullptr) return;
  if (ofxInteractiveObject* sound = scene_->getObject(kLayer, name)) sound->play();
}

void GoodiesSounds::playIfIdle(const std::string& name) {
  if (!isPlaying(name)) play(name);
}

bool GoodiesSounds::isPlaying(const std::string& name) const {
  return scene_ != nullptr && scene::soundPlaying(scene_->getObject(kLayer, name));
}

void GoodiesSounds::setVolumeFactor(const std::string& name, float factor) {
  if (scene_ == nullptr) return;
  if (ofxInteractiveObject* sound = scene_->getObject(kLayer, name)) sound->setVolumeFactor(factor);
}

int GoodiesSounds::playCount(const std::string& name) const {
  auto it = plays_.find(name);
  return it == plays_.end() ? 0 : it->second;
}

}  // namespace action::goodies
