#include "games/pictures/coloring/ColoringGame.h"

#include <cmath>

#include "games/pictures/coloring/ColoringScore.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures {

ColoringGame::ColoringGame() : SceneGameScreen("ColoringGame") {
  loadingScreen_.setup("games_data/loader/layers.xml", "GUI/label.ttf");
  loadScenes("", std::string(ColoringPlay::kFolder) + "layers.xml");
  play_.setup();
  resultFont_ = std::make_unique<ofxFTGLFont>();
  resultFont_->loadFont("games_data/label.ttf", 36);
}

ColoringGame::~ColoringGame() = default;

bool ColoringGame::finishLoading() {
  if (gameScene() != nullptr) play_.begin(*gameScene());
  return true;
}

void ColoringGame::drawLoading() {
  ofxInteractive* scene = gameScene();
  float percent = 0;
  if (scene != nullptr && scene->getObjectTotal() > 0) {
    percent =
        std::ceil(static_cast<float>(scene->getObjectsLoaded()) / static_cast<float>(scene->getObjectTotal()) * 100.0f);
  }
  loadingScreen_.draw(percent);
}

void ColoringGame::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  const bool gl = ofIsGLReady();
  if (gl) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, static_cast<GLsizei>(frame().getNativeWidth()), static_cast<GLsizei>(frame().getNativeHeight()));
  }
  scene->draw();
  ofDisableAlphaBlending();
  ofSetColor(255);
  drawSuccess();
  drawProgressBar();
  for (const PaintGroup& group : play_.paintGroups()) {
    for (const auto& label : group.labels) label->draw();
  }
  if (ofxInteractiveLayer* cursor = play_.cursorLayer()) cursor->draw();
  // The strip shows only while the child chooses (elsewhere it is drawn
  // fully transparent, which shows nothing).
  if (play_.state() == ColoringState::Choosing) play_.tape().draw(1);
  play_.options().draw();
  if (ofxInteractiveObject* curtain = play_.background3()) curtain->draw();
  if (gl) glDisable(GL_SCISSOR_TEST);
}

void ColoringGame::drawSuccess() {
  if (!play_.resultsShown() || !resultFont_->isLoaded()) return;
  const std::wstring text = successText(play_.success());
  const ofRectangle box = resultFont_->getStringBoundingBox(text, 0, 0);
  const ofVec2f centre = play_.successTextCentre();
  resultFont_->drawString(text, centre.x - box.width / 2 + 7,
                          centre.y - box.height / 2 + resultFont_->getLineHeight() / 2 + 5);
}

void ColoringGame::drawProgressBar() {
  ofxInteractiveObject* bar = play_.progressBar();
  if (bar == nullptr || play_.mode() == ColoringMode::Free) return;
  const ofVec2f size = bar->getSize();
  bar->drawSubsection(0, 0, 0, 0, static_cast<int>(play_.progress() * size.x), static_cast<int>(size.y));
}

std::string ColoringGame::restingState() const {
  switch (play_.state()) {
    case ColoringState::Menu:
      return "menu";
    case ColoringState::Choosing:
      return "choosing";
    case ColoringState::Painting:
      if (play_.resultsShown()) return play_.paintingActive() ? "" : "results";
      if (play_.ready()) return "painting";
      return play_.pendingSound().empty() && play_.currentPicture() != nullptr ? "picture done" : "";
  }
  return "";
}

// While painting the pots drift and the fireflies rise for ever; the picture,
// the buttons, the brush and the win screen stand still between taps.
bool ColoringGame::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (play_.state() != ColoringState::Painting || scene == nullptr || !scene->isLoaded()) {
    return SceneGameScreen::sceneAtRest();
  }
  for (const char* name : {"background", "buttons", "cursor_layer", "win_layer"}) {
    ofxInteractiveLayer* layer = scene->findLayer(name);
    if (layer != nullptr && layer->changedSinceDrawn()) return false;
  }
  ofxInteractiveLayer* picture = play_.pictureLayer();
  return picture == nullptr || !picture->changedSinceDrawn();
}

}  // namespace pictures
