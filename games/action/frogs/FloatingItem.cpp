/*
 * Runs a floating image through appearing, shown and gone. update works out opacity, scale and
 * drift from the sequences and then tests them for a change of state; draw and moving only read
 * what it left.
 */
#include "games/action/frogs/FloatingItem.h"

#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

FloatingItem::FloatingItem(float x, float y, ofxInteractiveObject* image_, const AnimationSeq& show_,
                           const AnimationSeq& hide_, const AnimationSeq& pulse_)
    : image(image_), show(show_), hide(hide_), pulse(pulse_) {
  placeAt(ofVec2f(x, y));
  angle = ofRandom(360);
}

void FloatingItem::placeAt(const ofVec2f& point, float halfExtent, float speed) {
  position = point;
  drift = WanderingPoint::around(point, halfExtent, speed);
  // The item stands exactly on the point until an update shows the drift again.
  shownOffset_ = ofVec2f(0, 0);
}

void FloatingItem::update(bool drifted) {
  if (image == nullptr) {
    state = FloatingItemState::Shown;
    return;
  }
  if (state == FloatingItemState::Gone) return;
  show.update();
  hide.update();
  pulse.update();
  // The hide sequence supplies the value from Shown on, so it must rest at 1 until it is played,
  // or the image would jump.
  const float v = state == FloatingItemState::Appearing ? show.getValue() : hide.getValue();
  alpha_ = scene::whiteWithAlpha(v * 255.0f).a;
  // The image grows and shrinks with its fade: a pulse of 1.2 at v = 0.5 gives 0.6.
  scale_ = pulse.getValue() * v;
  drift.update();  // where the image heads
  drift.update();  // where it stands
  if (drifted) showDrift();

  // The opacity alone is not enough: a sequence still playing could move away from its end value.
  if (state == FloatingItemState::Appearing && alpha_ == 255 && !show.isPlaying) {
    state = FloatingItemState::Shown;
  } else if (state == FloatingItemState::Shown && alpha_ == 0 && !hide.isPlaying) {
    state = FloatingItemState::Gone;
    show.restart();
  }
}

bool FloatingItem::moving() const {
  // Without an image nothing of the item shows (its sequences never run).
  if (image == nullptr) return false;
  if (show.isPlaying || hide.isPlaying || pulse.isPlaying) return true;
  return shows() && drift.speed > 0;
}

void FloatingItem::draw(FrogsPicture& picture) const {
  // A transparent or vanished item would change no pixel.
  if (!shows()) return;
  image->setTargetColor(scene::whiteWithAlpha(static_cast<float>(alpha_)), true);
  image->setTargetScale(scale_, scale_, 1, true);
  image->setTargetRotation(0, 0, angle, true);
  const ofVec2f at = position + shownOffset_;
  image->setTargetPosition(at.x, at.y, 0, false);
  // Sets the current place besides the target, so the shared object does not keep the place of the
  // item drawn before.
  image->setPosition(at.x, at.y, 0);
  picture.object(*image);
}

}  // namespace action::frogs
