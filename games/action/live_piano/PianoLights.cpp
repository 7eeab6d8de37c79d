/*
 * Animates the opacity of the lights from two groups of sequences, one for coming on and one for
 * fading. startOn and startOff restart a group and switch the flags, and update then advances the
 * flagged group and writes its values to the scene's objects. setup has to come first, as it loads
 * the sequences and finds the objects.
 */
#include "games/action/live_piano/PianoLights.h"

#include <string>

#include "ofMath.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::live_piano {

namespace {

// Each name builds three others: "blue" gives the sequences "blueLedOn" and "blueLedOff" and the
// object "blue_led".
const char* const kColours[PianoLights::kLights] = {"blue", "green", "red", "yellow", "violet"};

void restartAndPlay(AnimationSeq& seq) {
  seq.restart();
  seq.play();
}

}  // namespace

void PianoLights::setup(ofxInteractiveLayer* body) {
  for (int i = 0; i < kLights; ++i) {
    const std::string colour = kColours[i];
    onSeqs_[i].loadFromXml(kPianoAnimations, colour + "LedOn");
    offSeqs_[i].loadFromXml(kPianoAnimations, colour + "LedOff");
    offSeqs_[i].jumpToEnd();
    lights_[i] = scene::getObject(body, colour + "_led");
  }
  on_ = false;
  off_ = false;
}

void PianoLights::startOn() {
  for (AnimationSeq& seq : onSeqs_) restartAndPlay(seq);
  on_ = true;
  // The flags exclude each other, so two groups never write to the same lights in one update.
  off_ = false;
}

void PianoLights::startOff() {
  for (AnimationSeq& seq : offSeqs_) restartAndPlay(seq);
  on_ = false;
  off_ = true;
}

void PianoLights::apply(std::array<AnimationSeq, kLights>& group) {
  for (int i = 0; i < kLights; ++i) {
    // Advanced even when the light is missing from the scene, so callers waiting on anyOnPlaying
    // do not depend on the object.
    group[i].update();
    if (lights_[i] == nullptr) continue;
    // Clamped before the cast, since a float outside the range of unsigned char has no defined
    // conversion; 300 becomes 255.
    const float alpha = ofClamp(group[i].getValue(), 0, 255);
    lights_[i]->setTargetColor(ofColor(255, 255, 255, static_cast<unsigned char>(alpha)), true);
  }
}

void PianoLights::update() {
  if (on_) apply(onSeqs_);
  if (off_) apply(offSeqs_);
}

bool PianoLights::anyOnPlaying() const {
  for (const AnimationSeq& seq : onSeqs_) {
    if (seq.isPlaying) return true;
  }
  return false;
}

bool PianoLights::anyPlaying() const {
  if (anyOnPlaying()) return true;
  for (const AnimationSeq& seq : offSeqs_) {
    if (seq.isPlaying) return true;
  }
  return false;
}

int PianoLights::opacity(int light) const {
  // The range test must come first, because it protects the array access after it.
  if (light < 0 || light >= kLights || lights_[light] == nullptr) return 0;
  return lights_[light]->getTargetColor().a;
}

}  // namespace action::live_piano
