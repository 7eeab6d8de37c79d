#include "games/action/guess_sound/GuessSoundGame.h"

#include "ofGraphics.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

namespace {

constexpr int kLoadingTextOffset = 450;

}  // namespace

GuessSoundGame::GuessSoundGame() : SceneGameScreen("GuessSound") {
  play_.setup();
  loadingScreen_.setup("games_data/loader/layers_guess_sound.xml", "GUI/Franklin.ttf");
  loadingScreen_.textOffsetY = kLoadingTextOffset;
  loadScenes("", std::string(GuessSoundPlay::kFolder) + "layers.xml");
}

GuessSoundGame::~GuessSoundGame() = default;

// The panel loads beside the scene; the game begins once both have.
bool GuessSoundGame::finishLoading() {
  if (gameScene() == nullptr || !play_.panelLoaded()) return false;
  play_.begin(*gameScene());
  return true;
}

void GuessSoundGame::drawLoading() {
  ofxInteractive* scene = gameScene();
  loadingScreen_.draw(scene != nullptr ? LoadingScreen::loadedPercent(*scene) : 0);
}

void GuessSoundGame::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  scene->draw();
  ofDisableAlphaBlending();
  ofSetColor(255);
  if (play_.turnsShown()) {
    ofEnableAlphaBlending();
    play_.drawTurn();
    if (ofxInteractiveLayer* layer = play_.playingLayer()) layer->draw();
    ofSetColor(255);
  }
  play_.options().draw();
  if (ofxInteractiveObject* cover = play_.blackCover()) cover->draw();
  ofSetColor(255);
  if (play_.fadeLevel() > 0) {
    ofEnableAlphaBlending();
    ofSetColor(0, 0, 0, play_.fadeLevel());
    ofDrawRectangle(0, 0, 1920, 1080);
    ofSetColor(255);
  }
}

}  // namespace action
