#include "games/action/frogs/FrogsGame.h"

#include "ofGraphics.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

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

bool FrogsGame::finishLoading() {
  core_.attach(*gameScene());
  return true;
}

void FrogsGame::updateGame() {
  const FrogsGameState before = core_.state();
  core_.update();
  const FrogsGameState now = core_.state();
  if (now != before && (now == FrogsGameState::Menu || now == FrogsGameState::Playing)) {
    forgetHeldPointers();
    core_.forgetTouches();
  }
}

// ---- input -------------------------------------------------------------------

void FrogsGame::onPress(const tesmira::ScreenPointer& pointer) {
  core_.touchDown(pointer.x(), pointer.y(), touchId(pointer));
}

void FrogsGame::onDrag(const tesmira::ScreenPointer& pointer) {
  core_.touchMoved(pointer.x(), pointer.y(), touchId(pointer));
}

void FrogsGame::onRelease(const tesmira::ScreenPointer& pointer) { core_.touchUp(touchId(pointer)); }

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
  FrogsPicture match(true);
  if (core_.matchShown()) core_.session().draw(match);
  drawn_ = match;
  drawnKnown_ = match.known();
  ofSetColor(255);
  drawLayer(1);
  drawLayer(2);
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

// In a match the picture tells where it changes; elsewhere whatever moves
// is drawn.
bool FrogsGame::gameMoving() const {
  if (!core_.moving()) return false;
  if (core_.state() != FrogsGameState::Playing) return true;
  std::vector<ofRectangle> boxes;
  return !changedPartsInGame(boxes) || !boxes.empty();
}

// The layers drawn whole must stand as they were drawn; the match is listed
// as a draw now would show it and compared with the last one drawn.
bool FrogsGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  native.clear();
  if (!drawnKnown_ || !sceneAtRest()) return false;
  FrogsPicture now(false);
  if (core_.matchShown()) core_.session().draw(now);
  if (!now.known()) return false;
  now.differences(drawn_, native);
  return true;
}

// The drift takes its steps frame by frame (so many per frame): the loop
// keeps its frame rate while a match shows drifting leaves.
uint64_t FrogsGame::restWaitMillis() const {
  if (core_.matchShown() && core_.session().moving()) return 0;
  return SceneGameScreen::restWaitMillis();
}

}  // namespace action::frogs
