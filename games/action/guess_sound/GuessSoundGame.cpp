/*
 * Drives the core through loading, frame updates and drawing, and remembers what the last full
 * draw showed. Loading is polled until scene and panel are both ready, and then the core begins;
 * each update is followed by a look at the stage, to drop pointers carried over from the one
 * before. drawGame records the look of the turn and the fade level, and changedBesideScene holds
 * the core against that record to tell whether a box can describe the change.
 */
#include "games/action/guess_sound/GuessSoundGame.h"

#include "ofGraphics.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::guess_sound {

namespace {

constexpr int kLoadingTextOffset = 450;

}  // namespace

GuessSoundGame::GuessSoundGame() : SceneGameScreen("GuessSound") {
  core_.setup();
  loadingScreen_.setup("games_data/loader/layers_guess_sound.xml", "GUI/Franklin.ttf");
  loadingScreen_.textOffsetY = kLoadingTextOffset;
  loadScenes("", std::string(GuessSoundCore::kFolder) + "layers.xml");
}

GuessSoundGame::~GuessSoundGame() = default;

// The panel loads beside the scene; the game begins once both have.
bool GuessSoundGame::finishLoading() {
  // The null test also guards the dereference below; begin is not reached while either part is
  // pending.
  if (gameScene() == nullptr || !core_.panelLoaded()) return false;
  core_.begin(*gameScene());
  return true;
}

void GuessSoundGame::updateGame() {
  // Comparing the stage on both sides of the update lets go of pointers only in the frame that
  // enters a stage. Testing the current stage alone would drop them in every frame of play.
  const GuessSoundStage before = core_.stage();
  core_.update();
  const GuessSoundStage now = core_.stage();
  if (now != before && (now == GuessSoundStage::Playing || now == GuessSoundStage::Panel)) {
    forgetHeldPointers();
    core_.forgetPointers();
  }
}

void GuessSoundGame::drawLoading() {
  ofxInteractive* scene = gameScene();
  loadingScreen_.draw(scene != nullptr ? LoadingScreen::loadedPercent(*scene) : 0);
}

bool GuessSoundGame::changedPartsWhileLoading(std::vector<ofRectangle>& native) const {
  const ofxInteractive* scene = gameScene();
  return loadingScreen_.changedParts(scene != nullptr ? LoadingScreen::loadedPercent(*scene) : 0, native);
}

void GuessSoundGame::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  // Recorded before anything is drawn, so the record matches this frame. drawnTurn_ goes stale
  // while no turn is shown, which is harmless because changedBesideScene returns early when the
  // flag differs and skips the look when it is false.
  drewTurn_ = core_.turnsShown();
  if (drewTurn_) core_.turnLook(drawnTurn_);
  drawnFade_ = core_.fadeLevel();
  scene->draw();
  ofDisableAlphaBlending();
  ofSetColor(255);
  if (drewTurn_) {
    ofEnableAlphaBlending();
    core_.drawTurn();
    if (ofxInteractiveLayer* layer = core_.playingLayer()) layer->draw();
    ofSetColor(255);
  }
  core_.options().draw();
  if (ofxInteractiveObject* cover = core_.blackCover()) cover->draw();
  ofSetColor(255);
  if (core_.fadeLevel() > 0) {
    ofEnableAlphaBlending();
    ofSetColor(0, 0, 0, core_.fadeLevel());
    ofDrawRectangle(0, 0, 1920, 1080);
    ofSetColor(255);
  }
}

// The panel is a scene of its own and the cover an object: both tell where
// they changed. The playing layer drawn again on top is the scene's.
bool GuessSoundGame::changedBesideScene(ofRectangle& native) const {
  native = scene::emptyBox();
  // A false return means no box can stand for the change, as the turn and the fade report none of
  // their own.
  if (core_.turnsShown() != drewTurn_ || core_.fadeLevel() != drawnFade_) return false;
  if (drewTurn_) {
    core_.turnLook(turnNow_);
    if (turnNow_ != drawnTurn_) return false;
  }
  const ofxInteractive& panel = core_.options().scene;
  if (!panel.isLoaded() || !panel.changedBounds(native)) return false;
  ofxInteractiveObject* cover = core_.blackCover();
  if (cover != nullptr && cover->changedSinceDrawn()) {
    ofRectangle then, now;
    // Both boxes are needed: a cover moved from x 0..100 to 50..150 must be cleared at its old
    // place and drawn at its new one, so the union spans 0..150.
    if (!cover->drawnBox(then) || !cover->boxNow(now)) return false;
    native = scene::uniteBoxes(native, scene::uniteBoxes(then, now));
  }
  return true;
}

}  // namespace action::guess_sound
