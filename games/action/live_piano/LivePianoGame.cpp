#include "games/action/live_piano/LivePianoGame.h"

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"

namespace action::live_piano {

LivePianoGame::LivePianoGame() : tesmira::SceneGameScreen("LivePiano") {
  loadScenes("LivePianoGame\\load.xml", "LivePianoGame\\game.xml");
  ofSetFrameRate(90);
}

LivePianoGame::~LivePianoGame() = default;

bool LivePianoGame::finishLoading() {
  core_.attach(*gameScene());
  return true;
}

void LivePianoGame::updateGame() {
  const bool intro = !core_.introDone();
  core_.update();
  if (intro && core_.introDone()) forgetHeldPointers();
}

void LivePianoGame::whilePointersHeld(const std::vector<tesmira::ScreenPointer>& held) {
  for (const tesmira::ScreenPointer& p : held) core_.pressAt(p.x(), p.y());
}

// A press counts at once: a finger or a mouse click lifted before the next
// frame is not held in any frame. One held on counts again in the frames
// that follow, as held, not as a new press.
void LivePianoGame::onPress(const tesmira::ScreenPointer& pointer) { core_.pressAt(pointer.x(), pointer.y()); }

bool LivePianoGame::gameMoving() const {
  return core_.state() == PianoState::Zoom || core_.state() == PianoState::Waiting;
}

bool LivePianoGame::controlsMoving() const { return !core_.introDone() || core_.singer().singing(); }

std::string LivePianoGame::restingState() const { return core_.introDone() ? "play" : ""; }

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
  const float v = core_.zoom();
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

}  // namespace action::live_piano
