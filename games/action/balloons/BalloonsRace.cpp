/*
 * Plays a race as a chain of steps, each called once per frame while its state lasts and answering
 * true when its phase is over. From the pumps' coming to the places, the frame that ends a phase
 * also starts the sequences, sounds and time stamps the next one waits on, so the steps can't be
 * reordered or skipped on their own. comeIn() fixes the number of players, stepAttentionLeaving()
 * draws the number to pump, and stepNumber() builds the pumps that stepRace() runs. reset() clears
 * the leftovers, also after a race broken off half-way.
 */
#include "games/action/balloons/BalloonsRace.h"

#include <algorithm>
#include <string>

#include "games/action/balloons/BalloonOffsets.h"
#include "games/action/balloons/BalloonsFiles.h"
#include "games/action/balloons/BalloonsSound.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

namespace {

const char* const kOffsets = "FunnyBalloonsGame\\offsets.xml";
// Index i here is also the index of the layer in pumpLayers(), so the order of the names has to
// match the order of the pump layers in the scene.
const char* const kScaleNames[4] = {"scaleBluePump", "scaleRedPump", "scaleYellowPump", "scaleGreenPump"};
const char* const kHideNames[4] = {"hideBluePump", "hideRedPump", "hideYellowPump", "hideGreenPump"};
const ofVec3f kBalloonPivot(226, 558, 0);
// A share of the pump's own scale: with the pump at 1 its balloon comes in at 0.2.
constexpr float kComingBalloon = 0.2f;
constexpr float kBadgeAnnounced = 1.2f;

// Sets a target only, so the object fades over the next frames; a missing object is passed over.
void fadeTo(ofxInteractiveObject* o, unsigned char alpha) {
  if (o != nullptr) o->setTargetColor(ofColor(255, 255, 255, alpha));
}

uint64_t now() { return ofGetElapsedTimeMillis(); }

}  // namespace

void BalloonsRace::attach(ofxInteractive& scene) {
  scene_ = &scene;
  for (int i = 0; i < 4; ++i) {
    scalePumps_[i].loadFromXml(kBalloonsAnimations, kScaleNames[i]);
    hidePumps_[i].loadFromXml(kBalloonsAnimations, kHideNames[i]);
  }
  showGetReady_.loadFromXml(kBalloonsAnimations, "showGetReadyAttention");
  hideGetReady_.loadFromXml(kBalloonsAnimations, "hideGetReadyAttention");
  // Loaded from the same sequences as "get ready" but kept in objects of their own, because
  // stepAttention() shows one sign while it hides the other.
  showAttention_.loadFromXml(kBalloonsAnimations, "showGetReadyAttention");
  hideAttention_.loadFromXml(kBalloonsAnimations, "hideGetReadyAttention");
  showDigit_.loadFromXml(kBalloonsAnimations, "showDigitAnimation");
  toMenuBackground_.loadFromXml(kBalloonsAnimations, "toMenuBackground");
}

ofxInteractiveObject* BalloonsRace::object(const char* layer, const std::string& name) const {
  return scene_->getObject(layer, name);
}

void BalloonsRace::scaleNow(const char* layer, const char* name, float v) {
  if (ofxInteractiveObject* o = object(layer, name)) o->jumpScale(v);
}

// Any layer with "pump" in its name counts, in the order of the scene. The position in this list
// is the pump's number in the rest of the class.
std::vector<ofxInteractiveLayer*> BalloonsRace::pumpLayers() const {
  std::vector<ofxInteractiveLayer*> layers;
  for (ofxInteractiveLayer* layer : scene_->getLayers()) {
    if (layer->getName().find("pump") != std::string::npos) layers.push_back(layer);
  }
  return layers;
}

// Keeps loops over the four-element sequence arrays within bounds.
int BalloonsRace::playersInUse() const { return std::clamp(players_, 1, 4); }

// The balloon and its shade get a factor of their own and a shared pivot, so they stay together
// while they scale; the pump and its pip take the plain value.
void BalloonsRace::scalePump(ofxInteractiveLayer* layer, float v, float balloonFactor) {
  if (layer == nullptr) return;
  for (const char* name : {"balloon", "shade"}) {
    if (ofxInteractiveObject* o = layer->getObject(name)) {
      o->setPivot(kBalloonPivot);
      o->jumpScale(v * balloonFactor);
    }
  }
  for (const char* name : {"pump1", "pip"}) {
    if (ofxInteractiveObject* o = layer->getObject(name)) o->jumpScale(v);
  }
}

void BalloonsRace::applyOffsets() {
  std::vector<std::string> names;
  const std::vector<ofxInteractiveLayer*> layers = pumpLayers();
  for (ofxInteractiveLayer* layer : layers) names.push_back(layer->getName());
  BalloonOffsets offsets;
  // Without readable offsets the layers stay where they are.
  if (!readBalloonOffsets(kOffsets, names, players_, offsets)) return;
  for (ofxInteractiveLayer* layer : layers) {
    const float dx = static_cast<float>(offsets[layer->getName()]);
    for (ofxInteractiveObject* o : layer->getObjects()) {
      const ofVec3f base = o->getBasePosition();
      // Counted from the base position and not the present one, so repeated races don't add up: a
      // base x of 100 with an offset of 30 gives 130 each time.
      o->setTargetPosition(base.x + dx, base.y, base.z, true);
    }
  }
}

// The count is stored first, since applyOffsets() and playersInUse() both read it.
void BalloonsRace::comeIn(int players) {
  players_ = std::clamp(players, 1, 4);
  applyOffsets();
  for (int i = 0; i < playersInUse(); ++i) scalePumps_[i].play();
  playSound(object("start", "pump_fall_sound"));
}

bool BalloonsRace::stepPumpsComing() {
  const std::vector<ofxInteractiveLayer*> layers = pumpLayers();
  for (int i = 0; i < playersInUse(); ++i) {
    scalePumps_[i].update();
    const float v = scalePumps_[i].getValue();
    if (i < static_cast<int>(layers.size())) scalePump(layers[i], v, kComingBalloon);
    // The first pump's sound was already played by comeIn(), so pump i uses flag i - 1. It sounds
    // when its scale first rises above zero, and the flag keeps it from sounding again in the next
    // frame.
    if (i > 0 && v > 0 && !fallPlayed_[i - 1]) {
      fallPlayed_[i - 1] = true;
      playSound(object("start", "pump_fall_sound"));
    }
  }
  for (const AnimationSeq& seq : scalePumps_) {
    if (seq.isPlaying) return false;
  }
  fadeTo(object("start", "task_fade"), 255);
  showGetReady_.play();
  playSound(object("start", "get_ready_sound"));
  return true;
}

bool BalloonsRace::stepGetReady() {
  showGetReady_.update();
  const float v = showGetReady_.getValue();
  scaleNow("start", "task_pad", v);
  scaleNow("overlay", "get_ready", v);
  scaleNow("start", "task_clown", v);
  if (showGetReady_.isPlaying) return false;
  waitStamp1_ = now();
  return true;
}

bool BalloonsRace::stepAttention() {
  // The stamp is also the mark of the waiting part. With a wait of 2000 ms and a stamp of 5000,
  // 6999 still waits and 7000 starts the sequences; clearing the stamp then makes later frames
  // only step them.
  if (waitStamp1_) {
    if (now() - *waitStamp1_ < kWaitMs) return false;
    showAttention_.play();
    hideGetReady_.play();
    playSound(object("start", "attention_sound"));
    waitStamp1_.reset();
  }
  showAttention_.update();
  hideGetReady_.update();
  scaleNow("overlay", "attention", showAttention_.getValue());
  scaleNow("overlay", "get_ready", hideGetReady_.getValue());
  if (showAttention_.isPlaying || hideGetReady_.isPlaying) return false;
  waitStamp2_ = now();
  return true;
}

bool BalloonsRace::stepAttentionLeaving() {
  if (waitStamp2_) {
    if (now() - *waitStamp2_ < kWaitMs) return false;
    hideAttention_.play();
    waitStamp2_.reset();
  }
  hideAttention_.update();
  scaleNow("overlay", "attention", hideAttention_.getValue());
  scaleNow("start", "task_clown", hideAttention_.getValue());
  if (hideAttention_.isPlaying) return false;
  showDigit_.play();
  // Drawn before the lookups, which build their names from it: a 7 asks for the objects "7" and
  // "7_sound".
  number_ = bag_.draw();
  numberObject_ = object("start", std::to_string(number_));
  // stepNumber() sends the number up to y 0 for the race, so it is put back to its own place
  // before it grows in again.
  if (numberObject_ != nullptr) {
    const ofVec3f base = numberObject_->getBasePosition();
    numberObject_->setTargetPosition(base, true);
  }
  playSound(object("start", std::to_string(number_) + "_sound"));
  return true;
}

bool BalloonsRace::stepNumber() {
  showDigit_.update();
  if (numberObject_ != nullptr) numberObject_->jumpScale(showDigit_.getValue());
  // Both the spoken number and the growing digit must be done; the slower one decides.
  if (!scene::soundFinished(object("start", std::to_string(number_) + "_sound")) || showDigit_.isPlaying) return false;
  if (numberObject_ != nullptr) {
    const ofVec3f at = numberObject_->getTargetPosition();
    numberObject_->setTargetScale(0.6f, 0.6f, 0.6f);
    numberObject_->setTargetPosition(at.x, 0, at.z);
  }
  fadeTo(object("start", "task_fade"), 0);
  fadeTo(object("start", "task_pad"), 0);
  // The pumps of the last race are kept until here. Left in, they would count toward the limit
  // below and crowd out the new ones.
  pumps_.clear();
  ofxInteractiveLayer* overlay = scene_->getLayer("overlay");
  for (ofxInteractiveLayer* layer : pumpLayers()) {
    if (static_cast<int>(pumps_.size()) >= playersInUse()) break;
    pumps_.emplace_back();
    pumps_.back().setup(number_, layer, overlay);
  }
  nextPlace_ = 1;
  announcedPlace_ = 1;
  return true;
}

// Every pump is asked, so one tap can count for several; the answer holds their indices from 0.
std::vector<int> BalloonsRace::tap(const BalloonTap& tap) {
  std::vector<int> hit;
  for (std::size_t i = 0; i < pumps_.size(); ++i) {
    if (pumps_[i].pumpAt(tap)) hit.push_back(static_cast<int>(i));
  }
  return hit;
}

bool BalloonsRace::stepRace() {
  for (BalloonPump& pump : pumps_) {
    pump.update();
    // Places go out in the order of pumps_. If pumps 0 and 2 are both found finished in one frame
    // with no place given yet, pump 0 gets place 1 and pump 2 gets place 2.
    if (pump.state() == BalloonPumpState::Finished) pump.assignPlace(nextPlace_++, players_ > 1);
  }
  // With no pumps at all this is true at once, so an empty race ends instead of hanging.
  const bool allPlaced = std::all_of(pumps_.begin(), pumps_.end(),
                                     [](const BalloonPump& p) { return p.state() == BalloonPumpState::Placed; });
  // The last place's sound is heard out before the praise begins.
  if (!allPlaced || !scene::soundFinished(object("overlay", "place_sound"))) return false;
  const bool several = players_ > 1;
  fadeTo(object("overlay", several ? "well_done" : "well_done_one"), 255);
  playSound(object("overlay", several ? "well_done_sound" : "well_done_one_sound"));
  announceStamp1_ = now();
  if (numberObject_ != nullptr) numberObject_->setTargetScale(0, 0, 0);
  return true;
}

bool BalloonsRace::stepWellDone() {
  if (now() - announceStamp1_ <= kAnnounceMs || !scene::soundFinished(object("overlay", "well_done_sound")))
    return false;
  const bool several = players_ > 1;
  fadeTo(object("overlay", several ? "well_done" : "well_done_one"), 0);
  // A single player has no places to announce, so the one pump starts leaving here. BalloonsCore
  // picks its next state by the same test, players() > 1, and the two must agree.
  if (!several) {
    hidePumps_[0].play();
    return true;
  }
  if (ofxInteractiveObject* badge = object("overlay", "place" + std::to_string(announcedPlace_))) {
    badge->setTargetScale(kBadgeAnnounced, kBadgeAnnounced, kBadgeAnnounced);
  }
  playSound(object("overlay", "place" + std::to_string(announcedPlace_) + "_sound"));
  announceStamp2_ = now();
  return true;
}

void BalloonsRace::playHideSequences() {
  for (int i = 0; i < playersInUse(); ++i) hidePumps_[i].play();
}

// Each pass ends one announcement and begins the next. With two pumps, stepWellDone() announced
// place 1; the first pass raises the count to 2 and announces that, the second raises it to 3,
// which is more than two pumps, and sends the pumps off.
bool BalloonsRace::stepPlaces() {
  const std::string badgeName = "place" + std::to_string(announcedPlace_);
  if (now() - announceStamp2_ <= kAnnounceMs || !scene::soundFinished(object("overlay", badgeName + "_sound")))
    return false;
  if (ofxInteractiveObject* badge = object("overlay", badgeName)) badge->setTargetScale(1, 1, 1);
  ++announcedPlace_;
  // The places given: one per pump that raced.
  if (announcedPlace_ > static_cast<int>(pumps_.size())) {
    playHideSequences();
    return true;
  }
  const std::string next = "place" + std::to_string(announcedPlace_);
  if (ofxInteractiveObject* badge = object("overlay", next)) {
    badge->setTargetScale(kBadgeAnnounced, kBadgeAnnounced, kBadgeAnnounced);
  }
  playSound(object("overlay", next + "_sound"));
  announceStamp2_ = now();
  return false;
}

bool BalloonsRace::stepPumpsLeaving() {
  const std::vector<ofxInteractiveLayer*> layers = pumpLayers();
  for (AnimationSeq& seq : hidePumps_) seq.update();
  for (int i = 0; i < playersInUse(); ++i) {
    const float v = hidePumps_[i].getValue();
    if (i < static_cast<int>(layers.size())) scalePump(layers[i], v, 1.0f);
    if (players_ > 1) {
      // Badge i + 1 shrinks with the sequence of pump i, whichever pump won that place.
      if (ofxInteractiveObject* badge = object("overlay", "place" + std::to_string(i + 1))) {
        badge->setTargetScale(v, v, v);
      }
    }
  }
  return std::none_of(hidePumps_.begin(), hidePumps_.end(), [](const AnimationSeq& s) { return s.isPlaying; });
}

void BalloonsRace::startFadeToMenu() { toMenuBackground_.play(); }

// The value is kept as a whole number in menuBackgroundAlpha_, and reset() sets it back to 0 once
// the fade is over.
bool BalloonsRace::stepFadeToMenu() {
  toMenuBackground_.update();
  menuBackgroundAlpha_ = static_cast<int>(toMenuBackground_.getValue());
  return !toMenuBackground_.isPlaying;
}

// fallPlayed_ has to be cleared or the next race's pumps would fall without a sound. The players,
// the number and the pumps stay, since comeIn(), stepAttentionLeaving() and stepNumber() set them
// anew.
void BalloonsRace::reset() {
  waitStamp1_.reset();
  waitStamp2_.reset();
  announceStamp1_ = announceStamp2_ = 0;
  numberObject_ = nullptr;
  fallPlayed_ = {};
  menuBackgroundAlpha_ = 0;
}

}  // namespace action::balloons
