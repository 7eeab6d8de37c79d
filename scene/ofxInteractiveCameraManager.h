#pragma once
// The named cameras of a 3D game, read from its cameras file:
//
//   <cameras><camera>
//     <name>master</name><description/><fov value="70"/>
//     <location><position x y z/> <qOrientation x y z w/> or <eOrientation x y z/></location>
//     <controls><sensitivity value/><speed value/><rollSpeed value/></controls>
//     <postFX><enabled value/><dof><focalDistance value/><focalRange value/><blurAmount value/></dof></postFX>
//   </camera> ...</cameras>
//
// The current camera is the one named "master". A file without it is a
// content error: it is logged once and a default camera stands in, so a game
// never draws through a missing camera.

#include <map>
#include <memory>
#include <string>

#include "ofxXmlSettings.h"
#include "scene/DepthOfFieldEffect.h"
#include "scene/ofxInteractiveCamera.h"

class ofxInteractiveCameraManager {
 public:
  // The size of the game's area (for the depth-of-field buffers).
  ofxInteractiveCameraManager(int width, int height);
  ofxInteractiveCameraManager(const ofxInteractiveCameraManager&) = delete;
  ofxInteractiveCameraManager& operator=(const ofxInteractiveCameraManager&) = delete;

  // Reads the file (a data-folder path). A file that cannot be read creates
  // no camera and reports nothing.
  void loadCameras(const std::string& fileName);
  // Creates, subscribes and registers a camera unless the name is taken.
  void addCamera(const std::string& name);

  // The camera named by the current name ("master"); never null.
  ofxInteractiveCamera* getCurrentCamera();
  ofxInteractiveCamera* getCamera(const std::string& name) const;
  const std::string& getCurrentCameraName() const { return currentCamera; }
  void setCurrentCameraName(const std::string& name) { currentCamera = name; }
  const std::map<std::string, std::unique_ptr<ofxInteractiveCamera>>& getCameras() const { return cameras; }

  // With any camera registered, hands the current one to the depth-of-field
  // effect.
  void checkCurrentCamera();
  void setControlsEnabled(bool enabled);
  DepthOfFieldEffect& getDepthOfField() { return dof; }

 private:
  void applyEntry(ofxInteractiveCamera& camera);

  std::map<std::string, std::unique_ptr<ofxInteractiveCamera>> cameras;
  DepthOfFieldEffect dof;
  ofxXmlSettings xml;
  std::string currentCamera = "master";
  std::unique_ptr<ofxInteractiveCamera> fallbackCamera;
};
