/*
 * Gives an object a position, orientation and scale relative to an optional parent, and derives
 * its global transform from them. Global values are not cached: each request walks up the parent
 * chain, so a parent's movement shows at once, and the chain must end at a node without a parent.
 * Products read left to right, local first and then the parent's. Most movement and turning
 * helpers end in setPosition or setOrientationNoCheck, which store the value and then call the
 * change hook that subclasses use.
 */
#include "ofNode.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"

ofNode::~ofNode() = default;

// The copy hangs under the same parent. The parent is a plain pointer that is not owned, so it
// must outlive every node attached to it.
ofNode::ofNode(const ofNode& other)
    : parent_(other.parent_), position_(other.position_), orientation_(other.orientation_), scale_(other.scale_) {}

ofNode& ofNode::operator=(const ofNode& other) {
  if (this != &other) {
    parent_ = other.parent_;
    position_ = other.position_;
    orientation_ = other.orientation_;
    scale_ = other.scale_;
  }
  return *this;
}

void ofNode::setParent(ofNode& parent, bool keepGlobalTransform) {
  // A node that was its own parent would make the global getters recurse without end.
  if (&parent == this) return;
  if (keepGlobalTransform) {
    // The global transform has to be taken while the old parent is still set. Multiplying by the
    // new parent's inverse then gives the local one: a node at global x = 15 under an unrotated,
    // unscaled parent at x = 10 gets local x = 5.
    ofMatrix4x4 global = getGlobalTransformMatrix();
    parent_ = &parent;
    ofMatrix4x4 local = global * parent.getGlobalTransformMatrix().getInverse();
    ofVec3f t, s;
    ofQuaternion r;
    local.decompose(t, r, s);
    position_ = t;
    orientation_ = r;
    scale_ = s;
  } else {
    parent_ = &parent;
  }
}

void ofNode::clearParent(bool keepGlobalTransform) {
  if (parent_ == nullptr) return;
  if (keepGlobalTransform) {
    // Without a parent, local and global are the same, so the global transform is simply split
    // into the local fields.
    ofMatrix4x4 global = getGlobalTransformMatrix();
    ofVec3f t, s;
    ofQuaternion r;
    global.decompose(t, r, s);
    position_ = t;
    orientation_ = r;
    scale_ = s;
  }
  parent_ = nullptr;
}

void ofNode::setPosition(float x, float y, float z) { setPosition(ofVec3f(x, y, z)); }

void ofNode::setPosition(const ofVec3f& p) {
  position_ = p;
  onPositionChanged();
}

void ofNode::setGlobalPosition(const ofVec3f& p) {
  if (parent_ == nullptr) {
    setPosition(p);
  } else {
    // The stored position is in the parent's space, so the global point is taken back through the
    // parent's inverse first.
    setPosition(parent_->getGlobalTransformMatrix().getInverse().transformPoint(p));
  }
}

ofVec3f ofNode::getGlobalPosition() const { return getGlobalTransformMatrix().getTranslation(); }

void ofNode::setOrientationNoCheck(const ofQuaternion& q) {
  orientation_ = q;
  onOrientationChanged();
}

void ofNode::setOrientation(const ofQuaternion& q) { setOrientationNoCheck(q); }

// The angles are in degrees, one turn per axis, passed in the order x, y, z.
void ofNode::setOrientation(const ofVec3f& eulerAngles) {
  setOrientationNoCheck(
      ofQuaternion(eulerAngles.x, ofVec3f(1, 0, 0), eulerAngles.y, ofVec3f(0, 1, 0), eulerAngles.z, ofVec3f(0, 0, 1)));
}

void ofNode::setGlobalOrientation(const ofQuaternion& q) {
  if (parent_ == nullptr) {
    setOrientation(q);
  } else {
    // global = local then parent's, so local = global then the parent's inverse.
    setOrientation(q * parent_->getGlobalOrientation().inverse());
  }
}

ofQuaternion ofNode::getGlobalOrientation() const {
  if (parent_ == nullptr) return orientation_;
  return orientation_ * parent_->getGlobalOrientation();
}

void ofNode::setScale(float x, float y, float z) { setScale(ofVec3f(x, y, z)); }

void ofNode::setScale(const ofVec3f& s) {
  scale_ = s;
  onScaleChanged();
}

void ofNode::move(const ofVec3f& offset) { setPosition(position_ + offset); }
void ofNode::truck(float amount) { move(getXAxis() * amount); }
void ofNode::boom(float amount) { move(getYAxis() * amount); }
void ofNode::dolly(float amount) { move(getZAxis() * amount); }

// A turn about a local axis comes before the node's own orientation.
void ofNode::tilt(float degrees) { setOrientation(ofQuaternion(degrees, ofVec3f(1, 0, 0)) * orientation_); }
void ofNode::pan(float degrees) { setOrientation(ofQuaternion(degrees, ofVec3f(0, 1, 0)) * orientation_); }
void ofNode::roll(float degrees) { setOrientation(ofQuaternion(degrees, ofVec3f(0, 0, 1)) * orientation_); }

void ofNode::rotate(float degrees, const ofVec3f& axis) { rotate(ofQuaternion(degrees, axis)); }

// A turn about an axis of the parent's space comes after the orientation.
void ofNode::rotate(const ofQuaternion& q) { setOrientation(orientation_ * q); }

void ofNode::rotateAround(float degrees, const ofVec3f& axis, const ofVec3f& point) {
  ofQuaternion q(degrees, axis);
  // Turns the offset from the point, then adds the point back: position (10, 0, 0) turned 180
  // degrees about z around (5, 0, 0) has offset (5, 0, 0), which becomes (-5, 0, 0), and ends at
  // the origin. The node's own orientation is turned by the same amount below.
  setPosition(q * (position_ - point) + point);
  rotate(q);
}

void ofNode::lookAt(const ofVec3f& target, const ofVec3f& up) {
  ofVec3f eye = getGlobalPosition();
  // A target at the node's own position gives no direction to face, so the orientation is left
  // alone.
  if ((target - eye).lengthSquared() <= 0) return;
  ofMatrix4x4 m;
  m.makeLookAtMatrix(eye, target, up);
  setGlobalOrientation(m.getRotate());
}

void ofNode::lookAt(const ofNode& target, const ofVec3f& up) { lookAt(target.getGlobalPosition(), up); }

ofVec3f ofNode::getXAxis() const { return (getGlobalOrientation() * ofVec3f(1, 0, 0)).normalize(); }
ofVec3f ofNode::getYAxis() const { return (getGlobalOrientation() * ofVec3f(0, 1, 0)).normalize(); }
ofVec3f ofNode::getZAxis() const { return (getGlobalOrientation() * ofVec3f(0, 0, 1)).normalize(); }

ofMatrix4x4 ofNode::getLocalTransformMatrix() const {
  ofMatrix4x4 m;
  // Scale comes first so that it does not stretch the position: with scale 2 and position 10, a
  // local x of 1 lands at 12, not 22.
  m.makeScaleMatrix(scale_);
  m.rotate(orientation_);
  m.translate(position_);
  return m;
}

ofMatrix4x4 ofNode::getGlobalTransformMatrix() const {
  if (parent_ == nullptr) return getLocalTransformMatrix();
  return getLocalTransformMatrix() * parent_->getGlobalTransformMatrix();
}

void ofNode::transformGL() const {
  if (!ofIsGLReady()) return;
  glPushMatrix();
  // This is the full global matrix, parents included, so it belongs on top of the view alone;
  // inside a parent's transformGL the parent's transform would count twice. Each call needs a
  // matching restoreTransformGL.
  glMultMatrixf(getGlobalTransformMatrix().getPtr());
}

void ofNode::restoreTransformGL() const {
  if (!ofIsGLReady()) return;
  glPopMatrix();
}

void ofNode::draw() const {
  // customDraw runs between push and pop, so it draws in the node's local coordinates and the
  // previous matrix returns afterwards.
  transformGL();
  customDraw();
  restoreTransformGL();
}
