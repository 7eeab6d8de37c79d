/*
 * Tells a scene whether it may stop waiting for a sound, checking for null before any call on it.
 */
#include "scene/SceneSound.h"

#include "scene/ofxInteractiveObject.h"

namespace scene {

bool soundFinished(const ofxInteractiveObject* sound) { return sound == nullptr || sound->isFinished(); }

bool soundPast(const ofxInteractiveObject* sound, float share) {
  return soundFinished(sound) || sound->getPlaybackPosition() >= share;
}

}  // namespace scene
