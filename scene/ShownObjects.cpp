/*
 * Draws a layer through a visibility filter and works out which areas a redraw would change. Both
 * sides use canShow, so the predicted boxes agree with what is really drawn.
 */
#include "scene/ShownObjects.h"

#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace scene {

namespace {

bool canShow(const ofxInteractiveObject* o) {
  const ofxInteractiveResourceType type = o->getType();
  if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC) return false;
  const ofVec3f scale = o->getScale();
  // Compares with zero rather than testing for positive, so mirrored objects with a negative scale
  // still show.
  return o->getColor().a > 0 && scale.x != 0 && scale.y != 0;
}

}  // namespace

void drawShownObjects(ofxInteractiveLayer* layer) {
  if (layer != nullptr) layer->drawObjects(canShow);
}

bool changedShownBoxes(ofxInteractiveLayer* layer, std::vector<ofRectangle>& boxes) {
  if (layer == nullptr || !layer->isValid()) return true;
  const ofVec3f position = layer->getPosition(), pivot = layer->getPivot(), rotation = layer->getRotation();
  for (ofxInteractiveObject* o : layer->getObjects()) {
    const ofxInteractiveResourceType type = o->getType();
    if (type == RESOURCE_SOUND || type == RESOURCE_MUSIC || !o->changedSinceDrawn()) continue;
    // Tested only once a changed object turns up, so a moved layer whose objects all stayed the
    // same still answers true.
    if (layer->getDepthTest() || position != ofVec3f() || rotation != ofVec3f()) return false;
    ofRectangle then, now;
    // On false, boxes may already hold entries of earlier objects; they don't cover the whole
    // change.
    if (!o->drawnBox(then) || !o->boxNow(now)) return false;
    // An object that cannot show is not drawn: it paints nothing now.
    ofRectangle box = scene::uniteBoxes(then, canShow(o) ? now : scene::emptyBox());
    if (scene::isEmptyBox(box)) continue;
    if (!scene::layerToScene(box, position, pivot, rotation, box)) return false;
    boxes.push_back(scene::growBox(box, ofxInteractive::kEdgeMargin));
  }
  return true;
}

}  // namespace scene
