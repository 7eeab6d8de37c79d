#include "boardgames/screens/BoardGameScreen.h"

#include "ofAppRunner.h"
#include "ofDataPath.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofRenderTarget.h"
#include "ofGLHeaders.h"
#include "scene/ofxInteractive.h"

#include <cmath>

namespace boardgames {

BoardGameScreen::BoardGameScreen(BoardGameKind kind) : session_(kind) {
  windowWidth_ = ofGetWidth();
  windowHeight_ = ofGetHeight();
  // The 3D content (models, textures, shaders, the view's sequences) is
  // read from the game's own folder; everything else from the data folder.
  const std::string root = ofGetDataPathRoot();
  ofSetDataPathRoot(root + session_.gameFolder() + "/");
  renderer_.setup(session_.boardScene(), windowWidth_, windowHeight_);
  ofSetDataPathRoot(root);
  // The factory sets its own rate after construction.
  ofSetFrameRate(60);
  session_.setup();
  fitArea(windowWidth_, windowHeight_);
}

BoardGameScreen::~BoardGameScreen() {
  // The search thread plays on the engine and on members; nothing may go
  // before it has ended.
  session_.waitForSearch();
}

void BoardGameScreen::fitArea(int width, int height) {
  ofxInteractive& scene = session_.gameScene();
  const float nativeWidth = scene.getNativeWidth() > 0 ? static_cast<float>(scene.getNativeWidth()) : 1920.0f;
  const float nativeHeight = scene.getNativeHeight() > 0 ? static_cast<float>(scene.getNativeHeight()) : 1080.0f;
  frame_ = scene::FittedFrame(nativeWidth, nativeHeight, static_cast<float>(width), static_cast<float>(height));
  scene.resize(width, height);
  area = frame_.getFitted();
}

void BoardGameScreen::update() { session_.update(); }

bool BoardGameScreen::needsDraw() {
  if (!session_.isReady() || drawRequested_ || session_.pictureMoving()) return true;
  currentValues_.clear();
  session_.pictureValues(currentValues_);
  return currentValues_ != drawnValues_;
}

void BoardGameScreen::draw() {
  const float nativeWidth = frame_.getNativeWidth(), nativeHeight = frame_.getNativeHeight();
  ofPushMatrix();
  ofTranslate(area.x, area.y, 0);
  if (nativeWidth > 0 && nativeHeight > 0) ofScale(area.width / nativeWidth, area.height / nativeHeight, 1);
  // The scissor box counts window rows from the bottom, a frame buffer's
  // from the top (ofRenderTarget.h).
  const float rowOfBox = ofIsRenderingToFbo() ? area.y : static_cast<float>(ofGetHeight()) - area.y - area.height;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::lround(area.x)), static_cast<GLint>(std::lround(rowOfBox)),
            static_cast<GLsizei>(std::lround(area.width)), static_cast<GLsizei>(std::lround(area.height)));
  if (session_.isReady()) {
    BoardFrameInputs inputs;
    session_.fillFrameInputs(inputs);
    renderer_.drawScene(session_.boardScene(), inputs);
    session_.setPiecesMoving(renderer_.piecesMoving());
    if (session_.kind() == BoardGameKind::Checkers && session_.screenState() != BoardGameSession::kMenus) {
      drawBlackout();
    }
    session_.drawOverlays();
    drawRequested_ = false;
    drawnValues_.clear();
    session_.pictureValues(drawnValues_);
  } else {
    renderer_.finishFrame();
    session_.drawLoadingScreen();
    ofDisableAlphaBlending();
    ofSetColor(255);
  }
  glDisable(GL_SCISSOR_TEST);
  ofPopMatrix();
}

// The checkers board turns while the screen is black: a black rectangle over
// the whole scene, as opaque as the blackout's value.
void BoardGameScreen::drawBlackout() {
  const int alpha = static_cast<int>(session_.blackoutValue() * 255);
  if (alpha <= 0) return;
  ofEnableAlphaBlending();
  ofSetColor(0, 0, 0, alpha > 255 ? 255 : alpha);
  ofDrawRectangle(0, 0, frame_.getNativeWidth(), frame_.getNativeHeight());
  ofSetColor(255);
}

void BoardGameScreen::keyPressed(int key) {
  requestDraw();
  session_.keyPressed(key);
}

void BoardGameScreen::mousePressed(int x, int y, int button) {
  requestDraw();
  if (!session_.isReady()) return;
  // The board press: the 3D viewport is the whole window, so the pick reads
  // the raw window pixel.
  if (button == 0 && session_.canBoardPress()) {
    session_.boardPress(renderer_.pick(session_.boardScene(), static_cast<float>(x), static_cast<float>(y),
                                       ofGetWidth(), ofGetHeight()));
  }
  const ofVec2f p = toScene(x, y);
  session_.mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void BoardGameScreen::mouseReleased(int x, int y, int button) {
  requestDraw();
  const ofVec2f p = toScene(x, y);
  session_.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void BoardGameScreen::mouseDragged(int x, int y, int button) {
  requestDraw();
  const ofVec2f p = toScene(x, y);
  session_.mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void BoardGameScreen::windowResized(int width, int height) {
  // Before the game scene has loaded the fit made at set-up stays.
  if (!session_.isReady() || width <= 0 || height <= 0) return;
  windowWidth_ = width;
  windowHeight_ = height;
  renderer_.resize(session_.boardScene(), width, height);
  fitArea(width, height);
  requestDraw();
}

}  // namespace boardgames
