// The colouring game's decorations: the paint pots entering pair by pair and
// drifting (with their badges in the harder modes), the swimming fireflies
// and the fireflies rising along both sides. None of them takes input.
#include "games/pictures/coloring/ColoringCore.h"

#include <algorithm>
#include <cmath>

#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::coloring {

namespace {

ofxInteractiveObject* at(ofxInteractiveLayer* layer, int index) {
  if (layer == nullptr || index < 0 || index >= static_cast<int>(layer->getObjects().size())) return nullptr;
  return layer->getObjects()[static_cast<std::size_t>(index)];
}

WanderingPoint wanderAround(const ofVec3f& centre, float half) {
  return WanderingPoint::around(ofVec2f(centre.x, centre.y), half, 0.1f);
}

// A scale eased toward its target comes ever closer without reaching it: a
// pot that grew in would change its size by a fraction of a pixel in every
// step for half a minute, and each such step draws it again. Within a pixel
// of its size at the target, it takes the target.
void endScaleWithinAPixel(ofxInteractiveObject& o) {
  const ofVec3f scale = o.getScale(), target = o.getTargetScale();
  if (scale == target) return;
  const ofVec2f size = o.getSize();
  const float reach = std::max(std::fabs(scale.x - target.x) * std::fabs(size.x),
                               std::fabs(scale.y - target.y) * std::fabs(size.y));
  if (reach < 1) o.setTargetScale(target, true);
}

}  // namespace

void ColoringCore::buildFireflies() {
  fireflies_.clear();
  if (firefly_ == nullptr) return;
  const std::vector<ofxInteractiveObject*>& objects = firefly_->getObjects();
  for (std::size_t i = 0; i < objects.size(); ++i) fireflies_.push_back(Firefly::make(static_cast<int>(i), objects[i]));
}

void ColoringCore::setFirefliesActive(bool on) {
  for (Firefly& f : fireflies_) {
    f.active = on;
    setAlpha(f.object, on ? 255 : 0, true);
    if (!on) f.current = f.start;
  }
}

void ColoringCore::updateFireflies(int64_t t) {
  if (!ready_) {
    fireflyTimer_ = t;
    return;
  }
  if (t - fireflyTimer_ <= 2000) return;
  fireflyTimer_ = t;
  int woken = 0;
  for (Firefly& f : fireflies_) {
    if (woken == 2) break;
    if (f.active) continue;
    f.active = true;
    setAlpha(f.object, 255, true);
    ++woken;
  }
}

void ColoringCore::stepFireflies() {
  const double t = double(ofGetElapsedTimeMicros());
  const double frameMicros = 1e6 / ofGetFrameRate();
  int steps = 1;
  double reached = t;
  if (firefliesStepped_ && t > firefliesReachedMicros_) {
    const long frames = std::lround((t - firefliesReachedMicros_) / frameMicros);
    steps = static_cast<int>(std::clamp(frames, 1L, long(WanderingPoint::kMostCatchUpSteps)));
    // The steps stand for whole frames: what is left of a frame, ahead or
    // behind, counts in the next update. Rounded afresh in each update, a
    // loop that sleeps between updates (a few frames and a fraction each
    // time) would make them gain or lose up to half a step per update.
    if (frames == steps) reached = firefliesReachedMicros_ + double(steps) * frameMicros;
  }
  firefliesStepped_ = true;
  firefliesReachedMicros_ = reached;
  for (Firefly& f : fireflies_) {
    for (int i = 0; i < steps; ++i) f.drawn = f.step();
    if (f.object != nullptr) f.object->setTargetPosition(std::round(f.drawn.x), std::round(f.drawn.y), 0, true);
  }
}

uint64_t ColoringCore::millisUntilTimers() const {
  if (!ready_) return UINT64_MAX;
  const int64_t t = now();
  // Each timer acts in the first update more than its period after it was set.
  const auto until = [t](int64_t since, int64_t period) {
    return static_cast<uint64_t>(std::max<int64_t>(0, since + period + 1 - t));
  };
  uint64_t wait = UINT64_MAX;
  const bool asleep = std::any_of(fireflies_.begin(), fireflies_.end(), [](const Firefly& f) { return !f.active; });
  if (asleep) wait = until(fireflyTimer_, 2000);
  if (mode_ == ColoringMode::Easy && progress_ != 1) wait = std::min(wait, until(hintTimer_, 3000));
  return wait;
}

void ColoringCore::resetPainters(bool keep) {
  if (keep) return;
  wobbleItems_.clear();
  wobblePoints_.clear();
  if (painters_ != nullptr) {
    const std::vector<ofxInteractiveObject*>& pots = painters_->getObjects();
    for (std::size_t i = 0; i < pots.size(); ++i) {
      pots[i]->setTargetScale(0, 0, 0, true);
      pots[i]->setTargetColor(ofColor(255, 255, 255, 255), true);
      pots[i]->setTargetPosition(i <= 5 ? 100.0f : 1700.0f, 900, 0, true);
    }
  }
  if (swimming_ != nullptr) {
    for (ofxInteractiveObject* o : swimming_->getObjects()) setAlpha(o, 0, true);
  }
  potPlaced_.fill(false);
  if (numbers_ != nullptr) {
    for (ofxInteractiveObject* o : numbers_->getObjects()) o->setTargetScale(0, 0, 0, true);
  }
}

void ColoringCore::placePotPair(float value) {
  const int k = nextPotPair(value, potPlaced_);
  if (k < 0) return;
  const PotSlot& slot = kPotEntrance[static_cast<std::size_t>(k)];
  if (ofxInteractiveObject* left = at(painters_, slot.left)) {
    left->setTargetPosition(slot.leftX, slot.leftY, 0);
    left->setTargetScale(1, 1, 1);
  }
  if (ofxInteractiveObject* right = at(painters_, slot.right)) {
    right->setTargetPosition(slot.rightX, slot.rightY, 0);
    right->setTargetScale(1, 1, 1);
  }
  potPlaced_[static_cast<std::size_t>(k)] = true;
}

void ColoringCore::startDrift() {
  wobbleItems_.clear();
  wobblePoints_.clear();
  if (mode_ == ColoringMode::Easy || mode_ == ColoringMode::Free) {
    if (painters_ != nullptr) {
      for (ofxInteractiveObject* pot : painters_->getObjects()) wobbleItems_.push_back(WobbleItem{pot, nullptr});
    }
  } else {
    for (PaintGroup& g : paintGroups_) {
      if (g.badge != nullptr) g.badge->setTargetScale(1, 1, 1, true);
      wobbleItems_.push_back(WobbleItem{g.pot, g.badge});
    }
  }
  // About the place each was sent to: a pot still on its way (a short
  // entrance, a slow machine) would otherwise stay where it was caught.
  for (const WobbleItem& item : wobbleItems_) {
    wobblePoints_.push_back(wanderAround(item.object->getTargetPosition(), 14));
  }
  if (swimming_ == nullptr) return;
  const std::vector<ofxInteractiveObject*>& swimmers = swimming_->getObjects();
  for (std::size_t j = 0; j < swimmers.size(); ++j) {
    const float x = j % 2 == 0 ? ofRandom(50, 250) : ofRandom(1650, 1850);
    const float y = ofRandom(800, 1000);
    swimmers[j]->setTargetPosition(x, y, 0, true);
    wobbleItems_.push_back(WobbleItem{swimmers[j], nullptr});
    setAlpha(swimmers[j], 255, false);
    wobblePoints_.push_back(wanderAround(ofVec3f(x, y, 0), 40));
  }
}

void ColoringCore::drift() {
  for (std::size_t i = 0; i < wobbleItems_.size() && i < wobblePoints_.size(); ++i) {
    const WobbleItem& item = wobbleItems_[i];
    endScaleWithinAPixel(*item.object);
    // Whole pixels: a tenth of a pixel's step would draw each pot anew every
    // frame, each time a little differently filtered.
    WanderingPoint& point = wobblePoints_[i];
    const bool once = point.updatedOnce;
    const uint64_t then = point.updatedAtMicros;
    const ofVec2f p = point.update();
    item.object->setTargetPosition(std::round(p.x), std::round(p.y), 0, true);
    if (item.companion == nullptr) continue;
    // The second advance of the frame takes as many steps as the first.
    point.updatedOnce = once;
    point.updatedAtMicros = then;
    const ofVec2f p2 = point.update();
    const ofVec2f so = item.object->getSize(), sc = item.companion->getSize();
    const int dx = (static_cast<int>(so.x) - static_cast<int>(sc.x)) / 2;
    const int dy = (static_cast<int>(so.y) - static_cast<int>(sc.y)) / 2;
    item.companion->setTargetPosition(std::round(p2.x) + static_cast<float>(dx), std::round(p2.y) + static_cast<float>(dy),
                                      0, true);
  }
}

}  // namespace pictures::coloring
