#include "games/action/goodies/Goodies.h"

#include <iostream>
#include <sstream>

#include "ofEvents.h"
#include "ofGLConstants.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

namespace {

// A pill slower than this (metres per second, 3 pixels a second) counts as
// lying still for the at-rest line.
constexpr float kStillSpeed = 0.1f;

}  // namespace

Goodies::Goodies() : tesmira::SceneGameScreen("Goodies") {
  loadScenes("goodies\\load.xml", "goodies\\game.xml");
  setFrameBufferFormat(GL_RGBA16, true);
  ofxInteractive* scene = gameScene();
  const int w = scene->getNativeWidth(), h = scene->getNativeHeight();

  world_.init();
  world_.setGravity(0, 0);
  world_.createBounds(-1, -1, w + 1, h + 1);
  world_.setFPS(60);
  listen(world_.contactStartEvents, this, &Goodies::onContact);

  settings_ = readGoodiesSettings("goodies/settings.xml");
  cameras_ = std::make_unique<ofxInteractiveCameraManager>(w, h);
  cameras_->loadCameras("goodies\\cameras.xml");
  cameras_->setControlsEnabled(false);
  centre_.set(static_cast<float>(w / 2), static_cast<float>(h / 2), 70);
  std::cout << "soundIsEnable " << (menu_.soundOn() ? 1 : 0) << std::endl;

  sounds_.attach(scene);
  pills_ = std::make_unique<DaintyManager>(settings_.gudiesCountMultipler, centre_, world_, scene, &sounds_, settings_);
  gluttons_ = std::make_unique<GluttonManager>(scene, world_, &sounds_, settings_, *pills_);
  pills_->setTouches(&touches_);

  light_.setPosition(960, 540, 700);
  light_.setDiffuseColor(ofFloatColor(0.4f));
  light_.setAmbientColor(ofFloatColor(0.5f));

  menu_.attach(scene, &sounds_);
  result_.attach(scene, &sounds_, settings_);
}

Goodies::~Goodies() {
  // The gluttons and pills hold bodies of the world: they go first.
  stopListening();
  gluttons_.reset();
  pills_.reset();
}

void Goodies::apply(GoodiesEvent event) { state_ = nextGoodiesState(state_, event); }

bool Goodies::finishLoading() {
  apply(GoodiesEvent::Loaded);
  return true;
}

void Goodies::updateGame() {
  cameras_->checkCurrentCamera();
  switch (state_) {
    case GoodiesState::Loading:
      break;
    case GoodiesState::FadeIn:
      if (menu_.updateFadeIn()) apply(GoodiesEvent::Faded);
      break;
    case GoodiesState::MenuShow:
      if (menu_.updateShow()) apply(GoodiesEvent::MenuShown);
      break;
    case GoodiesState::Menu: {
      const GoodiesMenu::Action action = menu_.updateMenu();
      if (action == GoodiesMenu::Action::Play) {
        apply(GoodiesEvent::PlayPressed);
        ofSendMessage("show_pause");
      } else if (action == GoodiesMenu::Action::Exit) {
        ofSendMessage("exit");
      }
      break;
    }
    case GoodiesState::MenuHide:
      if (menu_.updateHide()) {
        apply(GoodiesEvent::MenuHidden);
        pills_->createBodies();
        gluttons_->setState(GluttonSetState::Matching);
        pills_->setState(DaintySetState::Falling);
      }
      break;
    case GoodiesState::MatchSetup:
      updateMatchSetup();
      break;
    case GoodiesState::Play:
      updatePlay();
      break;
    case GoodiesState::Result:
      if (result_.update()) apply(GoodiesEvent::ResultShown);
      break;
    case GoodiesState::ResultHide:
      if (result_.updateHide()) {
        apply(GoodiesEvent::ResultHidden);
        ofSendMessage("hide_pause");
      }
      break;
  }
  // The match clock runs in every state, drawn or not; the text it shows
  // changes once a second.
  gluttons_->updateTimer();
}

void Goodies::updateMatchSetup() {
  gluttons_->update();
  world_.update();
  gluttons_->updateShow();
  if (gluttons_->state() == GluttonSetState::AllShown) pills_->updateFall(menu_.soundOn());
  if (pills_->state() != DaintySetState::Landed || gluttons_->state() != GluttonSetState::AllShown) return;
  apply(GoodiesEvent::MatchReady);
  for (const auto& glutton : gluttons_->gluttons()) glutton->startSpewing();
  std::ostringstream where;
  for (const auto& pill : pills_->pills()) {
    where << " " << static_cast<int>(pill->position().x) << "," << static_cast<int>(pill->position().y);
  }
  ofLogNotice("Goodies") << "pills at" << where.str();
}

void Goodies::updatePlay() {
  world_.update();
  pills_->updateDrag();
  gluttons_->update();
  gluttons_->checkEating();
  checkMatchEnd();
}

void Goodies::checkMatchEnd() {
  if (gluttons_->state() != GluttonSetState::AllGone) return;
  apply(GoodiesEvent::AllGone);
  result_.finishMatch(gluttons_->matchTime(), gluttons_->matchText());
}

bool Goodies::handlesExit() {
  if (!goodiesHandlesExit(state_)) return false;
  apply(GoodiesEvent::Exit);
  pills_->hideAll();
  for (const auto& glutton : gluttons_->gluttons()) glutton->reset();
  gluttons_->setState(GluttonSetState::AllGone);
  result_.rewind();
  ofSendMessage("hide_pause");
  return true;
}

// ---- touches -----------------------------------------------------------------

void Goodies::addTouch(int id, ofVec2f point) {
  for (const GoodiesTouch& t : touches_) {
    if (t.id == id) return;
  }
  touches_.push_back({id, point.x, point.y});
  if (state_ == GoodiesState::Play) {
    pills_->take(id, point);
    int held = 0;
    for (const auto& pill : pills_->pills()) held += pill->holder == id ? 1 : 0;
    if (held > 0) ofLogNotice("Goodies") << "touch " << id << " holds " << held << (held == 1 ? " pill" : " pills");
  }
  if (state_ == GoodiesState::Menu) menu_.press(point.x, point.y);
}

void Goodies::moveTouch(int id, ofVec2f point) {
  for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
    if (it->id != id) continue;
    it->x = point.x;
    it->y = point.y;
    return;
  }
}

void Goodies::removeTouch(int id) {
  for (auto it = touches_.begin(); it != touches_.end(); ++it) {
    if (it->id != id) continue;
    if (state_ == GoodiesState::Play) pills_->release(id);
    touches_.erase(it);
    return;
  }
}

void Goodies::onPress(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    if (state_ == GoodiesState::Menu || state_ == GoodiesState::Play) addTouch(pointer.id, pointer.position);
    return;
  }
  if (pointer.id == 0) addTouch(kMouseId, pointer.position);
  if (state_ == GoodiesState::Menu) menu_.press(static_cast<float>(pointer.x()), static_cast<float>(pointer.y()));
}

void Goodies::onDrag(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    if (state_ == GoodiesState::Menu || state_ == GoodiesState::Play) moveTouch(pointer.id, pointer.position);
    return;
  }
  moveTouch(kMouseId, pointer.position);
}

void Goodies::onRelease(const tesmira::ScreenPointer& pointer) {
  removeTouch(pointer.touchIdOr(kMouseId));
}

// ---- clash sounds ------------------------------------------------------------

void Goodies::onContact(ofxBox2dContactArgs& contact) {
  if (state_ != GoodiesState::Play || contact.a == nullptr || contact.b == nullptr) return;
  const float w = static_cast<float>(gameScene()->getNativeWidth());
  const float h = static_cast<float>(gameScene()->getNativeHeight());
  for (const b2Fixture* f : {contact.a, contact.b}) {
    const b2Vec2 p = f->GetBody()->GetPosition();
    const float x = ofxBox2dToPixels(p.x), y = ofxBox2dToPixels(p.y);
    if (x < 0 || x > w || y < 0 || y > h) return;
  }
  const uint64_t now = ofGetElapsedTimeMillis();
  if (now - lastClash_ <= static_cast<uint64_t>(settings_.clashDelay)) return;
  if (contact.bType != b2Shape::e_circle) return;
  const int k = static_cast<int>(ofRandom(0, 3));
  if (k >= 0 && k < 3) sounds_.play("dainty" + std::to_string(k + 1));
  lastClash_ = now;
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
  gluttons_->drawBack();
  gluttons_->drawFront();
  ofSetColor(255);
  pills_->drawShadows(true);
  ofEnableDepthTest();
  pills_->drawModels(true);
  ofDisableDepthTest();
  menu_.draw();
  if (state_ == GoodiesState::Result || state_ == GoodiesState::ResultHide) {
    result_.draw(state_ == GoodiesState::Result, gluttons_->matchText(), gluttons_->font());
  }
  ofPopMatrix();
  camera->end();
  shownAtDraw_ = shownObjects(nullptr);
  light_.disable();
  ofDisableLighting();
  ofDisableSeparateSpecularLight();
}

// ---- rest --------------------------------------------------------------------

bool Goodies::pillsAtRest() const {
  for (const auto& pill : pills_->pills()) {
    if (pill->state == DaintyState::Eaten) continue;
    if (pill->body.getVelocity().length() > kStillSpeed) return false;
  }
  return true;
}

bool Goodies::gluttonsBusy() const {
  for (const auto& glutton : gluttons_->gluttons()) {
    if (glutton->eating() || glutton->spitting()) return true;
  }
  return false;
}

bool Goodies::gameMoving() const {
  switch (state_) {
    case GoodiesState::Loading:
      return false;
    case GoodiesState::Menu:
      return menu_.busy();
    default:
      return true;  // the pills, the gluttons, the running timer, the result
  }
}

bool Goodies::controlsMoving() const {
  switch (state_) {
    case GoodiesState::Menu:
      return menu_.busy();
    case GoodiesState::Play:
      return !pillsAtRest() || gluttonsBusy();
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
  if (state_ == GoodiesState::Menu || state_ == GoodiesState::Play) return goodiesStateName(state_);
  return "";
}

}  // namespace action
