/*
 * Scales the objects of the win panel together by one keyframed value per frame, taken from the
 * show sequence while it or the sound runs and from the hide sequence afterwards. attach() has to
 * come first, because start(), update() and hide() use the scene pointer unchecked. An object the
 * scene lacks is skipped.
 */
#include "games/action/microbes/MicrobesWinPanel.h"

#include "games/action/microbes/microbeSounds.h"
#include "games/action/microbes/MicrobesFiles.h"
#include "ofLoopClock.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::microbes {

namespace {

const char* const kPanel[] = {"like_logo", "rays_win", "time", "best_time"};
constexpr float kRaysDegreesPerFrame = 0.5f;

}  // namespace

void MicrobesWinPanel::attach(ofxInteractive& scene) {
  scene_ = &scene;
  show_.loadFromXml(kAnimationsFile, "showLogo");
  hide_.loadFromXml(kAnimationsFile, "hideLogo");
}

void MicrobesWinPanel::scale(float v) {
  for (const char* name : kPanel) {
    if (ofxInteractiveObject* o = scene_->getObject("menu", name)) o->jumpScale(v);
  }
}

void MicrobesWinPanel::start() {
  show_.play();
  playSound(scene_->getObject("menu", "win_sound"));
}

bool MicrobesWinPanel::update() {
  if (ofxInteractiveObject* rays = scene_->getObject("menu", "rays_win")) {
    ofVec3f r = rays->getTargetRotation();
    // Half a degree a frame at 60 frames a second: at 30 the step is a whole degree, so the rays
    // turn 30 degrees a second either way.
    r.z += kRaysDegreesPerFrame * 60.0f / ofGetFrameRate();
    rays->setTargetRotation(r, true);
  }
  if (scene::soundPlaying(scene_->getObject("menu", "win_sound")) || show_.isPlaying) {
    show_.update();
    scale(show_.getValue());
    return false;
  }
  hide_.play();
  hide_.update();
  const float v = hide_.getValue();
  scale(v);
  // Gone means that the sequence has ended and its value is exactly 0.
  return v == 0.0f && !hide_.isPlaying;
}

void MicrobesWinPanel::hide() {
  hide_.pause();
  hide_.restart();
  scale(0);
}

void MicrobesWinPanel::rewind() {
  for (AnimationSeq* seq : {&show_, &hide_}) {
    seq->pause();
    seq->restart();
  }
}

}  // namespace action::microbes
