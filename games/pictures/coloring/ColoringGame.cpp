#include "games/pictures/coloring/ColoringGame.h"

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
  loadingScreen_.draw(scene != nullptr ? LoadingScreen::loadedPercent(*scene) : 0);
}

void ColoringGame::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  const bool gl = ofIsGLReady();
  if (gl) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, static_cast<GLsizei>(frame().getNativeWidth()), static_cast<GLsizei>(frame().getNativeHeight()));
  }
  shown_.clear();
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

namespace {

bool showsNow(const ofxInteractiveObject& o) {
  const ofxInteractiveResourceType type = o.getType();
  if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC) return false;
  const ofVec3f scale = o.getScale();
  return o.isValid() && o.getColor().a > 0 && scale.x != 0 && scale.y != 0;
}

}  // namespace

bool ColoringGame::drawnLayer(ofxInteractiveLayer& layer) const {
  const std::string name = layer.getName();
  if (play_.pictureLayer() == &layer) return true;
  for (const pictures::ColoringPicture& picture : play_.picturesConst().all()) {
    if (picture.name == name) return false;
  }
  return true;
}

void ColoringGame::drawLayer(ofxInteractiveLayer& layer) {
  if (!layer.isValid()) return;
  const ofVec3f position = layer.getPosition(), pivot = layer.getPivot(), rotation = layer.getRotation();
  layerPlaces_[&layer] = position;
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

bool ColoringGame::layerAtRest(ofxInteractiveLayer& layer) const {
  auto place = layerPlaces_.find(&layer);
  if (place != layerPlaces_.end() && place->second != layer.getPosition()) return false;
  for (ofxInteractiveObject* o : layer.getObjects()) {
    const bool shows = showsNow(*o);
    if (shows != (shown_.count(o) != 0) || (shows && o->changedSinceDrawn())) return false;
  }
  return true;
}

// While painting the pots drift and the fireflies rise for ever; the picture,
// the buttons, the brush and the win screen stand still between taps.
bool ColoringGame::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  const bool painting = play_.state() == ColoringState::Painting;
  for (ofxInteractiveLayer* layer : scene->getLayers()) {
    if (!drawnLayer(*layer)) continue;
    const std::string name = layer->getName();
    if (painting && (name == "painters" || name == "numbers" || name == "firefly" || name == "swimming_firefly")) {
      continue;
    }
    if (!layerAtRest(*layer)) return false;
  }
  return true;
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

}  // namespace pictures
