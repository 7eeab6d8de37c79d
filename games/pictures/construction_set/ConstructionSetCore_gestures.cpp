// The barrel and the ring frame by frame: the owner's motion moves or turns
// the barrel, the ring turns by the largest motion of its touches, and each
// motion goes on with its inertia curve after the fingers leave. The
// barrel's centre never leaves the box 275 ... 1645 by 275 ... 805.

#include <algorithm>

#include "games/pictures/construction_set/ConstructionSetCore.h"
#include "ofMath.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

namespace {

// Restarts an inertia curve from its beginning.
void restartInertia(AnimationSeq& inertia) {
  inertia.pause();
  inertia.restart();
  inertia.play();
}

// The points of the map's touches when the barrel's gesture is `wanted`.
TouchPoints touchesFor(const TouchPoints& touches, ConstructionSetCore::Gesture gesture,
                       ConstructionSetCore::Gesture wanted) {
  return gesture == wanted ? touches : TouchPoints();
}

// The turn of a frame without fingers turning: the inertia curve restarts
// in the frame the fingers left (no turn then), and afterwards the curve's
// value times the last step; once the curve has stopped the step is
// forgotten.
float coast(AnimationSeq& inertia, float& lastStep, bool fingersJustLeft) {
  if (fingersJustLeft) {
    restartInertia(inertia);
    return 0;
  }
  inertia.update();
  if (inertia.isPlaying) return inertia.getValue() * lastStep;
  lastStep = 0;
  return 0;
}

bool insideBox(const ofVec3f& p, float margin) {
  return p.x >= margin && p.x <= ConstructionSetCore::kWidth - margin && p.y >= margin &&
         p.y <= ConstructionSetCore::kHeight - margin;
}

}  // namespace

ofVec2f ConstructionSetCore::toLayerFrame(const ofxInteractiveLayer& layer, float x, float y) {
  const ofVec3f pivot = layer.getPivot();
  return ofVec2f(x, y).getRotated(-layer.getRotation().z, ofVec2f(pivot.x, pivot.y));
}

bool ConstructionSetCore::toObjectFrame(const ofxInteractiveObject& object, const ofVec2f& point, ofVec2f& out) {
  const ofVec3f scale = object.getScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const ofVec3f at = object.getPosition() + object.getPivot();
  const ofVec2f c(at.x, at.y);
  const ofVec2f turned = point.getRotated(-object.getTargetRotation().z, c);
  out.set(c.x + (turned.x - c.x) / scale.x, c.y + (turned.y - c.y) / scale.y);
  return true;
}

void ConstructionSetCore::moveLayer(ofxInteractiveLayer* layer, const ofVec3f& offset) {
  if (layer == nullptr) return;
  layer->setRotation(centre_, ofVec3f(0, 0, layer->getRotation().z), true);
  for (ofxInteractiveObject* o : layer->getObjects()) {
    const ofVec3f moved = o->getPosition() + offset;
    o->setPosition(moved);
    o->setTargetPosition(moved);
  }
}

void ConstructionSetCore::moveLayers(const ofVec3f& offset) {
  moveLayer(layer("barrel"), offset);
  moveLayer(layer("shape_ring"), offset);
  moveLayer(pictureLayer(), offset);
}

void ConstructionSetCore::turnBarrelLayers() {
  for (ofxInteractiveLayer* turned : {layer("barrel"), pictureLayer()}) {
    if (turned != nullptr) turned->setRotation(centre_, ofVec3f(0, 0, barrelAngle_), true);
  }
}

void ConstructionSetCore::updateBarrel() {
  if (phase_ == GamePhase::Playing) {
    const TouchPoints moveNow = touchesFor(barrelTouches_, gesture_, Gesture::Move);
    const TouchPoints movePrev = touchesFor(barrelTouchesPrev_, gesture_, Gesture::Move);
    const TouchPoints turnNow = touchesFor(barrelTouches_, gesture_, Gesture::RotateBarrel);
    const TouchPoints turnPrev = touchesFor(barrelTouchesPrev_, gesture_, Gesture::RotateBarrel);

    if (!moveNow.empty()) {
      const auto now = moveNow.find(gestureOwner_), before = movePrev.find(gestureOwner_);
      ofVec3f step;
      if (now != moveNow.end() && before != movePrev.end()) {
        step.set(now->second.x - before->second.x, now->second.y - before->second.y, 0);
      }
      barrelMoveStep_ = step;
      const ofVec3f old = centre_;
      centre_.x = ofClamp(centre_.x + step.x, kBarrelRadius, kWidth - kBarrelRadius);
      centre_.y = ofClamp(centre_.y + step.y, kBarrelRadius, kHeight - kBarrelRadius);
      moveLayers(centre_ - old);
    } else if (!barrelTouchesPrev_.empty()) {
      restartInertia(barrelMoveInertia_);
      inertiaFrom_ = centre_;
      inertiaTo_ = centre_ + barrelMoveStep_ * 2;
      barrelMoveStep_.set(0, 0, 0);
    } else {
      barrelMoveInertia_.update();
      if (barrelMoveInertia_.isPlaying) {
        const float v = barrelMoveInertia_.getValue();
        const ofVec3f glide = inertiaTo_ * v + inertiaFrom_ * (1 - v);
        if (insideBox(glide, kBarrelRadius)) {
          const ofVec3f old = centre_;
          centre_.set(glide.x, glide.y, centre_.z);
          moveLayers(centre_ - old);
        } else {
          barrelMoveInertia_.pause();
        }
      }
    }

    float step = 0;
    if (!turnNow.empty()) {
      const auto now = turnNow.find(gestureOwner_), before = turnPrev.find(gestureOwner_);
      if (now != turnNow.end() && before != turnPrev.end()) {
        step = turnAngle(before->second, now->second, ofVec2f(centre_.x, centre_.y));
      }
      barrelSpin_ = step;
    } else {
      step = coast(barrelTurnInertia_, barrelSpin_, !barrelTouchesPrev_.empty());
    }
    barrelAngle_ += step;
    turnBarrelLayers();
  }
  if (barrelTouchesPrev_ != barrelTouches_) barrelTouchesPrev_ = barrelTouches_;
}

void ConstructionSetCore::updateRing() {
  if (phase_ == GamePhase::Playing && ringShown_) {
    ofxInteractiveLayer* ring = layer("shape_ring");
    float step = 0;
    if (!ringTouches_.empty()) {
      step = largestTouchAngle(ringTouches_, ringTouchesPrev_, ofVec2f(centre_.x, centre_.y));
      ringSpin_ = step;
    } else {
      step = coast(ringTurnInertia_, ringSpin_, !ringTouchesPrev_.empty());
    }
    const float offset = ring != nullptr ? ring->getRotation().z - ringAngle_ : 0.0f;
    ringAngle_ += step;
    if (ring != nullptr) ring->setRotation(centre_, ofVec3f(0, 0, ringAngle_ + offset), true);
  }
  if (ringTouchesPrev_ != ringTouches_) ringTouchesPrev_ = ringTouches_;
}

}  // namespace pictures::construction_set
