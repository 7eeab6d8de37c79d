#include "games/action/live_piano/LivePianoGame.h"

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"

namespace action {

LivePianoGame::LivePianoGame() : tesmira::SceneGameScreen("LivePiano") {
  loadScenes("LivePianoGame\\load.xml", "LivePianoGame\\game.xml");
  ofSetFrameRate(90);
}

LivePianoGame::~LivePianoGame() = default;

bool LivePianoGame::finishLoading() {
  play_.attach(*gameScene());
  return true;
}

void LivePianoGame::updateGame() { play_.update(); }

void LivePianoGame::updateInteraction() {
  if (!isReady()) return;
  for (const tesmira::ScreenPointer& p : heldPointers()) play_.pressAt(p.x(), p.y());
}

bool LivePianoGame::gameMoving() const {
  return play_.state() == PianoState::Zoom || play_.state() == PianoState::Waiting;
}

bool LivePianoGame::controlsMoving() const { return !play_.introDone() || play_.singer().singing(); }

std::string LivePianoGame::restingState() const { return play_.introDone() ? "play" : ""; }

void LivePianoGame::drawLoading() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  SceneGameScreen::drawLoading();
}

// The intro shows the scene zoomed about the frame's centre.
void LivePianoGame::drawGame() {
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  ofxInteractive& scene = *gameScene();
  const float v = play_.zoom();
  if (v == 1.0f) {
    scene.draw();
    return;
  }
  const float w = frame().getNativeWidth(), h = frame().getNativeHeight();
  ofPushMatrix();
  ofTranslate(w / 2, h / 2);
  ofScale(v, v, 1);
  ofTranslate(-w / 2, -h / 2);
  ofEnableAlphaBlending();
  scene.draw();
  ofPopMatrix();
}

}  // namespace action
