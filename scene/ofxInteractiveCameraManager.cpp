/*
 * Builds a game's cameras from XML and picks the one in use. Loading walks the camera entries,
 * creates and subscribes a camera for each new name and fills it from its entry. The shared XML
 * reader remembers the level it stands on, so each push that succeeds needs its pop before the
 * next sibling is read. The current camera is looked up by name at each request, so a changed name
 * or a camera added later takes effect at once.
 */
#include "scene/ofxInteractiveCameraManager.h"

#include "ofLog.h"

ofxInteractiveCameraManager::ofxInteractiveCameraManager(int width, int height) : dof(width, height) {}

void ofxInteractiveCameraManager::addCamera(const std::string& name) {
  if (cameras.count(name) != 0) return;
  std::unique_ptr<ofxInteractiveCamera> camera(new ofxInteractiveCamera(name));
  camera->startListening();
  cameras[name] = std::move(camera);
}

void ofxInteractiveCameraManager::loadCameras(const std::string& fileName) {
  if (!xml.loadFile(fileName)) return;
  if (!xml.pushTag("cameras")) return;
  for (int i = 0; i < xml.getNumTags("camera"); ++i) {
    if (!xml.pushTag("camera", i)) continue;
    std::string name = xml.getValue("name", std::string());
    addCamera(name);
    // addCamera() leaves a taken name alone, so the lookup always finds a camera, and a repeated
    // name refills it: two entries named "master" give one camera with the second entry's
    // settings.
    applyEntry(*cameras[name]);
    xml.popTag();
  }
  xml.popTag();
}

void ofxInteractiveCameraManager::applyEntry(ofxInteractiveCamera& camera) {
  camera.setDescription(xml.getValue("description", std::string()));
  camera.setFov(static_cast<float>(xml.getAttribute("fov", "value", 70.0)));

  // Elements that are missing read as their defaults, whatever stands beside
  // them one level up.
  bool inLocation = xml.pushTag("location");
  auto locationValue = [&](const char* tag, const char* attribute) {
    return static_cast<float>(inLocation ? xml.getAttribute(tag, attribute, 100.0) : 100.0);
  };
  camera.setPosition(locationValue("position", "x"), locationValue("position", "y"), locationValue("position", "z"));
  // The quaternion wins when both orientations are present; a component it lacks reads as 1.
  if (inLocation && xml.tagExists("qOrientation")) {
    camera.setQuaternionOrientation(ofQuaternion(static_cast<float>(xml.getAttribute("qOrientation", "x", 1.0)),
                                                 static_cast<float>(xml.getAttribute("qOrientation", "y", 1.0)),
                                                 static_cast<float>(xml.getAttribute("qOrientation", "z", 1.0)),
                                                 static_cast<float>(xml.getAttribute("qOrientation", "w", 1.0))));
  } else {
    // A missing angle reads as 100 degrees, as a missing coordinate reads as 100.
    camera.setEulerOrientation(ofVec3f(locationValue("eOrientation", "x"), locationValue("eOrientation", "y"),
                                       locationValue("eOrientation", "z")));
  }
  // Popped only if pushed: an extra pop would leave the camera entry, and "controls" would be
  // looked for on the wrong level.
  if (inLocation) xml.popTag();

  bool inControls = xml.pushTag("controls");
  auto control = [&](const char* tag, double fallback) {
    return static_cast<float>(inControls ? xml.getAttribute(tag, "value", fallback) : fallback);
  };
  camera.setSensitivity(control("sensitivity", 0.55));
  camera.setSpeed(control("speed", 10.0));
  camera.setRollSpeed(control("rollSpeed", 2.0));
  if (inControls) xml.popTag();

  bool inPostFX = xml.pushTag("postFX");
  camera.setPostFXEnabled(inPostFX && xml.getAttribute("enabled", "value", 0) != 0);
  // "dof" is entered only from inside "postFX", and the pops below run in reverse order, inner
  // element first.
  bool inDof = inPostFX && xml.pushTag("dof");
  auto dofValue = [&](const char* tag, double fallback) {
    return static_cast<float>(inDof ? xml.getAttribute(tag, "value", fallback) : fallback);
  };
  camera.setFocalDistance(dofValue("focalDistance", 50.0));
  camera.setFocalRange(dofValue("focalRange", 150.0));
  camera.setBlurAmount(dofValue("blurAmount", 1.5));
  if (inDof) xml.popTag();
  if (inPostFX) xml.popTag();
}

ofxInteractiveCamera* ofxInteractiveCameraManager::getCamera(const std::string& name) const {
  auto found = cameras.find(name);
  return found == cameras.end() ? nullptr : found->second.get();
}

ofxInteractiveCamera* ofxInteractiveCameraManager::getCurrentCamera() {
  ofxInteractiveCamera* camera = getCamera(currentCamera);
  if (camera != nullptr) return camera;
  if (!fallbackCamera) {
    ofLogError("ofxInteractiveCameraManager")
        << "no camera \"" << currentCamera << "\" in the cameras file; a default camera stands in";
    fallbackCamera.reset(new ofxInteractiveCamera(currentCamera));
    fallbackCamera->controlsEnabled = false;
  }
  return fallbackCamera.get();
}

void ofxInteractiveCameraManager::checkCurrentCamera() {
  if (cameras.empty()) return;
  dof.setCamera(getCurrentCamera());
}

// Reaches only cameras that exist now; one added later starts with its controls enabled.
void ofxInteractiveCameraManager::setControlsEnabled(bool enabled) {
  for (auto& entry : cameras) entry.second->controlsEnabled = enabled;
  if (fallbackCamera) fallbackCamera->controlsEnabled = enabled;
}
