#include "games/shapes/buttons/Buttons.h"

#include "ofEvents.h"
#include "ofGraphics.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

Buttons::Buttons() : tesmira::SceneGameScreen("Buttons") {
  loadScenes("Buttons\\load.xml", "Buttons\\game.xml");
  listen(menu_.playEvent, this, &Buttons::onMenuPlay);
  listen(menu_.shownEvent, this, &Buttons::onMenuShown);
  listen(game_.stagesDoneEvent, this, &Buttons::onStagesDone);
  listen(game_.nextStageEvent, this, &Buttons::onNextStage);
}

Buttons::~Buttons() { stopListening(); }

bool Buttons::finishLoading() {
  ofxInteractive* scene = gameScene();
  game_.attach(scene);
  menu_.setup(scene);
  menu_.show();
  if (ofxInteractiveObject* music = scene->getObject("sounds", "background")) music->play();
  return true;
}

void Buttons::updateGame() {
  menu_.update();
  game_.update();
}

void Buttons::onLetGo(const tesmira::ScreenPointer& pointer) {
  game_.letGo(touchId(pointer));
  menu_.letGo();
}

void Buttons::onMenuPlay() {
  forgetHeldPointers();
  game_.start(menu_.gameType(), menu_.level());
  ofSendMessage("show_pause");
}

void Buttons::onMenuShown() { game_.reset(); }

// A finger left on the table through the win screen and the plates' slide
// must not carry off a token of the new stage when it moves.
void Buttons::onNextStage() { forgetHeldPointers(); }

void Buttons::onStagesDone() {
  forgetHeldPointers();
  menu_.show();
  ofSendMessage("hide_pause");
}

// No menu before the scene has loaded: the application closes the game.
bool Buttons::handlesExit() {
  if (!isReady() || !menu_.isSetUp() || menu_.isVisible()) return false;
  forgetHeldPointers();
  menu_.show();
  ofSendMessage("hide_pause");
  return true;
}

// ---- input -------------------------------------------------------------------

// Once the menu comes back (by "exit" or after the last stage) the table
// behind it has given way: it takes no new touch, neither by a press nor by
// a finger sliding onto a token.
void Buttons::touchDown(int x, int y, int id) {
  menu_.touchDown(x, y, id);
  if (!menu_.inFront()) game_.touchDown(x, y, id);
}

void Buttons::touchMove(int x, int y, int id) {
  menu_.touchDown(x, y, id);
  if (!menu_.inFront()) game_.touchMove(x, y, id);
}

void Buttons::touchUp(int x, int y, int id, const ofVec2f& pressedAt) {
  menu_.touchUp(x, y, id, pressedAt);
  game_.touchUp(x, y, id);
}

void Buttons::onPress(const tesmira::ScreenPointer& pointer) { touchDown(pointer.x(), pointer.y(), touchId(pointer)); }
void Buttons::onDrag(const tesmira::ScreenPointer& pointer) { touchMove(pointer.x(), pointer.y(), touchId(pointer)); }
void Buttons::onRelease(const tesmira::ScreenPointer& pointer) {
  touchUp(pointer.x(), pointer.y(), touchId(pointer), pointer.pressedAt);
}

// ---- drawing -----------------------------------------------------------------

void Buttons::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

void Buttons::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  ofxInteractive* scene = gameScene();
  if (ofxInteractiveObject* background = scene->getObject("field", "background")) background->draw();
  game_.draw();
  ofSetColor(255);
  if (ofxInteractiveLayer* win = scene->getLayer("win")) win->draw();
  menu_.draw();
}

bool Buttons::gameMoving() const { return game_.moving() || menu_.moving(); }

// A knob held still draws nothing new, but the menu is not at rest until the
// finger lets go and the knob has glided to its stop: one at-rest line for
// the whole slide.
bool Buttons::controlsMoving() const { return gameMoving() || menu_.knobHeld(); }

// The screen draws the background, the win layer and the menu layer of its
// scene; the other layers only lend their pictures to the pieces.
bool Buttons::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  ofxInteractiveObject* background = scene->findObject("field", "background");
  if (background != nullptr && background->changedSinceDrawn()) return false;
  for (const char* name : {"win", "menu"}) {
    ofxInteractiveLayer* layer = scene->findLayer(name);
    if (layer != nullptr && layer->changedSinceDrawn()) return false;
  }
  return true;
}

std::string Buttons::restingState() const {
  if (menu_.isVisible()) return "menu";
  const ButtonsPhase phase = game_.phase();
  if (phase == ButtonsPhase::Play || phase == ButtonsPhase::Free) return "play";
  return "";
}

}  // namespace shapes::buttons
