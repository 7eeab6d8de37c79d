#include "games/action/balloons/BalloonsCore.h"

#include <algorithm>
#include <cmath>

#include "games/action/balloons/BalloonsSound.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::balloons {

namespace {

bool isSound(const ofxInteractiveObject* o) {
  return o->getType() == RESOURCE_SOUND || o->getType() == RESOURCE_MUSIC;
}

// How far a glide may still have to go, in pixels, when the object is put
// at its target.
constexpr float kSettleBelow = 0.5f;

// A glide eases toward its target by a share of the way each frame, so its
// last frames move the object by fractions of a pixel for seconds, each
// drawn a little differently filtered. Within half a pixel of its target
// the object stands there. Scaled, no corner of the picture lies further
// from the pivot than the picture's size.
void settleGlide(ofxInteractiveObject* o) {
  const ofVec3f at = o->getPosition(), to = o->getTargetPosition();
  if (at != to && std::abs(at.x - to.x) < kSettleBelow && std::abs(at.y - to.y) < kSettleBelow &&
      std::abs(at.z - to.z) < kSettleBelow) {
    o->setTargetPosition(to, true);
  }
  const ofVec3f scale = o->getScale(), target = o->getTargetScale();
  const ofVec2f size = o->getSize();
  const float reach = std::max({size.x, size.y, 1.0f});
  if (scale != target && std::abs(scale.x - target.x) * reach < kSettleBelow &&
      std::abs(scale.y - target.y) * reach < kSettleBelow && std::abs(scale.z - target.z) * reach < kSettleBelow) {
    o->setTargetScale(target, true);
  }
}

}  // namespace

void BalloonsCore::attach(ofxInteractive& scene) {
  scene_ = &scene;
  menu_.attach(scene);
  race_.attach(scene);
}

void BalloonsCore::apply(BalloonsGameEvent event) { state_ = nextBalloonsState(state_, event); }

void BalloonsCore::update() {
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    menu_.startIntro();
    playSound(scene_->getObject("menu", "background_sound"));
  }
  if (menu_.updateIntro() && state_ == BalloonsGameState::Intro) apply(BalloonsGameEvent::IntroDone);
  menu_.updateWandering();
  updateStates();
  if (state_ == BalloonsGameState::Race && race_.stepRace()) apply(BalloonsGameEvent::AllPlaced);
  for (ofxInteractiveLayer* layer : scene_->getLayers()) {
    for (ofxInteractiveObject* o : layer->getObjects()) {
      if (!isSound(o)) settleGlide(o);
    }
  }
}

// Each state in turn, so a state reached in one test is acted on by the
// next in the same frame.
void BalloonsCore::updateStates() {
  using S = BalloonsGameState;
  using E = BalloonsGameEvent;
  if (state_ == S::MenuLeaving && menu_.updateLeaving()) {
    apply(E::MenuHidden);
    race_.comeIn(menu_.players());
  }
  if (state_ == S::PumpsComing && race_.stepPumpsComing()) apply(E::PumpsArrived);
  if (state_ == S::GetReady && race_.stepGetReady()) apply(E::GetReadyShown);
  if (state_ == S::Attention && race_.stepAttention()) apply(E::AttentionShown);
  if (state_ == S::AttentionLeaving && race_.stepAttentionLeaving()) apply(E::AttentionGone);
  if (state_ == S::NumberShown && race_.stepNumber()) {
    apply(E::NumberSpoken);
    ofLogNotice("Balloons") << "race to " << race_.numberToPump() << " for " << race_.pumps().size() << " players";
  }
  if (state_ == S::WellDone && race_.stepWellDone()) {
    apply(race_.players() > 1 ? E::WellDoneSeveral : E::WellDoneOne);
  }
  if (state_ == S::Places && race_.stepPlaces()) apply(E::PlacesAnnounced);
  if (state_ == S::PumpsLeaving && race_.stepPumpsLeaving()) {
    apply(E::PumpsGone);
    resetToMenu();
  }
  if (state_ == S::BackToMenu && race_.stepFadeToMenu()) {
    apply(E::Faded);
    resetToMenu();
  }
}

void BalloonsCore::resetToMenu() {
  race_.reset();
  menu_.slider().drop();
  menu_.startIntro();
  const ofColor white(255, 255, 255, 255);
  if (ofxInteractiveObject* play = scene_->getObject("menu", "play")) {
    play->setTargetColor(white, true);
    play->jumpScale(0);
  }
  if (ofxInteractiveObject* pad = scene_->getObject("start", "task_pad")) {
    pad->jumpScale(0);
    pad->setTargetColor(white, true);
  }
  for (ofxInteractiveLayer* layer : scene_->getLayers()) {
    for (ofxInteractiveObject* o : layer->getObjects()) {
      if (isSound(o)) continue;
      o->setTargetColor(o->getBaseColor(), true);
      o->setTargetScale(o->getBaseScale(), true);
      o->setTargetPosition(o->getBasePosition(), true);
    }
  }
  ofSendMessage("hide_pause");
}

bool BalloonsCore::exit() {
  if (!balloonsStates().allows(state_, BalloonsGameEvent::Exit)) return false;
  race_.startFadeToMenu();
  apply(BalloonsGameEvent::Exit);
  return true;
}

void BalloonsCore::tap(const BalloonTap& tap) {
  if (state_ == BalloonsGameState::Menu) {
    const BalloonsMenu::Press press = menu_.press(tap);
    if (press.play) {
      apply(BalloonsGameEvent::PlayPressed);
      ofSendMessage("show_pause");
    }
    if (press.exit) ofSendMessage("exit");
  } else if (state_ == BalloonsGameState::Race) {
    for (int i : race_.tap(tap)) {
      ofLogNotice("Balloons") << "pump " << (i + 1) << " count " << race_.pumps()[static_cast<std::size_t>(i)].count();
    }
  }
}

void BalloonsCore::hoverAt(int x, int y, bool onPip) {
  if (state_ == BalloonsGameState::Menu) menu_.hover(x, y, onPip);
}

void BalloonsCore::noHover() {
  if (state_ == BalloonsGameState::Menu) menu_.noHover();
}

void BalloonsCore::touchPressed(int x, int y) {
  touchSeen_ = true;
  tapAt(x, y);
}

// A finger let go snaps the players slider's pip it held; otherwise the pip
// would wait, half-way, for the next tap.
void BalloonsCore::touchReleased(int x, int y) {
  if (state_ == BalloonsGameState::Menu) menu_.release(x, y);
}

void BalloonsCore::mouseReleased(const BalloonTap& tap) {
  if (!touchSeen_) this->tap(tap);
}

bool BalloonsCore::countsShown() const { return state_ == BalloonsGameState::Race || state_ == BalloonsGameState::Places; }

bool BalloonsCore::controlsMoving() const {
  switch (state_) {
    case BalloonsGameState::Menu:
      return menu_.slider().dragging();
    case BalloonsGameState::Race:
      for (const BalloonPump& p : race_.pumps()) {
        if (p.framesRunning() || p.state() == BalloonPumpState::Bursting) return true;
      }
      return false;
    default:
      return true;
  }
}

std::string BalloonsCore::restingState() const {
  if (state_ == BalloonsGameState::Menu || state_ == BalloonsGameState::Race) return balloonsStateName(state_);
  return "";
}

}  // namespace action::balloons
