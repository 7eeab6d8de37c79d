/*
 * Drives a stage through its phases from update(). Each frame the player advances first, and its
 * update events write plate positions and the scales of tokens and win pictures; then the step for
 * the current phase starts the pieces whose time has come and, once none is waiting or running,
 * applies the event that leads on. The stage list is used from its back, so the last entry is the
 * current stage. attach() has to come before start(), since it loads the sequences the animations
 * run on.
 */
#include "games/shapes/buttons/ButtonsCore.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ofLoopClock.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

namespace {


// The decimal number after `prefix` at the start of the name; -1 for none.
int numberAfter(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size()) return -1;
  int number = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    // The limit is tested before multiplying, so the sum cannot overflow. A stray character voids
    // the whole name: after "plate_hide_", "12" gives 1 and then 12, while "1a" gives -1.
    if (name[i] < '0' || name[i] > '9' || number > (std::numeric_limits<int>::max() - 9) / 10) return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

// The id itself travels in the pointer field, so there is nothing to free and no piece to dangle
// if the token goes first.
void* carry(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }
int carried(const Animation& animation) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(animation.userData));
}

// Whether the animation moves a piece of the stage.
bool movesAPiece(const Animation& animation) {
  return ofIsStringInString(animation.name, "plate_appear_") || ofIsStringInString(animation.name, "plate_hide_") ||
         ofIsStringInString(animation.name, "button_appear_") || animation.name == "button_hide";
}

}  // namespace

ButtonsCore::ButtonsCore() {
  updateListener_ = player_.updateEvent.newListener(this, &ButtonsCore::onAnimationUpdate);
  endListener_ = player_.endEvent.newListener(this, &ButtonsCore::onAnimationEnd);
}

ButtonsCore::~ButtonsCore() { clearStage(); }

ofxInteractiveObject* ButtonsCore::object(const std::string& layer, const std::string& name) const {
  return scene_ != nullptr ? scene_->getObject(layer, name) : nullptr;
}

void ButtonsCore::attach(ofxInteractive* scene) {
  scene_ = scene;
  sounds_.attach(scene);
  plateAppearSeq_.loadFromXml(ButtonsMenu::kAnimationsFile, "plateAppear");
  showButtonSeq_.loadFromXml(ButtonsMenu::kAnimationsFile, "showButton");
  showWinSeq_.loadFromXml(ButtonsMenu::kAnimationsFile, "showWinScreenAnimation");
  hideWinSeq_.loadFromXml(ButtonsMenu::kAnimationsFile, "hideWinScreenAnimation");
  moveSeq_.loadFromXml(ButtonsMenu::kAnimationsFile, "ObjectMove");
}

// Neither the stage list nor the free flag is cleared here; reset() does that. A game type that
// matches none of the four adds no stage, and with an empty list the phase stays as it was.
void ButtonsCore::start(const std::string& gameType, const std::string& level) {
  if (gameType == "color") buildColorStages(stages_, level);
  if (gameType == "size") buildSizeStages(stages_, level);
  if (gameType == "shape") buildShapeStages(stages_, level);
  if (gameType == "free") {
    freeMode_ = true;
    buildFreeStage(stages_);
  }
  if (stages_.empty()) return;
  loadStage(stages_.back());
  if (freeMode_) placeFreeTokens();
  apply(freeMode_ ? ButtonsEvent::PlayFree : ButtonsEvent::Play);
}

void ButtonsCore::reset() {
  clearStage();
  stages_.clear();
  freeMode_ = false;
  apply(ButtonsEvent::Reset);
  if (ofxInteractiveLayer* win = scene_ != nullptr ? scene_->getLayer("win") : nullptr) {
    for (ofxInteractiveObject* o : win->getObjects()) o->setTargetScale(o->getBaseScale(), true);
  }
}

// Win screen animations are not in the filter and keep running, as their targets belong to the
// scene and not to the stage.
void ButtonsCore::clearStage() {
  std::vector<Animation>& running = player_.getAnimations();
  running.erase(std::remove_if(running.begin(), running.end(), movesAPiece), running.end());
  plates_.clear();
  rugs_.clear();
  tokens_.clear();
}

void ButtonsCore::update() {
  player_.update();
  if (phase_ == ButtonsPhase::PlatesIn || phase_ == ButtonsPhase::FreeIn) updatePlateAppear();
  if (phase_ == ButtonsPhase::PlatesOut) updatePlateHide();
  if (phase_ == ButtonsPhase::TokensIn) updateTokenAppear();
  for (auto& token : tokens_) token->updateMove();
  checkWin();
}

bool ButtonsCore::moving() const {
  if (!player_.getAnimations().empty()) return true;
  // These phases count as moving even with an empty player, because pieces may still be waiting
  // for their start times.
  switch (phase_) {
    case ButtonsPhase::PlatesIn:
    case ButtonsPhase::TokensIn:
    case ButtonsPhase::Win:
    case ButtonsPhase::PlatesOut:
    case ButtonsPhase::FreeIn:
      return true;
    default:
      break;
  }
  const auto isHeld = [](const auto& piece) { return piece->held(); };
  return std::any_of(tokens_.begin(), tokens_.end(), [](const auto& t) { return t->moving() || t->held(); }) ||
         std::any_of(plates_.begin(), plates_.end(), isHeld) ||
         std::any_of(rugs_.begin(), rugs_.end(), isHeld);
}

// ---- the stage flow ----------------------------------------------------------

template <class Piece>
bool ButtonsCore::schedule(std::vector<std::unique_ptr<Piece>>& pieces, const std::string& prefix,
                           const AnimationSeq& seq, bool withSound) {
  const uint64_t now = ofGetElapsedTimeMillis();
  bool pending = false;
  for (const auto& held : pieces) {
    Piece& piece = *held;
    // A start time of 0 means nothing is left to start. At time 1000, pieces set for 900 and 1100
    // give one started and one waiting; the result stays true until the second has started and
    // finished too.
    if (piece.startTime == 0) continue;
    pending = true;
    if (piece.startTime > now) continue;
    piece.startTime = 0;
    Animation animation(prefix + std::to_string(piece.id()), seq, nullptr);
    // Only tokens carry their id this way; a plate's id is read back out of the animation name by
    // movePlate().
    if constexpr (std::is_same_v<Piece, ButtonsToken>) animation.userData = carry(piece.id());
    player_.add(animation);
    if (withSound) sounds_.play("button");
  }
  return pending || player_.isPlaying(prefix, true);
}

void ButtonsCore::updatePlateAppear() {
  if (schedule(plates_, "plate_appear_", plateAppearSeq_, false)) return;
  apply(ButtonsEvent::PlatesArrived);
  // Free tokens were already placed by start(), so only scored stages make theirs once the plates
  // have arrived.
  if (!freeMode_ && !stages_.empty()) createTokens(stages_.back());
}

void ButtonsCore::updatePlateHide() {
  if (!schedule(plates_, "plate_hide_", plateAppearSeq_, false)) nextStage();
}

void ButtonsCore::updateTokenAppear() {
  if (!schedule(tokens_, "button_appear_", showButtonSeq_, true)) apply(ButtonsEvent::TokensAppeared);
}

void ButtonsCore::checkWin() {
  if (freeMode_) return;
  ofxInteractiveObject* rays = object("win", "win_rays");
  ofxInteractiveObject* win = object("win", "win");
  if (phase_ == ButtonsPhase::Play) {
    // A token marked wrong does not hold up the win, nor does one that can no longer be dragged.
    // With no tokens at all the stage is won at once.
    const bool waiting =
        std::any_of(tokens_.begin(), tokens_.end(), [](const auto& t) { return t->draggable && !t->wrong; });
    if (waiting) return;
    sounds_.play("win");
    player_.add("win_rays_show_scale", showWinSeq_, rays);
    player_.add("win_show_scale", showWinSeq_, win);
    apply(ButtonsEvent::Won);
    return;
  }
  if (phase_ != ButtonsPhase::Win) return;
  if (rays != nullptr) {
    const ofVec3f r = rays->getTargetRotation();
    // Scaled by frame rate to turn 30 units a second: 0.5 a frame at 60 fps, 1 at 30 fps.
    rays->setTargetRotation(r.x, r.y, r.z + 0.5f * 60.f / ofGetFrameRate(), true);
  }
  // The length of the win sound decides how long the win screen stays.
  if (!sounds_.finished("win")) return;
  player_.add("win_rays_hide_scale", hideWinSeq_, rays);
  player_.add("win_hide_scale", hideWinSeq_, win);
  const uint64_t now = ofGetElapsedTimeMillis();
  // Plates leave 100 ms apart in list order, for example at 5000, 5100 and 5200. The minimum of 1
  // keeps a start time from being 0, which schedule() would skip.
  for (std::size_t i = 0; i < plates_.size(); ++i) plates_[i]->startTime = std::max<uint64_t>(1, now + 100 * i);
  for (auto& token : tokens_) {
    if (!token->draggable) continue;
    Animation hide("button_hide", hideWinSeq_, nullptr);
    hide.userData = carry(token->id());
    player_.add(hide);
  }
  apply(ButtonsEvent::WinEnded);
}

void ButtonsCore::nextStage() {
  clearStage();
  if (!stages_.empty()) stages_.pop_back();
  if (!stages_.empty()) {
    loadStage(stages_.back());
    apply(ButtonsEvent::NextStage);
    // Raised after the new stage is loaded and the phase has moved on, so listeners already see
    // the new stage.
    ofNotifyEvent(nextStageEvent);
    return;
  }
  apply(ButtonsEvent::StagesDone);
  ofNotifyEvent(stagesDoneEvent);
}

ButtonsToken* ButtonsCore::tokenById(int id) const {
  for (const auto& token : tokens_) {
    if (token->id() == id) return token.get();
  }
  return nullptr;
}

ButtonsPlate* ButtonsCore::plateById(int id) const {
  for (const auto& plate : plates_) {
    if (plate->id() == id) return plate.get();
  }
  return nullptr;
}

void ButtonsCore::onAnimationUpdate(Animation& animation) {
  const float v = animation.seq.getValue();
  const std::string& name = animation.name;
  // Names with "_scale" act on a scene object, which may be null if the scene lacks it; the other
  // names lead to a piece by id.
  if (ofIsStringInString(name, "_scale") && animation.target != nullptr) animation.target->setTargetScale(v, v, v, true);
  if (ofIsStringInString(name, "plate_")) movePlate(name, v);
  if (ofIsStringInString(name, "button_appear_") || name == "button_hide") {
    if (ButtonsToken* token = tokenById(carried(animation))) token->scale.set(v, v, v);
  }
}

void ButtonsCore::movePlate(const std::string& name, float value) {
  int id = numberAfter(name, "plate_appear_");
  bool backwards = false;
  if (id < 0 && ofIsStringInString(name, "plate_hide_")) {
    id = numberAfter(name, "plate_hide_");
    backwards = true;
  }
  ButtonsPlate* found = id < 0 ? nullptr : plateById(id);
  if (found == nullptr) return;
  ButtonsPlate& plate = *found;
  // Hiding plays the same sequence with the ends swapped. From start x -300 to end x 500, a value
  // of 0.25 puts an appearing plate at -100 and a hiding one at 300.
  const ofVec3f from = backwards ? plate.endPosition : plate.startPosition;
  const ofVec3f to = backwards ? plate.startPosition : plate.endPosition;
  plate.moveTo(ofVec3f(from.x + (to.x - from.x) * value, from.y + (to.y - from.y) * value, 0));
}

}  // namespace shapes::buttons
