/*
 * Steps the pond by a state machine: update lets the menu or the match run for the current state,
 * and apply turns what they report into the next state. The state is tested anew after each step,
 * so one frame can pass from the end of one stage into the start of the next. Touches are kept
 * here by id and read by the menu and the match during update, while presses are passed on at
 * once. attach must come first, since it sets the scene and leaves Loading.
 */
#include "games/action/frogs/FrogsCore.h"

#include "games/action/frogs/frogsSounds.h"
#include "ofEvents.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

void FrogsCore::apply(FrogsGameEvent event) { state_ = nextFrogsState(state_, event); }

void FrogsCore::attach(ofxInteractive& scene) {
  scene_ = &scene;
  menu_.attach(scene);
  menu_.startAppear();
  playObject(scene.getObject("sounds", "background"));
  apply(FrogsGameEvent::Loaded);
}

void FrogsCore::update() {
  if (state_ == FrogsGameState::MenuAppear && menu_.updateAppear()) apply(FrogsGameEvent::Appeared);
  if (state_ == FrogsGameState::Menu) {
    const FrogsMenu::Action action = menu_.updateMenu(touches_);
    if (action == FrogsMenu::Action::Play) {
      menu_.startHide();
      apply(FrogsGameEvent::PlayPressed);
    } else if (action == FrogsMenu::Action::Exit) {
      ofSendMessage("exit");
    }
  }
  if (state_ == FrogsGameState::MenuHide && menu_.updateHide()) {
    // setup runs once the hide has ended, while the last match's zones are not shown, and before
    // the Playing test below, so the session steps the new zones in this same frame.
    apply(FrogsGameEvent::Hidden);
    session_.setup(menu_.players(), menu_.taskNumber(), *scene_);
    ofSendMessage("show_pause");
  }
  if (state_ == FrogsGameState::Playing) {
    session_.update(touches_);
    if (session_.state() == FrogsGameSessionState::Done) {
      menu_.startHide();
      apply(FrogsGameEvent::MatchDone);
      ofSendMessage("hide_pause");
    }
  }
  if (state_ == FrogsGameState::MenuReturn && menu_.updateReturn()) apply(FrogsGameEvent::Returned);
  if (state_ != FrogsGameState::MenuHide) session_.animate();
}

bool FrogsCore::exit() {
  // Loading and Menu have no Exit row, so past this line attach has run and scene_ is set.
  if (!frogsStates().allows(state_, FrogsGameEvent::Exit)) return false;
  // The return animation fades the flowers but does not scale them, so leaving halfway through the
  // appearing would keep them at a partial size unless their sequences are first brought to the
  // end.
  if (state_ == FrogsGameState::MenuAppear) menu_.finishAppear();
  menu_.startHide();
  apply(FrogsGameEvent::Exit);
  for (const char* name : {"place1", "place2", "place3", "place4", "win_rays", "win"}) {
    if (ofxInteractiveObject* o = scene_->getObject("win", name)) o->setTargetScale(0, 0, 0, true);
  }
  session_.rewindWinScreen();
  ofSendMessage("hide_pause");
  return true;
}

// ---- input -------------------------------------------------------------------

void FrogsCore::touchDown(int x, int y, int id) {
  touches_[id] = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  session_.touchDown(id, x, y);
  if (state_ == FrogsGameState::Menu) menu_.press(x, y, id);
}

void FrogsCore::touchMoved(int x, int y, int id) {
  // Hovering arrives here too: a lookup that adds nothing keeps a pointer that was not pressed
  // from becoming a touch.
  auto it = touches_.find(id);
  if (it != touches_.end()) it->second = ofVec2f(static_cast<float>(x), static_cast<float>(y));
}

void FrogsCore::touchUp(int id) { touches_.erase(id); }

void FrogsCore::forgetTouches() {
  touches_.clear();
  menu_.dropFlowers();
}

// ---- what shows and moves ----------------------------------------------------

// The menu standing with its backdrop at full opacity over the whole native
// frame: nothing of the pond beneath can show.
bool FrogsCore::menuCoversPond() const {
  if (state_ != FrogsGameState::Menu || scene_ == nullptr) return false;
  const ofxInteractiveObject* backdrop = scene_->findObject("menu", "background");
  ofRectangle box;
  // In doubt the answer is false: that merely costs drawing the match, whereas a wrong true would
  // hide a visible one. An alpha of 254 already counts as see-through.
  if (backdrop == nullptr || backdrop->getColor().a < 255 || !backdrop->boxNow(box)) return false;
  return box.getMinX() <= 0 && box.getMinY() <= 0 && box.getMaxX() >= static_cast<float>(scene_->getNativeWidth()) &&
         box.getMaxY() >= static_cast<float>(scene_->getNativeHeight());
}

bool FrogsCore::matchShown() const { return state_ != FrogsGameState::MenuHide && !menuCoversPond(); }

bool FrogsCore::moving() const {
  switch (state_) {
    case FrogsGameState::Menu:
      return menu_.moving() || (matchShown() && session_.moving());
    case FrogsGameState::Loading:
      return false;
    default:
      return true;
  }
}

bool FrogsCore::controlsMoving() const {
  switch (state_) {
    case FrogsGameState::Menu:
      return menu_.moving();
    case FrogsGameState::Playing: {
      // During Win and Places the answer is true without asking the zones, as the session no
      // longer updates them then.
      if (session_.state() != FrogsGameSessionState::Playing) return true;
      for (const auto& zone : session_.zones()) {
        if (zone->busy()) return true;
      }
      return false;
    }
    default:
      return true;
  }
}

// In a match: "aim" while a finger aims a frog (the guide has settled
// over its goal), "match" while every frog waits.
std::string FrogsCore::restingState() const {
  if (state_ == FrogsGameState::Playing) {
    for (const auto& zone : session_.zones()) {
      if (zone->aiming()) return "aim";
    }
  }
  if (state_ == FrogsGameState::Menu || state_ == FrogsGameState::Playing) return frogsStateName(state_);
  return "";
}

}  // namespace action::frogs
