#pragma once
// Sounds of the balloon race are scene objects found by name; content may
// leave any of them out (scene::soundFinished counts a missing one as over).

#include "scene/SceneSound.h"
#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

// Plays the sound when the content has it.
inline void playSound(ofxInteractiveObject* sound) {
  if (sound != nullptr) sound->play();
}

}  // namespace action::balloons
