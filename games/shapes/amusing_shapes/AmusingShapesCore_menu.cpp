// The start menu of the amusing shapes game: its entrance, the buttons, the
// mode knob, the way into play.

#include "games/shapes/amusing_shapes/AmusingShapesCore.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

void AmusingShapesCore::showMenu() {
  showMenuItems();
  apply(ShapesEvent::ShowMenu);
}

// A release on the menu: each opacity button under the point and under the
// point where the touch went down (the knob aside) clicks, unless its click
// is still running.
void AmusingShapesCore::pressMenuButton(const ofVec2f& pressedAt, float x, float y) {
  pressMenuItems(pressedAt, x, y, soundEnabled_);
}

void AmusingShapesCore::onMenuButtonEnd(const ofxInteractiveObject& button) {
  if (menuClickEnded(button, soundEnabled_)) hideMenu();
}

void AmusingShapesCore::hideMenu() {
  apply(ShapesEvent::PlayPressed);
  hideMenuItems(soundEnabled_);
}

void AmusingShapesCore::startPlay() {
  startAnimation("show_background", "showBackground", nullptr);
  ofSendMessage("show_pause");
  generateLevels();
}

void AmusingShapesCore::generateLevels() {
  SeriesNames names;
  if (ofxInteractiveLayer* boxes = layer(boxLayerName())) {
    for (ofxInteractiveObject* box : boxes->getObjects()) names.boxes.push_back(box->getName());
  }
  if (ofxInteractiveLayer* covers = layer("covers")) {
    for (ofxInteractiveObject* cover : covers->getObjects()) names.covers.push_back(cover->getName());
  }
  levels_ = makeLevels(gameMode(), std::move(names));
  if (levels_.empty()) ofLogNotice("AmusingShapes") << "no level can be made for mode " << gameMode();
}

void AmusingShapesCore::updateModeKnob(float x, float y, int id, bool released) {
  if (!menuReady()) return;
  if (knob_.handle(object("menu", "level"), x, y, id, released)) playSound("click");
}

}  // namespace shapes::amusing_shapes
