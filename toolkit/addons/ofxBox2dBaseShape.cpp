/*
 * Ties a shape object to one Box2D body in both directions: the shape holds the body, and the
 * body's user data points back to the shape. createBody() makes this link, a move carries it over
 * and destroy() cuts it. Methods that touch the body ask liveBody() first, so without one they
 * change nothing in Box2D and its getters give a default value. Positions are converted between
 * pixels and metres, while velocities pass through unchanged.
 */
#include "ofxBox2dBaseShape.h"

#include "ofxBox2dWorldRegistry.h"

#include <cmath>

ofxBox2dBaseShape::~ofxBox2dBaseShape() { destroy(); }

ofxBox2dBaseShape::ofxBox2dBaseShape(const ofxBox2dBaseShape& other)
    : density_(other.density_), bounce_(other.bounce_), friction_(other.friction_) {}

ofxBox2dBaseShape& ofxBox2dBaseShape::operator=(const ofxBox2dBaseShape& other) {
  if (this != &other) {
    // The target gives up its own body although it takes over only the settings, so it must be set
    // up again afterwards.
    destroy();
    density_ = other.density_;
    bounce_ = other.bounce_;
    friction_ = other.friction_;
  }
  return *this;
}

ofxBox2dBaseShape::ofxBox2dBaseShape(ofxBox2dBaseShape&& other) noexcept
    : world_(std::move(other.world_)),
      rawWorld_(other.rawWorld_),
      body_(other.body_),
      density_(other.density_),
      bounce_(other.bounce_),
      friction_(other.friction_) {
  other.body_ = nullptr;
  other.rawWorld_ = nullptr;
  // The body still carries the old object's address; without this, contact listeners would be
  // handed the moved-from shape.
  if (b2Body* b = liveBody()) b->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

ofxBox2dBaseShape& ofxBox2dBaseShape::operator=(ofxBox2dBaseShape&& other) noexcept {
  if (this != &other) {
    destroy();
    world_ = std::move(other.world_);
    rawWorld_ = other.rawWorld_;
    body_ = other.body_;
    density_ = other.density_;
    bounce_ = other.bounce_;
    friction_ = other.friction_;
    other.body_ = nullptr;
    other.rawWorld_ = nullptr;
    if (b2Body* b = liveBody()) b->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  }
  return *this;
}

// Decides whether body_ may still be used. A shared world is watched through the weak reference,
// and once that has expired the body was freed along with the world. A raw world gives no such
// sign, so it has to outlive the shape's use of the body.
b2Body* ofxBox2dBaseShape::liveBody() const {
  if (!body_) return nullptr;
  if (rawWorld_) return body_;
  return world_.expired() ? nullptr : body_;
}

bool ofxBox2dBaseShape::isBody() const { return liveBody() != nullptr; }

b2Body* ofxBox2dBaseShape::getBody() const { return liveBody(); }

b2World* ofxBox2dBaseShape::getWorld() const {
  if (rawWorld_) return rawWorld_;
  std::shared_ptr<b2World> w = world_.lock();
  // The lock ends on return, so the caller gets a plain pointer that does not keep the world
  // alive.
  return w.get();
}

b2Body* ofxBox2dBaseShape::createBody(b2World* world, const b2Vec2& position) {
  destroy();
  if (!world) return nullptr;
  world_ = ofxBox2dFindWorld(world);
  // The raw pointer is set only when the lookup found no shared world, which tells liveBody()
  // which reference counts.
  rawWorld_ = world_.expired() ? world : nullptr;
  b2BodyDef def;
  // The body type is settled here from the current density, so the physics must be set before the
  // shape is created.
  def.type = density_ == 0 ? b2_staticBody : b2_dynamicBody;
  def.position = position;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world->CreateBody(&def);
  return body_;
}

b2FixtureDef ofxBox2dBaseShape::fixtureDef(const b2Shape* shape) const {
  b2FixtureDef def;
  // CreateFixture() clones the shape, so this pointer need only stay valid until that call.
  def.shape = shape;
  def.density = density_;
  def.restitution = bounce_;
  def.friction = friction_;
  return def;
}

void ofxBox2dBaseShape::applyPhysicsToFixtures() {
  b2Body* b = liveBody();
  if (!b) return;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    f->SetDensity(density_);
    f->SetRestitution(bounce_);
    f->SetFriction(friction_);
  }
  // SetDensity() leaves the body's mass as it was; the new density takes effect on it here.
  b->ResetMassData();
}

void ofxBox2dBaseShape::setPhysics(float density, float bounce, float friction) {
  density_ = density;
  bounce_ = bounce;
  friction_ = friction;
  applyPhysicsToFixtures();
}

void ofxBox2dBaseShape::setDensity(float density) { setPhysics(density, bounce_, friction_); }
void ofxBox2dBaseShape::setBounce(float bounce) { setPhysics(density_, bounce, friction_); }
void ofxBox2dBaseShape::setFriction(float friction) { setPhysics(density_, bounce_, friction); }

void ofxBox2dBaseShape::setPosition(float x, float y) {
  if (b2Body* b = liveBody()) {
    b->SetTransform(ofxBox2dToWorld(x, y), b->GetAngle());
    // A sleeping body is not simulated and would simply hang at the new place.
    b->SetAwake(true);
  }
}

ofVec2f ofxBox2dBaseShape::getPosition() const {
  b2Body* b = liveBody();
  if (!b) return ofVec2f();
  b2Vec2 p = b->GetPosition();
  return ofVec2f(ofxBox2dToPixels(p.x), ofxBox2dToPixels(p.y));
}

void ofxBox2dBaseShape::setRotation(float degrees) {
  if (b2Body* b = liveBody()) b->SetTransform(b->GetPosition(), degrees * b2_pi / 180.0f);
}

float ofxBox2dBaseShape::getRotation() const {
  b2Body* b = liveBody();
  // The angle is not wrapped: two full turns read as 720 degrees.
  return b ? b->GetAngle() * 180.0f / b2_pi : 0.0f;
}

void ofxBox2dBaseShape::setVelocity(float x, float y) {
  if (b2Body* b = liveBody()) b->SetLinearVelocity(b2Vec2(x, y));
}

ofVec2f ofxBox2dBaseShape::getVelocity() const {
  b2Body* b = liveBody();
  if (!b) return ofVec2f();
  b2Vec2 v = b->GetLinearVelocity();
  return ofVec2f(v.x, v.y);
}

void ofxBox2dBaseShape::setAngularVelocity(float radiansPerSecond) {
  if (b2Body* b = liveBody()) b->SetAngularVelocity(radiansPerSecond);
}

float ofxBox2dBaseShape::getAngularVelocity() const {
  b2Body* b = liveBody();
  return b ? b->GetAngularVelocity() : 0.0f;
}

void ofxBox2dBaseShape::setDamping(float linear, float angular) {
  if (b2Body* b = liveBody()) {
    b->SetLinearDamping(linear);
    b->SetAngularDamping(angular);
  }
}

void ofxBox2dBaseShape::setFixedRotation(bool fixed) {
  if (b2Body* b = liveBody()) b->SetFixedRotation(fixed);
}

void ofxBox2dBaseShape::addForce(const ofVec2f& force, float scale) {
  if (b2Body* b = liveBody()) b->ApplyForceToCenter(b2Vec2(force.x * scale, force.y * scale), true);
}

void ofxBox2dBaseShape::addImpulseForce(const ofVec2f& impulse, float scale) {
  if (b2Body* b = liveBody()) b->ApplyLinearImpulseToCenter(b2Vec2(impulse.x * scale, impulse.y * scale), true);
}

void ofxBox2dBaseShape::addAttractionPoint(float x, float y, float amount) {
  b2Body* b = liveBody();
  if (!b) return;
  b2Vec2 toward = ofxBox2dToWorld(x, y) - b->GetWorldCenter();
  // With the target (3, 4) m away from the centre of mass and an amount of 2, the force is (6, 8)
  // N, 10 N in size. Static bodies ignore it.
  b->ApplyForceToCenter(amount * toward, true);
}

void ofxBox2dBaseShape::addRepulsionForce(float x, float y, float amount) { addAttractionPoint(x, y, -amount); }

void ofxBox2dBaseShape::destroy() {
  if (b2Body* b = liveBody()) {
    b2World* w = b->GetWorld();
    if (w->IsLocked()) {
      // Inside a step (a contact listener): Box2D refuses now, so the body
      // goes right after the step; it no longer names this shape.
      b->GetUserData().pointer = 0;
      ofxBox2dDeferDestroy(w, b);
    } else {
      w->DestroyBody(b);
    }
  }
  // Also reached when the world died first; with the references cleared, a second destroy() does
  // nothing.
  body_ = nullptr;
  rawWorld_ = nullptr;
  world_.reset();
}
