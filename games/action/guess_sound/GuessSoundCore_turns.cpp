// GuessSoundCore, the turns inside a category: choosing and loading a
// category, the step run every frame while in game, the playing indicator
// and leaving the category.
#include <algorithm>
#include <iostream>

#include "app/helpers/randomInt.h"
#include "effects/flee/ofxFleeParticles.h"
#include "games/action/guess_sound/GuessSoundCore.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofStringUtils.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::guess_sound {

namespace {

const std::string kCategoryMark = "Catergory";
// The prefix is cut off by its length of 16 characters: "runGameCatergoryabc" gives the name
// "abc". Its spelling has to stay equal to the text the panel sends, and it must contain the mark
// above.
const std::string kCategoryEvent = "runGameCatergory";

constexpr int64_t kPanelHideMs = 1000;
constexpr int64_t kFirstSoundMs = 4000;
// This limit and the next two count from the reveal, the two above from the category's start. With
// a reveal at 10000, the answer comes after 12000, the next picture after 14000 and the reset
// after 15000.
constexpr int64_t kNamingMs = 2000;
constexpr int64_t kNextMs = 4000;
constexpr int64_t kResetMs = 5000;
constexpr float kScatterShare = 0.2f;

// Signed on purpose of the comparison: a moment that lies ahead gives a negative span, such as
// 5000 against 5200 giving -200, where unsigned subtraction would wrap to a huge one and pass
// every limit.
int64_t since(uint64_t now, uint64_t then) { return static_cast<int64_t>(now) - static_cast<int64_t>(then); }

void stopSound(ofxInteractiveObject* sound) {
  if (sound != nullptr) sound->stop();
}

void playSound(ofxInteractiveObject* sound) {
  if (sound != nullptr) sound->play();
}

}  // namespace

void GuessSoundCore::onCategoryChosen(std::string& text) {
  if (!ofIsStringInString(text, kCategoryMark) || stage_ != GuessSoundStage::Panel) return;
  const std::string name = text.size() > kCategoryEvent.size() ? text.substr(kCategoryEvent.size()) : "";
  if (!loadCategory(name)) {
    // A failed load returns before the stage changes, so the panel is still the current stage.
    options_.locked = false;  // the panel takes another choice
    return;
  }
  category_ = name;
  playSound(scene::findObject(sounds_, name));
  categoryStart_ = ofGetElapsedTimeMillis();
  firstSoundPlayed_ = pictureSoundPlayed_ = answered_ = nextChosen_ = endShown_ = false;
  // update() waits for this flag and for the end of the category's spoken name before it fades to
  // black.
  blackPending_ = true;
  apply(GuessSoundEvent::CategoryStarted);
  std::cout << "GuessSound: category " << name << std::endl;
}

bool GuessSoundCore::loadCategory(const std::string& name) {
  const GuessSoundKey* key = findGuessSoundKey(name);
  if (key == nullptr) {
    ofLogWarning("GuessSound") << "no category named in \"" << name << "\"";
    return false;
  }
  if (pictures_.load(std::string(kFolder) + "categories/" + name) == 0) {
    ofLogWarning("GuessSound") << "no pictures in category " << name;
    return false;
  }
  remaining_.clear();
  // The picture on show stays in this list until nextPicture() removes it, so a size of 1 means
  // the last picture is up.
  for (std::size_t i = 0; i < pictures_.size(); ++i) remaining_.push_back(static_cast<int>(i));
  // An empty category has returned above, so the upper bound is at least 0.
  current_ = static_cast<std::size_t>(tesmira::randomInt(0, static_cast<int>(pictures_.size()) - 1));
  pictures_.showAtOnce(current_);
  particles_->setup(std::string(kFolder) + "settings_particles.xml", key->particles);
  firstSound_ = key->firstSound + std::to_string(tesmira::randomInt(0, key->firstSoundVariants - 1));
  particles_->resetAll();
  return true;
}

void GuessSoundCore::fleeFromFingers() {
  for (const auto& [id, at] : fingers_) {
    (void)id;
    for (effects::FleeParticle& p : particles_->particles) p.fleeFrom(at.x, at.y, kFingerReach);
  }
}

void GuessSoundCore::turnStep() {
  const uint64_t now = ofGetElapsedTimeMillis();
  // The panel goes a second after the category started.
  if (options_.isActive() && since(frameTime_, categoryStart_) > kPanelHideMs) {
    options_.hide();
    if (repeatButton_ != nullptr) {
      // Hidden by scale but with full alpha, so the show animation only has to change the scale.
      repeatButton_->setTargetScale(0, 0, 0, true);
      repeatButton_->setTargetColor(ofColor(255, 255, 255, 255), true);
    }
    firstSoundPlayed_ = false;
    return;
  }
  if (repeatVisible()) fleeFromFingers();
  particles_->update(nullptr);
  // Stored after the panel check, which therefore measures up to the previous step. In a
  // category's first step the stored time is older than its start, the span is negative and the
  // panel stays for that step.
  frameTime_ = now;
  ofxInteractiveObject* own = pictureSound();
  if (!answered_ && pictureSoundPlayed_ && own != nullptr && own->isFinished()) own->setVolumeFactor(1);

  if (!firstSoundPlayed_ && since(now, categoryStart_) > kFirstSoundMs) {
    // Set even when the scene lacks the prompt; the check below can then pass in the same step.
    firstSoundPlayed_ = true;
    playSound(sound(firstSound_));
  }
  if (!pictureSoundPlayed_ && firstSoundPlayed_ && scene::soundFinished(sound(firstSound_))) {
    pictureSoundPlayed_ = true;
    playSound(own);
    std::cout << "GuessSound: picture " << currentName() << std::endl;
  }
  // Read once after the particles' update, so the checks below share one count even if particles
  // are returned or scattered in between.
  const unsigned inPlace = particles_->presentCount;
  if (revealTime_ == 0 && inPlace == 0) {
    revealTime_ = now;
    std::cout << "GuessSound: revealed " << currentName() << std::endl;
  }
  if (revealTime_ != 0 && since(now, revealTime_) > kNamingMs && !answered_ && !remaining_.empty() && inPlace == 0) {
    answered_ = true;
    // With one picture left the particles stay away, so the last picture remains uncovered.
    if (remaining_.size() >= 2) particles_->returnAll();
    stopSound(own);
    stopSound(sound(firstSound_));
    playSound(answerSound());
  }
  if (revealTime_ != 0 && since(now, revealTime_) > kNextMs && !nextChosen_ && answered_ && scene::soundFinished(answerSound())) {
    nextPicture();
  }
  if (revealTime_ != 0 && since(now, revealTime_) > kResetMs && nextChosen_) {
    // firstSoundPlayed_ stays true, so the prompt isn't repeated and the next step starts the new
    // picture's sound. If a long answer ends after the reset limit, the choice above and this
    // reset happen in one step.
    answered_ = pictureSoundPlayed_ = nextChosen_ = false;
    revealTime_ = 0;
  }
  if (!remaining_.empty()) pictures_.crossFade(current_, guessSoundCrossFadeStep(ofGetFrameRate()));
  // Of 100 particles, 15 in place scatter and 25 don't. Zero is left out, as nothing remains to
  // scatter.
  if (inPlace > 0 && static_cast<float>(inPlace) < kScatterShare * static_cast<float>(particles_->particleCount)) {
    particles_->scatterAll();
    player_.play("hideRepeatSoundButton", "hideRepeatSoundButton");
  }
  setSoundPlaying(isSoundPlaying());
}

void GuessSoundCore::nextPicture() {
  if (remaining_.size() >= 2) {
    auto at = std::find(remaining_.begin(), remaining_.end(), static_cast<int>(current_));
    // The fallback keeps erase() from getting end(), which is undefined. From {0, 2, 3} with 2 on
    // show, {0, 3} remains and the draw is between positions 0 and 1, so a picture doesn't come
    // twice.
    remaining_.erase(at != remaining_.end() ? at : remaining_.begin());
    const int pick = remaining_.size() == 1 ? 0 : tesmira::randomInt(0, static_cast<int>(remaining_.size()) - 1);
    current_ = static_cast<std::size_t>(remaining_[static_cast<std::size_t>(pick)]);
    nextChosen_ = true;
  } else if (remaining_.size() == 1 && !endShown_) {
    // nextChosen_ stays false for the last picture, so turnStep() can call this again in later
    // steps; the flag lets the ending start once.
    endShown_ = true;
    player_.play("showEndGameSprite", "showEndGameSprite");
    player_.play("rotateEndGameSprite", "rotateEndGameSprite");
    player_.play("showBlackBackgroundForEnd", "showBlackBackgroundForEnd");
    playSound(winSound_);
    std::cout << "GuessSound: category done" << std::endl;
  }
}

void GuessSoundCore::setSoundPlaying(bool playing) {
  if (playingSound_ == nullptr) return;
  // The indicator's own alpha remembers the last state, so the animations below start only when
  // playing changes, though this runs every step.
  const int before = playingSound_->getTargetColor().a;
  const int after = playing ? 255 : 0;
  playingSound_->setTargetColor(ofColor(255, 255, 255, after), true);
  if (before == after) return;
  if (playing) {
    if (repeatVisible()) player_.play("hideRepeatSoundButton", "hideRepeatSoundButton");
    player_.play("playingSound", "playingSound");
    player_.play("showPlayingSoundBackground", "showPlayingSoundBackground");
  } else {
    // The button returns after the picture's own sound, but not once the answer has been given.
    if (!answered_ && pictureSoundPlayed_) player_.play("showRepeatSoundButton", "showRepeatSoundButton");
    player_.stop("playingSound", true);
    player_.play("hidePlayingSoundBackground", "hidePlayingSoundBackground");
  }
}

void GuessSoundCore::leaveCategory() {
  remaining_.clear();
  firstSoundPlayed_ = pictureSoundPlayed_ = false;
  options_.show();
  answered_ = false;
  revealTime_ = 0;
  endShown_ = false;
  stopSound(pictureSound());
  stopSound(sound(firstSound_));
  // Stopped before the alphas are set to 0; an animation still running would write over the
  // indicator again. The zero alpha also lets the next category's first sound count as a change in
  // setSoundPlaying().
  for (const char* name : {"showPlayingSoundBackground", "hidePlayingSoundBackground", "playingSound"}) {
    player_.stop(name, true);
  }
  if (playingBackground_ != nullptr) playingBackground_->setTargetColor(ofColor(255, 255, 255, 0), true);
  if (playingSound_ != nullptr) playingSound_->setTargetColor(ofColor(255, 255, 255, 0), true);
  for (ofxInteractiveObject* o : {win_, winRays_}) {
    if (o != nullptr) o->setTargetScale(0, 0, 0, true);
  }
  stopSound(winSound_);
  particles_->releaseMouse();
}

}  // namespace action::guess_sound
