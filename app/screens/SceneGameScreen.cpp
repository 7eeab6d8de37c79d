#include "app/screens/SceneGameScreen.h"

#include <algorithm>
#include <cmath>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofFbo.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"

namespace tesmira {

namespace {

// Window pixels added around a changed part: the scaled copy of the buffer
// filters each window pixel from its neighbours in the buffer.
constexpr float kWindowMargin = 2.0f;

}  // namespace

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
  bufferHoldsGame_ = false;
  requestDraw();
}

void SceneGameScreen::fitInto(float width, float height) {
  const float nativeW = frame_.getNativeWidth(), nativeH = frame_.getNativeHeight();
  const bool aPixelLarger = width >= nativeW && height >= nativeH && width - nativeW <= 1 && height - nativeH <= 1;
  if (aPixelLarger) {
    width = nativeW;
    height = nativeH;
  }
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
    if (!ready_) return;
    requestDraw();
    // The loading picture is not drawn again: its textures go now.
    if (gameScene_) gameScene_->setLoadingScreen(nullptr);
    loadingScene_.reset();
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
  if (!ready_) return loadingPictureChanges();
  if (drawRequested_ || !frameBuffer_) return true;
  if (pictureHeld()) return false;
  return !sceneAtRest() || gameMoving();
}

uint64_t SceneGameScreen::idleWaitMillis() {
  if (!ready_ || drawRequested_ || !frameBuffer_ || !held_.empty() || touchesDown_ > 0 || touchesAtLastUpdate_ > 0) {
    return 0;
  }
  if (pictureHeld()) return heldPictureWaitMillis();
  if (reportedRest_.empty() || !sceneAtRest() || gameMoving()) return 0;
  return std::min(kRestWaitMillis, restWaitMillis());
}

uint64_t SceneGameScreen::restWaitMillis() const { return ofBaseApp::kWaitForInput; }

bool SceneGameScreen::pictureHeld() const {
  return ready_ && !drawRequested_ && bufferHoldsGame_ && frameBuffer_ && holdsPicture();
}

void SceneGameScreen::drawLoading() {
  drewLoadingScene_ = true;
  if (gameScene_) gameScene_->drawLoadingScreen();
}

bool SceneGameScreen::changedPartsWhileLoading(std::vector<ofRectangle>& native) const {
  native.clear();
  if (!drewLoadingScene_) return false;
  return loadingSceneParts(gameScene_ ? gameScene_->getLoadingScreen() : nullptr, native);
}

bool SceneGameScreen::loadingSceneParts(const ofxInteractive* loading, std::vector<ofRectangle>& native) {
  native.clear();
  if (loading == nullptr || !loading->changedByAPixel()) return true;
  ofRectangle bounds;
  if (!loading->changedBounds(bounds)) return false;
  if (!scene::isEmptyBox(bounds)) native.push_back(bounds);
  return true;
}

bool SceneGameScreen::loadingPictureChanges() const {
  if (drawRequested_ || !frameBuffer_ || !bufferHoldsLoading_) return true;
  std::vector<ofRectangle> parts;
  return !changedPartsWhileLoading(parts) || !parts.empty();
}

void SceneGameScreen::drawGame() {
  drewSceneAlone_ = true;
  if (gameScene_) gameScene_->draw();
}

bool SceneGameScreen::changedInGame(ofRectangle& native) const {
  ofRectangle inScene, beside;
  if (gameScene_ && !gameScene_->changedBounds(inScene)) return false;
  if (!changedBesideScene(beside)) return false;
  native = scene::uniteBoxes(gameScene_ ? inScene : scene::emptyBox(), beside);
  return true;
}

bool SceneGameScreen::changedBesideScene(ofRectangle& native) const {
  native = scene::emptyBox();
  return drewSceneAlone_;
}

bool SceneGameScreen::partAllowed() const {
  if (drawRequested_ || !frameBuffer_ || !(ready_ ? bufferHoldsGame_ : bufferHoldsLoading_)) return false;
  ofAppGlutWindow* window = ofGetWindowPtr();
  return window == nullptr || window->getFramePlanner().isEnabled();
}

bool SceneGameScreen::changedPartsInGame(std::vector<ofRectangle>& native) const {
  ofRectangle one;
  if (!changedInGame(one)) return false;
  native.clear();
  if (!scene::isEmptyBox(one)) native.push_back(one);
  return true;
}

bool SceneGameScreen::changedParts(std::vector<ofRectangle>& native) const {
  native.clear();
  if (!partAllowed()) return false;
  if (!(ready_ ? changedPartsInGame(native) : changedPartsWhileLoading(native))) return false;
  const float w = frame_.getNativeWidth(), h = frame_.getNativeHeight();
  // Whole pixels of the buffer around each part; parts that overlap are
  // drawn as one.
  std::vector<ofRectangle> parts;
  for (const ofRectangle& box : native) {
    if (scene::isEmptyBox(box)) continue;
    const float x0 = std::max(0.0f, std::floor(box.x)), y0 = std::max(0.0f, std::floor(box.y));
    const float x1 = std::min(w, std::ceil(box.x + box.width));
    const float y1 = std::min(h, std::ceil(box.y + box.height));
    if (!(x1 > x0 && y1 > y0)) continue;
    ofRectangle part(x0, y0, x1 - x0, y1 - y0);
    for (size_t i = 0; i < parts.size();) {
      if (part.intersects(parts[i])) {
        part = scene::uniteBoxes(part, parts[i]);
        parts.erase(parts.begin() + static_cast<long>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    parts.push_back(part);
  }
  native = std::move(parts);
  return true;
}

bool SceneGameScreen::changedArea(ofRectangle& area) {
  std::vector<ofRectangle> areas;
  if (!changedAreas(areas)) return false;
  area = scene::emptyBox();
  for (const ofRectangle& a : areas) area = scene::uniteBoxes(area, a);
  return true;
}

bool SceneGameScreen::changedAreas(std::vector<ofRectangle>& areas) {
  areas.clear();
  if (pictureHeld()) return true;
  std::vector<ofRectangle> native;
  if (!changedParts(native)) return false;
  const ofRectangle& fitted = frame_.getFitted();
  const float sx = fitted.width / frame_.getNativeWidth(), sy = fitted.height / frame_.getNativeHeight();
  for (const ofRectangle& part : native) {
    areas.push_back(scene::growBox(
        ofRectangle(fitted.x + part.x * sx, fitted.y + part.y * sy, part.width * sx, part.height * sy),
        kWindowMargin));
  }
  return true;
}

void SceneGameScreen::allocateFrameBuffer(float w, float h) {
  frameBuffer_ = std::make_unique<ofFbo>();
  bufferHoldsGame_ = false;
  ofFbo::Settings settings;
  settings.width = static_cast<int>(w);
  settings.height = static_cast<int>(h);
  settings.internalformat = frameBufferFormat_;
  // Stored as the window stores its pixels (as buffers are by default), so
  // that the unscaled copy into the window (drawCopied) is one of memory.
  settings.windowPixelOrder = true;
  if (frameBufferDepth_) {
    settings.useDepth = true;
    settings.useStencil = true;
    settings.depthStencilInternalFormat = GL_DEPTH_COMPONENT24;
  }
  frameBuffer_->allocate(settings);
}

void SceneGameScreen::draw() {
  // The window leaves its clear to this draw (windowCoveredByDraw).
  const bool gl = ofIsGLReady();
  const bool clearHere = gl && ofGetBackgroundAuto();
  const float w = frame_.getNativeWidth(), h = frame_.getNativeHeight();
  if (w < 1 || h < 1) {
    if (clearHere) clearWindowPart();
    return;
  }
  ofPushStyle();
  // A later part of a window frame drawn in parts: the buffer holds the
  // frame's picture already. The buffer is copied with the blending its
  // drawing left (blended over the window's background where the game ended
  // with alpha blending on), in every part as in a whole frame.
  ofAppGlutWindow* window = ofGetWindowPtr();
  if (!frameBuffer_ || window == nullptr || window->getPartBeingDrawn() == 0) {
    drawIntoBuffer(w, h);
    copyBlending_ = ofGetStyle().blendingMode;
    if (ready_ && gameCoversFrame()) {
      // An opaque picture comes out the same blended or not: copied
      // unblended, a copy of pixels where the sizes allow.
      copyBlending_ = OF_BLENDMODE_DISABLED;
      ofEnableBlendMode(copyBlending_);
    }
  } else {
    ofEnableBlendMode(copyBlending_);
  }
  ofSetColor(255);
  // The copy is a flat quad over the window, whatever depth or stencil test
  // the game's drawing left on: the window's parts need not clear them.
  const bool depthTest = gl && glIsEnabled(GL_DEPTH_TEST), stencilTest = gl && glIsEnabled(GL_STENCIL_TEST);
  if (depthTest) glDisable(GL_DEPTH_TEST);
  if (stencilTest) glDisable(GL_STENCIL_TEST);
  // Unblended, on whole pixels, the copy replaces every pixel of the frame
  // whatever the window held there: only the bars beside it need a clear.
  // Otherwise (blended over the background, or edges between pixels) the
  // part is cleared first.
  const ofRectangle& r = frame_.getFitted();
  bool replaces = copyBlending_ == OF_BLENDMODE_DISABLED;
  for (float edge : {r.x, r.y, r.getRight(), r.getBottom()}) replaces = replaces && edge == std::round(edge);
  if (clearHere && !replaces) clearWindowPart();
  // Unscaled (the window the game's own size), the copy is one of pixels.
  if (r.width == frameBuffer_->getWidth() && r.height == frameBuffer_->getHeight()) {
    frameBuffer_->drawCopied(r.x, r.y);
  } else {
    frameBuffer_->draw(r.x, r.y, r.width, r.height);
  }
  if (clearHere && replaces) clearBesideFrame();
  if (depthTest) glEnable(GL_DEPTH_TEST);
  if (stencilTest) glEnable(GL_STENCIL_TEST);
  ofPopStyle();
}

void SceneGameScreen::clearWindowPart() { ofClearColour(ofGetBackgroundColor()); }

void SceneGameScreen::clearBesideFrame() const {
  const ofRectangle& r = frame_.getFitted();
  const int ww = ofGetWidth(), wh = ofGetHeight();
  const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(ww, static_cast<int>(r.getRight()));
  const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(wh, static_cast<int>(r.getBottom()));
  if (x0 >= x1 || y0 >= y1) {
    ofClearColour(ofGetBackgroundColor());
    return;
  }
  // The bars in GL's window pixels (rows from the bottom), each cut to the
  // part being drawn.
  const int bars[4][4] = {{0, 0, x0, wh}, {x1, 0, ww - x1, wh}, {x0, wh - y0, x1 - x0, y0}, {x0, 0, x1 - x0, wh - y1}};
  const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
  GLint part[4] = {0, 0, ww, wh};
  if (clipped) glGetIntegerv(GL_SCISSOR_BOX, part);
  glEnable(GL_SCISSOR_TEST);
  for (const auto& bar : bars) {
    const int bx0 = std::max(bar[0], part[0]), bx1 = std::min(bar[0] + bar[2], part[0] + part[2]);
    const int by0 = std::max(bar[1], part[1]), by1 = std::min(bar[1] + bar[3], part[1] + part[3]);
    if (bx0 >= bx1 || by0 >= by1) continue;
    glScissor(bx0, by0, bx1 - bx0, by1 - by0);
    ofClearColour(ofGetBackgroundColor());
  }
  glScissor(part[0], part[1], part[2], part[3]);
  if (!clipped) glDisable(GL_SCISSOR_TEST);
}

void SceneGameScreen::drawIntoBuffer(float w, float h) {
  if (!frameBuffer_) allocateFrameBuffer(w, h);
  // Only the changed parts of the game are drawn again into the buffer; the
  // rest of it holds the picture already.
  std::vector<ofRectangle> parts;
  const bool inParts = changedParts(parts);
  drawRequested_ = false;
  if (inParts && parts.empty()) return;
  frameBuffer_->begin();
  // The loading picture's parts clear all three: it is small, and the
  // game's partsUseDepth speaks of the game.
  const bool colourOnly = inParts && ready_ && !partsUseDepth();
  const bool covered = ready_ && gameCoversFrame();
  const size_t passes = inParts ? parts.size() : 1;
  for (size_t i = 0; i < passes; ++i) {
    // The buffer's rows run with y (ofRenderTarget.h).
    if (inParts) {
      const ofRectangle& part = parts[i];
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(part.x), static_cast<GLint>(part.y), static_cast<GLsizei>(part.width),
                static_cast<GLsizei>(part.height));
    }
    if (covered) {
      // Nothing to clear: the game's picture replaces every pixel.
    } else if (colourOnly) {
      if (!(ready_ && partCoveredOpaquely(parts[i]))) ofClearColour(ofColor(0, 0, 0, 255));
    } else {
      ofClear(0, 0, 0, 255);
    }
    ofSetColor(255);
    if (ready_) {
      drewSceneAlone_ = false;
      drawingPart_ = inParts;
      drawGame();
      drawingPart_ = false;
    } else {
      drewLoadingScene_ = false;
      drawLoading();
    }
    if (inParts) glDisable(GL_SCISSOR_TEST);
  }
  frameBuffer_->end();
  bufferHoldsGame_ = ready_ && ofIsGLReady();
  bufferHoldsLoading_ = !ready_ && ofIsGLReady();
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
  p.previous = p.pressedAt = p.position;
  return p;
}

ScreenPointer SceneGameScreen::touch(const ofxCvBlob& blob) const {
  const float sw = static_cast<float>(ofGetScreenWidth()), sh = static_cast<float>(ofGetScreenHeight());
  ScreenPointer p;
  p.source = ScreenPointer::Source::Touch;
  p.id = blob.id;
  const ofVec2f centre(blob.centroid.x * sw, blob.centroid.y * sh);
  p.position = toNative(centre.x, centre.y);
  p.previous = p.pressedAt = p.position;
  for (const ofPoint& q : blob.pts) {
    const ofVec2f point(q.x * sw, q.y * sh);
    p.radius = std::max(p.radius, centre.distance(point));
    p.outline.push_back(toNative(point.x, point.y));
  }
  p.radius = std::floor(p.radius);
  return p;
}

// The window system turns each touch into mouse events too, after the touch
// itself; they would act a second time (a move as a hover).
bool SceneGameScreen::mouseDoublesATouch() const {
  return touchesDown_ > 0 || touchesAtLastUpdate_ > 0 || ofGetFrameNum() == touchChangedFrame_;
}

void SceneGameScreen::hold(ScreenPointer& pointer) {
  pointer.previous = pointer.position;
  for (ScreenPointer& p : held_) {
    if (p.source == pointer.source && p.id == pointer.id) {
      pointer.previous = p.position;
      pointer.pressedAt = p.pressedAt;
      p = pointer;
      return;
    }
  }
  held_.push_back(pointer);
}

void SceneGameScreen::letGo(ScreenPointer& pointer) {
  pointer.previous = pointer.position;
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->source == pointer.source && it->id == pointer.id) {
      pointer.previous = it->position;
      pointer.pressedAt = it->pressedAt;
      held_.erase(it);
      return;
    }
  }
}

bool SceneGameScreen::isHeld(ScreenPointer::Source source, int id) const {
  return std::any_of(held_.begin(), held_.end(),
                     [&](const ScreenPointer& h) { return h.source == source && h.id == id; });
}

void SceneGameScreen::forgetHeldPointers() {
  std::vector<ScreenPointer> held;
  held.swap(held_);
  for (const ScreenPointer& pointer : held) onLetGo(pointer);
}

void SceneGameScreen::updateInteraction() {
  if (ready_) whilePointersHeld(held_);
}

std::optional<ofVec2f> SceneGameScreen::screenShare(const ofVec2f& nativeMove) const {
  const ofRectangle& fitted = frame_.getFitted();
  const float nativeW = frame_.getNativeWidth(), nativeH = frame_.getNativeHeight();
  const float screenW = static_cast<float>(ofGetScreenWidth()), screenH = static_cast<float>(ofGetScreenHeight());
  if (nativeW <= 0 || nativeH <= 0 || screenW <= 0 || screenH <= 0) return std::nullopt;
  return ofVec2f(nativeMove.x * fitted.width / nativeW / screenW, nativeMove.y * fitted.height / nativeH / screenH);
}

void SceneGameScreen::blobAdded(ofxCvBlob& blob) {
  ++touchesDown_;
  touchChangedFrame_ = ofGetFrameNum();
  if (!ready_) return;
  ScreenPointer p = touch(blob);
  hold(p);
  onPress(p);
}

void SceneGameScreen::blobMoved(ofxCvBlob& blob) {
  if (!ready_ || !isHeld(ScreenPointer::Source::Touch, blob.id)) return;
  ScreenPointer p = touch(blob);
  hold(p);
  onDrag(p);
}

void SceneGameScreen::blobRemoved(ofxCvBlob& blob) {
  touchesDown_ = std::max(0, touchesDown_ - 1);
  touchChangedFrame_ = ofGetFrameNum();
  const bool wasHeld = isHeld(ScreenPointer::Source::Touch, blob.id);
  ScreenPointer p = touch(blob);
  letGo(p);
  if (ready_ && wasHeld) onRelease(p);
}

void SceneGameScreen::mousePressed(int x, int y, int button) {
  if (!ready_) return;
  if (button == kTouchPressButton && takesTouchPresses()) {
    onPress(mouse(x, y, button));
    return;
  }
  if (mouseDoublesATouch()) return;
  ScreenPointer p = mouse(x, y, button);
  hold(p);
  onPress(p);
}

void SceneGameScreen::mouseDragged(int x, int y, int button) {
  if (!ready_ || mouseDoublesATouch() || !isHeld(ScreenPointer::Source::Mouse, button)) return;
  ScreenPointer p = mouse(x, y, button);
  hold(p);
  onDrag(p);
}

void SceneGameScreen::mouseReleased(int x, int y, int button) {
  ScreenPointer p = mouse(x, y, button);
  const bool wasHeld = isHeld(ScreenPointer::Source::Mouse, button);
  letGo(p);
  if (!ready_ || !wasHeld) return;
  onRelease(p);
}

void SceneGameScreen::mouseMoved(int x, int y) {
  if (!ready_ || mouseDoublesATouch()) return;
  onHover(mouse(x, y, -1));
}

}  // namespace tesmira
