#include "boardgames/screens/BoardGameScreen.h"

#include "ofAppRunner.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofRenderTarget.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"

#include <algorithm>
#include <cmath>

namespace boardgames {

namespace {

const char* gameNameOf(BoardGameKind kind) { return kind == BoardGameKind::Chess ? "Chess" : "Checkers"; }

}  // namespace

BoardGameScreen::BoardGameScreen(BoardGameKind kind) : SceneGameScreen(gameNameOf(kind)), session_(kind) {
  const int width = ofGetWidth(), height = ofGetHeight();
  // The 3D content (models, textures, shaders, the view's sequences) is
  // read from the game's own folder; everything else from the data folder.
  const std::string root = ofGetDataPathRoot();
  ofSetDataPathRoot(root + session_.gameFolder() + "/");
  renderer_.setup(session_.boardScene(), width, height);
  ofSetDataPathRoot(root);
  // The factory sets its own rate after construction.
  ofSetFrameRate(60);
  session_.setup();
  ofxInteractive& scene = session_.gameScene();
  setFrameBufferFormat(GL_RGBA, true);
  useNativeSize(scene.getNativeWidth() > 0 ? static_cast<float>(scene.getNativeWidth()) : 1920.0f,
                scene.getNativeHeight() > 0 ? static_cast<float>(scene.getNativeHeight()) : 1080.0f);
  scene.resize(width, height);
}

BoardGameScreen::~BoardGameScreen() {
  // The search thread plays on the engine and on members; nothing may go
  // before it has ended.
  session_.waitForSearch();
}

// ---- frame -------------------------------------------------------------------

// The session's update both loads and plays: the one that finds the game
// scene loaded plays the first frame too, so updateGame skips that update.
bool BoardGameScreen::finishLoading() {
  session_.update();
  updatedWhileLoading_ = session_.isReady();
  return updatedWhileLoading_;
}

void BoardGameScreen::updateGame() {
  if (updatedWhileLoading_) {
    updatedWhileLoading_ = false;
  } else {
    session_.update();
  }
  noteInputScreen();
}

void BoardGameScreen::noteInputScreen() {
  const uint64_t now = session_.inputScreen();
  if (inputScreen_ == now) return;
  inputScreen_ = now;
  forgetHeldPointers();
  acting_.reset();
  session_.letGoOfPointers();
}

bool BoardGameScreen::gameMoving() const {
  if (session_.pictureMoving()) return true;
  currentValues_.clear();
  session_.pictureValues(currentValues_);
  return currentValues_ != drawnValues_;
}

bool BoardGameScreen::changedInGame(ofRectangle& native) const {
  const ofxInteractiveLayer* tutor = nullptr;
  if (!session_.tutorAloneMoves(native, tutor) || tutor == nullptr || tutor != drawnTutorLayer_) return false;
  PictureValues besideTutor;
  session_.pictureValues(besideTutor, tutor);
  return besideTutor == drawnBesideTutor_;
}

bool BoardGameScreen::partsUseDepth() const {
  if (!session_.boardCovered()) return true;
  const std::vector<ofxInteractiveLayer*>& layers = session_.gameScene().getLayers();
  return std::any_of(layers.begin(), layers.end(),
                     [](const ofxInteractiveLayer* layer) { return layer != nullptr && layer->getDepthTest(); });
}

bool BoardGameScreen::changedPartsInGame(std::vector<ofRectangle>& native) const {
  native.clear();
  ofRectangle tutor;
  if (changedInGame(tutor)) {
    if (tutor.width > 0 && tutor.height > 0) native.push_back(tutor);
    return true;
  }
  return boardChangedParts(native);
}

// The board fills the buffer, whose pixels are the native frame's: a mesh's
// box in the buffer is its box in the frame.
bool BoardGameScreen::boardChangedParts(std::vector<ofRectangle>& native) const {
  native.clear();
  std::vector<ofRectangle> clocks;
  if (!session_.meshesAloneMove(clocks)) return false;
  currentValues_.clear();
  session_.pictureValues(currentValues_);
  if (currentValues_ != drawnValues_) return false;
  if (!drawnMeshes_.changedBoxes(renderer_, session_.boardScene(), native)) return false;
  native.insert(native.end(), clocks.begin(), clocks.end());
  return true;
}

bool BoardGameScreen::holdsPicture() const {
  ofRectangle part;
  return changedInGame(part) && tutorStep() == drawnTutorStep_;
}

uint64_t BoardGameScreen::heldPictureWaitMillis() const {
  const uint64_t step = 1000 / kTutorFrameRate;
  return step - ofGetElapsedTimeMillis() % step;
}

uint64_t BoardGameScreen::tutorStep() { return ofGetElapsedTimeMillis() / (1000 / kTutorFrameRate); }

bool BoardGameScreen::controlsMoving() const { return session_.controlsMoving(); }

std::string BoardGameScreen::restingState() const { return session_.restingState(); }

int BoardGameScreen::windowWidth() const {
  const ofRectangle& r = frame().getFitted();
  return static_cast<int>(std::lround(2 * r.x + r.width));
}

int BoardGameScreen::windowHeight() const {
  const ofRectangle& r = frame().getFitted();
  return static_cast<int>(std::lround(2 * r.y + r.height));
}

void BoardGameScreen::onResized() {
  renderer_.resize(session_.boardScene(), windowWidth(), windowHeight());
  session_.gameScene().resize(windowWidth(), windowHeight());
}

// ---- drawing -----------------------------------------------------------------

// The window's pixels scaled into the buffer's: the window's top-left corner
// lies above and left of the buffer by the fitted rectangle's offset.
void BoardGameScreen::placeBoard() {
  const ofRectangle& r = frame().getFitted();
  const float scale = r.width > 0 ? frame().getNativeWidth() / r.width : 1.0f;
  renderer_.placeViewport(static_cast<int>(std::lround(-r.x * scale)), static_cast<int>(std::lround(-r.y * scale)),
                          static_cast<int>(std::lround(windowWidth() * scale)),
                          static_cast<int>(std::lround(windowHeight() * scale)), true);
}

void BoardGameScreen::drawLoading() {
  renderer_.finishFrame();
  session_.drawLoadingScreen();
  ofDisableAlphaBlending();
  ofSetColor(255);
}

bool BoardGameScreen::changedPartsWhileLoading(std::vector<ofRectangle>& native) const {
  return loadingSceneParts(session_.gameScene().getLoadingScreen(), native);
}

void BoardGameScreen::drawGame() {
  // The game's first frame is a whole one: the pixel the pick draws is drawn
  // over below.
  if (!pickPrepared_) preparePick();
  // Where the start menu's opaque black covers the whole frame, the render
  // passes would be drawn over to the last pixel: only their motions run
  // (a part drawn while the tutor alone moves has none running).
  if (session_.boardCovered()) {
    if (!drawingPart()) {
      renderer_.advanceMotions(session_.boardScene());
      session_.setPiecesMoving(renderer_.piecesMoving());
    }
    drawnMeshes_.forget();
  } else {
    // The passes set their own viewport; the 2D layer needs the buffer's back.
    const ofViewportBox whole = ofGetViewportBox();
    placeBoard();
    BoardFrameInputs inputs;
    session_.fillFrameInputs(inputs);
    const std::vector<BoardMesh> beforePass = session_.boardScene().meshes();
    renderer_.drawScene(session_.boardScene(), inputs);
    drawnMeshes_.remember(beforePass, session_.boardScene().meshes());
    ofSetViewportBox(whole);
    session_.setPiecesMoving(renderer_.piecesMoving());
  }
  if (session_.kind() == BoardGameKind::Checkers && session_.screenState() != BoardGameSession::kMenus) {
    drawBlackout();
  }
  session_.drawOverlays();
  drawnValues_.clear();
  session_.pictureValues(drawnValues_);
  drawnTutorLayer_ = session_.tutorLayer();
  drawnTutorStep_ = tutorStep();
  drawnBesideTutor_.clear();
  if (drawnTutorLayer_ != nullptr) session_.pictureValues(drawnBesideTutor_, drawnTutorLayer_);
}

// The checkers board turns while the screen is black: a black rectangle over
// the whole scene, as opaque as the blackout's value.
void BoardGameScreen::drawBlackout() {
  const int alpha = static_cast<int>(session_.blackoutValue() * 255);
  if (alpha <= 0) return;
  ofEnableAlphaBlending();
  ofSetColor(0, 0, 0, alpha > 255 ? 255 : alpha);
  ofDrawRectangle(0, 0, frame().getNativeWidth(), frame().getNativeHeight());
  ofSetColor(255);
}

// The selection pass goes into the frame buffer the board is drawn in, over
// its picture; the next frame draws the picture again.
PickResult BoardGameScreen::pickAt(const ofVec2f& native) {
  ofFbo* buffer = frameBuffer();
  const int x = static_cast<int>(std::floor(native.x)), y = static_cast<int>(std::floor(native.y));
  // Beside the frame (the bars) nothing of the board is shown.
  if (buffer == nullptr || x < 0 || y < 0 || x >= buffer->getWidth() || y >= buffer->getHeight()) {
    return decodePickValue(0);
  }
  buffer->begin();
  placeBoard();
  const PickResult hit = renderer_.pickAt(session_.boardScene(), x, y);
  buffer->end();
  requestDraw();
  return hit;
}

void BoardGameScreen::preparePick() {
  pickPrepared_ = true;
  placeBoard();
  renderer_.pickAt(session_.boardScene(), 0, 0);
}

// ---- input -------------------------------------------------------------------

void BoardGameScreen::keyPressed(int key) {
  requestDraw();
  session_.keyPressed(key);
}

int BoardGameScreen::buttonOf(const tesmira::ScreenPointer& pointer) { return pointer.isTouch() ? 0 : pointer.id; }

bool BoardGameScreen::acts(const tesmira::ScreenPointer& pointer) const {
  return !acting_ || (acting_->touch == pointer.isTouch() && acting_->id == pointer.id);
}

void BoardGameScreen::onPress(const tesmira::ScreenPointer& pointer) {
  requestDraw();
  if (!acts(pointer)) return;
  acting_ = PointerId{pointer.isTouch(), pointer.id};
  const int button = buttonOf(pointer);
  if (button == 0 && session_.canBoardPress()) session_.boardPress(pickAt(pointer.position));
  session_.mousePressed(pointer.x(), pointer.y(), button);
  noteInputScreen();
}

void BoardGameScreen::onDrag(const tesmira::ScreenPointer& pointer) {
  requestDraw();
  if (!acts(pointer)) return;
  session_.mouseDragged(pointer.x(), pointer.y(), buttonOf(pointer));
  noteInputScreen();
}

void BoardGameScreen::onRelease(const tesmira::ScreenPointer& pointer) {
  requestDraw();
  if (!acts(pointer)) return;
  acting_.reset();
  session_.mouseReleased(pointer.x(), pointer.y(), buttonOf(pointer), static_cast<int>(pointer.pressedAt.x),
                         static_cast<int>(pointer.pressedAt.y));
  noteInputScreen();
}

}  // namespace boardgames
