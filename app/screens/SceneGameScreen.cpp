#include "app/screens/SceneGameScreen.h"

#include <algorithm>

#include "ofAppRunner.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"

namespace tesmira {

SceneGameScreen::SceneGameScreen(std::string gameName) : gameName_(std::move(gameName)) {}

// The scenes' loader threads end in their own destructors; the listeners
// end with listeners_.
SceneGameScreen::~SceneGameScreen() = default;

void SceneGameScreen::loadScenes(const std::string& loadingPath, const std::string& gamePath) {
  if (!loadingPath.empty()) {
    loadingScene_ = std::make_unique<ofxInteractive>();
    loadingScene_->load(loadingPath);
    loadingScene_->updateUntilLoaded();
  }
  gameScene_ = std::make_unique<ofxInteractive>();
  gameScene_->setLoadingScreen(loadingScene_.get());
  gameScene_->load(gamePath);
  sceneLoaded_ = false;
  ready_ = false;
  useNativeSize(static_cast<float>(gameScene_->getNativeWidth()), static_cast<float>(gameScene_->getNativeHeight()));
}

void SceneGameScreen::useNativeSize(float width, float height) {
  frame_ = scene::FittedFrame(width, height, 0, 0);
  fitInto(static_cast<float>(ofGetWidth()), static_cast<float>(ofGetHeight()));
  frameBuffer_.reset();
  requestDraw();
}

void SceneGameScreen::fitInto(float width, float height) {
  frame_.fitInto(width, height);
  if (gameScene_) gameScene_->resize(static_cast<int>(width), static_cast<int>(height));
  area = frame_.getFitted();
}

bool SceneGameScreen::sceneAtRest() const { return !gameScene_ || gameScene_->isAtRest(); }

// ---- frame -------------------------------------------------------------------

void SceneGameScreen::update() {
  touchesAtLastUpdate_ = touchesDown_;
  if (gameScene_) gameScene_->update();
  if (!ready_) {
    if (!sceneLoaded_) {
      sceneLoaded_ = !gameScene_ || (loadingScene_ ? gameScene_->updateLoadingScreen() : gameScene_->isLoaded());
      if (!sceneLoaded_) return;
    }
    ready_ = finishLoading();
    requestDraw();
    if (!ready_) return;
    if (refitWhenReady_) {
      refitWhenReady_ = false;
      fitInto(static_cast<float>(ofGetWidth()), static_cast<float>(ofGetHeight()));
      onResized();
    }
  }
  updateGame();
  reportRest();
}

void SceneGameScreen::reportRest() {
  const std::string state = restingState();
  const bool atRest = !state.empty() && sceneAtRest() && !controlsMoving();
  if (atRest && state != reportedRest_) ofLogNotice(gameName_) << state << " at rest";
  reportedRest_ = atRest ? state : std::string();
}

bool SceneGameScreen::needsDraw() {
  if (!ready_ || drawRequested_ || !frameBuffer_) return true;
  return !sceneAtRest() || gameMoving();
}

void SceneGameScreen::drawLoading() {
  if (gameScene_) gameScene_->drawLoadingScreen();
}

void SceneGameScreen::drawGame() {
  if (gameScene_) gameScene_->draw();
}

void SceneGameScreen::draw() {
  const float w = frame_.getNativeWidth(), h = frame_.getNativeHeight();
  if (w < 1 || h < 1) return;
  if (!frameBuffer_) {
    frameBuffer_ = std::make_unique<ofFbo>();
    if (frameBufferDepth_) {
      ofFbo::Settings settings;
      settings.width = static_cast<int>(w);
      settings.height = static_cast<int>(h);
      settings.internalformat = frameBufferFormat_;
      settings.useDepth = true;
      settings.useStencil = true;
      settings.depthStencilInternalFormat = GL_DEPTH_COMPONENT24;
      frameBuffer_->allocate(settings);
    } else {
      frameBuffer_->allocate(static_cast<int>(w), static_cast<int>(h), frameBufferFormat_);
    }
  }
  drawRequested_ = false;
  ofPushStyle();
  frameBuffer_->begin();
  ofClear(0, 0, 0, 255);
  ofSetColor(255);
  if (ready_) {
    drawGame();
  } else {
    drawLoading();
  }
  frameBuffer_->end();
  ofSetColor(255);
  const ofRectangle& r = frame_.getFitted();
  frameBuffer_->draw(r.x, r.y, r.width, r.height);
  ofPopStyle();
}

void SceneGameScreen::windowResized(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (!ready_ && !refitsWhileLoading()) {
    refitWhenReady_ = true;
    return;
  }
  fitInto(static_cast<float>(width), static_cast<float>(height));
  requestDraw();
  onResized();
}

// ---- input -------------------------------------------------------------------

ScreenPointer SceneGameScreen::mouse(int x, int y, int button) const {
  ScreenPointer p;
  p.source = ScreenPointer::Source::Mouse;
  p.id = button;
  p.position = toNative(static_cast<float>(x), static_cast<float>(y));
  return p;
}

ScreenPointer SceneGameScreen::touch(const ofxCvBlob& blob) const {
  ScreenPointer p;
  p.source = ScreenPointer::Source::Touch;
  p.id = blob.id;
  p.position = toNative(blob.centroid.x * static_cast<float>(ofGetScreenWidth()),
                        blob.centroid.y * static_cast<float>(ofGetScreenHeight()));
  return p;
}

// The window system turns each touch into mouse events too; they would act
// a second time.
bool SceneGameScreen::mouseDoublesATouch() const {
  return touchesDown_ > 0 || touchesAtLastUpdate_ > 0 || ofGetFrameNum() == touchChangedFrame_;
}

void SceneGameScreen::hold(const ScreenPointer& pointer) {
  for (ScreenPointer& p : held_) {
    if (p.source == pointer.source && p.id == pointer.id) {
      p = pointer;
      return;
    }
  }
  held_.push_back(pointer);
}

void SceneGameScreen::letGo(const ScreenPointer& pointer) {
  held_.erase(std::remove_if(held_.begin(), held_.end(),
                             [&](const ScreenPointer& p) { return p.source == pointer.source && p.id == pointer.id; }),
              held_.end());
}

void SceneGameScreen::blobAdded(ofxCvBlob& blob) {
  ++touchesDown_;
  touchChangedFrame_ = ofGetFrameNum();
  if (!ready_) return;
  const ScreenPointer p = touch(blob);
  hold(p);
  onPress(p);
}

void SceneGameScreen::blobMoved(ofxCvBlob& blob) {
  if (!ready_) return;
  const ScreenPointer p = touch(blob);
  hold(p);
  onDrag(p);
}

void SceneGameScreen::blobRemoved(ofxCvBlob& blob) {
  touchesDown_ = std::max(0, touchesDown_ - 1);
  touchChangedFrame_ = ofGetFrameNum();
  const ScreenPointer p = touch(blob);
  letGo(p);
  if (ready_) onRelease(p);
}

void SceneGameScreen::mousePressed(int x, int y, int button) {
  if (!ready_) return;
  if (button == kTouchPressButton && takesTouchPresses()) {
    onPress(mouse(x, y, button));
    return;
  }
  if (mouseDoublesATouch()) return;
  const ScreenPointer p = mouse(x, y, button);
  hold(p);
  onPress(p);
}

void SceneGameScreen::mouseDragged(int x, int y, int button) {
  if (!ready_ || mouseDoublesATouch()) return;
  const ScreenPointer p = mouse(x, y, button);
  hold(p);
  onDrag(p);
}

void SceneGameScreen::mouseReleased(int x, int y, int button) {
  const ScreenPointer p = mouse(x, y, button);
  const bool wasHeld = std::any_of(held_.begin(), held_.end(),
                                   [&](const ScreenPointer& h) { return !h.isTouch() && h.id == button; });
  letGo(p);
  if (!ready_ || (!wasHeld && mouseDoublesATouch())) return;
  onRelease(p);
}

void SceneGameScreen::mouseMoved(int x, int y) {
  if (!ready_) return;
  onHover(mouse(x, y, -1));
}

}  // namespace tesmira
