/*
 * Runs everything around the turns: it ties the panel and the animations to handlers, writes
 * animation values into the scene's objects and routes input to the panel, the repeat button or
 * the particles. The scene and the panel must be loaded before begin(), which keeps raw pointers
 * into both; update() follows every frame. The stage decides what a call may do. A press or an
 * exit starts an animation, and the end of that animation often moves the stage on, so much of the
 * control flow passes through the end handlers.
 */
#include "games/action/guess_sound/GuessSoundCore.h"

#include <iostream>

#include "effects/flee/ofxFleeParticles.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofStringUtils.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::guess_sound {

namespace {

// The value is cut to a whole number first, so 127.9 gives alpha 127. A null object is skipped, so
// content without it still runs.
void alphaNow(ofxInteractiveObject* o, float v) {
  if (o != nullptr) o->setTargetColor(ofColor(255, 255, 255, static_cast<float>(static_cast<int>(v))), true);
}

void scaleNow(ofxInteractiveObject* o, float v) {
  if (o != nullptr) o->setTargetScale(v, v, v, true);
}

}  // namespace

GuessSoundCore::GuessSoundCore()
    : particles_(std::make_unique<effects::ofxFleeParticles>(effects::FleeVariant::GuessSound)) {}

// Defined here because the header only forward-declares ofxFleeParticles, and unique_ptr needs the
// complete type to delete it.
GuessSoundCore::~GuessSoundCore() = default;

// The listener handles are kept in listeners_, which is declared after options_ and player_ and so
// destroyed before them: the handlers are disconnected while their events still exist.
void GuessSoundCore::setup() {
  options_.setup("GuessSound");
  listeners_.push_back(options_.event.newListener(this, &GuessSoundCore::onCategoryChosen));
  listeners_.push_back(player_.updateEvent.newListener(this, &GuessSoundCore::onAnimationUpdate));
  listeners_.push_back(player_.endEvent.newListener(this, &GuessSoundCore::onAnimationEnd));
  listeners_.push_back(options_.player.endEvent.newListener(this, &GuessSoundCore::onPanelAnimationEnd));
  player_.load(std::string(kFolder) + "animations.xml");
}

bool GuessSoundCore::panelLoaded() {
  options_.scene.update();
  return options_.scene.isLoaded();
}

// These pointers aren't owned, so the scene must outlive their use. The repeat button is the
// exception in the list: it comes from the panel's button layer, not from this scene.
void GuessSoundCore::begin(ofxInteractive& scene) {
  scene_ = &scene;
  sounds_ = scene.getLayer("sounds");
  playingLayer_ = scene.getLayer("playing_sound_layer");
  background1_ = scene.getObject("background", "background1");
  background2_ = scene.getObject("background", "background2");
  playingSound_ = scene::getObject(playingLayer_, "playing_sound");
  playingBackground_ = scene::getObject(playingLayer_, "background_playing_sound");
  win_ = scene::getObject(playingLayer_, "win");
  winRays_ = scene::getObject(playingLayer_, "win_rays");
  winSound_ = scene::getObject(playingLayer_, "win_sound");
  repeatButton_ = scene::getObject(options_.getButtonsLayer(), "btn_repeat_sound");
  apply(GuessSoundEvent::Loaded);
  player_.play("showBackground", "showBackground", background1_);
  options_.showInitial();
}

// The players run first, so a stage changed by an ending animation already counts for the checks
// below in the same frame. Nothing past the return happens until the backdrop has faded in.
void GuessSoundCore::update() {
  player_.update();
  options_.update();
  if (!backgroundShown_) return;
  if (stage_ == GuessSoundStage::Entering && options_.isActive() && blackPending_) {
    ofxInteractiveObject* spoken = scene::findObject(sounds_, category_);
    if (spoken != nullptr && spoken->isFinished()) {
      // Cleared before the fade starts, so one choice starts one fade although this test runs
      // every frame.
      blackPending_ = false;
      player_.play("showBlackBackground", "showBlackBackground");
    }
  }
  if (inGame()) turnStep();
}

// ---- sounds --------------------------------------------------------------------

ofxInteractiveObject* GuessSoundCore::sound(const std::string& name) const {
  // firstSound_ is empty until a category has been loaded; an empty name gives null without a
  // lookup.
  return name.empty() ? nullptr : scene::getObject(sounds_, name);
}

ofxInteractiveObject* GuessSoundCore::pictureSound() const {
  return current_ < pictures_.size() ? sound(pictures_.name(current_)) : nullptr;
}

ofxInteractiveObject* GuessSoundCore::answerSound() const {
  return current_ < pictures_.size() ? sound(pictures_.name(current_) + "_end") : nullptr;
}

std::string GuessSoundCore::currentName() const {
  return current_ < pictures_.size() ? pictures_.name(current_) : std::string();
}

// The spoken answer isn't asked about here, so the playing indicator doesn't appear for it.
bool GuessSoundCore::isSoundPlaying() const {
  const ofxInteractiveObject* own = pictureSound();
  const ofxInteractiveObject* first = sound(firstSound_);
  return scene::soundPlaying(own) || scene::soundPlaying(first);
}

bool GuessSoundCore::repeatVisible() const {
  // Hidden means a scale of exactly zero. A button still growing already counts as visible, so
  // fingers start to drive the particles before it reaches full size.
  return repeatButton_ != nullptr && repeatButton_->getTargetScale() != ofVec3f(0, 0, 0);
}

// ---- animations ----------------------------------------------------------------

void GuessSoundCore::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  const float v = animation.seq.getValue();
  if (name == "showBackground") {
    // This animation carries its target: begin() hands background1_ to play(). The other branches
    // pick their objects from the members.
    alphaNow(animation.target, v);
  } else if (name == "showBlackBackground" || name == "hideBlackBackground") {
    alphaNow(background2_, v);
  } else if (name == "showPlayingSoundBackground" || name == "hidePlayingSoundBackground") {
    alphaNow(playingBackground_, v);
  } else if (name == "showEndGameSprite") {
    scaleNow(win_, v);
    scaleNow(winRays_, v);
  } else if (name == "rotateEndGameSprite") {
    if (winRays_ != nullptr) winRays_->setTargetRotation(0, 0, v, true);
  } else if (name == "hideAll") {
    // No object is changed here; the whole-number level is kept for fadeLevel().
    fadeLevel_ = static_cast<int>(v);
  } else if (name == "showRepeatSoundButton" || name == "hideRepeatSoundButton") {
    scaleNow(repeatButton_, v);
  } else if (name == "playingSound") {
    scaleNow(playingSound_, v);
  }
}

void GuessSoundCore::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "showBackground") {
    backgroundShown_ = true;
    categoryStart_ = ofGetElapsedTimeMillis();
  } else if (name == "showBlackBackgroundForEnd") {
    // This animation has no branch in onAnimationUpdate(), so it serves as a delay: the win sprite
    // stays up until it ends, then the real fade to black begins.
    player_.play("showBlackBackground", "showBlackBackground");
    apply(GuessSoundEvent::Leave);
  } else if (name == "hideRepeatSoundButton") {
    // A mouse button still held stops driving the particles once the repeat button is gone.
    particles_->releaseMouse();
  } else if (name == "showBlackBackground") {
    // The win animations are stopped while the cover is up, then the cover fades out again.
    player_.stop("showBlackBackgroundForEnd");
    player_.stop("showEndGameSprite");
    player_.stop("rotateEndGameSprite");
    player_.play("hideBlackBackground", "hideBlackBackground");
    // One fade serves both directions, and the stage tells which. It has to be read before apply()
    // changes it; a test made afterwards would see the new stage.
    if (stage_ == GuessSoundStage::Leaving) {
      leaveCategory();
      apply(GuessSoundEvent::BlackShown);
      ofSendMessage("hide_pause");
    } else if (stage_ == GuessSoundStage::Entering) {
      apply(GuessSoundEvent::BlackShown);
      ofSendMessage("show_pause");
    }
  } else if (name == "hideAll") {
    ofSendMessage("exit");
    alphaNow(repeatButton_, 0);
    alphaNow(playingBackground_, 0);
    alphaNow(playingSound_, 0);
  }
}

void GuessSoundCore::onPanelAnimationEnd(Animation& animation) {
  // The close acts when the button's click animation ends, not on the press. From there "hideAll"
  // plays, and its end sends "exit".
  if (!ofIsStringInString(animation.name, "_clicked_scale") || animation.target == nullptr ||
      animation.target->getName() != "btn_close" || stage_ != GuessSoundStage::Panel) {
    return;
  }
  apply(GuessSoundEvent::Close);
  player_.play("hideAll", "hideAll");
}

// ---- input ---------------------------------------------------------------------

bool GuessSoundCore::panelTakesInput() const {
  return stage_ == GuessSoundStage::Panel && !options_.player.isPlaying("btn_close_clicked_scale");
}

bool GuessSoundCore::repeatTakesInput() const {
  return stage_ == GuessSoundStage::Playing && !options_.isActive() && repeatVisible();
}

void GuessSoundCore::press(int x, int y, bool touch, int id) {
  if (panelTakesInput()) options_.mousePressed(x, y);
  // A finger counts from the moment it went down: one already rubbing when
  // the picture's sound ends chases the particles as soon as the button shows.
  if (touch) fingers_[id] = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  // Past this point only a shown repeat button matters, which also means repeatButton_ isn't null.
  if (!repeatVisible()) return;
  if (repeatTakesInput() &&
      repeatButton_->hitTestInLayer(options_.getButtonsLayer(), static_cast<float>(x), static_cast<float>(y))) {
    ofxInteractiveObject* own = pictureSound();
    // A press while the picture's sound still runs doesn't restart it. After a repeat, turnStep()
    // sees the sound start and end, and brings the button back the same way as after the first
    // playing.
    if (own != nullptr && own->isFinished()) {
      own->play();
      player_.play("hideRepeatSoundButton", "hideRepeatSoundButton");
      std::cout << "GuessSound: repeat " << currentName() << std::endl;
    }
  }
  // Only the mouse is set here; fingers reach the particles through fingers_, read once per step.
  if (inGame() && !touch) particles_->setMousePoint(static_cast<float>(x), static_cast<float>(y));
}

void GuessSoundCore::drag(int x, int y, bool touch, int id) {
  if (touch) {
    fingers_[id] = ofVec2f(static_cast<float>(x), static_cast<float>(y));
    return;
  }
  if (repeatVisible() && inGame()) particles_->setMousePoint(static_cast<float>(x), static_cast<float>(y));
}

void GuessSoundCore::release(bool touch, int id) {
  if (touch) {
    fingers_.erase(id);
    return;
  }
  if (inGame()) particles_->releaseMouse();
}

void GuessSoundCore::forgetPointers() {
  fingers_.clear();
  particles_->releaseMouse();
}

void GuessSoundCore::move(int x, int y) {
  if (panelTakesInput()) options_.mouseMoved(x, y);
  if (!repeatTakesInput()) return;
  const float scale = repeatButton_->getTargetScale().x;
  // Hovering acts only at the two sizes it sets itself, 1 and 1.2. At 0.6, in the middle of the
  // show or hide animation, a move changes nothing, so it can't fight the animation over the
  // scale.
  if (scale != 1.0f && scale != 1.2f) return;
  const float s =
      repeatButton_->hitTestInLayer(options_.getButtonsLayer(), static_cast<float>(x), static_cast<float>(y)) ? 1.2f
                                                                                                              : 1.0f;
  repeatButton_->setTargetScale(s, s, s);
}

bool GuessSoundCore::handlesExit() {
  // A second exit during the fade is consumed without starting another fade.
  if (stage_ == GuessSoundStage::Leaving) return true;
  if (stage_ != GuessSoundStage::Playing) return false;
  // The category isn't torn down here: leaveCategory() waits for the end of this fade. Until then
  // inGame() stays true and the turn steps go on.
  player_.play("showBlackBackground", "showBlackBackground");
  apply(GuessSoundEvent::Leave);
  return true;
}

// ---- drawing and rest ----------------------------------------------------------

void GuessSoundCore::drawTurn() {
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const float alpha = pictures_.alpha(i);
    if (alpha < 1) continue;  // nothing to see
    ofSetColor(255, 255, 255, alpha);
    pictures_.picture(i).draw(0, 0);
  }
  // The colour tints whatever is drawn next, so the last picture's alpha must not carry over to
  // the particles, which are drawn over the pictures.
  ofSetColor(255);
  particles_->draw(1);
}

void GuessSoundCore::turnLook(std::vector<float>& look) const {
  // assign() drops what the caller's vector held, so one vector can be reused for each look.
  look.assign(1, static_cast<float>(current_));
  for (std::size_t i = 0; i < pictures_.size(); ++i) look.push_back(pictures_.alpha(i));
  for (const effects::FleeParticle& p : particles_->particles) {
    // A particle that isn't shown adds a single -1, a shown one five numbers. Two pictures, one
    // hidden and one shown particle make 1 + 2 + 1 + 5 = 9 entries.
    if (!p.active || p.state == 1 || p.image == nullptr) {
      look.push_back(-1);
      continue;
    }
    const ofVec2f& at = p.moving ? p.current : p.home;
    look.insert(look.end(), {at.x, at.y, p.scale.x, p.scale.y, p.baseAngle + p.turn});
  }
}

// Outside a category the particles are neither stepped nor shown: one left
// in flight when the category ended waits, still, for the next one.
bool GuessSoundCore::particlesMoving() const {
  if (!inGame()) return false;
  for (const effects::FleeParticle& p : particles_->particles) {
    if (p.moving && p.state != 1) return true;
  }
  return false;
}

bool GuessSoundCore::controlsMoving() const {
  return !player_.getAnimations().empty() || !options_.player.getAnimations().empty() || particlesMoving();
}

// Beside the game scene: the pictures while they fade, the particles while
// they fly, the fades the animations drive, and the panel while it differs
// from its last drawing (its shown buttons wobble a pixel at a time; hidden
// ones are shrunk to nothing and change no pixel).
bool GuessSoundCore::moving() const { return controlsMoving() || pictures_.fading() || !options_.scene.isAtRest(); }

// The scale must be exactly 1, so a repeat button enlarged to 1.2 by hovering gives an empty
// string, as does a picture already revealed or a sound still playing.
std::string GuessSoundCore::restingState() const {
  if (controlsMoving()) return "";
  if (stage_ == GuessSoundStage::Panel && options_.isActive() && !options_.locked) return "panel";
  if (stage_ == GuessSoundStage::Playing && !options_.isActive() && repeatButton_ != nullptr &&
      repeatButton_->getTargetScale().x == 1.0f && revealTime_ == 0 && !isSoundPlaying()) {
    return "turn";
  }
  return "";
}

}  // namespace action::guess_sound
