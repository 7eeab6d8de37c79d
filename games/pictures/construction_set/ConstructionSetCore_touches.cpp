// Where a touch goes on the construction set's game screen: the placed
// shapes first (topmost first), then the colour buttons, the ring shapes,
// and by distance from the barrel's centre the barrel's hub (move), its rim
// (turn) and the ring zone (turn the ring). One gesture per screen: the first
// touch that lands while none runs owns it until it lifts. Buttons act on
// the release of a touch that went down on them too: a stroke begun
// elsewhere (across the ring, from the open table) presses nothing where it
// lifts.

#include <cmath>

#include "games/pictures/construction_set/ConstructionSetCore.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::construction_set {

float ConstructionSetCore::distanceToCentre(float x, float y) const {
  return ofVec2f(x, y).distance(ofVec2f(centre_.x, centre_.y));
}

// While the ring is shown, the barrel's rim turns the ring instead, so RotateBarrel is chosen only
// with the ring hidden. A touch exactly kMoveRadius away already counts as rim.
ConstructionSetCore::Gesture ConstructionSetCore::barrelGesture(float distance) const {
  if (distance < kMoveRadius) return Gesture::Move;
  return ringShown_ ? Gesture::RotateRing : Gesture::RotateBarrel;
}

ofxInteractiveObject* ConstructionSetCore::findPaletteButton(float x, float y) const {
  ofxInteractiveLayer* ring = layer("shape_ring");
  if (ring == nullptr) return nullptr;
  const ofVec2f p = toLayerFrame(*ring, x, y);
  return palette_.findButton(ring, p.x, p.y);
}

// The point passes through the ring layer's frame and then the item's. toObjectFrame fills p, and
// the && keeps hitTest from reading it when that call returns false.
bool ConstructionSetCore::hitRingItem(const RingItem& item, float x, float y) const {
  ofxInteractiveLayer* ring = layer("shape_ring");
  if (ring == nullptr || item.object == nullptr) return false;
  ofVec2f p;
  return toObjectFrame(*item.object, toLayerFrame(*ring, x, y), p) && item.object->hitTest(p.x, p.y);
}

void ConstructionSetCore::onPress(float x, float y, int id) {
  handleLevelSlider(x, y, id, false);
  if (phase_ != GamePhase::Playing) return;
  // The last shape in the list is asked first, and the first hit ends the press, so neither ring
  // nor barrel records that finger. The handles need tests of their own because they reach outside
  // the body, and they count only while selected, the only time draw shows them.
  for (auto s = shapes_.rbegin(); s != shapes_.rend(); ++s) {
    PlacedShape& shape = **s;
    if (shape.hitBody(x, y) || (shape.selected() && (shape.hitScaleHandle(x, y) || shape.hitRotateHandle(x, y)))) {
      shape.handleTouch(x, y, id, false);
      return;
    }
  }
  // A finger on a colour button starts no gesture, as the button acts in onRelease. Once the
  // finger slides off, onDrag may still start one with it.
  if (findPaletteButton(x, y) != nullptr) return;
  if (ringShown_) {
    for (auto& [name, item] : palette_.items()) {
      if (hitRingItem(item, x, y)) item.touches[id] = ofVec2f(x, y);
    }
  }
  const float d = distanceToCentre(x, y);
  Gesture m = Gesture::None;
  if (d < kBarrelRadius) {
    barrelTouches_[id] = ofVec2f(x, y);
    m = barrelGesture(d);
  } else if (d < kRingRadius) {
    ringTouches_[id] = ofVec2f(x, y);
    m = Gesture::RotateRing;
  }
  // When m is None the owner is noted but gesture_ stays None, so a later touch can still take the
  // gesture.
  if (gesture_ == Gesture::None) {
    gestureOwner_ = id;
    gesture_ = m;
  }
}

void ConstructionSetCore::onDrag(float x, float y, int id) {
  handleLevelSlider(x, y, id, false);
  if (phase_ != GamePhase::Playing) return;
  for (auto s = shapes_.rbegin(); s != shapes_.rend(); ++s) {
    PlacedShape& shape = **s;
    if (shape.holds(id) || shape.hitBody(x, y) ||
        (shape.selected() && (shape.hitScaleHandle(x, y) || shape.hitRotateHandle(x, y)))) {
      shape.handleTouch(x, y, id, false);
      return;
    }
  }
  if (findPaletteButton(x, y) != nullptr) return;
  bool itemDrag = false;
  if (ringShown_) {
    for (auto& [name, item] : palette_.items()) {
      const auto held = item.touches.find(id);
      if (held != item.touches.end()) {
        itemDrag = true;
        dragOut(item, held->second, x, y, id);
      }
      // A finger that slides onto an item is remembered too, so its next drag pulls out a shape as
      // if it had gone down there.
      if (hitRingItem(item, x, y)) {
        item.touches[id] = ofVec2f(x, y);
      } else {
        item.touches.erase(id);
      }
    }
  }
  const float d = distanceToCentre(x, y);
  Gesture m = Gesture::None;
  if (itemDrag) {
    barrelTouches_.erase(id);
    ringTouches_.erase(id);
  } else if ((d < kBarrelRadius || gesture_ == Gesture::Move || gesture_ == Gesture::RotateBarrel) &&
             gesture_ != Gesture::RotateRing) {
    // A running Move or RotateBarrel keeps the finger here even beyond kBarrelRadius, while a
    // running RotateRing sends it to the ring branch even inside that radius. Each branch erases
    // the finger from the other map, so it never counts for both.
    barrelTouches_[id] = ofVec2f(x, y);
    m = barrelGesture(d);
    ringTouches_.erase(id);
  } else if (d < kRingRadius || gesture_ == Gesture::RotateRing) {
    ringTouches_[id] = ofVec2f(x, y);
    // Only RotateRing, set by a press, holds a finger past kRingRadius. A RotateByDrag finger that
    // goes beyond it falls to the last branch and leaves both maps.
    m = Gesture::RotateByDrag;
    barrelTouches_.erase(id);
  } else {
    barrelTouches_.erase(id);
    ringTouches_.erase(id);
  }
  if (gesture_ == Gesture::None) {
    gestureOwner_ = id;
    gesture_ = m;
  }
}

// Places the new shape where the item appears on the turned ring, plus the finger's step since it
// was grabbed. With the ring's pivot at (960, 540) and a turn of 90, an item at (960, 240) appears
// at (1260, 540); a finger that went from (1250, 540) to (1265, 550) puts the shape's centre at
// (1275, 550).
void ConstructionSetCore::dragOut(RingItem& item, const ofVec2f& grabbed, float x, float y, int id) {
  ofxInteractiveLayer* ring = layer("shape_ring");
  if (ring == nullptr || item.object == nullptr) return;
  const float ringTurn = ring->getRotation().z;
  const ofVec3f at = item.object->getPosition() + item.object->getPivot();
  const ofVec3f pivot = ring->getPivot();
  const ofVec2f w = ofVec2f(at.x, at.y).getRotated(ringTurn, ofVec2f(pivot.x, pivot.y));
  auto shape = std::make_unique<PlacedShape>();
  shape->init(item.object, w.x + (x - grabbed.x), w.y + (y - grabbed.y), ringTurn,
              object("shape_ring", "rotate_button"), object("shape_ring", "scale_button"));
  // Hands the finger to the shape, so that holds(id) routes the following drags to it. The step up
  // to this point is already in the shape's position.
  shape->handleTouch(x, y, id, false);
  shapes_.push_back(std::move(shape));
  playSound("shape_created");
}

void ConstructionSetCore::onRelease(float x, float y, int id, const ofVec2f& pressedAt) {
  if (phase_ == GamePhase::Loading) return;
  handleLevelSlider(x, y, id, true);
  if (phase_ == GamePhase::Menu) {
    if (menuActive_) pressMenuButtons(pressedAt, x, y);
    return;
  }
  bool onShape = false;
  for (auto s = shapes_.rbegin(); s != shapes_.rend(); ++s) {
    // holds must be asked before handleTouch, which forgets the finger. Every shape is told of the
    // release, since more than one may hold the same finger.
    onShape = onShape || (*s)->holds(id);
    (*s)->handleTouch(x, y, id, true);
  }
  for (auto& [name, item] : palette_.items()) item.touches.erase(id);
  barrelTouches_.erase(id);
  ringTouches_.erase(id);
  if (gestureOwner_ == id) gesture_ = Gesture::None;
  if (onShape) return;
  pressPaletteButton(pressedAt, x, y);
  ofxInteractiveLayer* barrel = layer("barrel");
  if (barrel == nullptr) return;
  // Both points in the barrel's frame as it is now: a finger that turned or
  // moved the barrel from a button lifts on it where it pressed it.
  const ofVec2f pressed = toLayerFrame(*barrel, pressedAt.x, pressedAt.y);
  const ofVec2f p = toLayerFrame(*barrel, x, y);
  pressBarrelButton("change_picture_left", pressed, p, "left");
  pressBarrelButton("change_picture_right", pressed, p, "right");
  pressRingToggle("select_shape_bottom", pressed, p);
  pressRingToggle("select_shape_top", pressed, p);
}

// Drops a finger without letting it press anything, unlike onRelease. Shapes that hold it get an
// ordinary release and start their selection timer; the coordinates passed are ignored on a
// release.
void ConstructionSetCore::letGo(int id) {
  slider_.letGo(object("menu", "level"), id);
  for (auto& shape : shapes_) {
    if (shape->holds(id)) shape->handleTouch(shape->position().x, shape->position().y, id, true);
  }
  for (auto& [name, item] : palette_.items()) item.touches.erase(id);
  barrelTouches_.erase(id);
  barrelTouchesPrev_.erase(id);
  ringTouches_.erase(id);
  ringTouchesPrev_.erase(id);
  if (gestureOwner_ == id) gesture_ = Gesture::None;
}

void ConstructionSetCore::pressPaletteButton(const ofVec2f& pressedAt, float x, float y) {
  ofxInteractiveObject* button = findPaletteButton(x, y);
  // Both ends of the touch must find the same button; going down on one colour and lifting on
  // another does nothing.
  if (button == nullptr || findPaletteButton(pressedAt.x, pressedAt.y) != button) return;
  const std::string running = "palette_" + RingPalette::shapeOfButton(button->getName()) + "_scale";
  if (isAnimationRunning(running, false)) return;
  playSound("click");
  startAnimation(running, "clickButton", button);
}

// Expects both points in the barrel layer's frame. For "left" the animation is
// "left_button_scale"; the "_scale" ending is what endRunningAnimations looks for when it restores
// a button whose click is cut short.
void ConstructionSetCore::pressBarrelButton(const std::string& objectName, const ofVec2f& pressed, const ofVec2f& p,
                                            const std::string& name) {
  ofxInteractiveObject* button = object("barrel", objectName);
  if (button == nullptr || !button->hitTest(p.x, p.y) || !button->hitTest(pressed.x, pressed.y) ||
      isAnimationRunning(name + "_button_scale", false)) {
    return;
  }
  playSound("click");
  startAnimation(name + "_button_scale", "clickButton", button);
}

void ConstructionSetCore::pressRingToggle(const std::string& objectName, const ofVec2f& pressed, const ofVec2f& p) {
  ofxInteractiveObject* button = object("barrel", objectName);
  if (button == nullptr || !button->hitTest(p.x, p.y) || !button->hitTest(pressed.x, pressed.y)) return;
  // A second toggle has to wait for the ring's animations, and the first one for the barrel's
  // entrance begun in startGame. The click started below does not itself flip ringShown_;
  // toggleRing does.
  if (isAnimationRunning("shape_ring", true) || isAnimationRunning("show_barrel", false)) return;
  playSound("click");
  startAnimation("shape_ring_select_scale", "clickButton", button);
}

// The flag flips before the animations start, so touches follow the new state while the ring is
// still growing or shrinking.
void ConstructionSetCore::toggleRing() {
  ringShown_ = !ringShown_;
  if (ringShown_) {
    startAnimation("shape_ring_sound_show", "soundShowShapeRingDelay", object("sounds", "barrel_show"));
    startAnimation("shape_ring_scale_show", "showShapeRingScale", nullptr);
    startAnimation("shape_ring_rotate_show", "showShapeRingRotate", nullptr);
  } else {
    startAnimation("shape_ring_sound_hide", "soundHideShapeRingDelay", object("sounds", "barrel_hide"));
    startAnimation("shape_ring_scale_hide", "hideShapeRingScale", nullptr);
    startAnimation("shape_ring_rotate_hide", "hideShapeRingRotate", nullptr);
  }
}

}  // namespace pictures::construction_set
