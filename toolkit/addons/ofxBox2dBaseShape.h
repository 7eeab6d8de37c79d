#pragma once
// What circles and polygons share: one Box2D body, its physics settings, and
// position, velocity, rotation and forces in the games' units.
//
// Density 0 makes a static body (walls, posts); any other density a dynamic
// one. Set the physics before creating the shape; changing it later updates
// the existing fixtures too.
//
// A shape owns its body and destroys it with itself or with destroy(). A copy
// takes the settings but not the body (set it up again to get a new one); a
// moved-from shape gives its body to the new one. When the world is destroyed
// first, the shape quietly forgets its body.

#include "ofVec2f.h"
#include "ofxBox2dUnits.h"

#include <box2d/box2d.h>

#include <memory>

class ofxBox2d;

class ofxBox2dBaseShape {
 public:
  ofxBox2dBaseShape() = default;
  virtual ~ofxBox2dBaseShape();
  ofxBox2dBaseShape(const ofxBox2dBaseShape& other);
  ofxBox2dBaseShape& operator=(const ofxBox2dBaseShape& other);
  ofxBox2dBaseShape(ofxBox2dBaseShape&& other) noexcept;
  ofxBox2dBaseShape& operator=(ofxBox2dBaseShape&& other) noexcept;

  void setPhysics(float density, float bounce, float friction);
  void setDensity(float density);
  void setBounce(float bounce);
  void setFriction(float friction);
  float getDensity() const { return density_; }
  float getBounce() const { return bounce_; }
  float getFriction() const { return friction_; }

  // The body exists (created and not destroyed, world still alive).
  bool isBody() const;
  bool isFixed() const { return density_ == 0; }
  b2Body* getBody() const;
  b2World* getWorld() const;

  // Position of the body's origin in pixels.
  void setPosition(float x, float y);
  void setPosition(const ofVec2f& p) { setPosition(p.x, p.y); }
  ofVec2f getPosition() const;
  // Rotation in degrees.
  void setRotation(float degrees);
  float getRotation() const;

  // Velocities in metres per second.
  void setVelocity(float x, float y);
  void setVelocity(const ofVec2f& v) { setVelocity(v.x, v.y); }
  ofVec2f getVelocity() const;
  void setAngularVelocity(float radiansPerSecond);
  float getAngularVelocity() const;
  void setDamping(float linear, float angular);
  void setDamping(float both) { setDamping(both, both); }
  void setFixedRotation(bool fixed);

  // A force (newtons) for the next step, at the body's centre.
  void addForce(const ofVec2f& force, float scale = 1.0f);
  void addImpulseForce(const ofVec2f& impulse, float scale = 1.0f);
  // A pull toward a point (pixels) for the next step: amount × the distance
  // to the point in metres, so a far target pulls harder, like a spring.
  void addAttractionPoint(float x, float y, float amount);
  void addAttractionPoint(const ofVec2f& point, float amount) { addAttractionPoint(point.x, point.y, amount); }
  // The same push away from a point.
  void addRepulsionForce(float x, float y, float amount);
  void addRepulsionForce(const ofVec2f& point, float amount) { addRepulsionForce(point.x, point.y, amount); }

  void destroy();

  virtual void draw() = 0;

 protected:
  // Makes the body (static for density 0) at `position` in metres, tagged
  // with this shape; the caller adds fixtures.
  b2Body* createBody(b2World* world, const b2Vec2& position);
  b2FixtureDef fixtureDef(const b2Shape* shape) const;
  void applyPhysicsToFixtures();

 private:
  b2Body* liveBody() const;

  std::weak_ptr<b2World> world_;
  b2World* rawWorld_ = nullptr;  // for worlds not made by ofxBox2d
  b2Body* body_ = nullptr;
  float density_ = 0, bounce_ = 0, friction_ = 0;
};
