#include "games/pictures/puzzles/Puzzles.h"

#include "app/carousel_core/StepPacer.h"
#include "games/pictures/puzzles/CarouselManager.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "platform/folders/WorkFolder.h"
#include "scene/ofxInteractive.h"

namespace pictures::puzzles {

Puzzles::Puzzles() : SceneGameScreen("Puzzles") {
  loadScenes("Puzzles/load.xml", "Puzzles/game.xml");
  game_.loadTemplates();
  listen(fileDialog_.pathEvent, [this](std::wstring& path) { game_.onFileChosen(path); });
  fileDialog_.startThread();
}

// The dialog thread goes first (an open dialog is closed, its thread joined)
// so that no answer arrives while the game is taken apart; then the carousel
// is emptied for the next screen.
Puzzles::~Puzzles() {
  fileDialog_.stop();
  stopListening();
  game_.end();
}

bool Puzzles::finishLoading() {
  if (gameScene() != nullptr) game_.begin(*gameScene(), getWorkFolderPath());
  return true;
}

template <class Step>
void Puzzles::whileInputViewKept(Step step) {
  const auto before = game_.inputView();
  step();
  if (game_.inputView() != before) forgetHeldPointers();
}

void Puzzles::onLetGo(const tesmira::ScreenPointer& pointer) { game_.letGo(idOf(pointer)); }

bool Puzzles::handlesExit() {
  if (!game_.handlesExit()) return false;
  forgetHeldPointers();
  return true;
}

void Puzzles::updateGame() {
  whileInputViewKept([&] { game_.update(); });
  if (game_.takeDialogRequest()) {
    ofIconifyWindow();
    fileDialog_.openDialog();
  }
}

// Tiles still spreading out right of the carousel's view show nothing but
// want their updates: the next one at the loop's rate.
uint64_t Puzzles::restWaitMillis() const {
  if (CarouselManager::getInstance().settlingOutOfSight()) return carousel_core::StepPacer::millisPerStep();
  return SceneGameScreen::restWaitMillis();
}

std::string Puzzles::restingState() const {
  if (!game_.atRest()) return "";
  return puzzlesScreens().name(game_.screen());
}

void Puzzles::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  ofSetColor(255);
  ofFill();
  ofDrawRectangle(0, 0, frame().getNativeWidth(), frame().getNativeHeight());
  scene->draw();
  game_.drawOverScene();
}

void Puzzles::onPress(const tesmira::ScreenPointer& p) {
  whileInputViewKept([&] { game_.pointerDown(static_cast<int>(p.x()), static_cast<int>(p.y()), idOf(p)); });
}
void Puzzles::onDrag(const tesmira::ScreenPointer& p) {
  whileInputViewKept([&] { game_.pointerMoved(static_cast<int>(p.x()), static_cast<int>(p.y()), idOf(p)); });
}
void Puzzles::onRelease(const tesmira::ScreenPointer& p) {
  whileInputViewKept([&] { game_.pointerUp(static_cast<int>(p.x()), static_cast<int>(p.y()), idOf(p)); });
}

}  // namespace pictures::puzzles
