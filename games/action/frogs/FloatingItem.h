#pragma once
// Something that floats on a pond zone: a drifting image that fades in,
// can pulse and fades out (the decor flowers, and the base of every leaf).
//
// The image is a shared template object of the layer "objects": each item
// sets the template's colour, scale, rotation and position and draws it, so
// one object serves every flower or leaf.
//
// update() is the item's motion for one frame: its sequences advance, its
// drift takes two steps and its state changes: it turns Shown once the
// image stands at full opacity after its show sequence, and Gone once it
// stands at zero after its hide sequence (the content's "showImageSeq" ends
// at 1, "hideImageSeq" runs 1 -> 0). An item without an image counts as
// Shown at once and is never Gone. draw() shows the item as the last update
// left it and changes nothing of it, so a frame not drawn loses no motion.
//
// The drift moves a few hundredths of a pixel a step. The item is shown
// moved by its drift in whole pixels (shownOffset), renewed only in the
// updates told to show the drift (the match's drift steps, a few a second):
// drawn where it floats to the fraction, it would change on screen, and be
// drawn again, in every frame.
//
// Every use of the drifting point advances it one step. Fields are the
// record the zone builds and reads; the zone keeps items by value, copies
// included.

#include "app/helpers/WanderingPoint.h"
#include "games/action/frogs/FrogsPicture.h"
#include "ofVec2f.h"
#include "scene/AnimationSeq.h"

class ofxInteractiveObject;

namespace action::frogs {

enum class FloatingItemState { Appearing = 0, Shown = 1, Gone = 2 };

class FloatingItem {
 public:
  static constexpr float kDriftHalfExtent = 10.0f;
  static constexpr float kDriftSpeed = 0.01f;

  FloatingItem(float x, float y, ofxInteractiveObject* image, const AnimationSeq& show, const AnimationSeq& hide,
               const AnimationSeq& pulse);
  virtual ~FloatingItem() = default;
  FloatingItem(const FloatingItem&) = default;
  FloatingItem& operator=(const FloatingItem&) = default;

  // Puts the item (its top-left corner) at `point`, drifting around it
  // within `halfExtent` at `speed`, toward a new random target.
  void placeAt(const ofVec2f& point, float halfExtent = kDriftHalfExtent, float speed = kDriftSpeed);
  // `showDrift`: the shown place follows the drift now.
  void update(bool showDrift = true);
  void draw(FrogsPicture& picture) const;
  // Whether the item changes on screen by itself: it shows and drifts, or
  // one of its sequences plays; never for an item without an image.
  bool moving() const;
  // The image's opacity (0..255) and scale as the last update left them.
  int alpha() const { return alpha_; }
  float scale() const { return scale_; }
  // The drift from `position` as shown: whole pixels, as of the last update
  // that showed the drift.
  const ofVec2f& shownOffset() const { return shownOffset_; }

  ofVec2f position;
  WanderingPoint drift;
  ofxInteractiveObject* image = nullptr;
  float angle = 0;
  AnimationSeq show, hide, pulse;
  FloatingItemState state = FloatingItemState::Appearing;

 protected:
  // The shown place follows the drift point as it stands.
  void showDrift() { shownOffset_ = drift.shown() - ofVec2f(drift.centerX, drift.centerY); }

 private:
  bool shows() const { return image != nullptr && state != FloatingItemState::Gone && alpha_ > 0 && scale_ != 0; }

  int alpha_ = 0;
  float scale_ = 0;
  ofVec2f shownOffset_;
};

}  // namespace action::frogs
