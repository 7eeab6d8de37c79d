#include "games/shapes/amusing_shapes/AmusingShapes.h"

#include <algorithm>

#include "ofAppRunner.h"
#include "ofLoopClock.h"
#include "ofGraphics.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

AmusingShapes::AmusingShapes() : SceneGameScreen("AmusingShapes") {
  loadScenes("AmusingShapes\\load.xml", "AmusingShapes\\game.xml");
  ofSetFrameRate(90);
  game_.loadContent("AmusingShapes\\animations.xml");
}

AmusingShapes::~AmusingShapes() = default;

bool AmusingShapes::finishLoading() {
  if (gameScene() != nullptr) game_.begin(*gameScene());
  return true;
}

void AmusingShapes::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

namespace {

// Whether any object of the layer can show now: not a sound, not fully
// transparent, not scaled to nothing.
bool showsAnything(ofxInteractiveLayer& layer) {
  if (!layer.isValid()) return false;
  for (ofxInteractiveObject* o : layer.getObjects()) {
    const ofxInteractiveResourceType type = o->getType();
    if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC) continue;
    const ofVec3f scale = o->getScale();
    if (o->getColor().a > 0 && scale.x != 0 && scale.y != 0) return true;
  }
  return false;
}

}  // namespace

// A layer with nothing to show is skipped: the hidden menu, the win screen
// between wins and the eye pictures cost no pass over the frame.
void AmusingShapes::drawGame() {
  ofClear(255, 255, 255, 255);
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  ofSetColor(255);
  scene->draw([&](ofxInteractiveLayer& layer) {
    const std::string name = layer.getName();
    ofPushMatrix();
    if (name == "covers") {
      game_.drawCovers();
    } else {
      const bool shows = showsAnything(layer);
      layerShown_[&layer] = shows;
      if (shows) layer.draw();
    }
    if (name == "background") game_.drawConveyorCopy();
    ofPopMatrix();
  });
  game_.drawLeavingObjects();
  ofDisableAlphaBlending();
  ofSetColor(255);
}

// The covers layer is drawn through the game's records: at rest when the
// covers of the level are. A skipped layer is at rest while it still shows
// nothing; every other layer as drawn.
bool AmusingShapes::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (layer->getName() == "covers") continue;
    const auto drawn = layerShown_.find(layer);
    if (drawn == layerShown_.end()) return false;
    const bool shows = showsAnything(*layer);
    if (shows != drawn->second || (shows && layer->changedSinceDrawn())) return false;
  }
  return game_.coversAtRest();
}

void AmusingShapes::updateGame() {
  const ShapesState before = game_.state();
  game_.update();
  if (game_.state() != before) forgetHeldPointers();
  if (!game_.coverHeld()) {
    heldReported_ = false;
  } else if (reportedRest() == "cover held") {
    heldReported_ = true;
  }
}

std::string AmusingShapes::restingState() const {
  if (game_.phase() == ShapesPhase::Menu) return "menu";
  if (game_.phase() == ShapesPhase::Placing) {
    if (!game_.coverHeld()) return "game";
    return heldReported_ ? "" : "cover held";
  }
  return "";
}

void AmusingShapes::onLetGo(const tesmira::ScreenPointer& p) {
  if (p.isTouch()) {
    game_.letGo(p.id);
    activeTouches_ = std::max(0, activeTouches_ - 1);
  } else if (mouseInGame_) {
    game_.letGo(0);
    mouseInGame_ = false;
  }
}

void AmusingShapes::onPress(const tesmira::ScreenPointer& p) {
  if (p.isTouch()) {
    touchDown(p.x(), p.y(), p.id);
    ++activeTouches_;
  } else if (activeTouches_ == 0) {
    mouseInGame_ = true;
    touchDown(p.x(), p.y(), 0);
  }
}

void AmusingShapes::onDrag(const tesmira::ScreenPointer& p) {
  if (p.isTouch()) {
    touchMove(p.x(), p.y(), p.id);
  } else if (activeTouches_ == 0) {
    touchMove(p.x(), p.y(), 0);
  }
}

void AmusingShapes::onRelease(const tesmira::ScreenPointer& p) {
  if (p.isTouch()) {
    touchUp(p.x(), p.y(), p.id, p.pressedAt);
    activeTouches_ = std::max(0, activeTouches_ - 1);
  } else if (activeTouches_ == 0 || mouseInGame_) {
    mouseInGame_ = false;
    touchUp(p.x(), p.y(), 0, p.pressedAt);
  }
}

}  // namespace shapes::amusing_shapes
