/*
 * Plays the pond's sounds, tolerating missing objects.
 */
#include "games/action/frogs/frogsSounds.h"

#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

void playObject(ofxInteractiveObject* object) {
  if (object != nullptr) object->play();
}

void playRandomSplash(const std::vector<ofxInteractiveObject*>& splashes) {
  // Drawn before the empty check, so a call uses up one random number even without splashes.
  const int r = static_cast<int>(ofRandom(99));
  if (splashes.empty()) return;
  const std::size_t which = (r % 2 == 0 || splashes.size() < 2) ? 0 : 1;
  playObject(splashes[which]);
}

}  // namespace action::frogs
