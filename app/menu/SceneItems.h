#pragma once
// Small lookups and colour helpers shared by the menu, the mascot and the
// shared panels.
//
// Content arrives through updates, so any object or layer the code names may
// be missing. A required one that is missing is logged once per process (not
// every frame) and the caller skips the step that needs it.

#include "ofColor.h"
#include "ofVec2f.h"

#include <string>

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

// The layer, or null (logged once).
ofxInteractiveLayer* requireLayer(ofxInteractive& scene, const std::string& layerName);
// The object of the layer, or null (logged once). A null layer gives null.
ofxInteractiveObject* requireObject(ofxInteractiveLayer* layer, const std::string& objectName);
ofxInteractiveObject* requireObject(ofxInteractive& scene, const std::string& layerName, const std::string& objectName);
// The object, or null without a log: for objects the content may leave out.
ofxInteractiveObject* optionalObject(ofxInteractiveLayer* layer, const std::string& objectName);

// Opaque white with the alpha given as a float; values outside 0..255 are
// clamped rather than wrapped through the byte.
ofColor whiteWithAlpha(float alpha);
// The colour with another alpha (clamped like above).
ofColor withAlpha(const ofColor& colour, float alpha);

// Sets the drawn and the target value at once, so easing does not pull it back.
void jumpScale(ofxInteractiveObject& object, float scale);
void jumpAlpha(ofxInteractiveObject& object, float alpha);

// Whether a point in the scene's frame touches the object as it is drawn
// inside its layer: the layer's own offset (a hovering layer, for instance)
// is taken off first, since the object's hit test knows only its own place.
bool hitsInLayer(ofxInteractiveObject& object, const ofxInteractiveLayer* layer, float x, float y);

bool contains(const std::string& text, const char* part);
