/*
 * Runs the game frame by frame: update() lets the current state do its work, and that work applies
 * the event leading to the next state. The tests are separate ifs, so a step that ends can hand
 * over to the next within the same frame. The menu gives the level number, the board holds the
 * items, and itemShowSeqs_ runs beside the board's list, index by index. start() must come first:
 * until then scene_ is null and update() returns at once.
 */
#include "games/shapes/right_place/RightPlaceCore.h"

#include "ofEvents.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::right_place {

namespace {

}  // namespace

void RightPlaceCore::start(ofxInteractive* scene) {
  scene_ = scene;
  sounds_.attach(scene);
  menu_.attach(scene, &sounds_);
  board_.attach(scene, &sounds_);
  showObject_.loadFromXml(RightPlaceMenu::kAnimationsFile, "showObject");
  showWellDone_.loadFromXml(RightPlaceMenu::kAnimationsFile, "showWellDone");
  hideWellDone_.loadFromXml(RightPlaceMenu::kAnimationsFile, "hideWellDone");
  menu_.startLogo();
  sounds_.play("background");
}

// isPlaying is cleared last, so the sequence ends idle whatever restart() leaves in the flag.
void RightPlaceCore::stop(AnimationSeq& seq) {
  seq.restart();
  seq.isPlaying = false;
}

void RightPlaceCore::update() {
  if (scene_ == nullptr) return;
  if (state_ == RightPlaceState::Logo && menu_.updateLogo()) apply(RightPlaceEvent::LogoShown);
  if (state_ == RightPlaceState::ButtonsGrow && menu_.updateButtons()) apply(RightPlaceEvent::ButtonsShown);
  if (state_ == RightPlaceState::Menu) {
    const RightPlaceMenu::Action action = menu_.updateWaiting();
    if (action == RightPlaceMenu::Action::Play) {
      apply(RightPlaceEvent::PlayClicked);
      ofSendMessage("show_pause");
      menu_.shrink();
      loadLevel();
    } else if (action == RightPlaceMenu::Action::Exit) {
      ofSendMessage("exit");
    }
  }
  if (state_ == RightPlaceState::Appear) updateAppear();
  if (state_ == RightPlaceState::WellDone) updateWellDone();
  if (state_ == RightPlaceState::WellDoneHide) updateWellDoneHide();
  board_.update();
  // Called each frame, with an empty set when items take no input, so that places still leaning
  // out come back.
  board_.highlightPlaces(itemsTakeInput() ? board_.placesUnderMovableItems() : std::set<std::string>());
  if (state_ == RightPlaceState::Play) checkComplete();
}

// Each item gets its own copy of the grow sequence, so several can grow at once, each at its own
// point. The copies start idle, and the index -1 tells updateAppear() that the first is still to
// start.
void RightPlaceCore::loadLevel() {
  board_.loadLevel(menu_.level());
  itemShowSeqs_.assign(board_.items().size(), showObject_);
  for (AnimationSeq& seq : itemShowSeqs_) seq.isPlaying = false;
  appearIndex_ = -1;
}

// The items grow one after the other, each with the "appear" sound, at least
// 90 ms apart; then the task is told.
void RightPlaceCore::updateAppear() {
  const int n = static_cast<int>(itemShowSeqs_.size());
  const uint64_t now = ofGetElapsedTimeMillis();
  // With three items, the first starts at once, the second over 90 ms later, the third over 90 ms
  // after that, and one more wait takes the index to 3, past the end. An empty level ends in its
  // first frame.
  if (appearIndex_ == -1) {
    appearIndex_ = 0;
    if (n > 0) {
      sounds_.play("appear");
      itemShowSeqs_[0].play();
    }
    appearTimer_ = now;
  }
  if (now - appearTimer_ > 90) {
    ++appearIndex_;
    if (appearIndex_ < n) {
      sounds_.play("appear");
      itemShowSeqs_[static_cast<std::size_t>(appearIndex_)].play();
      appearTimer_ = now;
    }
  }
  bool playing = false;
  for (int i = 0; i < n; ++i) {
    AnimationSeq& seq = itemShowSeqs_[static_cast<std::size_t>(i)];
    seq.update();
    if (!seq.isPlaying) continue;
    playing = true;
    const float v = seq.getValue();
    board_.items()[static_cast<std::size_t>(i)]->object()->setTargetScale(v, v, v, true);
  }
  // Both tests are needed: a grow sequence shorter than the gap would leave nothing playing while
  // items are still to start.
  if (playing || appearIndex_ < n) return;
  apply(RightPlaceEvent::Appeared);
  appearIndex_ = 0;
  sounds_.play("task");
}

void RightPlaceCore::checkComplete() {
  if (!board_.allPlaced()) return;
  apply(RightPlaceEvent::Completed);
  sounds_.play("well_done");
  showWellDone_.play();
}

void RightPlaceCore::updateWellDone() {
  ofxInteractiveObject* sign = scene_->getObject("well_done", "well_done");
  ofxInteractiveObject* rays = scene_->getObject("well_done", "rays");
  showWellDone_.update();
  if (showWellDone_.isPlaying) {
    const float v = showWellDone_.getValue();
    for (ofxInteractiveObject* o : {sign, rays}) {
      if (o != nullptr) o->setTargetScale(v, v, v, true);
    }
  } else if (rays != nullptr) {
    const ofVec3f r = rays->getTargetRotation();
    // Scaled by the frame rate: half a degree a frame at 60 fps, one degree at 30, so 30 degrees a
    // second at both.
    rays->setTargetRotation(r.x, r.y, r.z + 0.5f * 60.f / ofGetFrameRate(), true);
  }
  // The flag keeps the voice from being started again each frame, and the test below from passing
  // before the voice was played.
  if (sounds_.finished("well_done") && !voiceStarted_) {
    sounds_.play("well_done_voice");
    voiceStarted_ = true;
  }
  if (sounds_.finished("well_done_voice") && voiceStarted_) {
    apply(RightPlaceEvent::VoiceEnded);
    voiceStarted_ = false;
    hideWellDone_.play();
  }
}

void RightPlaceCore::updateWellDoneHide() {
  hideWellDone_.update();
  if (hideWellDone_.isPlaying) {
    const float v = hideWellDone_.getValue();
    for (const char* name : {"well_done", "rays"}) {
      if (ofxInteractiveObject* o = scene_->getObject("well_done", name)) o->setTargetScale(v, v, v);
    }
    return;
  }
  apply(RightPlaceEvent::Hidden);
  // updateLogo() only waits for a sequence that is playing; without this start it would go
  // straight on to the buttons.
  menu_.startLogo();
  backToMenu();
  ofSendMessage("hide_pause");
}

void RightPlaceCore::backToMenu() {
  board_.sendHome();
  appearIndex_ = -1;
  // shrink() took the panel to scale 0 with the rest of the layer, and no grow sequence covers it,
  // so it is brought back here.
  if (ofxInteractiveObject* panel = scene_->getObject("menu", "menu")) panel->setTargetScale(1, 1, 1, true);
}

// A well-done screen cut short starts afresh next time: its sequences stop
// and its voice is forgotten.
bool RightPlaceCore::handlesExit() {
  if (scene_ == nullptr || state_ == RightPlaceState::Menu) return false;
  apply(RightPlaceEvent::Exit);
  stop(showWellDone_);
  stop(hideWellDone_);
  voiceStarted_ = false;
  menu_.forgetPresses();
  menu_.startLogo();
  backToMenu();
  ofSendMessage("hide_pause");
  return true;
}

void RightPlaceCore::pressAt(int x, int y, int id) {
  if (state_ == RightPlaceState::Menu) menu_.updateSwitch(x, y, id, false);
  if (itemsTakeInput()) board_.pressAt(x, y, id);
}

void RightPlaceCore::dragAt(int x, int y, int id) {
  if (state_ == RightPlaceState::Menu) menu_.updateSwitch(x, y, id, false);
  if (itemsTakeInput()) board_.dragAt(x, y, id);
}

void RightPlaceCore::releaseAt(int x, int y, int id, const ofVec2f& pressedAt) {
  if (state_ == RightPlaceState::Menu) menu_.release(x, y, id, pressedAt);
  if (itemsTakeInput()) board_.releaseAt(x, y, id);
}

// Passed on with no test of the state, since a touch taken in one state may end in another.
void RightPlaceCore::letGo(int id) {
  menu_.letGo(id);
  board_.letGo(id);
}

bool RightPlaceCore::moving() const {
  switch (state_) {
    case RightPlaceState::Menu:
      return menu_.moving();
    case RightPlaceState::Play:
      return board_.moving();
    default:
      return scene_ != nullptr;
  }
}

}  // namespace shapes::right_place
