// The rules of a pond zone during a match (see FrogsZone.h).

#include "games/action/frogs/FrogsSounds.h"
#include "games/action/frogs/FrogsZone.h"
#include "ofLog.h"
#include "ofLoopClock.h"

namespace action {

// Besides the intro and the jump itself, jumped_ keeps the zone busy from a correct release until
// update erases the leaf the frog left.
bool FrogsZone::busy() const {
  if (state_ == FrogsZoneState::Intro || frog_->state() == FrogState::Jumping || jumped_) return true;
  return state_ == FrogsZoneState::Playing && !aim_.settled();
}

// The touch is kept only when it lands within kReach of an idle frog. Both ends of the aim start
// at the frog, so it has no length until update reads the finger's position.
void FrogsZone::touchDown(int x, int y, int id) {
  if (frog_->state() != FrogState::Idle) return;
  if (frog_->point().distance(ofVec2f(static_cast<float>(x), static_cast<float>(y))) > kReach) return;
  touchId_ = id;
  aim_.set(frog_->point().x, frog_->point().y, frog_->point().x, frog_->point().y, FrogAimMode::OnLeaf);
}

// The first leaf in list order closer than kReach wins, and the point is overwritten with its
// home. Without a match the point stays as it was.
FrogAimMode FrogsZone::snapToLeaf(ofVec2f& point) const {
  for (const Nenuphar& leaf : leaves_) {
    if (leaf.home.distance(point) < kReach) {
      point = leaf.home;
      return FrogAimMode::OnLeaf;
    }
  }
  return FrogAimMode::Free;
}

void FrogsZone::update(const FrogsTouches& touches) {
  // The frog rides the drift of the leaf it sits on.
  if (frog_->state() != FrogState::Jumping && currentLeaf_ >= 0 && currentLeaf_ < static_cast<int>(leaves_.size())) {
    Nenuphar& leaf = leaves_[static_cast<std::size_t>(currentLeaf_)];
    const ofVec2f w = leaf.drift.update();
    // This advances the same drift that the leaf's own update advances, so the frog's leaf gets
    // one extra step here.
    frog_->setPoint(leaf.home + (w - leaf.position));
  }
  frog_->update();

  if (state_ == FrogsZoneState::Intro) {
    updateIntro();
    return;
  }

  // Hint: after a correct jump the next leaf ripples and pulses.
  const int count = static_cast<int>(leaves_.size());
  // An unchanged count means the leaf left behind is still in the list, so index 1 is the leaf the
  // frog jumped to. With two leaves left there is no hint.
  if (jumped_ && frog_->state() == FrogState::Idle && count == countSnapshot_ && count > 2) {
    leaves_[1].wave.play();
    leaves_[1].waveHide.play();
    leaves_[1].pulse.play();
  }

  // A touchId_ of 0 means no finger. The end iterator therefore stands both for no touch and for a
  // finger that has been lifted.
  const auto held = touchId_ != 0 ? touches.find(touchId_) : touches.end();
  if (held != touches.end() && state_ == FrogsZoneState::Playing) {
    ofVec2f p = held->second;
    const FrogAimMode mode = snapToLeaf(p);
    aim_.set(p.x, p.y, frog_->point().x, frog_->point().y, mode);
    if (frog_->point() != p) frog_->faceTowards(p.x, p.y);
  } else if (frog_->state() == FrogState::Jumping) {
    aim_.start = frog_->point();
  }

  if (touchId_ != 0 && held == touches.end() && !jumped_) {
    // The finger is gone from the touches, so its last aim end is used. The mode is cleared
    // afterwards because release reads it to choose the wrong sound.
    release(aim_.end.x, aim_.end.y);
    aim_.mode = FrogAimMode::None;
  }

  if (leaves_.size() == 1 && frog_->state() == FrogState::Idle) frog_->setState(FrogState::Finished);

  for (auto it = leaves_.begin(); it != leaves_.end();) {
    if (it->state == FloatingItemState::Gone) {
      it = leaves_.erase(it);
      // Erasing shifts the later leaves down by one. If the frog sat on leaf 0, release made the
      // index 1, and this returns it to 0 for the same leaf. Clearing jumped_ allows the next
      // release.
      --currentLeaf_;
      jumped_ = false;
      reportNextLeaf();
    } else {
      ++it;
    }
  }
}

void FrogsZone::updateIntro() {
  const uint64_t now = ofGetElapsedTimeMillis();
  if (now > lastTick_ + kIntroStepMs) {
    if (!decorQueue_.empty()) {
      decor_[decorQueue_.front()].show.play();
      decorQueue_.pop_front();
    }
    if (!leafQueue_.empty()) {
      // The last queued leaf brings in the frog, which jumps to the first leaf of the path.
      if (leafQueue_.size() == 1) {
        frog_->startJump(leaves_[0].home.x, leaves_[0].home.y);
        ++currentLeaf_;
      }
      leaves_[leafQueue_.front()].show.play();
      leafQueue_.pop_front();
    }
    playRandomSplash(splashSounds_);
    lastTick_ = now;
  }
  // This is tested outside the step timer, so play begins in the same update that empties the
  // queues.
  if (decorQueue_.empty() && leafQueue_.empty()) {
    for (Nenuphar& leaf : leaves_) leaf.labelShow.play();
    playObject(startSound_);
    state_ = FrogsZoneState::Playing;
    reportNextLeaf();
  }
}

void FrogsZone::reportNextLeaf() const {
  if (leaves_.size() < 2) return;
  ofLogNotice("Frogs") << "next leaf at " << leaves_[1].home.x << "," << leaves_[1].home.y;
}

void FrogsZone::release(float x, float y) {
  touchId_ = 0;
  if (leaves_.size() < 2) return;
  if (leaves_[1].home.distance(ofVec2f(x, y)) > kReach) {
    // Letting go over open water is silent. An aim that had snapped to a leaf, the frog's own
    // included, plays the wrong sound.
    if (aim_.mode == FrogAimMode::OnLeaf) playObject(frog_->wrongSound());
    return;
  }
  leaves_[1].labelHide.play();
  countSnapshot_ = static_cast<int>(leaves_.size());
  ++currentLeaf_;
  jumped_ = true;
  jumpToNext();
}

void FrogsZone::jumpToNext() {
  // The left leaf stays in the list while it hides, and update erases it once it is Gone.
  frog_->startJump(leaves_[1].home.x, leaves_[1].home.y);
  leaves_[0].hide.play();
}

void FrogsZone::animate() {
  for (FloatingItem& item : decor_) item.update();
  for (Nenuphar& leaf : leaves_) leaf.update();
  if (state_ == FrogsZoneState::Playing) aim_.ease();
}

bool FrogsZone::moving() const {
  if (state_ == FrogsZoneState::Playing && !aim_.settled()) return true;
  for (const FloatingItem& item : decor_) {
    if (item.moving()) return true;
  }
  for (const Nenuphar& leaf : leaves_) {
    if (leaf.moving()) return true;
  }
  return false;
}

void FrogsZone::draw() {
  // Drawn from back to front, so the frog covers the aim and the leaves.
  for (FloatingItem& item : decor_) item.draw();
  for (Nenuphar& leaf : leaves_) leaf.draw(colour_);
  if (state_ == FrogsZoneState::Playing) aim_.draw();
  frog_->draw();
}

}  // namespace action
