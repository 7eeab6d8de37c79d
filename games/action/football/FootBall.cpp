#include "games/action/football/FootBall.h"

#include <algorithm>
#include <cmath>

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofCamera.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::football {

namespace {

const char* const kBallModel = "FootBall\\content\\ball.DAE";
// The pictures of layer "background" the screen draws, one by one.
const char* const kDrawnObjects[] = {"field",    "windowLeft", "windowRight", "goalRight",
                                     "goalLeft", "team_blue",  "team_red",    "goal_win"};
constexpr float kCameraX = 960, kCameraY = 540;
constexpr int kShadowMapSize = 2048;

}  // namespace

FootBall::FootBall() : tesmira::SceneGameScreen("FootBall") {
  loadScenes("FootBall\\load.xml", "FootBall/game.xml");
  setFrameBufferFormat(GL_RGBA16, true);
  const ofxInteractive* scene = gameScene();
  const float w = scene != nullptr ? static_cast<float>(scene->getNativeWidth()) : 1920.0f;
  const float h = scene != nullptr ? static_cast<float>(scene->getNativeHeight()) : 1080.0f;
  match_ = std::make_unique<FootBallMatch>(w, h);

  cameras_ = std::make_unique<ofxInteractiveCameraManager>(static_cast<int>(w), static_cast<int>(h));
  cameras_->loadCameras("FootBall\\cameras.xml");
  cameras_->setControlsEnabled(false);
  // The pitch is drawn in native pixels, y down.
  for (const auto& [name, camera] : cameras_->getCameras()) camera->setVFlip(true);
  cameras_->getCurrentCamera()->setVFlip(true);
  if (ball_.loadModel(kBallModel, true)) {
    ball_.setNormalizationFactor(640);
    ball_.calculateDimensions();
  } else {
    ofLogWarning("FootBall") << "no ball model " << kBallModel << ": the ball is not drawn";
  }
  placeBallModel();
  ofShowCursor();
}

FootBall::~FootBall() { stopListening(); }

bool FootBall::finishLoading() {
  match_->start(*gameScene());
  ofSendMessage("show_pause");
  return true;
}

void FootBall::updateGame() {
  match_->update();
  cameras_->checkCurrentCamera();
  if (match_->cameraFlying()) cameras_->getCurrentCamera()->setPosition(kCameraX, kCameraY, match_->cameraHeight());
  placeBallModel();
}

void FootBall::placeBallModel() {
  const FootBallBallPose& pose = match_->ball();
  ball_.setPosition(pose.position.x, pose.position.y, pose.position.z);
  ball_.setScale(pose.scale, pose.scale, pose.scale);
  float angle = 0;
  ofVec3f axis(0, 0, 1);
  pose.rotation.getRotate(angle, axis);
  ball_.setRotation(0, angle, axis.x, axis.y, axis.z);
  ball_.update();
}

// ---- input -----------------------------------------------------------------------

void FootBall::onPress(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    match_->touchAdded(pointer.id, pointer.position);
  } else {
    match_->mousePressed(pointer.position);
  }
}

void FootBall::onDrag(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    match_->touchMoved(pointer.id, pointer.position);
  } else {
    match_->mouseDragged(pointer.position);
  }
}

void FootBall::onRelease(const tesmira::ScreenPointer& pointer) {
  if (pointer.isTouch()) {
    match_->touchRemoved(pointer.id);
  } else {
    match_->mouseReleased();
  }
}

// ---- rest ------------------------------------------------------------------------

bool FootBall::gameMoving() const {
  if (match_->state() != FootBallState::Play) return true;
  const FootBallOverlay& o = match_->overlay();
  return match_->anythingMoves() || std::fabs(match_->lightPosition().x - match_->lightGoal().x) > 0.5f ||
         std::fabs(match_->lightPosition().z - match_->lightGoal().z) > 0.5f || o.alpha >= 0.5f;
}

bool FootBall::controlsMoving() const {
  if (match_->state() != FootBallState::Play) return true;
  for (const auto& player : match_->players()) {
    if (player->active() && (player->moving() || player->held())) return true;
  }
  return false;
}

// The screen draws chosen objects of its scene (the figures now and then
// one of their frames, never the sounds), so its rest is theirs.
bool FootBall::sceneAtRest() const {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr || !scene->isLoaded()) return false;
  for (const char* name : kDrawnObjects) {
    ofxInteractiveObject* o = scene->findObject("background", name);
    if (o != nullptr && o->getColor().a > 0 && o->changedSinceDrawn()) return false;
  }
  for (const auto& player : match_->players()) {
    ofxInteractiveObject* figure = player->currentFigure();
    if (player->active() && figure != nullptr && figure->changedSinceDrawn()) return false;
  }
  return true;
}

std::string FootBall::restingState() const {
  return match_->state() == FootBallState::Play ? footBallStates().name(FootBallState::Play) : "";
}

// ---- drawing ---------------------------------------------------------------------

// A fully transparent object shows nothing and is not drawn (a full-frame
// pass saved on software GL).
void FootBall::drawObject(const std::string& name) {
  ofxInteractiveObject* o = gameScene()->getObject("background", name);
  if (o != nullptr && o->getColor().a > 0) o->draw();
}

void FootBall::drawGame() {
  if (!shadowReady_ && ofIsGLReady()) {
    shadow_.setup(kShadowMapSize);
    shadow_.setLightTarget(960, 540, 0);
    fontsLoaded_ = scoreFont_.loadFont("FootBall//fonts//HelveticaNeueCyr-Medium.otf", 40, true, false, false, 0, 72) &&
                   bigFont_.loadFont("FootBall//fonts//BeeskneesCTT.ttf", 200, true, true, false, 0, 72);
    if (!fontsLoaded_) ofLogWarning("FootBall") << "a score font is missing: the scores are not written";
    shadowReady_ = true;
  }
  ofxInteractiveCamera& camera = *cameras_->getCurrentCamera();
  const FootBallBallPose& pose = match_->ball();
  const bool ballShows = ball_.isLoaded() && pose.alpha > 0;
  shadow_.setLightPosition(match_->lightPosition());
  light_.setPosition(match_->lightPosition());

  ofDisableDepthTest();
  ofDisableCulling();
  ofDisableLighting();
  // The ball's shadow: the depth pass draws into the shadow map's own
  // frame buffer (buffers nest).
  if (ballShows && ball_.getMeshCount() > 0) ball_.getMeshHelper(0).twoSided = false;
  // Nothing casts a shadow while the ball does not show.
  shadow_.setShadowDensity(pose.alpha);
  if (ballShows) {
    // Only the part of the 2048 x 2048 map where the ball is now or was in
    // the last depth pass is cleared and drawn; the rest stays clear.
    const ofRectangle box = depthBox();
    const bool scissor = !lastDepthBox_.isEmpty();
    if (scissor) {
      ofRectangle both = box;
      both.growToInclude(lastDepthBox_);
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(both.x), static_cast<GLint>(both.y), static_cast<GLsizei>(both.width),
                static_cast<GLsizei>(both.height));
    }
    shadow_.beginDepthPass();
    ball_.drawFaces();
    shadow_.endDepthPass();
    if (scissor) glDisable(GL_SCISSOR_TEST);
    lastDepthBox_ = box;
  }

  // White ground: the same picture as clearing to transparent black and
  // filling the frame with white, for one pass less.
  ofClear(255, 255, 255, 255);
  ofSetColor(255);
  ofFill();
  // The pitch: whole, plainly, then where the ball's shadow can fall again
  // through the shadow shader (the shader's cost is that of the patch).
  camera.begin();
  drawObject("field");
  camera.end();
  ofxInteractiveObject* field = gameScene()->getObject("background", "field");
  const ofRectangle patch = shadowPatch();
  if (field != nullptr && field->getColor().a > 0 && ballShows && patch.width > 0 && patch.height > 0) {
    shadow_.beginShadowPass(camera);
    field->drawSubsection(static_cast<int>(patch.x), static_cast<int>(patch.y), static_cast<int>(patch.x),
                          static_cast<int>(patch.y), static_cast<int>(patch.width), static_cast<int>(patch.height));
    shadow_.endShadowPass(camera);
  }

  ofEnableLighting();
  ofEnableSeparateSpecularLight();
  camera.begin();
  light_.setPosition(match_->lightPosition());
  light_.enable();
  ofEnableDepthTest();
  ofEnableAlphaBlending();
  if (ballShows) {
    if (ball_.getMeshCount() > 0) ball_.getMeshHelper(0).twoSided = true;
    ofSetColor(255, 255, 255, static_cast<int>(pose.alpha * 255));
    ball_.drawFaces();
  }
  ofSetColor(255);
  light_.disable();
  ofDisableLighting();
  drawObject("windowLeft");
  drawObject("windowRight");
  drawScoreLabel("windowLeft", match_->scoreLeft());
  drawScoreLabel("windowRight", match_->scoreRight());
  drawObject("goalRight");
  drawObject("goalLeft");
  ofDisableDepthTest();
  camera.end();
  ofDisableSeparateSpecularLight();
  drawPlayers();
  drawObject("team_blue");
  drawObject("team_red");
  drawObject("goal_win");
  drawScoreOverlay();
  drawDebug();
}

// Where the ball's shadow can fall on the pitch: the corners of the ball's
// bounding cube projected from the light onto z = 0 (the sphere's shadow
// lies within theirs), with a margin, within the frame.
ofRectangle FootBall::shadowPatch() const {
  const ofRectangle frame(0, 0, match_->width(), match_->height());
  const ofVec3f light = match_->lightPosition();
  const ofVec3f c = match_->ball().position;
  const ofVec3f dims = ball_.getDimensions();
  const float r = std::max({dims.x, dims.y, dims.z}) / 2 + 2;
  ofRectangle patch;
  for (int corner = 0; corner < 8; ++corner) {
    const ofVec3f p(c.x + ((corner & 1) ? r : -r), c.y + ((corner & 2) ? r : -r), c.z + ((corner & 4) ? r : -r));
    if (p.z >= light.z - 1) return frame;  // level with the light or above: anywhere
    const float t = light.z / (light.z - p.z);
    const ofVec2f onPitch(light.x + (p.x - light.x) * t, light.y + (p.y - light.y) * t);
    if (corner == 0) {
      patch.set(onPitch.x, onPitch.y, 0, 0);
    } else {
      patch.growToInclude(onPitch.x, onPitch.y);
    }
  }
  patch.set(std::floor(patch.x) - 8, std::floor(patch.y) - 8, std::ceil(patch.width) + 16,
            std::ceil(patch.height) + 16);
  return patch.getIntersection(frame);
}

// The ball's bounding cube seen from the light, as the depth pass sees it,
// in pixels of the shadow map, with a margin; together with its upside-down
// twin, since the map's rows may run either way.
ofRectangle FootBall::depthBox() const {
  const float size = static_cast<float>(kShadowMapSize);
  ofCamera light;
  light.setFov(120);
  light.setPosition(match_->lightPosition());
  light.lookAt(shadow_.getLightTarget(), ofVec3f(0, 1, 0));
  const ofRectangle viewport(0, 0, size, size);
  const ofVec3f dims = ball_.getDimensions();
  const float r = std::max({dims.x, dims.y, dims.z}) / 2 + 2;
  const ofVec3f c = match_->ball().position;
  ofRectangle box;
  bool first = true;
  for (int corner = 0; corner < 8; ++corner) {
    const ofVec3f p(c.x + ((corner & 1) ? r : -r), c.y + ((corner & 2) ? r : -r), c.z + ((corner & 4) ? r : -r));
    const ofVec3f s = light.worldToScreen(p, viewport);
    if (!(s.z > 0 && s.z < 1)) return viewport;  // behind the light: the whole map
    if (first) {
      box.set(s.x, s.y, 0, 0);
      first = false;
    } else {
      box.growToInclude(s.x, s.y);
    }
  }
  box.set(std::floor(box.x) - 4, std::floor(box.y) - 4, std::ceil(box.width) + 8, std::ceil(box.height) + 8);
  box.growToInclude(ofRectangle(box.x, size - box.y - box.height, box.width, box.height));
  return box.getIntersection(viewport);
}

void FootBall::drawScoreLabel(const std::string& name, int number) {
  ofxInteractiveObject* o = gameScene()->getObject("background", name);
  if (o == nullptr || !fontsLoaded_) return;
  const std::string text = std::to_string(number);
  const ofRectangle box = scoreFont_.getStringBoundingBox(text, 0, 0);
  const ofVec2f size = o->getSize();
  const ofVec3f at = o->getPosition() + ofVec3f(size.x / 2 - box.width / 2, size.y / 2 + box.height / 2, 1);
  ofSetColor(0);
  ofPushMatrix();
  ofTranslate(0, 0, at.z);
  scoreFont_.drawString(text, at.x, at.y);
  ofPopMatrix();
  ofSetColor(255);
}

void FootBall::drawPlayers() {
  ofEnableAlphaBlending();
  for (const auto& player : match_->players()) {
    ofxInteractiveObject* figure = player->currentFigure();
    if (!player->active() || figure == nullptr) continue;
    const ofVec2f at = player->position();
    const ofVec2f first = player->figures().front()->getSize();
    ofPushMatrix();
    ofTranslate(at.x, at.y);
    ofRotate(player->rotate() + player->heading());
    ofTranslate(-at.x, -at.y);
    ofTranslate(at.x - first.x / 2, at.y - first.y / 2, 0);
    figure->draw();
    ofPopMatrix();
    ofSetColor(255);
  }
}

void FootBall::drawScoreOverlay() {
  const FootBallOverlay& o = match_->overlay();
  if (!fontsLoaded_ || o.alpha < 1) return;  // invisible at rest
  const float w = match_->width(), h = match_->height();
  ofEnableAlphaBlending();
  const std::string text = std::to_string(match_->scoreLeft()) + ":" + std::to_string(match_->scoreRight());
  const ofRectangle box = bigFont_.getStringBoundingBox(text, 0, 0);
  const ofVec2f p(static_cast<float>(static_cast<int>(w) / 2) - box.width / 2,
                  static_cast<float>(static_cast<int>(h) / 2) + box.height / 2 + o.offset);
  ofPushMatrix();
  ofTranslate(w / 2, h / 2, 0);
  ofScale(o.scale, o.scale, o.scale);
  ofTranslate(-w / 2, -h / 2, 0);
  ofSetColor(255, 237, 0, static_cast<int>(o.alpha));
  ofTranslate(p.x, p.y, 0);
  bigFont_.drawString(text, 0, 0);
  ofSetColor(255);
  ofPopMatrix();
}

void FootBall::drawDebug() {
  if (!match_->settings().isDrawDebug) return;
  ofEnableAlphaBlending();
  for (ofxBox2dPolygon& post : match_->field().posts()) post.draw();
  ofFill();
  ofSetColor(255, 0, 0, 64);
  ofDrawRectangle(FootBallField::leftGoal());
  ofSetColor(0, 0, 255, 64);
  ofDrawRectangle(FootBallField::rightGoal());
  ofSetColor(255);
  ofNoFill();
  for (const ofRectangle& corner : FootBallField::corners()) ofDrawRectangle(corner);
  ofFill();
  ofDisableAlphaBlending();
}

}  // namespace action::football
