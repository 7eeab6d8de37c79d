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
}

void FloatingItem::update() {
  if (image == nullptr) {
    state = FloatingItemState::Shown;
    return;
  }
  if (state == FloatingItemState::Gone) return;
  show.update();
  hide.update();
  pulse.update();
  const float v = state == FloatingItemState::Appearing ? show.getValue() : hide.getValue();
  alpha_ = scene::whiteWithAlpha(v * 255.0f).a;
  scale_ = pulse.getValue() * v;
  heading_ = drift.update();
  at_ = drift.update();

  if (state == FloatingItemState::Appearing && alpha_ == 255 && !show.isPlaying) {
    state = FloatingItemState::Shown;
  } else if (state == FloatingItemState::Shown && alpha_ == 0 && !hide.isPlaying) {
    state = FloatingItemState::Gone;
    show.restart();
  }
}

bool FloatingItem::moving() const {
  if (show.isPlaying || hide.isPlaying || pulse.isPlaying) return true;
  return shows() && drift.speed > 0;
}

void FloatingItem::draw() {
  // A transparent or vanished item would change no pixel.
  if (!shows()) return;
  image->setTargetColor(scene::whiteWithAlpha(static_cast<float>(alpha_)), true);
  image->setTargetScale(scale_, scale_, 1, true);
  image->setTargetRotation(0, 0, angle, true);
  image->setTargetPosition(heading_.x, heading_.y, 0, false);
  image->setPosition(at_.x, at_.y, 0);
  image->draw();
}

}  // namespace action::frogs
