#include "games/pictures/coloring/ColoringGame.h"

#include <algorithm>
#include <cmath>

#include "games/pictures/coloring/ColoringScore.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofxFTGLFont.h"
#include "scene/DrawClip.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::coloring {

ColoringGame::ColoringGame() : SceneGameScreen("ColoringGame") {
  loadingScreen_ = std::make_unique<LoadingScreen>();
  loadingScreen_->setup("games_data/loader/layers.xml", "GUI/label.ttf");
  loadScenes("", std::string(ColoringCore::kFolder) + "layers.xml");
  play_.setup();
  resultFont_ = std::make_unique<ofxFTGLFont>();
  resultFont_->loadFont("games_data/label.ttf", 36);
}

ColoringGame::~ColoringGame() = default;

void ColoringGame::updateGame() {
  const ColoringState before = play_.state();
  play_.update();
  if (play_.state() == before) return;
  play_.letGo();
  forgetHeldPointers();
}

bool ColoringGame::finishLoading() {
  if (gameScene() != nullptr) play_.begin(*gameScene());
  loadingScreen_.reset();
  return true;
}

void ColoringGame::drawLoading() {
  ofxInteractive* scene = gameScene();
  if (loadingScreen_) loadingScreen_->draw(scene != nullptr ? LoadingScreen::loadedPercent(*scene) : 0);
}

bool ColoringGame::changedPartsWhileLoading(std::vector<ofRectangle>& native) const {
  native.clear();
  const ofxInteractive* scene = gameScene();
  if (!loadingScreen_) return true;
  return loadingScreen_->changedParts(scene != nullptr ? LoadingScreen::loadedPercent(*scene) : 0, native);
}

void ColoringGame::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  // The strip clips itself inside the scissor box it finds: the whole frame,
  // or the part being drawn again, which the screen has set already.
  const bool scissor = ofIsGLReady() && !drawingPart();
  if (scissor) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, static_cast<GLsizei>(frame().getNativeWidth()), static_cast<GLsizei>(frame().getNativeHeight()));
  }
  shown_.clear();
  drawnLayers_ = layersToDraw();
  drawnBeside_ = besideLayers();
  drawnDecorationStep_ = decorationStep();
  // Only what shows is drawn: the scene holds 23 pictures, full-frame
  // curtains and a win screen that stay transparent most of the time.
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (drawnLayer(*layer)) drawLayer(*layer);
  }
  ofDisableAlphaBlending();
  ofSetColor(255);
  drawSuccess();
  drawProgressBar();
  for (const PaintGroup& group : play_.paintGroups()) {
    for (const auto& label : group.labels) label->draw();
  }
  if (ofxInteractiveLayer* cursor = play_.cursorLayer()) drawLayer(*cursor);
  // The strip shows only while the child chooses (elsewhere it is drawn
  // fully transparent, which shows nothing).
  if (play_.state() == ColoringState::Choosing) play_.tape().draw(1);
  if (play_.options().scene.isLoaded()) {
    for (ofxInteractiveLayer* layer : play_.options().scene.getLayers()) drawLayer(*layer);
  }
  ofxInteractiveObject* curtain = play_.background3();
  if (curtain != nullptr && curtain->getColor().a > 0) curtain->draw();
  if (scissor) glDisable(GL_SCISSOR_TEST);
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
  // Drawn in part, the bar is left out where it lies wholly outside the part.
  ofRectangle box;
  if (drawingPart() && bar->boxNow(box) && scene::DrawClip::current().outside(box)) return;
  const ofVec2f size = bar->getSize();
  bar->drawSubsection(0, 0, 0, 0, static_cast<int>(play_.progress() * size.x), static_cast<int>(size.y));
}

std::string ColoringGame::restingState() const {
  // While painting, the results and a finished picture have names of their own.
  if (play_.state() != ColoringState::Painting) return coloringStates().name(play_.state());
  if (play_.resultsShown()) return play_.paintingActive() ? "" : "results";
  if (play_.ready()) return coloringStates().name(ColoringState::Painting);
  return play_.pendingSound().empty() && play_.currentPicture() != nullptr ? "picture done" : "";
}

namespace {

bool showsNow(const ofxInteractiveObject& o) {
  const ofxInteractiveResourceType type = o.getType();
  if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC) return false;
  const ofVec3f scale = o.getScale();
  return o.isValid() && o.getColor().a > 0 && scale.x != 0 && scale.y != 0;
}

// Within `slack` on every axis: an eased value comes ever closer to its
// target without reaching it.
bool nearTarget(const ofVec3f& a, const ofVec3f& b, float slack) {
  return std::fabs(a.x - b.x) <= slack && std::fabs(a.y - b.y) <= slack && std::fabs(a.z - b.z) <= slack;
}

// Two parts whose box around both adds at most this many pixels to theirs
// are drawn as one. On the software renderer the pixels are what a part
// costs: its pass through the scene (objects outside it are left out), its
// clear and its copy to the window are paid per pixel, and a pass's own
// share is worth a few thousand pixels at most. A pot drawn together with a
// firefly passing by, or with its neighbour in the column, cost a third
// more of a core than drawing each alone.
constexpr float kMergeSlackPixels = 2000;

}  // namespace

bool ColoringGame::drawnLayer(ofxInteractiveLayer& layer) const {
  const std::string name = layer.getName();
  if (play_.pictureLayer() == &layer) return true;
  for (const ColoringPicture& picture : play_.picturesConst().all()) {
    if (picture.name == name) return false;
  }
  return true;
}

std::vector<ofxInteractiveLayer*> ColoringGame::layersToDraw() const {
  std::vector<ofxInteractiveLayer*> layers;
  if (ofxInteractive* scene = gameScene()) {
    for (ofxInteractiveLayer* layer : scene->getLayers()) {
      if (drawnLayer(*layer)) layers.push_back(layer);
    }
  }
  if (ofxInteractiveLayer* cursor = play_.cursorLayer()) layers.push_back(cursor);
  if (play_.options().scene.isLoaded()) {
    for (ofxInteractiveLayer* layer : play_.options().scene.getLayers()) layers.push_back(layer);
  }
  return layers;
}

ColoringGame::LayerPlace ColoringGame::placeOf(const ofxInteractiveLayer& layer) {
  return LayerPlace{layer.getPosition(), layer.getPivot(), layer.getRotation()};
}

void ColoringGame::drawLayer(ofxInteractiveLayer& layer) {
  if (!layer.isValid()) return;
  const ofVec3f position = layer.getPosition(), pivot = layer.getPivot(), rotation = layer.getRotation();
  layerPlaces_[&layer] = placeOf(layer);
  ofPushMatrix();
  ofTranslate(position.x + pivot.x, position.y + pivot.y, position.z + pivot.z);
  ofRotateX(rotation.x);
  ofRotateY(rotation.y);
  ofRotateZ(rotation.z);
  ofTranslate(-pivot.x, -pivot.y, -pivot.z);
  for (ofxInteractiveObject* o : layer.getObjects()) {
    if (!showsNow(*o)) continue;
    o->draw();
    shown_.insert(o);
  }
  ofPopMatrix();
}

bool ColoringGame::layerAtRest(ofxInteractiveLayer& layer, bool skipUnpainted) const {
  auto place = layerPlaces_.find(&layer);
  if (place != layerPlaces_.end() && !(place->second == placeOf(layer))) return false;
  for (ofxInteractiveObject* o : layer.getObjects()) {
    if (skipUnpainted && play_.isUnpainted(o)) continue;
    const bool shows = showsNow(*o);
    if (shows != (shown_.count(o) != 0) || (shows && o->changedSinceDrawn())) return false;
  }
  return true;
}

bool ColoringGame::layerChanges(ofxInteractiveLayer& layer, std::vector<ofRectangle>& native) const {
  if (!layer.isValid()) return true;
  const auto drawn = layerPlaces_.find(&layer);
  if (drawn == layerPlaces_.end()) return false;
  const LayerPlace now = placeOf(layer), then = drawn->second;
  const bool moved = !(now == then);
  for (ofxInteractiveObject* o : layer.getObjects()) {
    const bool shows = showsNow(*o), showed = shown_.count(o) != 0;
    if (!moved && shows == showed && !(shows && o->changedSinceDrawn())) continue;
    ofRectangle box, thenInFrame = scene::emptyBox(), nowInFrame = scene::emptyBox();
    if (showed) {
      if (!o->drawnBox(box)) return false;
      if (!scene::isEmptyBox(box) &&
          !scene::layerToScene(box, then.position, then.pivot, then.rotation, thenInFrame)) {
        return false;
      }
    }
    if (shows) {
      if (!o->boxNow(box)) return false;
      if (!scene::isEmptyBox(box) && !scene::layerToScene(box, now.position, now.pivot, now.rotation, nowInFrame)) {
        return false;
      }
    }
    const ofRectangle both = scene::uniteBoxes(thenInFrame, nowInFrame);
    if (!scene::isEmptyBox(both)) native.push_back(both);
  }
  return true;
}

bool ColoringGame::BesideLayers::operator==(const BesideLayers& o) const {
  return state == o.state && results == o.results && success == o.success && progress == o.progress &&
         successCentre == o.successCentre && bar == o.bar && barPosition == o.barPosition &&
         barScale == o.barScale && barRotation == o.barRotation && barColour == o.barColour;
}

ColoringGame::BesideLayers ColoringGame::besideLayers() const {
  BesideLayers beside;
  beside.state = play_.state();
  beside.results = play_.resultsShown();
  beside.success = play_.success();
  beside.successCentre = play_.successTextCentre();
  const ofxInteractiveObject* bar = play_.progressBar();
  beside.bar = bar != nullptr && play_.mode() != ColoringMode::Free;
  if (beside.bar) {
    beside.progress = play_.progress();
    beside.barPosition = bar->getPosition();
    beside.barScale = bar->getScale();
    beside.barRotation = bar->getRotation();
    beside.barColour = bar->getColor();
  }
  return beside;
}

// The objects of the layers and the labels say where they changed (the
// curtain drawn again on top is an object of the background's layer); what
// else drawGame draws must be as it was, and the strip (drawn while the
// child chooses) cannot tell.
bool ColoringGame::changedInGame(ofRectangle& native) const {
  std::vector<ofRectangle> parts;
  if (!changedPartsInGame(parts)) return false;
  native = scene::emptyBox();
  for (const ofRectangle& part : parts) native = scene::uniteBoxes(native, part);
  return true;
}

// Each object that changed on its own: the pots and fireflies drift apart,
// in both lower corners and over the picture.
bool ColoringGame::changedPartsInGame(std::vector<ofRectangle>& native) const {
  native.clear();
  if (play_.state() == ColoringState::Choosing || !(besideLayers() == drawnBeside_)) return false;
  if (layersToDraw() != drawnLayers_) return false;
  for (ofxInteractiveLayer* layer : drawnLayers_) {
    if (!layerChanges(*layer, native)) return false;
  }
  for (const PaintGroup& group : play_.paintGroups()) {
    for (const auto& label : group.labels) {
      if (!label->changedSinceDrawn()) continue;
      ofRectangle then, now;
      if (!label->drawnBox(then) || !label->boxNow(now)) return false;
      native.push_back(scene::uniteBoxes(then, now));
    }
  }
  for (ofRectangle& part : native) part = scene::growBox(part, ofxInteractive::kEdgeMargin);
  scene::joinNearBoxes(native, kMergeSlackPixels);
  return true;
}

bool ColoringGame::partCoveredOpaquely(const ofRectangle& part) const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return false;
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (!layer->isValid() || !drawnLayer(*layer)) continue;
    for (const ofxInteractiveObject* o : layer->getObjects()) {
      if (!showsNow(*o)) continue;
      // The first object drawGame draws, moved by its layer (drawLayer).
      const LayerPlace place = placeOf(*layer);
      if (place.rotation != ofVec3f(0, 0, 0) || place.position.z != 0) return false;
      const ofRectangle inLayer(part.x - place.position.x, part.y - place.position.y, part.width, part.height);
      return o->coversOpaquely(inLayer);
    }
  }
  return false;
}

// While painting the pots drift and the fireflies rise for ever, and in easy
// mode the hint flashes the next region to paint now and then: the picture's
// painted regions, the buttons, the brush and the win screen stand still
// between taps.
bool ColoringGame::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  const bool painting = play_.state() == ColoringState::Painting;
  const ofxInteractiveLayer* picture = painting ? play_.pictureLayer() : nullptr;
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (!drawnLayer(*layer)) continue;
    if (painting && isDecorationLayer(*layer)) continue;
    if (!layerAtRest(*layer, layer == picture)) return false;
  }
  return true;
}

bool ColoringGame::isDecorationLayer(const ofxInteractiveLayer& layer) {
  const std::string name = layer.getName();
  return name == "painters" || name == "numbers" || name == "firefly" || name == "swimming_firefly";
}

bool ColoringGame::decorationSettled(ofxInteractiveLayer& layer) const {
  const auto place = layerPlaces_.find(&layer);
  if (place == layerPlaces_.end() || !(place->second == placeOf(layer))) return false;
  for (const ofxInteractiveObject* o : layer.getObjects()) {
    const bool shows = showsNow(*o), showed = shown_.count(o) != 0;
    if (shows == showed && !(shows && o->changedSinceDrawn())) continue;
    if (!nearTarget(o->getPosition(), o->getTargetPosition(), 0.5f) || !nearTarget(o->getScale(), o->getTargetScale(), 0.005f) ||
        o->getColor() != o->getTargetColor()) {
      return false;
    }
  }
  return true;
}

bool ColoringGame::decorationsAloneMove() const {
  if (play_.state() != ColoringState::Painting || !play_.atRest() || play_.animating()) return false;
  if (!(besideLayers() == drawnBeside_) || layersToDraw() != drawnLayers_) return false;
  for (ofxInteractiveLayer* layer : drawnLayers_) {
    if (!(isDecorationLayer(*layer) ? decorationSettled(*layer) : layerAtRest(*layer))) return false;
  }
  for (const PaintGroup& group : play_.paintGroups()) {
    for (const auto& label : group.labels) {
      if (label->changedSinceDrawn()) return false;
    }
  }
  return true;
}

uint64_t ColoringGame::heldPictureWaitMillis() const {
  const uint64_t step = 1000 / kDecorationFrameRate;
  return std::min(step - ofGetElapsedTimeMillis() % step, play_.millisUntilTimers());
}

uint64_t ColoringGame::decorationStep() { return ofGetElapsedTimeMillis() / (1000 / kDecorationFrameRate); }

bool ColoringGame::holdsPicture() const {
  return decorationStep() == drawnDecorationStep_ && decorationsAloneMove();
}

// The panel's buttons drift about their places by whole pixels while it is
// open: a frame for each pixel step, none between.
bool ColoringGame::gameMoving() const {
  if (play_.moving()) return true;
  const ofxInteractive& panel = play_.options().scene;
  if (!panel.isLoaded()) return false;
  for (ofxInteractiveLayer* layer : panel.getLayers()) {
    if (!layerAtRest(*layer)) return true;
  }
  return false;
}

}  // namespace pictures::coloring
