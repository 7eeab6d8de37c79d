#pragma once
// A named group of scene objects with one transform of its own.
//
// Each layer has its own XML file listing its objects in drawing order. A layer
// can be moved and rotated as a whole, eased like objects, and can switch the
// depth test on while its objects draw. The layer owns its objects.

#include <string>
#include <vector>

#include "ofRectangle.h"
#include "ofVec3f.h"
#include "scene/SceneLookup.h"

class ofxInteractiveObject;
class ofxXmlSettings;
class ResourceArchive;

class ofxInteractiveLayer {
 public:
  // Reads the layer file (a data-folder path) and constructs every listed
  // object with the same archive; no resources are loaded yet.
  explicit ofxInteractiveLayer(const std::string& xmlPath = std::string(), ResourceArchive* archive = nullptr);
  ~ofxInteractiveLayer();
  ofxInteractiveLayer(const ofxInteractiveLayer&) = delete;
  ofxInteractiveLayer& operator=(const ofxInteractiveLayer&) = delete;

  std::string getName() const { return name; }
  std::vector<ofxInteractiveObject*>& getObjects() { return objects; }
  // The first object in file order with exactly that name, or null (a name
  // the layer lacks is logged once).
  ofxInteractiveObject* getObject(const std::string& objectName) const;
  // The same without the log, for callers that look for optional objects.
  ofxInteractiveObject* findObject(const std::string& objectName) const;

  // Per frame: every object's easing step, then the layer's own.
  void update();
  // Depth test when asked for, the layer's transform, every object in order.
  // While drawing is clipped (a part of a frame), objects wholly outside the
  // clip box are left out (ofxInteractiveObject::draw), so a layer outside
  // it costs little more than its transform.
  void draw();
  // The same drawing with only the objects `keep` accepts (every object for
  // none), leaving the record of the last draw() as it is: for a caller that
  // leaves out objects and keeps its own record of what it drew.
  void drawObjects(bool (*keep)(const ofxInteractiveObject*));
  // Whether drawing now would differ from the last draw(): the layer's own
  // position, pivot or rotation moved, or an object changed (see
  // ofxInteractiveObject::changedSinceDrawn).
  bool changedSinceDrawn() const;
  // The same with each object asked changedByAPixel: the layer itself
  // moved or turned, or an object changed by a whole pixel or more.
  bool changedByAPixel() const;
  // Where in the scene's frame (before the scene's own offset) the picture
  // changed since the last draw(): for every changed object the box it was
  // drawn in and the box it would be drawn in now, through the layer's
  // transform of then and of now; when the layer itself moved, every
  // object's. An empty box when nothing changed. False when that cannot be
  // told: the layer draws with the depth test, turns out of the picture's
  // plane, or holds a changed object that cannot tell (boxNow).
  bool changedBounds(ofRectangle& bounds) const;

  // Loader-thread step: every object's loadResource, in order.
  void loadResources();
  // Main-thread step: creates the next object's resources. True (doing
  // nothing) once every object is created.
  bool createNextResource();

  void setTargetPosition(const ofVec3f& position);
  void setTargetPosition(float x, float y, float z) { setTargetPosition(ofVec3f(x, y, z)); }
  void setPosition(const ofVec3f& position);
  void setPosition(float x, float y, float z) { setPosition(ofVec3f(x, y, z)); }
  // Pivot and drawn rotation at once; the target rotation too with alsoTarget.
  void setRotation(const ofVec3f& pivot, const ofVec3f& rotation, bool alsoTarget);
  void setRotation(const ofVec3f& pivot, float x, float y, float z, bool alsoTarget) {
    setRotation(pivot, ofVec3f(x, y, z), alsoTarget);
  }

  ofVec3f getPivot() const { return pivot; }
  ofVec3f getRotation() const { return rotation; }
  ofVec3f getTargetRotation() const { return targetRotation; }
  ofVec3f getBasePosition() const { return basePosition; }
  ofVec3f getPosition() const { return position; }
  ofVec3f getTargetPosition() const { return targetPosition; }
  bool isValid() const { return valid; }
  const std::string& getErrorText() const { return errorText; }
  const std::string& getXmlPath() const { return xmlPath; }
  bool getDepthTest() const { return depthTest; }
  bool isParallaxLayer() const { return parallaxLayer; }
  float getLerpSpeed() const { return lerpSpeed; }
  int getObjectCount() const { return objectCount; }
  unsigned getNextObject() const { return nextObject; }

 private:
  void loadXml(const std::string& path, ResourceArchive* archive);
  void deleteObjects();

  bool valid = false;
  std::string errorText;
  std::string name;
  std::string xmlPath;
  ofVec3f basePosition, position, targetPosition;
  std::vector<ofxInteractiveObject*> objects;
  bool depthTest = false;
  int objectCount = 0;
  float lerpSpeed = 0.0f;
  float frameFactor = 1.0f;
  bool parallaxLayer = false;
  ofVec3f pivot;
  ofVec3f baseRotation, rotation, targetRotation;
  unsigned nextObject = 0;
  bool drawnOnce = false;
  ofVec3f drawnPosition, drawnPivot, drawnRotation;
  mutable scene::MissingNames missingNames;
};

namespace scene {

// The layer's object by name for a layer pointer that may be null (a layer
// the content lacks): null then. getObject logs a missing object once per
// name, findObject stays silent, like the members.
ofxInteractiveObject* getObject(const ofxInteractiveLayer* layer, const std::string& objectName);
ofxInteractiveObject* findObject(const ofxInteractiveLayer* layer, const std::string& objectName);

}  // namespace scene
