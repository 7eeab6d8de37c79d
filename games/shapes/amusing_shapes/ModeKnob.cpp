/*
 * Slides the mode knob under a finger and settles it on a slot. handle() tracks the fingers and
 * moves the knob, snap() chooses the slot and sets mode_, and letGo() returns the knob to the slot
 * of the unchanged mode_.
 */
#include "games/shapes/amusing_shapes/ModeKnob.h"

#include "ofMath.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

const char* ModeKnob::slotMode(int slot) {
  static const char* const kModes[kSlots] = {"shape", "color", "items"};
  return slot >= 0 && slot < kSlots ? kModes[slot] : "";
}

bool ModeKnob::handle(ofxInteractiveObject* knob, float x, float y, int id, bool released) {
  if (knob == nullptr) return false;
  if (released) {
    if (touches_.empty()) return false;
    snap(*knob, id);
    return true;
  }
  const auto holding = touches_.find(id);
  const bool wasHeld = holding != touches_.end();
  if (wasHeld && knob->hitTest(x, y)) {
    ofVec3f p = knob->getPosition();
    p.y = ofClamp(p.y + (y - holding->second.y), kTopY, kBottomY);
    knob->setTargetPosition(p, true);
  }
  // Tested again because the move above can change the answer; a held finger now outside the knob
  // goes on to the snap.
  if (knob->hitTest(x, y)) {
    touches_[id] = ofVec2f(x, y);
    return false;
  }
  if (!wasHeld) return false;
  snap(*knob, id);
  return true;
}

void ModeKnob::letGo(ofxInteractiveObject* knob, int id) {
  if (touches_.erase(id) == 0 || !touches_.empty() || knob == nullptr) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (mode_ == slotMode(slot)) knob->setTargetPosition(ofVec3f(kSlotX, slotY(slot), 0));
  }
}

void ModeKnob::snap(ofxInteractiveObject& knob, int id) {
  touches_.erase(id);
  const ofVec2f half = knob.getSize() / 2;
  const ofVec3f at = knob.getPosition();
  const ofVec2f centre(at.x + half.x, at.y + half.y);
  int nearest = 0;
  float best = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Half the size is in both centres and cancels out: at x 1505 and y 490, slots 0 and 1 are
    // both 50 away, and the strict comparison keeps slot 0.
    const float d = centre.distance(ofVec2f(kSlotX, slotY(slot)) + half);
    if (slot == 0 || d < best) {
      nearest = slot;
      best = d;
    }
  }
  knob.setTargetPosition(ofVec3f(kSlotX, slotY(nearest), 0));
  mode_ = slotMode(nearest);
}

}  // namespace shapes::amusing_shapes
