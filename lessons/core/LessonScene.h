#pragma once
// The lessons' one way into the host scene: layer and object lookups and the
// feedback sounds. Content arrives through updates, so any name may be
// missing; a missing one is logged once by name and the caller skips the
// step that needs it (nothing here is ever dereferenced when null).

#include <string>

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace lessons {

// The layer of the scene, or null (logged once). A null scene gives null.
ofxInteractiveLayer* sceneLayer(ofxInteractive* scene, const std::string& layerName);
// The object of the layer, or null (logged once). A null layer gives null.
ofxInteractiveObject* layerObject(ofxInteractiveLayer* layer, const std::string& objectName);
ofxInteractiveObject* sceneObject(ofxInteractive* scene, const std::string& layerName, const std::string& objectName);
// The same lookup without a log, for objects the content may leave out.
ofxInteractiveObject* findLayerObject(ofxInteractiveLayer* layer, const std::string& objectName);

// Plays the sound object of the scene's layer "sounds" (nothing when missing).
void playSound(ofxInteractive* scene, const std::string& soundName);

// Sets the drawn and the target scale (all three axes) at once.
void jumpScaleOf(ofxInteractiveObject* object, float scale);
// Whether the scene point touches the object as drawn inside its layer (the
// layer's own offset taken off first).
bool hitsObject(ofxInteractiveObject& object, const ofxInteractiveLayer* layer, float x, float y);

bool nameContains(const std::string& name, const char* part);

}  // namespace lessons
