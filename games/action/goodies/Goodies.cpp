#include "games/action/goodies/Goodies.h"

#include "ofGLConstants.h"
#include "ofGraphics.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

Goodies::Goodies() : tesmira::SceneGameScreen("Goodies") {
  loadScenes("goodies\\load.xml", "goodies\\game.xml");
  setFrameBufferFormat(GL_RGBA16, true);
  ofxInteractive* scene = gameScene();
  const int w = scene->getNativeWidth(), h = scene->getNativeHeight();

  match_ = std::make_unique<GoodiesMatch>(scene);
  cameras_ = std::make_unique<ofxInteractiveCameraManager>(w, h);
  cameras_->loadCameras("goodies\\cameras.xml");
  cameras_->setControlsEnabled(false);

  light_.setPosition(960, 540, 700);
  light_.setDiffuseColor(ofFloatColor(0.4f));
  light_.setAmbientColor(ofFloatColor(0.5f));
}

Goodies::~Goodies() = default;

bool Goodies::finishLoading() {
  match_->loaded();
  return true;
}

void Goodies::updateGame() {
  cameras_->checkCurrentCamera();
  match_->update();
}

bool Goodies::handlesExit() { return match_->handlesExit(); }

// ---- input -------------------------------------------------------------------

void Goodies::onPress(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    match_->fingerPressed(pointer.id, pointer.position);
  } else {
    match_->mousePressed(pointer.id, pointer.position);
  }
}

void Goodies::onDrag(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    match_->fingerDragged(pointer.id, pointer.position);
  } else {
    match_->mouseDragged(pointer.position);
  }
}

void Goodies::onRelease(const tesmira::ScreenPointer& pointer) {
  match_->released(pointer.touchIdOr(GoodiesMatch::kMouseId));
}

// ---- drawing -----------------------------------------------------------------

void Goodies::drawGame() {
  ofDisableDepthTest();
  ofDisableLighting();
  ofClear(0, 0, 0, 0);
  ofSetColor(255);
  ofEnableAlphaBlending();
  ofxInteractive* scene = gameScene();
  ofEnableLighting();
  ofEnableSeparateSpecularLight();
  ofxInteractiveCamera* camera = cameras_->getCurrentCamera();
  camera->begin(ofGetCurrentViewport());
  // The camera's up is +y; the table's rows run down the frame as the
  // scene's do, so the table is mirrored on y under the camera.
  ofPushMatrix();
  ofTranslate(0, static_cast<float>(scene->getNativeHeight()));
  ofScale(1, -1, 1);
  light_.setPosition(960, 540, 700);
  light_.enable();
  ofSetColor(255);
  if (ofxInteractiveObject* field = scene->getObject("background", "field")) field->draw();
  match_->gluttons()->drawBack();
  match_->gluttons()->drawFront();
  ofSetColor(255);
  match_->pills()->drawShadows(true);
  ofEnableDepthTest();
  match_->pills()->drawModels(true);
  ofDisableDepthTest();
  match_->menu().draw();
  const GoodiesState state = match_->state();
  if (state == GoodiesState::Result || state == GoodiesState::ResultHide) {
    match_->result().draw(state == GoodiesState::Result, match_->gluttons()->matchText(), match_->gluttons()->font());
  }
  ofPopMatrix();
  camera->end();
  shownAtDraw_ = shownObjects(nullptr);
  picture_.drawn(*match_);
  light_.disable();
  ofDisableLighting();
  ofDisableSeparateSpecularLight();
}

// ---- rest --------------------------------------------------------------------

bool Goodies::gameMoving() const {
  switch (match_->state()) {
    case GoodiesState::Loading:
      return false;
    case GoodiesState::Menu:
      return match_->menu().busy();
    case GoodiesState::Play:
      // The gluttons are objects of the scene (sceneAtRest sees them move).
      return picture_.pillsChanged(*match_) || picture_.timerChanged(*match_);
    default:
      return true;  // the fall, the gluttons showing and hiding, the result
  }
}

// In play, with the scene's objects as last drawn, only the pills and the
// timer's text can differ: their boxes.
bool Goodies::changedPartsInGame(std::vector<ofRectangle>& native) const {
  if (match_->state() != GoodiesState::Play || !sceneAtRest()) return false;
  ofxInteractive* scene = gameScene();
  ofxInteractiveObject* shadow = scene->getObject("shadow", "daintyShadow");
  const ofVec2f shadowSize = shadow != nullptr ? shadow->getSize() : ofVec2f();
  return picture_.changes(*match_, *cameras_->getCurrentCamera(), static_cast<float>(scene->getNativeWidth()),
                          static_cast<float>(scene->getNativeHeight()), shadowSize, native);
}

// At rest in play the timer's next text is the next change the game makes
// by itself.
uint64_t Goodies::restWaitMillis() const {
  if (match_->state() != GoodiesState::Play) return SceneGameScreen::restWaitMillis();
  return match_->gluttons()->millisUntilTimerTicks();
}

bool Goodies::controlsMoving() const {
  switch (match_->state()) {
    case GoodiesState::Menu:
      return match_->menu().busy();
    case GoodiesState::Play:
      return !match_->pillsAtRest() || match_->gluttonsBusy();
    default:
      return true;
  }
}

int Goodies::shownObjects(bool* changed) const {
  ofxInteractive* scene = gameScene();
  int shown = 0;
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (layer->getName() == "sounds" || layer->getName() == "shadow") continue;
    for (ofxInteractiveObject* o : layer->getObjects()) {
      const ofVec3f scale = o->getScale();
      if (o->getColor().a == 0 || scale.x == 0 || scale.y == 0) continue;
      ++shown;
      if (changed != nullptr && o->changedSinceDrawn()) *changed = true;
    }
  }
  return shown;
}

// The game draws chosen objects of its scene (the pill shadow only as a
// stamp), so rest is that of the objects that show, and of the set of them:
// an object that vanished since the last frame drawn still needs a frame.
bool Goodies::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  bool changed = false;
  const int shown = shownObjects(&changed);
  return !changed && shown == shownAtDraw_;
}

std::string Goodies::restingState() const {
  const GoodiesState state = match_->state();
  if (state == GoodiesState::Menu || state == GoodiesState::Play) return goodiesStates().name(state);
  return "";
}

}  // namespace action::goodies
