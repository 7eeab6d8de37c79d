#include "games/action/goodies/Glutton.h"

#include <iostream>

#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

namespace {

const char* const kShowParts[] = {"hatch", "feet", "9", "apron"};
constexpr float kAway = -1000, kGone = -2000;

uint64_t now() { return ofGetElapsedTimeMillis(); }

// The part a show or hide step scales; empty outside 0..3.
std::string partOfStep(int step) { return step >= 0 && step < 4 ? kShowParts[step] : std::string(); }

}  // namespace

Glutton::Glutton(const GluttonPlace& place, ofxInteractive* scene, GoodiesSounds* sounds,
                 const GoodiesSettings& settings, const AnimationSeq& show, const AnimationSeq& hide)
    : place_(place), scene_(scene), sounds_(sounds), settings_(settings), show_(show), hide_(hide) {
  if (ofxInteractiveObject* closed = part("9")) closed->setTargetColor(ofColor(255, 255, 255, 255), true);
  for (const char* name : {"9", "apron", "feet", "hatch"}) {
    if (ofxInteractiveObject* o = part(name)) o->setTargetScale(0, 0, 0, true);
  }
}

ofxInteractiveObject* Glutton::part(const std::string& name) const {
  return scene_ != nullptr ? scene_->getObject(place_.layer, name) : nullptr;
}

void Glutton::createWalls(ofxBox2d& world) {
  wall_.setClosed(false);
  for (const ofVec2f& p : place_.wall) wall_.addVertex(p);
  wall_.setPhysics(0, 0.5f, 10);
  wall_.create(world);
  plug_.setClosed(true);
  for (const ofVec2f& p : place_.plug) plug_.addVertex(p);
  plug_.setPhysics(0, 0.5f, 10);
  plug_.create(world);
  plug_.setPosition(kAway, kAway);
}

void Glutton::placeShapes(float x, float y) {
  wall_.setPosition(x, y);
  plug_.setPosition(x, y);
}

void Glutton::scalePart(int step, float value) {
  const std::string name = partOfStep(step);
  if (name.empty()) {
    std::cout << "objName error" << std::endl;
    return;
  }
  if (ofxInteractiveObject* o = part(name)) o->setTargetScale(value, value, value, true);
}

void Glutton::showMouthFrame(int frame) {
  for (int i = 1; i <= kMouthFrames; ++i) {
    if (ofxInteractiveObject* o = part(std::to_string(i))) {
      o->setTargetColor(ofColor(255, 255, 255, i == frame ? 255 : 0), true);
    }
  }
}

int Glutton::openFrame() const {
  for (int i = 1; i <= kMouthFrames; ++i) {
    ofxInteractiveObject* o = part(std::to_string(i));
    if (o != nullptr && o->getColor().a > 0) return i;
  }
  return 0;
}

void Glutton::updateShow() {
  if (state_ == GluttonState::Shown) return;
  if (showStep_ == 0 && showStart_ == 0 && showDelay_ == 0) {
    showDelay_ = static_cast<int>(ofRandom(0, 2000));
    showStart_ = now();
    placeShapes(0, 0);
  }
  // A delay of zero starts the show in this very frame.
  if (showDelay_ > 0 && now() <= showStart_ + static_cast<uint64_t>(showDelay_)) return;
  show_.play();
  show_.update();
  scalePart(showStep_, show_.getValue());
  if (show_.isPlaying) return;
  if (showStep_ >= 3) {
    state_ = GluttonState::Shown;
    showDelay_ = 0;
    showStart_ = 0;
    return;
  }
  if (sounds_ != nullptr) {
    if (showStep_ == 0) sounds_->play("showHatch");
    if (showStep_ == 2) sounds_->play("showGlutton");
  }
  ++showStep_;
}

void Glutton::startEating(Dainty* pill, bool devour) {
  if (pill == nullptr || eating_ || spitting_ || pill == current_ || pill->state != DaintyState::OnTable ||
      state_ != GluttonState::Shown) {
    return;
  }
  eatStart_ = now();
  eating_ = true;
  spitting_ = false;
  swallowCounter_ = 0;
  current_ = pill;
  throwing_ = false;
  plug_.setPosition(0, 0);
  devour_ = devour;
  if (sounds_ != nullptr) sounds_->playIfIdle("eating");
}

void Glutton::startSpewing() {
  if (spitting_) return;
  spitStart_ = now();
  spitting_ = true;
  eating_ = false;
  lastSpitFrame_ = 0;
  if (current_ != nullptr && current_->colour != place_.colour && sounds_ != nullptr) sounds_->play("wrongDainty");
}

void Glutton::update() {
  const uint64_t t = now();
  if (!eating_ && !spitting_) {
    keepThrowing();
    if (!throwing_ && t - lastSpitEnd_ > static_cast<uint64_t>(settings_.devourDelay)) current_ = nullptr;
  }
  if (eating_) {
    const int f = static_cast<int>((t - eatStart_) / static_cast<uint64_t>(settings_.animationDelay));
    if (f != swallowCounter_) {
      ++swallowCounter_;
      if (current_ != nullptr) {
        Dainty& pill = *current_;
        if (swallowCounter_ > kMouthFrames) {
          pill.body.setPosition(kAway, kAway);
          pill.syncModel();
          if (pill.colour == place_.colour) pill.state = DaintyState::Eaten;
        } else {
          showMouthFrame(swallowCounter_);
          const ofVec2f p = pill.body.getPosition();
          pill.body.setPosition(p + (place_.swallow - p) * (static_cast<float>(swallowCounter_) / kMouthFrames));
          pill.syncModel();
          const float s = (1 - swallowCounter_ * 0.125f) * Dainty::kBaseScale * 0.5f;
          pill.model.setScale(s, s, s);
          pill.body.setRadius(0);
          pill.body.setVelocity(0, 0);
          pill.holder = -1;
        }
      }
      if (swallowCounter_ > settings_.animationSpewDelay + kMouthFrames) {
        if (devour_) {
          updateHide();
          if (current_ != nullptr) current_->state = DaintyState::Eaten;
        } else {
          startSpewing();
        }
      }
    }
  }
  if (spitting_) {
    const int f = static_cast<int>((t - spitStart_) / static_cast<uint64_t>(settings_.animationDelay));
    const int m = kMouthFrames - f;
    if (m != lastSpitFrame_) {
      lastSpitFrame_ = m;
      const bool foreign = current_ != nullptr && current_->colour != place_.colour;
      if (m > 0) {
        showMouthFrame(m);
        if (foreign) {
          Dainty& pill = *current_;
          pill.body.setPosition(place_.swallow + (place_.mouth - place_.swallow) * (static_cast<float>(f) / 9));
          pill.syncModel();
          const float s = (1 - (m - 1) / 9.0f) * Dainty::kBaseScale;
          pill.model.setScale(s, s, s);
          pill.body.setVelocity(0, 0);
        }
      } else {
        // A slow frame may step over the last frames: the spit still ends
        // with the mouth wide open.
        showMouthFrame(1);
        lastSpitEnd_ = t;
        spitting_ = false;
        plug_.setPosition(kAway, kAway);
        if (foreign) {
          current_->body.setRadius(current_->physicsRadius);
          throwing_ = true;
          keepThrowing();
        } else if (current_ != nullptr) {
          current_->state = DaintyState::Eaten;
        }
      }
    }
  }
}

// A spat pill is pulled toward the throw point from the end of the spit
// until it has left the mouth's reach: one pull of the content's strength
// moves a pill of full size only a few pixels in the next half second, so a
// pill pulled once would still lie within reach when the glutton may take
// it again, and would be swallowed and spat back for ever. The world steps
// once a frame while "devourDelay" runs on the clock, so on a slow machine
// the pill has gone only part of the way when that time is up: the glutton
// keeps pulling, and keeps the pill as its current one, until it is out of
// reach. A finger that takes the pill ends the throw too.
void Glutton::keepThrowing() {
  if (!throwing_ || current_ == nullptr) return;
  Dainty& pill = *current_;
  const float reach = static_cast<float>(settings_.eatingRadius) + pill.physicsRadius;
  if (pill.holder != -1 || pill.state != DaintyState::OnTable || pill.position().distance(place_.mouth) >= reach) {
    throwing_ = false;
    return;
  }
  pill.body.addAttractionPoint(place_.toss, static_cast<float>(settings_.spewPower));
}

void Glutton::updateHide() {
  if (state_ == GluttonState::Hidden) return;
  if (showStep_ == 2 && sounds_ != nullptr) sounds_->playIfIdle("gluttonHide");
  hide_.play();
  hide_.update();
  scalePart(showStep_, hide_.getValue());
  if (hide_.isPlaying) return;
  if (showStep_ > 0) {
    --showStep_;
    return;
  }
  state_ = GluttonState::Hidden;
  placeShapes(kGone, kGone);
  eating_ = false;
}

void Glutton::reset() {
  for (const char* name : {"hatch", "feet", "apron", "9"}) {
    if (ofxInteractiveObject* o = part(name)) o->setTargetScale(0, 0, 0, true);
  }
  showMouthFrame(kMouthFrames);
  showStep_ = 0;
  state_ = GluttonState::Hidden;
  placeShapes(kGone, kGone);
  eating_ = false;
  spitting_ = false;
  current_ = nullptr;
  throwing_ = false;
  devour_ = false;
  swallowCounter_ = 0;
  showDelay_ = 0;
  showStart_ = 0;
  for (AnimationSeq* seq : {&hide_, &show_}) {
    seq->pause();
    seq->restart();
  }
}

}  // namespace action::goodies
