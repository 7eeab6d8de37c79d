#include "games/action/microbes/MicrobesGame.h"

#include <cmath>

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "games/action/microbes/MicrobeSounds.h"
#include "games/action/shared/ShownObjects.h"

namespace action {

namespace {

const ofColor kClockRed(244, 8, 8);
const ofColor kBestGreen(37, 84, 16);

// The layers the game draws itself, over the rest of the scene: the menu
// (above the balls and the clock), the balls and the microbes (each
// picture placed for every ball or microbe). The scene's own drawing would
// show the menu and the microbes transparent, and one ball of each kind
// once more where it stood a frame before.
bool drawnBeside(const std::string& layer) { return layer == "menu" || layer == "balls" || layer == "evilMicrobes"; }

}  // namespace

MicrobesGame::MicrobesGame() : tesmira::SceneGameScreen("Microbes") {
  loadScenes("microbesGame\\load.xml", "microbesGame\\game.xml");
  settings_.read("microbesGame\\settings.xml");
  ofxInteractive& scene = *gameScene();
  const float w = static_cast<float>(scene.getNativeWidth()), h = static_cast<float>(scene.getNativeHeight());
  world_.init();
  world_.setGravity(0, 0);
  world_.createBounds(0, 0, w, h);
  world_.setFPS(kWorldStepsPerSecond);
  world_.setIterations(40, 20);
  balls_.create(w, h, settings_.numBallsBackground, settings_.speedBallsBackground);
}

// The microbes leave the world before it goes.
MicrobesGame::~MicrobesGame() { swarm_.clear(); }

void MicrobesGame::apply(MicrobesGameEvent event) { state_ = nextMicrobesState(state_, event); }

bool MicrobesGame::finishLoading() {
  ofxInteractive& scene = *gameScene();
  swarm_.setup(world_, scene, settings_);
  menu_.attach(scene, settings_.allRepeatPlaySound);
  winPanel_.attach(scene);
  return true;
}

void MicrobesGame::updateGame() {
  ofxInteractive& scene = *gameScene();
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    playSound(scene.getObject("background", "backgroundSound"));
    const ofColor white(255, 255, 255, 255);
    if (ofxInteractiveObject* back = scene.getObject("background", "background")) back->setTargetColor(white);
    if (ofxInteractiveLayer* balls = scene.getLayer("balls")) {
      for (ofxInteractiveObject* o : balls->getObjects()) o->setTargetColor(white);
    }
  }
  swarm_.update();
  balls_.update();
  updateMenu();
  menu_.updateWandering();
  checkWin();
  if (state_ == MicrobesGameState::Playing) swarm_.tickClock();
}

void MicrobesGame::updateMenu() {
  switch (state_) {
    case MicrobesGameState::MenuIn:
      if (menu_.updateIntro()) apply(MicrobesGameEvent::LogoShown);
      break;
    case MicrobesGameState::MenuOut:
      if (menu_.updateHide()) {
        apply(MicrobesGameEvent::LogoHidden);
        swarm_.startGame();
      }
      break;
    case MicrobesGameState::Menu:
      if (menu_.updateExitPress()) ofSendMessage("exit");
      break;
    default:
      break;
  }
}

void MicrobesGame::checkWin() {
  if (swarm_.microbes().empty() && state_ == MicrobesGameState::Playing && swarm_.burstFlag()) {
    apply(MicrobesGameEvent::AllBurst);
    winPanel_.start();
    if (bestTime_ == 0 || swarm_.lastTime() < bestTime_) {
      bestTime_ = swarm_.lastTime();
      bestTimeText_ = swarm_.timeText();
    }
    ofLogNotice("Microbes") << "won in " << swarm_.timeText() << ", best " << bestTimeText_;
  }
  if (state_ == MicrobesGameState::Won && winPanel_.update()) {
    apply(MicrobesGameEvent::WinHidden);
    menu_.rewind();
    winPanel_.rewind();
    ofSendMessage("hide_pause");
  }
}

bool MicrobesGame::handlesExit() {
  if (state_ == MicrobesGameState::MenuIn || state_ == MicrobesGameState::Menu) return false;
  apply(MicrobesGameEvent::Exit);
  menu_.rewind();
  winPanel_.rewind();
  ofSendMessage("hide_pause");
  swarm_.stop();
  winPanel_.hide();
  return true;
}

// ---- input -------------------------------------------------------------------

void MicrobesGame::handlePress(int x, int y, bool breed, bool buttons) {
  if (state_ == MicrobesGameState::Playing) {
    const int found = swarm_.findMicrobeAt(static_cast<float>(x), static_cast<float>(y));
    if (found >= 0) {
      // "burst at" only when a microbe starts bursting; the second delivery
      // of a touch, or a tap on a microbe too young or already fading,
      // changes nothing and is said as a touch.
      if (swarm_.burstAt(found)) {
        ofLogNotice("Microbes") << "burst at " << x << " " << y;
      } else {
        ofLogNotice("Microbes") << "touched at " << x << " " << y;
      }
    } else if (breed) {
      swarm_.addMicrobeAt(x, y);
      ofLogNotice("Microbes") << "bred at " << x << " " << y;
    }
  }
  if (!buttons || state_ != MicrobesGameState::Menu) return;
  switch (menu_.press(x, y)) {
    case MicrobesMenu::Action::Play:
      apply(MicrobesGameEvent::PlayPressed);
      ofSendMessage("show_pause");
      break;
    default:
      break;
  }
}

void MicrobesGame::handleSwipe(float x, float y, float speed) {
  if (speed <= settings_.speedMoveBlobThreshold || state_ != MicrobesGameState::Playing) return;
  const int found = swarm_.findMicrobeAt(x, y);
  if (found < 0) return;
  swarm_.burstAt(found);
}

void MicrobesGame::onPress(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) touches_[pointer.id] = pointer.position;
  handlePress(pointer.x(), pointer.y(), true, true);
}

// A touch's move in fractions of the screen: the native move scaled by the
// fitted frame's size on the screen.
void MicrobesGame::onDrag(const tesmira::ScreenPointer& pointer) {
  if (!pointer.isTouch()) return;
  auto it = touches_.find(pointer.id);
  const ofVec2f before = it != touches_.end() ? it->second : pointer.position;
  touches_[pointer.id] = pointer.position;
  const ofRectangle& fitted = frame().getFitted();
  const float nativeW = frame().getNativeWidth(), nativeH = frame().getNativeHeight();
  const float screenW = static_cast<float>(ofGetScreenWidth()), screenH = static_cast<float>(ofGetScreenHeight());
  if (nativeW <= 0 || nativeH <= 0 || screenW <= 0 || screenH <= 0) return;
  const ofVec2f move = pointer.position - before;
  const float dx = move.x * fitted.width / nativeW / screenW;
  const float dy = move.y * fitted.height / nativeH / screenH;
  handleSwipe(pointer.position.x, pointer.position.y, std::sqrt(dx * dx + dy * dy));
}

void MicrobesGame::onRelease(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) touches_.erase(pointer.id);
}

// ---- rest and drawing --------------------------------------------------------

bool MicrobesGame::controlsMoving() const {
  switch (state_) {
    case MicrobesGameState::Menu:
      return menu_.exitPressed() || menu_.signMoving();
    case MicrobesGameState::Playing:
      return swarm_.state() != MicrobeSwarmState::Running;
    default:
      return true;
  }
}

std::string MicrobesGame::restingState() const {
  if (state_ == MicrobesGameState::Menu || state_ == MicrobesGameState::Playing) return microbesStateName(state_);
  return "";
}

// Everything drifts all the time and the screen draws every frame; the
// scene counts as at rest once loaded, and controlsMoving() says whether
// anything that takes input is on its way.
bool MicrobesGame::sceneAtRest() const { return gameScene() != nullptr && gameScene()->isLoaded(); }

void MicrobesGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

void MicrobesGame::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  ofxInteractive& scene = *gameScene();
  // The scene in its layers' order, but for the layers whose pictures the
  // game places and draws itself above it.
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    if (!drawnBeside(layer->getName())) drawShownObjects(layer);
  }
  balls_.draw(scene);
  if (state_ == MicrobesGameState::Playing && swarm_.state() == MicrobeSwarmState::Running) swarm_.drawClock();
  ofSetColor(255);
  menu_.draw();
  swarm_.drawMicrobes();
  drawResults();
}

void MicrobesGame::drawResults() {
  if (state_ != MicrobesGameState::Won || !winPanel_.grown()) return;
  ofTrueTypeFont& font = swarm_.font();
  if (!font.isLoaded()) return;
  ofSetColor(kClockRed);
  font.drawString(swarm_.timeText(), 1015, 860);
  ofSetColor(kBestGreen);
  font.drawString(bestTimeText_, 1095, 950);
  ofSetColor(255);
}

}  // namespace action
