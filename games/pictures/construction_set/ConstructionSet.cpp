/*
 * Connects the game logic in game_ to the loaded scene, the pointer input and the drawing. Once
 * the scenes are loaded, finishLoading() hands the game scene to game_; from then on updateGame()
 * advances it and drawGame() reads its scales, centre and shapes. Pointer events pass straight
 * through with an id, and held pointers are forgotten when the game changes phase.
 */
#include "games/pictures/construction_set/ConstructionSet.h"

#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"

namespace pictures::construction_set {

ConstructionSet::ConstructionSet() : SceneGameScreen("ConstructionSet") {
  loadScenes("ConstructionSet/load.xml", "ConstructionSet/game.xml");
  ofSetFrameRate(90);
  game_.loadTemplates("ConstructionSet/animations.xml");
}

ConstructionSet::~ConstructionSet() = default;

bool ConstructionSet::finishLoading() {
  // Without a scene the game is never begun: its update() returns at once and drawGame() draws
  // nothing.
  if (gameScene() != nullptr) game_.begin(*gameScene());
  return true;
}

void ConstructionSet::updateGame() {
  const GamePhase before = game_.phase();
  game_.update();
  // Catches phase changes made inside update(), such as the start of play when the logo's hide run
  // ends. Leaving through handlesExit() happens outside update(), so that method forgets the
  // pointers itself.
  if (game_.phase() != before && before != GamePhase::Loading) forgetHeldPointers();
}

bool ConstructionSet::handlesExit() {
  if (!game_.handlesExit()) return false;
  forgetHeldPointers();
  return true;
}

void ConstructionSet::onLetGo(const tesmira::ScreenPointer& pointer) { game_.letGo(idOf(pointer)); }

std::string ConstructionSet::restingState() const {
  // The start menu is at rest once its buttons have come in.
  if (game_.phase() == GamePhase::Menu && !game_.menuActive()) return "";
  return game_.phase() == GamePhase::Loading ? "" : gamePhases().name(game_.phase());
}

void ConstructionSet::drawGame() {
  ofxInteractive* scene = gameScene();
  if (scene == nullptr) return;
  ofSetColor(255);
  ofFill();
  ofDrawRectangle(0, 0, frame().getNativeWidth(), frame().getNativeHeight());
  // The ring grows and shrinks, and the barrel with its picture grows in,
  // about the barrel's centre.
  const ofVec3f& centre = game_.centre();
  // Shifting to the centre, scaling and shifting back keeps the centre fixed: with centre x 960
  // and scale 0.5, x 1060 is drawn at 1010. Other layers keep scale 1.
  scene->draw([&](ofxInteractiveLayer& layer) {
    const std::string name = layer.getName();
    float scale = 1;
    if (name == "shape_ring") scale = game_.ringScale();
    if (game_.drawnWithBarrel(name)) scale = game_.barrelScale();
    ofPushMatrix();
    ofTranslate(centre);
    ofScale(scale, scale, scale);
    ofTranslate(-centre);
    layer.draw();
    ofPopMatrix();
  });
  // Drawn after the layers, so placed shapes lie over the scene, in the order updateShapes()
  // sorted them.
  for (const auto& shape : game_.shapes()) shape->draw();
}

void ConstructionSet::onPress(const tesmira::ScreenPointer& p) { game_.onPress(p.x(), p.y(), idOf(p)); }
void ConstructionSet::onDrag(const tesmira::ScreenPointer& p) { game_.onDrag(p.x(), p.y(), idOf(p)); }
void ConstructionSet::onRelease(const tesmira::ScreenPointer& p) {
  game_.onRelease(p.x(), p.y(), idOf(p), p.pressedAt);
}

}  // namespace pictures::construction_set
