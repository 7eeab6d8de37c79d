#include "games/action/frogs/FrogsGame.h"

#include "games/action/frogs/FrogsSounds.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

namespace {

// Whether any object of the layer can show now: not a sound, not fully
// transparent, not scaled to nothing.
bool showsAnything(ofxInteractiveLayer* layer) {
  if (layer == nullptr || !layer->isValid()) return false;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    const ofxInteractiveResourceType type = o->getType();
    if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC) continue;
    const ofVec3f scale = o->getScale();
    if (o->getColor().a > 0 && scale.x != 0 && scale.y != 0) return true;
  }
  return false;
}

}  // namespace

FrogsGame::FrogsGame() : tesmira::SceneGameScreen("Frogs") { loadScenes("Frogs\\load.xml", "Frogs\\game.xml"); }

FrogsGame::~FrogsGame() = default;

void FrogsGame::apply(FrogsGameEvent event) { state_ = nextFrogsState(state_, event); }

bool FrogsGame::finishLoading() {
  ofxInteractive& scene = *gameScene();
  menu_.attach(scene);
  menu_.startAppear();
  playObject(scene.getObject("sounds", "background"));
  apply(FrogsGameEvent::Loaded);
  return true;
}

void FrogsGame::updateGame() {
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
    apply(FrogsGameEvent::Hidden);
    session_.setup(menu_.players(), menu_.taskNumber(), *gameScene());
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
  // The zones float on wherever they show: also behind the menu after a
  // match, until the next match replaces them.
  if (state_ != FrogsGameState::MenuHide) session_.animate();
}

bool FrogsGame::handlesExit() {
  if (state_ == FrogsGameState::Menu || state_ == FrogsGameState::Loading) return false;
  menu_.startHide();
  apply(FrogsGameEvent::Exit);
  for (const char* name : {"place1", "place2", "place3", "place4", "win_rays", "win"}) {
    if (ofxInteractiveObject* o = gameScene()->getObject("win", name)) o->setTargetScale(0, 0, 0, true);
  }
  session_.rewindWinScreen();
  ofSendMessage("hide_pause");
  return true;
}

// ---- input -------------------------------------------------------------------

int FrogsGame::touchId(const tesmira::ScreenPointer& pointer) { return pointer.touchIdOr(kMouseId); }

void FrogsGame::touchDown(int x, int y, int id) {
  touches_[id] = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  session_.touchDown(id, x, y);
  if (state_ == FrogsGameState::Menu) menu_.press(x, y, id);
}

void FrogsGame::onPress(const tesmira::ScreenPointer& pointer) {
  touchDown(pointer.x(), pointer.y(), touchId(pointer));
}

void FrogsGame::onDrag(const tesmira::ScreenPointer& pointer) {
  auto it = touches_.find(touchId(pointer));
  if (it != touches_.end()) it->second = ofVec2f(static_cast<float>(pointer.x()), static_cast<float>(pointer.y()));
}

void FrogsGame::onRelease(const tesmira::ScreenPointer& pointer) { touches_.erase(touchId(pointer)); }

void FrogsGame::onHover(const tesmira::ScreenPointer& pointer) { onDrag(pointer); }

// ---- drawing -----------------------------------------------------------------

void FrogsGame::drawLayer(std::size_t index) {
  ofxInteractiveLayer* layer = gameScene()->getLayer(kDrawnLayers[index]);
  layerShown_[index] = showsAnything(layer);
  if (layerShown_[index]) layer->draw();
}

void FrogsGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

// A white ground (cleared rather than painted: the same picture for less
// work), the pond, the match, the win screen and the menu.
void FrogsGame::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  drawLayer(0);
  if (state_ != FrogsGameState::MenuHide) session_.draw();
  ofSetColor(255);
  drawLayer(1);
  drawLayer(2);
}

bool FrogsGame::gameMoving() const {
  switch (state_) {
    case FrogsGameState::Menu:
      return menu_.moving() || session_.moving();
    case FrogsGameState::Loading:
      return false;
    default:
      return true;
  }
}

bool FrogsGame::controlsMoving() const {
  switch (state_) {
    case FrogsGameState::Menu:
      return menu_.moving();
    case FrogsGameState::Playing: {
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

// The pond draws its layers one by one ("objects" and the frog layers only
// serve as templates), so rest is that of the layers drawn. A layer with
// nothing to show is skipped (a hidden menu or win screen costs no
// full-frame pass); it is at rest when the last frame drawn did not show it
// either.
bool FrogsGame::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  for (std::size_t i = 0; i < kDrawnLayerCount; ++i) {
    ofxInteractiveLayer* layer = scene->findLayer(kDrawnLayers[i]);
    if (layer == nullptr) continue;
    const bool shows = showsAnything(layer);
    if (shows != layerShown_[i] || (shows && layer->changedSinceDrawn())) return false;
  }
  return true;
}

// In a match: "aim" while a finger aims a frog (the guide has settled
// over its goal), "match" while every frog waits.
std::string FrogsGame::restingState() const {
  if (state_ == FrogsGameState::Playing) {
    for (const auto& zone : session_.zones()) {
      if (zone->aiming()) return "aim";
    }
  }
  if (state_ == FrogsGameState::Menu || state_ == FrogsGameState::Playing) return frogsStateName(state_);
  return "";
}

}  // namespace action
