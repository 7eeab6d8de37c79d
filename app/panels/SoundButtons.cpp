#include "app/panels/SoundButtons.h"

#include "ofRandom.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

SoundButtons* theInstance = nullptr;

// Registered only once the scene has loaded, that is after the sound players
// the scene uses came into being, so it runs before they are torn down.
void destroyInstance() {
  delete theInstance;
  theInstance = nullptr;
}

}  // namespace

SoundButtons* SoundButtons::instance() {
  static std::once_flag once;
  std::call_once(once, [] {
    theInstance = new SoundButtons();
    theInstance->load();
    std::atexit(destroyInstance);
  });
  return theInstance;
}

void SoundButtons::load() {
  scene.load("GUI/sounds/sound_layers.xml");
  scene.updateUntilLoaded();
  layer = scene.getLayer("layer_sound_buttons");
}

void SoundButtons::play(const std::string& name) {
  if (ofxInteractiveObject* sound = scene::findObject(layer, name)) sound->play();
}

void SoundButtons::playRandom(const std::string& text) {
  if (layer == nullptr) return;
  std::vector<ofxInteractiveObject*> matching;
  for (ofxInteractiveObject* object : layer->getObjects()) {
    if (ofIsStringInString(object->getName(), text.c_str())) matching.push_back(object);
  }
  if (matching.empty()) return;
  size_t index = static_cast<size_t>(ofRandom(0, static_cast<float>(matching.size())));
  if (index >= matching.size()) index = matching.size() - 1;  // a float draw may round up to the end
  matching[index]->play();
}
