/*
 * Plays scene sounds, one given or one drawn at random from a layer, and passes over what is
 * absent.
 */
#include "games/action/microbes/microbeSounds.h"

#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::microbes {

void playSound(ofxInteractiveObject* sound) {
  if (sound != nullptr) sound->play();
}

int playRandomSoundOf(ofxInteractive& scene, const std::string& layerName, int first) {
  ofxInteractiveLayer* layer = scene.getLayer(layerName);
  if (layer == nullptr) return -1;
  const int count = static_cast<int>(layer->getObjects().size());
  if (count <= first) return -1;
  // The cast drops the fraction: with first 1 and count 4, a draw of 3.7 gives index 3.
  const int index = static_cast<int>(ofRandom(static_cast<float>(first), static_cast<float>(count)));
  // A draw equal to count would index past the end.
  if (index < first || index >= count) return -1;
  playSound(layer->getObjects()[static_cast<std::size_t>(index)]);
  return index;
}

}  // namespace action::microbes
