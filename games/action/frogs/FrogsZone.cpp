/*
 * Builds one pond from the settings and runs its play. The constructor fills leaves_ in step order
 * and queues leaves and flowers for the intro; update() empties the queues, then follows the touch
 * that aims the frog. Letting go reaches release(), which starts the jump and the fading of
 * leaves_[0]; once that leaf is gone update() erases it and all indexes move down by one.
 * touchDown(), update() and release() share touchId_, aim_ and jumped_, while animate() and the
 * drawing leave the course of play alone.
 */
#include "games/action/frogs/FrogsZone.h"

#include <algorithm>

#include "effects/SettingsNumbers.h"
#include "games/action/frogs/frogsSounds.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

namespace {

ofVec2f halfSize(const ofxInteractiveObject* object) {
  return object != nullptr ? object->getSize() * 0.5f : ofVec2f(0, 0);
}

// The most decor flowers a task may ask for (there are never more than its
// free points anyway); a bound of 2147483647 would otherwise overflow the
// conversion of the random count back to int.
constexpr int kMostDecor = 1000;

// An index below `count` from ofRandom(0, count) (count > 0).
std::size_t randomIndex(std::size_t count) {
  // The draw is cut down to a whole number; the bounds keep it usable even if it comes out as
  // count itself. A count of 0 would make count - 1 wrap round, so callers make sure that points
  // remain.
  const auto k = static_cast<std::size_t>(std::max(0.0f, ofRandom(0, static_cast<float>(count))));
  return std::min(k, count - 1);
}

}  // namespace

FrogsZone::FrogsZone(const FrogsZoneConfig& c)
    : kind_(c.kind), colour_(c.colour), splashSounds_(c.splashSounds), startSound_(c.startSound) {
  ofxXmlSettings& spawns = *c.spawns;
  ofxXmlSettings& tasks = *c.tasks;

  std::vector<ofVec2f> points;
  const int pointCount = spawns.getNumTags("pos");
  for (int i = 0; i < pointCount; ++i) {
    points.emplace_back(spawns.getAttribute("pos", "x", 0, i), spawns.getAttribute("pos", "y", 0, i));
  }
  const bool upsideDown = kind_ == FrogsZoneKind::LeftUp || kind_ == FrogsZoneKind::RightUp;

  // The start leaf, turned by "first"'s angle; the frog waits at its spawn.
  const ofVec2f first(spawns.getAttribute("first", "x", 0), spawns.getAttribute("first", "y", 0));
  leaves_.emplace_back(std::wstring(), c.leafTemplate, c.sequences, c.waveTemplate, c.font, upsideDown, first.x,
                       first.y);
  // Homes are centres, but pictures are placed by their corner, hence the half size taken off here
  // and for the leaves and flowers below.
  leaves_[0].placeAt(first - halfSize(c.leafTemplate));
  leaves_[0].angle = static_cast<float>(spawns.getAttribute("first", "angle", 0.0));
  const ofVec2f spawn(spawns.getAttribute("frogSpawn", "x", 0), spawns.getAttribute("frogSpawn", "y", 0));

  const int steps = tasks.getNumTags("step");
  for (int i = 0; i < steps; ++i) {
    leaves_.emplace_back(widenLabel(tasks.getValue("step", std::string(), i)), c.leafTemplate, c.sequences,
                         c.waveTemplate, c.font, upsideDown, 0.0f, 0.0f);
  }

  // Decor count; without "otherObjects" the bounds are read at the task's
  // own level (and that level is not left, so the task stays entered).
  const bool entered = tasks.pushTag("otherObjects");
  if (!entered) ofLogNotice("Frogs") << "TAG <otherObjects> NOT FOUND";
  const std::string name = kindName(kind_);
  const int low = effects::settingIntAttribute(tasks, name, "min", 1, 0, kMostDecor);
  const int high = effects::settingIntAttribute(tasks, name, "max", 3, 0, kMostDecor);
  // The cut to int drops the fraction: with bounds 1 and 3, a draw of 2.9 gives 2 flowers.
  const int wanted = std::max(0, static_cast<int>(ofRandom(static_cast<float>(low), static_cast<float>(high))));
  if (entered) tasks.popTag();

  // At most points + 1 steps: the surplus at the end is dropped.
  if (points.size() + 2 < leaves_.size()) {
    leaves_.erase(leaves_.begin() + static_cast<long>(points.size() + 2), leaves_.end());
  }

  for (std::size_t i = 1; i < leaves_.size(); ++i) {
    Nenuphar& leaf = leaves_[i];
    if (i + 1 == leaves_.size()) {
      const ofVec2f last(spawns.getAttribute("last", "x", 0), spawns.getAttribute("last", "y", 0));
      leaf.home = last;
      leaf.placeAt(last, 0, 0);  // it never drifts
      leaf.image = nullptr;
    } else {
      const std::size_t k = randomIndex(points.size());
      leaf.home = points[k];
      leaf.placeAt(points[k] - halfSize(c.leafTemplate));
      // A used point is taken out, so no two leaves share one and the flowers get only what is
      // left.
      points.erase(points.begin() + static_cast<long>(k));
    }
  }

  const int flowers = std::min(wanted, static_cast<int>(points.size()));
  for (int i = 0; i < flowers; ++i) {
    const std::size_t k = randomIndex(points.size());
    const ofVec2f at = points[k] - halfSize(c.flowerTemplate);
    decor_.emplace_back(at.x, at.y, c.flowerTemplate, c.sequences.imageShow, c.sequences.imageHide, c.sequences.pulse);
    points.erase(points.begin() + static_cast<long>(k));
  }

  for (std::size_t i = 0; i < decor_.size(); ++i) decorQueue_.push_back(i);
  for (std::size_t i = 0; i < leaves_.size(); ++i) leafQueue_.push_back(i);

  frog_ = std::make_unique<Frog>(c.frogLayer, c.splashSounds, c.jumpSound, c.finishSound, c.wrongSound);
  frog_->setTurn(leaves_[0].angle);
  frog_->setPoint(spawn);
  aim_.set(spawn.x, spawn.y, spawn.x, spawn.y, FrogAimMode::None);
}

ofVec2f FrogsZone::placePoint() const {
  switch (kind_) {
    case FrogsZoneKind::Single:
      return {0, 0};
    case FrogsZoneKind::Left:
      return {300, 520};
    case FrogsZoneKind::Right:
      return {1250, 520};
    case FrogsZoneKind::LeftUp:
      return {300, 240};
    case FrogsZoneKind::RightUp:
      return {1250, 240};
    case FrogsZoneKind::LeftDown:
      return {300, 750};
    case FrogsZoneKind::RightDown:
      return {1250, 750};
  }
  // Reached only by a value outside the enum, as every kind returns above.
  return {0, 0};
}

// ---- play ------------------------------------------------------------------

bool FrogsZone::busy() const {
  // jumped_ stays set from the release until the left leaf is erased, so the zone counts as busy
  // after the landing too, while that leaf still fades.
  if (state_ == FrogsZoneState::Intro || frog_->state() == FrogState::Jumping || jumped_) return true;
  return state_ == FrogsZoneState::Playing && !aim_.settled();
}

void FrogsZone::touchDown(int x, int y, int id) {
  if (frog_->state() != FrogState::Idle) return;
  if (frog_->point().distance(ofVec2f(static_cast<float>(x), static_cast<float>(y))) > kReach) return;
  touchId_ = id;
  // Both ends of the guide start at the frog, so it has no length until the touch is followed in
  // update().
  aim_.set(frog_->point().x, frog_->point().y, frog_->point().x, frog_->point().y, FrogAimMode::OnLeaf);
}

FrogAimMode FrogsZone::snapToLeaf(ofVec2f& point) const {
  // The first leaf in list order wins where reaches overlap, and the leaf under the frog counts as
  // well.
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
    // w - position is how far the leaf has drifted from its rest place: at rest at (100, 100) and
    // now at (102, 99), it shifts the frog by (2, -1) from the leaf's centre. Before the intro's
    // jump currentLeaf_ is -1 and the frog stays at its spawn.
    frog_->setPoint(leaf.home + (w - leaf.position));
  }
  frog_->update();

  if (state_ == FrogsZoneState::Intro) {
    updateIntro();
    return;
  }

  // Hint: after a correct jump the next leaf ripples and pulses.
  const int count = static_cast<int>(leaves_.size());
  // The left leaf is still in the list here, so leaves_[1] is the leaf the frog has just landed
  // on. With only two leaves that is the last one, which has no image, and it is passed over.
  if (jumped_ && frog_->state() == FrogState::Idle && count == countSnapshot_ && count > 2) {
    leaves_[1].wave.play();
    leaves_[1].waveHide.play();
    leaves_[1].pulse.play();
  }

  const auto held = touchId_ != 0 ? touches.find(touchId_) : touches.end();
  if (held != touches.end() && state_ == FrogsZoneState::Playing) {
    ofVec2f p = held->second;
    const FrogAimMode mode = snapToLeaf(p);
    aim_.set(p.x, p.y, frog_->point().x, frog_->point().y, mode);
    // A frog already at the aimed point has no direction to turn to.
    if (frog_->point() != p) frog_->faceTowards(p.x, p.y);
  } else if (frog_->state() == FrogState::Jumping) {
    aim_.start = frog_->point();
  }

  // The touch is no longer in the map, so the aim's last end stands for the place of release.
  // While jumped_ is set touchId_ is kept, which puts the release off until the leaf is gone. The
  // mode is cleared afterwards because release() still reads it.
  if (touchId_ != 0 && held == touches.end() && !jumped_) {
    release(aim_.end.x, aim_.end.y);
    aim_.mode = FrogAimMode::None;
  }

  // This stands before the erasing below, so the frog finishes in the update after the one that
  // removes the last left leaf.
  if (leaves_.size() == 1 && frog_->state() == FrogState::Idle) frog_->setState(FrogState::Finished);

  for (auto it = leaves_.begin(); it != leaves_.end();) {
    if (it->state == FloatingItemState::Gone) {
      it = leaves_.erase(it);
      // The leaves behind the erased one move down: the frog's leaf goes from index 1 to 0, and
      // the next leaf is at 1 again.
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
  // lastTick_ starts at 0, so the first step need not wait once the clock is past 200 ms.
  if (now > lastTick_ + kIntroStepMs) {
    if (!decorQueue_.empty()) {
      decor_[decorQueue_.front()].show.play();
      decorQueue_.pop_front();
    }
    if (!leafQueue_.empty()) {
      // The last queued leaf sends the frog to the start leaf and turns currentLeaf_ from -1 to 0.
      // Flowers may still be queued then; play starts only when both queues are empty.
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
  // Exactly 80 still reaches the leaf here, whereas snapToLeaf() needs less than 80.
  if (leaves_[1].home.distance(ofVec2f(x, y)) > kReach) {
    if (aim_.mode == FrogAimMode::OnLeaf) playObject(frog_->wrongSound());
    return;
  }
  leaves_[1].labelHide.play();
  countSnapshot_ = static_cast<int>(leaves_.size());
  // Points at leaves_[1], the landing leaf, until the erasing in update() brings it back to 0.
  ++currentLeaf_;
  jumped_ = true;
  jumpToNext();
}

void FrogsZone::jumpToNext() {
  frog_->startJump(leaves_[1].home.x, leaves_[1].home.y);
  leaves_[0].hide.play();
}

void FrogsZone::animate(bool showDrift) {
  for (FloatingItem& item : decor_) item.update(showDrift);
  for (Nenuphar& leaf : leaves_) leaf.update(showDrift);
  if (state_ == FrogsZoneState::Playing) aim_.ease();
}

bool FrogsZone::moving() const {
  // A jump is not counted here, since the frog moves in update(); busy() tells of it.
  if (state_ == FrogsZoneState::Playing && !aim_.settled()) return true;
  for (const FloatingItem& item : decor_) {
    if (item.moving()) return true;
  }
  for (const Nenuphar& leaf : leaves_) {
    if (leaf.moving()) return true;
  }
  return false;
}

ofVec2f FrogsZone::shownFrogPoint() const {
  if (frog_->state() == FrogState::Jumping || currentLeaf_ < 0 || currentLeaf_ >= static_cast<int>(leaves_.size())) {
    return frog_->point();
  }
  const Nenuphar& leaf = leaves_[static_cast<std::size_t>(currentLeaf_)];
  return leaf.home + leaf.shownOffset();
}

void FrogsZone::draw(FrogsPicture& picture) const {
  // Later things paint over earlier ones: flowers lowest, then leaves, the guide and the frog on
  // top.
  for (const FloatingItem& item : decor_) item.draw(picture);
  for (const Nenuphar& leaf : leaves_) leaf.draw(colour_, picture);
  if (state_ == FrogsZoneState::Playing) aim_.draw(picture);
  frog_->draw(shownFrogPoint(), picture);
}

void FrogsZone::draw() const {
  FrogsPicture picture(true);
  draw(picture);
}

}  // namespace action::frogs
