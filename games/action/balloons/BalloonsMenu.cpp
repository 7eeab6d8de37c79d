/*
 * Runs the menu by looking up scene objects by name and writing the values of loaded sequences
 * into them. After attach(), startIntro() arms the intro, updateIntro() steps it until the buttons
 * stand, press() answers taps and starts the leaving sequences, and updateLeaving() steps those.
 * The drift runs beside all this, on positions only, while the sequences write scales and opacity.
 */
#include "games/action/balloons/BalloonsMenu.h"

#include <cmath>
#include <utility>

#include "games/action/balloons/BalloonsFiles.h"
#include "games/action/balloons/BalloonsSound.h"
#include "ofMath.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

namespace {

constexpr float kWander = 10.0f;
constexpr float kWanderSpeed = 0.1f;

}  // namespace

// The name is looked up anew on each call, so scene_ must be set first. The helpers that scale,
// fade or move an object skip a null result.
ofxInteractiveObject* BalloonsMenu::object(const char* name) const { return scene_->getObject("menu", name); }

void BalloonsMenu::scaleNow(const char* name, float v) {
  if (ofxInteractiveObject* o = object(name)) o->jumpScale(v);
}

// Clamped before the cast, because a float outside the range of an unsigned char has no defined
// conversion: 270 becomes 255 and -5 becomes 0. The colour stays white, so only the alpha changes.
void BalloonsMenu::opacityNow(const char* name, float v) {
  if (ofxInteractiveObject* o = object(name)) {
    o->setTargetColor(ofColor(255, 255, 255, static_cast<unsigned char>(ofClamp(v, 0, 255))), true);
  }
}

// The centres of the drift are read from where the objects stand at this moment, so the scene has
// to be loaded and laid out before.
void BalloonsMenu::attach(ofxInteractive& scene) {
  scene_ = &scene;
  startWandering(logo_, "logo2");
  startWandering(play_, "play");
  startWandering(sound_, "sound");
  startWandering(exit_, "exit");
  const std::pair<AnimationSeq*, const char*> sequences[] = {
      {&showLogo_, "showLogo"},
      {&showSound_, "showSoundAnimation"},
      {&showPlay_, "showPlayAnimation"},
      {&showExit_, "showExitAnimation"},
      {&showSelector_, "showSelectorAnimation"},
      {&hideLogo_, "hideLogoAnimation"},
      {&hideSound_, "hideSoundAnimation"},
      {&hideExit_, "hideExitAnimation"},
      {&hideSelector_, "hideSelectorAnimation"},
      {&playBangScale_, "buttonPlayBangScale"},
      {&playBangOpacity_, "buttonPlayBangOpacity"},
  };
  for (const auto& [seq, name] : sequences) seq->loadFromXml(kBalloonsAnimations, name);
}

void BalloonsMenu::startWandering(WanderingPoint& point, const char* name) {
  ofxInteractiveObject* o = object(name);
  const ofVec3f at = o != nullptr ? o->getPosition() : ofVec3f();
  point = WanderingPoint::around(ofVec2f(at.x, at.y), kWander, kWanderSpeed);
}

// Shown at whole pixels: a step of a tenth of a pixel would draw the button
// anew every frame, each time a little differently filtered.
void BalloonsMenu::wander(WanderingPoint& point, const char* name) {
  const ofVec2f at = point.update();
  if (ofxInteractiveObject* o = object(name)) o->setTargetPosition(std::round(at.x), std::round(at.y), 0, true);
}

void BalloonsMenu::updateWandering() {
  wander(logo_, "logo2");
  wander(play_, "play");
  wander(sound_, "sound");
  wander(exit_, "exit");
  // The mark has no drift of its own. It is rounded like the button and then set 85 pixels further
  // on both axes, so the gap stays even: a sound_.x of 100.4 puts it at 185.
  if (ofxInteractiveObject* off = object("sound_off")) {
    off->setTargetPosition(std::round(sound_.x) + 85, std::round(sound_.y) + 85, 0, true);
  }
}

// Clearing both flags is what makes updateIntro() work again. The players count, the sound switch
// and exitTapped_ are left as they are.
void BalloonsMenu::startIntro() {
  introDone_ = false;
  buttonsShown_ = false;
  showLogo_.play();
  playSound(object("clown_main_menu"));
}

// Answers true in a single frame for each startIntro(); later calls stop at introDone_. The logo
// grows first, and the buttons wait for the end of the clown's voice, not for the logo.
bool BalloonsMenu::updateIntro() {
  if (introDone_) return false;
  showLogo_.update();
  if (showLogo_.isPlaying) {
    scaleNow("logo2", showLogo_.getValue());
    scaleNow("logo1", showLogo_.getValue());
  }
  // buttonsShown_ is set along with the start, otherwise the sequences and the sound would start
  // over in each following frame.
  if (!buttonsShown_ && scene::soundFinished(object("clown_main_menu"))) {
    for (AnimationSeq* seq : {&showSound_, &showPlay_, &showExit_, &showSelector_}) seq->play();
    buttonsShown_ = true;
    playSound(object("button_sound"));
  }
  if (!buttonsShown_) return false;
  for (AnimationSeq* seq : {&showSound_, &showPlay_, &showExit_, &showSelector_}) seq->update();
  scaleNow("sound", showSound_.getValue());
  scaleNow("play", showPlay_.getValue());
  scaleNow("exit", showExit_.getValue());
  // The pip has no sequence of its own: it grows with the sound button here and shrinks with the
  // exit button in updateLeaving().
  scaleNow("pip", showSound_.getValue());
  opacityNow("selector", showSelector_.getValue());
  if (showSound_.isPlaying || showPlay_.isPlaying || showExit_.isPlaying || showSelector_.isPlaying) return false;
  introDone_ = true;
  return true;
}

// Only a positive answer from the slider is a new choice; anything else keeps the old count and
// makes no click.
void BalloonsMenu::dragSlider(int x, int y, bool released) {
  const int chosen = slider_.drag(object("pip"), static_cast<float>(x), static_cast<float>(y), released);
  if (chosen > 0) {
    players_ = chosen;
    playSound(object("click"));
  }
}

bool BalloonsMenu::pipAt(int x, int y) const {
  ofxInteractiveObject* pip = object("pip");
  return pip != nullptr && pip->hitTest(static_cast<float>(x), static_cast<float>(y));
}

void BalloonsMenu::hover(int x, int y, bool onPip) {
  if (onPip) dragSlider(x, y, false);
  for (const char* name : {"sound", "play", "exit"}) {
    ofxInteractiveObject* o = object(name);
    if (o == nullptr) continue;
    const bool over = o->hitTest(static_cast<float>(x), static_cast<float>(y));
    // Only the target is set, so the button glides between 0.9 and full size instead of jumping.
    o->setTargetScale(over ? 0.9f : 1.0f, over ? 0.9f : 1.0f, 1.0f);
  }
}

void BalloonsMenu::noHover() {
  for (const char* name : {"sound", "play", "exit"}) {
    if (ofxInteractiveObject* o = object(name)) o->setTargetScale(1, 1, 1);
  }
}

// The tests stand apart rather than in an else chain, so that one tap can set several fields of
// the answer.
BalloonsMenu::Press BalloonsMenu::press(const BalloonTap& tap) {
  Press p;
  if (tap.hits(object("sound"))) {
    p.sound = true;
    soundOn_ = !soundOn_;
    if (ofxInteractiveObject* off = object("sound_off")) {
      const float s = soundOn_ ? 0.0f : 1.0f;
      off->setTargetScale(s, s, s);
    }
    if (soundOn_) playSound(object("button_sound"));
    scene_->setSoundEnabled(soundOn_);
  }
  // exitTapped_ is set further down and never cleared in this class. A single tap on both buttons
  // therefore still reports play and exit, while later taps no longer report play.
  if (!exitTapped_ && tap.hits(object("play"))) {
    p.play = true;
    for (AnimationSeq* seq :
         {&playBangOpacity_, &playBangScale_, &hideLogo_, &hideSound_, &hideExit_, &hideSelector_}) {
      seq->play();
    }
    playSound(object("button_play"));
  }
  if (tap.hits(object("exit"))) {
    p.exit = true;
    exitTapped_ = true;
  }
  // Any tap also ends a drag, whatever else it hit; this is how a pip held by the mouse snaps.
  dragSlider(tap.x, tap.y, true);
  return p;
}

bool BalloonsMenu::updateLeaving() {
  AnimationSeq* const six[] = {&playBangScale_, &playBangOpacity_, &hideLogo_, &hideSound_, &hideExit_, &hideSelector_};
  for (AnimationSeq* seq : six) seq->update();
  // The bang is added to the value the play button's intro ended on: 1 from showPlay_ and 0.2 from
  // the bang would give 1.2.
  scaleNow("play", showPlay_.getValue() + playBangScale_.getValue());
  opacityNow("play", playBangOpacity_.getValue());
  scaleNow("sound", hideSound_.getValue());
  // With the sound on, the mark is hidden at scale 0 and must not take the button's value, or it
  // would show up while leaving.
  if (!soundOn_) scaleNow("sound_off", hideSound_.getValue());
  scaleNow("exit", hideExit_.getValue());
  scaleNow("logo2", hideLogo_.getValue());
  scaleNow("logo1", hideLogo_.getValue());
  opacityNow("selector", hideSelector_.getValue());
  scaleNow("pip", hideExit_.getValue());
  // Asked only after all six have been stepped and written, so their last values are on the
  // objects when true is returned.
  for (AnimationSeq* seq : six) {
    if (seq->isPlaying) return false;
  }
  return true;
}

}  // namespace action::balloons
