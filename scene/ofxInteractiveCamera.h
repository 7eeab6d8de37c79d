#pragma once
// A named 3D camera of a cameras file, with fly controls.
//
// Position, orientation and field of view come from the file. While its
// controls are enabled, the camera flies on the application's update event:
//   w / s      forward / back along the view axis ("speed" per update)
//   a / d      left / right
//   c / e      down / up (reversed by invertBoom)
//   (arrows and page down / page up as well, with arrowKeys)
//   r / q      roll ("rollSpeed" degrees per update)
//   dragging with the left mouse button turns the view ("sensitivity"
//   degrees per pixel)
// A camera that the game moved since the last step does not turn with the
// mouse in the next one. Depth-of-field values are kept for the games.

#include <string>

#include "ofCamera.h"
#include "ofEventArgs.h"
#include "ofQuaternion.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

class ofxInteractiveCamera : public ofCamera {
 public:
  explicit ofxInteractiveCamera(const std::string& name);
  ~ofxInteractiveCamera() override;
  ofxInteractiveCamera(const ofxInteractiveCamera&) = delete;
  ofxInteractiveCamera& operator=(const ofxInteractiveCamera&) = delete;

  // Subscribes the control step to the application's update event (once).
  void startListening();
  // One control step (what every application update runs).
  void controlStep();

  void setDescription(const std::string& text) { description = text; }
  // Stores the quaternion and the view direction it gives, and turns the node.
  void setQuaternionOrientation(const ofQuaternion& q);
  // Stores the angles and the product of the turns about X, Y and Z, and turns
  // the node by them (the toolkit's one Euler convention).
  void setEulerOrientation(const ofVec3f& degrees);
  void setSensitivity(float value) { sensitivity = value; }
  void setSpeed(float value) { speed = value; }
  void setRollSpeed(float value) { rollSpeed = value; }
  void setPostFXEnabled(bool value) { postFXEnabled = value; }
  void setFocalDistance(float value) { focalDistance = value; }
  void setFocalRange(float value) { focalRange = value; }
  void setBlurAmount(float value) { blurAmount = value; }

  const std::string& getName() const { return name; }
  const std::string& getDescription() const { return description; }
  float getSensitivity() const { return sensitivity; }
  float getSpeed() const { return speed; }
  float getRollSpeed() const { return rollSpeed; }
  bool getPostFXEnabled() const { return postFXEnabled; }
  float getFocalDistance() const { return focalDistance; }
  float getFocalRange() const { return focalRange; }
  float getBlurAmount() const { return blurAmount; }
  ofVec3f getEulerAngles() const { return eulerAngles; }
  ofQuaternion getOrientationFromFile() const { return orientationQuat; }
  bool isListening() const { return listening; }

  bool invertBoom = false;
  bool mouseRotation = true;
  bool arrowKeys = false;
  bool rotationEnabled = true;
  bool translationEnabled = true;
  bool controlsEnabled = true;

 private:
  void onUpdate(ofEventArgs& args);
  void onKeyPressed(ofKeyEventArgs& args);
  bool keyHeld(int letter, int arrow) const;
  void readNodeDirections();

  std::string name;
  std::string description;
  bool listening = false;
  bool movedExternally = false;
  bool postFXEnabled = false;
  float focalDistance = 50.0f;
  float focalRange = 150.0f;
  float blurAmount = 1.5f;
  float sensitivity = 0.55f;
  float rollSpeed = 2.0f;
  float speed = 10.0f;
  ofVec3f eulerAngles;
  ofQuaternion orientationQuat;
  ofQuaternion lastOrientation;
  ofVec3f lastPosition;
  ofVec3f upDir;
  ofVec3f lookTarget;
  ofVec2f lastMouse;
};
