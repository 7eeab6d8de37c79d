/*
 * Drives one microbe from birth to burst. The constructor draws its kind, sizes the body from the
 * picture and gives the first pull; push() adds more, and burst() starts the hide sequences, whose
 * end lets the swarm remove it. look() combines body and sequences into what is drawn.
 */
#include "games/action/microbes/Microbe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/action/microbes/MicrobeSettings.h"
#include "games/action/microbes/microbeSounds.h"
#include "ofRandom.h"
#include "ofxBox2d.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::microbes {

namespace {

constexpr float kDensity = 3.0f;
constexpr float kBounce = 0.53f;
// About 31 bursts in 101 add an agony sound.
constexpr float kAgonyDraws = 101.0f;
constexpr float kAgonyBelow = 31.0f;

}  // namespace

Microbe::Microbe(ofxInteractive& scene, ofxBox2d& world, float x, float y, const MicrobeSequences& templates,
                 const MicrobeSettings& settings, ofVec2f frame)
    : scene_(scene), settings_(settings), sequences_(templates) {
  // Kinds 1 to 11, since the cast drops the fraction.
  kind_ = static_cast<int>(ofRandom(1, 12));
  firstForce_ = ofRandom(static_cast<float>(settings.minForceMove), static_cast<float>(settings.maxForceMove));
  firstTarget_ = ofVec2f(ofRandom(0, frame.x), ofRandom(0, frame.y));
  picture_ = scene.getObject("evilMicrobes", "evilMicrobe" + std::to_string(kind_));
  if (picture_ != nullptr) {
    const ofVec2f size = picture_->getSize();
    // A quarter of width plus height is the mean half side: 80 x 100 gives radius 45. A missing or
    // sizeless picture keeps kFallbackRadius.
    if (size.x + size.y > 0) radius_ = (size.x + size.y) * 0.25f;
  }
  body_.setPhysics(kDensity, kBounce, settings.friction);
  body_.setup(world, x, y, radius_);
  body_.addAttractionPoint(firstTarget_, firstForce_);
  sequences_.show.play();
  playSound(scene.getObject("beginningMicrobeSounds", "beginningMicrobeSound"));
}

Microbe::~Microbe() = default;

void Microbe::push(ofVec2f frame) {
  const ofVec2f target(ofRandom(0, frame.x), ofRandom(0, frame.y));
  const float force = ofRandom(static_cast<float>(settings_.minForceMove), static_cast<float>(settings_.maxForceMove));
  body_.addAttractionPoint(target, force);
}

bool Microbe::burst() {
  // alive_ turns false on the first burst, so a microbe cannot burst twice.
  if (!alive_ || age_ < static_cast<unsigned int>(settings_.liveTimeThreshold)) return false;
  sequences_.hideOpacity.play();
  sequences_.hideScale.play();
  playRandomSoundOf(scene_, "burstingSounds", 0);
  if (ofRandom(0, kAgonyDraws) < kAgonyBelow) {
    if (kind_ == 1 || kind_ == 7) {
      ofxInteractiveObject* first = scene_.getObject("agonySounds", "agonySound1");
      playSound(first);
      // Index 0 is kept only when the sound exists, so -1 still means none.
      if (first != nullptr) agonySound_ = 0;
    } else {
      agonySound_ = playRandomSoundOf(scene_, "agonySounds", 1);
    }
  }
  alive_ = false;
  return true;
}

void Microbe::updateSequences() {
  sequences_.show.update();
  sequences_.hideOpacity.update();
  sequences_.hideScale.update();
}

MicrobeLook Microbe::look() const {
  MicrobeLook look;
  look.picture = picture_;
  if (picture_ == nullptr) return look;
  const float v = sequences_.hideOpacity.getValue();
  // Clamped before the cast, because a float far outside 0 to 255 has no defined value as an
  // unsigned char.
  look.shade = static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f));
  const ofVec2f at = centre() - picture_->getSize() * 0.5f;
  look.at.set(std::round(at.x), std::round(at.y));
  look.rotation = std::round(body_.getRotation());
  // Both sequences add to the scale, so each one's resting value counts in it.
  look.scale = sequences_.hideScale.getValue() + sequences_.show.getValue();
  return look;
}

}  // namespace action::microbes
