#pragma once
// A perspective (or orthographic) camera: a node whose position and
// orientation give the view.
//
//   ofCamera cam;
//   cam.setFov(70);
//   cam.setPosition(0, 200, 600);
//   cam.lookAt(ofVec3f(0, 0, 0));
//   cam.begin();            // or begin(viewport), in drawing coordinates
//   ... draw the 3D scene ...
//   cam.end();              // the previous viewport and matrices come back
//
// The picture comes out the right way up in the window and in frame buffers
// (the camera flips its projection inside a frame buffer, whose rows run the
// other way; see ofRenderTarget.h). Near and far clip distances of 0 are
// chosen from the viewport like the screen set-up's: the distance at which
// the viewport's height fills the field of view, divided and multiplied by 10.

#include "ofNode.h"
#include "ofRectangle.h"

#include <vector>

class ofCamera : public ofNode {
 public:
  ofCamera() = default;

  void setFov(float fovDegrees) { fov_ = fovDegrees; }
  float getFov() const { return fov_; }
  void setNearClip(float distance) { nearClip_ = distance; }
  void setFarClip(float distance) { farClip_ = distance; }
  float getNearClip() const { return nearClip_; }
  float getFarClip() const { return farClip_; }
  // A fixed aspect ratio (width / height) instead of the viewport's.
  void setAspectRatio(float aspect);
  void setForceAspectRatio(bool force) { forceAspect_ = force; }
  float getAspectRatio() const { return aspect_; }
  // A camera for a y-down world (positions in screen pixels, y growing down,
  // as the 2D drawing has them): the picture is turned upside down, so that
  // a camera on +z looking at -z shows x to the right and y down. A face
  // that is a front face without the flip stays one with it.
  void setVFlip(bool flip) { vFlip_ = flip; }
  bool isVFlipped() const { return vFlip_; }
  void enableOrtho() { ortho_ = true; }
  void disableOrtho() { ortho_ = false; }
  bool getOrtho() const { return ortho_; }

  // Places the camera where the screen set-up's eye is for the viewport, so
  // that z = 0 maps 1:1 to its pixels (y down).
  void setupPerspective(float fovDegrees = 60, float nearDist = 0, float farDist = 0);

  void begin();
  void begin(const ofRectangle& viewport);
  void end();

  ofMatrix4x4 getProjectionMatrix(const ofRectangle& viewport) const;
  ofMatrix4x4 getModelViewMatrix() const;  // the view: world to eye
  ofMatrix4x4 getModelViewProjectionMatrix(const ofRectangle& viewport) const;

  // World point to viewport pixels (x right, y down from the viewport's top
  // left, z the depth 0..1) and back.
  ofVec3f worldToScreen(const ofVec3f& world, const ofRectangle& viewport) const;
  ofVec3f screenToWorld(const ofVec3f& screen, const ofRectangle& viewport) const;
  ofVec3f worldToCamera(const ofVec3f& world) const;
  ofVec3f cameraToWorld(const ofVec3f& camera) const;

 private:
  void clipDistances(const ofRectangle& viewport, float& nearDist, float& farDist) const;

  float fov_ = 60;
  float nearClip_ = 0;
  float farClip_ = 0;
  float aspect_ = 4.0f / 3.0f;
  bool forceAspect_ = false;
  bool ortho_ = false;
  bool vFlip_ = false;

  struct SavedView {
    int viewport[4];
    float projection[16];
    float modelview[16];
    int frontFace;
  };
  std::vector<SavedView> saved_;
};
