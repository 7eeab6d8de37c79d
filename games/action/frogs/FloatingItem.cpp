#include "games/action/frogs/FloatingItem.h"

#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

FloatingItem::FloatingItem(float x, float y, ofxInteractiveObject* image_, const AnimationSeq& show_,
                           const AnimationSeq& hide_, const AnimationSeq& pulse_)
    : image(image_), show(show_), hide(hide_), pulse(pulse_) {
  placeAt(ofVec2f(x, y));
  angle = ofRandom(360);
}

void FloatingItem::placeAt(const ofVec2f& point, float halfExtent, float speed) {
  position = point;
  drift.centerX = drift.x = point.x;
  drift.centerY = drift.y = point.y;
  drift.halfWidth = drift.halfHeight = halfExtent;
  drift.speed = speed;
  const ofVec2f target = drift.randomTarget();
  drift.targetX = target.x;
  drift.targetY = target.y;
}

void FloatingItem::draw() {
  if (image == nullptr) {
    state = FloatingItemState::Shown;
    return;
  }
  if (state == FloatingItemState::Gone) return;
  show.update();
  hide.update();
  pulse.update();
  const float v = state == FloatingItemState::Appearing ? show.getValue() : hide.getValue();
  image->setTargetColor(scene::whiteWithAlpha(v * 255.0f), true);
  const float s = pulse.getValue() * v;
  image->setTargetScale(s, s, 1, true);
  image->setTargetRotation(0, 0, angle, true);
  ofVec2f d = drift.update();
  image->setTargetPosition(d.x, d.y, 0, false);
  d = drift.update();
  image->setPosition(d.x, d.y, 0);
  const int alpha = image->getColor().a;
  // A transparent or vanished item would change no pixel.
  if (alpha > 0 && s != 0) image->draw();

  if (state == FloatingItemState::Appearing && alpha == 255 && !show.isPlaying) {
    state = FloatingItemState::Shown;
  } else if (state == FloatingItemState::Shown && alpha == 0 && !hide.isPlaying) {
    state = FloatingItemState::Gone;
    show.restart();
  }
}

}  // namespace action
