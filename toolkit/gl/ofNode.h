#pragma once
// A position, orientation and scale in 3D space, optionally relative to a
// parent node; base of cameras and lights.
//
// Local axes: x is the side direction, y the up direction, and the node looks
// along its -z axis (getLookAtDir). truck, boom and dolly move along the local
// x, y and z axes; tilt, pan and roll turn about them.
//
// Euler angles follow the toolkit's one convention (ofQuaternion.h): the
// angles (ex, ey, ez) are the turn about X by ex, then about Y by ey, then
// about Z by ez, all about the fixed axes. setOrientation(ofVec3f) and
// getOrientationEuler use it; the scene engine's cameras reuse it.
//
// Transform order: scale, then orientation, then position, then the parent's
// global transform.

#include "ofMatrix4x4.h"
#include "ofQuaternion.h"
#include "ofVec3f.h"

class ofNode {
 public:
  ofNode() = default;
  virtual ~ofNode();
  // A copy keeps the parent link but not the children's links to it.
  ofNode(const ofNode& other);
  ofNode& operator=(const ofNode& other);

  void setParent(ofNode& parent, bool keepGlobalTransform = false);
  void clearParent(bool keepGlobalTransform = false);
  ofNode* getParent() const { return parent_; }

  void setPosition(float x, float y, float z);
  void setPosition(const ofVec3f& p);
  void setGlobalPosition(const ofVec3f& p);
  ofVec3f getPosition() const { return position_; }
  float getX() const { return position_.x; }
  float getY() const { return position_.y; }
  float getZ() const { return position_.z; }
  ofVec3f getGlobalPosition() const;

  void setOrientation(const ofQuaternion& q);
  // Euler angles in degrees, in the convention above.
  void setOrientation(const ofVec3f& eulerAngles);
  void setGlobalOrientation(const ofQuaternion& q);
  const ofQuaternion& getOrientationQuat() const { return orientation_; }
  ofVec3f getOrientationEuler() const { return orientation_.getEuler(); }
  ofQuaternion getGlobalOrientation() const;

  void setScale(float s) { setScale(s, s, s); }
  void setScale(float x, float y, float z);
  void setScale(const ofVec3f& s);
  ofVec3f getScale() const { return scale_; }

  void move(float x, float y, float z) { move(ofVec3f(x, y, z)); }
  void move(const ofVec3f& offset);
  void truck(float amount);  // along the local x axis
  void boom(float amount);   // along the local y axis
  void dolly(float amount);  // along the local z axis (negative is forward)

  void tilt(float degrees);  // about the local x axis
  void pan(float degrees);   // about the local y axis
  void roll(float degrees);  // about the local z axis
  // Turns about an axis of the parent's space through the node's position.
  void rotate(float degrees, const ofVec3f& axis);
  void rotate(const ofQuaternion& q);
  // Turns the node's position (and orientation) about an axis through point.
  void rotateAround(float degrees, const ofVec3f& axis, const ofVec3f& point);

  // Turns the node so that it looks at `target` (its -z towards it) with its
  // y axis as close to `up` as it can be. Global coordinates.
  void lookAt(const ofVec3f& target, const ofVec3f& up = ofVec3f(0, 1, 0));
  void lookAt(const ofNode& target, const ofVec3f& up = ofVec3f(0, 1, 0));

  ofVec3f getXAxis() const;
  ofVec3f getYAxis() const;
  ofVec3f getZAxis() const;
  ofVec3f getSideDir() const { return getXAxis(); }
  ofVec3f getUpDir() const { return getYAxis(); }
  ofVec3f getLookAtDir() const { return -getZAxis(); }

  ofMatrix4x4 getLocalTransformMatrix() const;
  ofMatrix4x4 getGlobalTransformMatrix() const;

  // Multiplies the node's global transform onto the GL modelview matrix (after
  // a push); restoreTransformGL pops it again.
  void transformGL() const;
  void restoreTransformGL() const;

  // Draws the node in its own frame: transformGL, customDraw, restore.
  void draw() const;

 protected:
  virtual void customDraw() const {}
  virtual void onPositionChanged() {}
  virtual void onOrientationChanged() {}
  virtual void onScaleChanged() {}

 private:
  void setOrientationNoCheck(const ofQuaternion& q);

  ofNode* parent_ = nullptr;
  ofVec3f position_;
  ofQuaternion orientation_;
  ofVec3f scale_{1, 1, 1};
};
