/*
 * Plays a character's song by swapping which of a layer's frames is opaque. select() picks the
 * layer, startFrames() arms the song and step() moves it on, with counter_ telling which frame to
 * hide before the next one shows.
 */
#include "games/action/live_piano/PianoSinger.h"

#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::live_piano {

void PianoSinger::attach(ofxInteractive* scene) {
  scene_ = scene;
  selected_ = nullptr;
  counter_ = 1;
  singing_ = false;
  lastStep_ = 0;
}

std::string PianoSinger::selectedName() const { return selected_ != nullptr ? selected_->getName() : std::string(); }

void PianoSinger::show(ofxInteractiveLayer* layer, int frame, bool shown) const {
  if (layer == nullptr) return;
  ofxInteractiveObject* o = scene::getObject(layer, layer->getName() + std::to_string(frame));
  if (o == nullptr) return;
  ofColor c = o->getTargetColor();
  c.a = shown ? 255 : 0;
  o->setTargetColor(c, true);
}

void PianoSinger::select(const std::string& layerName) {
  // Hiding comes first: with the counter at 1 both calls hit frame 1, which must end up shown.
  show(selected_, visibleFrame(counter_), false);
  show(selected_, 1, true);
  selected_ = scene_ != nullptr ? scene_->getLayer(layerName) : nullptr;
  singing_ = false;
}

void PianoSinger::startFrames() {
  lastStep_ = ofGetElapsedTimeMillis();
  singing_ = true;
  show(selected_, visibleFrame(counter_), false);
  show(selected_, 1, true);
  counter_ = 1;
}

void PianoSinger::step() {
  if (!singing_) return;
  const uint64_t now = ofGetElapsedTimeMillis();
  if (now - lastStep_ <= kFrameStepMs) return;
  const int f = counter_;
  show(selected_, visibleFrame(f), false);
  // Counter 4 hides frame 4 and shows 5, counter 5 hides 5 and shows 4; at 8 frame 2 gives way to
  // 1 and the song ends.
  show(selected_, f <= 4 ? f + 1 : 9 - f, true);
  if (f == kSongSteps) {
    counter_ = 1;
    singing_ = false;
  } else {
    counter_ = f + 1;
  }
  lastStep_ = now;
}

}  // namespace action::live_piano
