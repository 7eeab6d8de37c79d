/*
 * Holds the objects of one layer file and the transform they share, which eases toward a target
 * position and rotation. After the XML is read, loading has two halves: loadResources() goes
 * through all objects in one call, while createNextResource() finishes them one at a time and in
 * order. Drawing records the pose used, and the three change queries compare the present pose with
 * that record before asking the objects. An invalid layer is neither updated nor drawn and reports
 * no change.
 */
#include "scene/ofxInteractiveLayer.h"

#include "ofGraphics.h"
#include "ofLog.h"
#include "ofxXmlSettings.h"
#include "scene/DrawClip.h"
#include "scene/SceneBounds.h"
#include "scene/SceneEasing.h"
#include "scene/SceneXmlSource.h"
#include "scene/ofxInteractiveObject.h"

ofxInteractiveLayer::ofxInteractiveLayer(const std::string& path, ResourceArchive* archive) {
  if (!path.empty()) loadXml(path, archive);
}

ofxInteractiveLayer::~ofxInteractiveLayer() { deleteObjects(); }

// The layer owns its objects, so pointers handed out by the lookups end here. The scene's loader
// thread must not be working on them at this time. Resetting nextObject lets creation start over
// with the next set.
void ofxInteractiveLayer::deleteObjects() {
  for (ofxInteractiveObject* object : objects) delete object;
  objects.clear();
  objectCount = 0;
  nextObject = 0;
}

void ofxInteractiveLayer::loadXml(const std::string& path, ResourceArchive* archive) {
  xmlPath = path;
  ofxXmlSettings xml;
  loadSceneXml(xml, xmlPath, archive);

  // An error only marks the layer invalid; reading goes on, so both texts can end up in errorText.
  valid = xml.pushTag("ofxInteractiveLayer");
  if (!valid) errorText += "_!BAD CONFIG FILE!_";
  name = xml.getValue("name", std::string());
  if (name.empty()) {
    valid = false;
    errorText += "_!NO NAME FOR LAYER!_";
  }
  depthTest = xml.getAttribute("depthTest", "active", 0) != 0;
  basePosition.set(static_cast<float>(xml.getAttribute("currentPos", "x", 0.0)),
                   static_cast<float>(xml.getAttribute("currentPos", "y", 0.0)),
                   static_cast<float>(xml.getAttribute("currentPos", "z", 0.0)));
  // Position and target start out equal, so a freshly loaded layer stands still until someone sets
  // a new target.
  position = targetPosition = pivot = basePosition;
  rotation.set(static_cast<float>(xml.getAttribute("rotate", "x", 0.0)),
               static_cast<float>(xml.getAttribute("rotate", "y", 0.0)),
               static_cast<float>(xml.getAttribute("rotate", "z", 0.0)));
  baseRotation = targetRotation = rotation;
  parallaxLayer = xml.getValue("type", std::string()) == "parallax_layer";

  deleteObjects();
  // Without an "objects" element the entries directly under the root are
  // taken, and leaving "objects" below then leaves the root itself.
  xml.pushTag("objects");
  for (int i = 0; i < xml.getNumTags("obj"); ++i) {
    objects.push_back(new ofxInteractiveObject(xml.getValue("obj", std::string(), i), archive));
  }
  objectCount = static_cast<int>(objects.size());
  xml.popTag();
  // Read after leaving "objects", because the element stands beside it. The file counts in
  // thousandths: 50 becomes 0.05.
  lerpSpeed = static_cast<float>(xml.getValue("speedLerpAnimation", 0.0)) / 1000.0f;
  xml.popTag();
}

ofxInteractiveObject* ofxInteractiveLayer::findObject(const std::string& objectName) const {
  return scene::findByName(objects, objectName);
}

ofxInteractiveObject* ofxInteractiveLayer::getObject(const std::string& objectName) const {
  ofxInteractiveObject* object = findObject(objectName);
  if (object == nullptr && missingNames.firstReport(objectName)) {
    ofLogWarning("ofxInteractiveLayer") << "no object \"" << objectName << "\" in layer \"" << name << "\" (" << xmlPath
                                        << ")";
  }
  return object;
}

void ofxInteractiveLayer::update() {
  if (!valid) return;
  // The frame rate stands still through one update; read once, not per object.
  frameFactor = sceneFrameFactor();
  for (int i = 0; i < objectCount; ++i) objects[i]->update(frameFactor);
  // One amount serves both position and rotation, so they close the same share of their distance
  // in an update.
  float t = sceneEasingAmount(frameFactor, lerpSpeed);
  position = sceneEase(position, targetPosition, t);
  rotation = sceneEase(rotation, targetRotation, t);
}

bool ofxInteractiveLayer::changedSinceDrawn() const {
  if (!valid) return false;
  // The pose is compared exactly, so the smallest easing step counts. A new target alone does not
  // count until update() has moved the layer.
  if (!drawnOnce || !(position == drawnPosition) || !(pivot == drawnPivot) || !(rotation == drawnRotation)) return true;
  for (int i = 0; i < objectCount; ++i) {
    if (objects[i]->changedSinceDrawn()) return true;
  }
  return false;
}

bool ofxInteractiveLayer::changedByAPixel() const {
  if (!valid) return false;
  // A change of the layer's own pose counts whatever its size; only the objects are asked in whole
  // pixels.
  if (!drawnOnce || !(position == drawnPosition) || !(pivot == drawnPivot) || !(rotation == drawnRotation)) return true;
  for (int i = 0; i < objectCount; ++i) {
    if (objects[i]->changedByAPixel()) return true;
  }
  return false;
}

// False means the area cannot be told; true with an empty box means nothing changed.
bool ofxInteractiveLayer::changedBounds(ofRectangle& bounds) const {
  bounds = scene::emptyBox();
  if (!valid) return true;
  const bool moved = !drawnOnce || !(position == drawnPosition) || !(pivot == drawnPivot) || !(rotation == drawnRotation);
  ofRectangle then = scene::emptyBox(), now = scene::emptyBox();
  bool any = moved;
  for (int i = 0; i < objectCount; ++i) {
    // When the layer itself moved, its unchanged objects shift with it, so all of them are taken
    // in.
    if (!moved && !objects[i]->changedSinceDrawn()) continue;
    any = true;
    ofRectangle drawnBox, box;
    if (!objects[i]->drawnBox(drawnBox) || !objects[i]->boxNow(box)) return false;
    then = scene::uniteBoxes(then, drawnBox);
    now = scene::uniteBoxes(now, box);
  }
  if (!any) return true;
  // Reached only after a change: a depth-tested layer at rest has already answered with the empty
  // box.
  if (depthTest) return false;
  ofRectangle thenInScene = scene::emptyBox(), nowInScene;
  // The old boxes go through the pose last drawn and the new ones through the present pose, since
  // both places need redrawing. A box from 0 to 10 in an unrotated layer moved by 5 gives 0 to 10
  // and 5 to 15, together 0 to 15. A layer never drawn has no old place.
  if (drawnOnce && !scene::layerToScene(then, drawnPosition, drawnPivot, drawnRotation, thenInScene)) return false;
  if (!scene::layerToScene(now, position, pivot, rotation, nowInScene)) return false;
  bounds = scene::uniteBoxes(thenInScene, nowInScene);
  return true;
}

void ofxInteractiveLayer::draw() {
  if (!valid) return;
  // Recorded here and not in drawObjects(), so calling that directly leaves the layer's record as
  // it was.
  drawnOnce = true;
  drawnPosition = position;
  drawnPivot = pivot;
  drawnRotation = rotation;
  drawObjects(nullptr);
}

void ofxInteractiveLayer::drawObjects(bool (*keep)(const ofxInteractiveObject*)) {
  if (!valid) return;
  if (depthTest) ofEnableDepthTest();
  ofPushMatrix();
  ofTranslate(position.x, position.y, position.z);
  // Moving to the pivot, turning and moving back keeps the pivot point in place. With position and
  // pivot both at x 100, the layer's point at x 100 is drawn at 200 whatever the rotation.
  ofTranslate(pivot.x, pivot.y, pivot.z);
  ofRotateX(rotation.x);
  ofRotateY(rotation.y);
  ofRotateZ(rotation.z);
  ofTranslate(-pivot.x, -pivot.y, -pivot.z);
  // Drawing a part, clipped: objects wholly outside it are left out.
  const scene::DrawClip clip = scene::DrawClip::current();
  for (int i = 0; i < objectCount; ++i) {
    if (keep == nullptr || keep(objects[i])) objects[i]->draw(clip);
  }
  ofPopMatrix();
  // Depth testing is switched off, not put back to what it was before the layer.
  if (depthTest) ofDisableDepthTest();
}

void ofxInteractiveLayer::loadResources() {
  for (ofxInteractiveObject* object : objects) object->loadResource();
}

// Stays on one object until it reports loaded, which keeps the file order. True comes only from a
// call that finds nothing left: three objects that each finish at once take four calls, and an
// empty layer answers true at the first.
bool ofxInteractiveLayer::createNextResource() {
  if (nextObject >= objects.size()) return true;
  ofxInteractiveObject* object = objects[nextObject];
  object->createResource();
  if (object->isLoaded()) ++nextObject;
  return false;
}

void ofxInteractiveLayer::setTargetPosition(const ofVec3f& value) { targetPosition = value; }
// Jumps without touching the target, so the next updates ease back toward the old one unless
// setTargetPosition() is called too.
void ofxInteractiveLayer::setPosition(const ofVec3f& value) { position = value; }

// The pivot changes at once and is never eased. Without alsoTarget the layer starts from this
// rotation and eases to the earlier target.
void ofxInteractiveLayer::setRotation(const ofVec3f& newPivot, const ofVec3f& value, bool alsoTarget) {
  pivot = newPivot;
  rotation = value;
  if (alsoTarget) targetRotation = value;
}

namespace scene {

// Accepts a null layer, so the result of a failed layer lookup can be passed straight in; nothing
// is logged here in that case.
ofxInteractiveObject* getObject(const ofxInteractiveLayer* layer, const std::string& objectName) {
  return layer == nullptr ? nullptr : layer->getObject(objectName);
}

ofxInteractiveObject* findObject(const ofxInteractiveLayer* layer, const std::string& objectName) {
  return layer == nullptr ? nullptr : layer->findObject(objectName);
}

}  // namespace scene
