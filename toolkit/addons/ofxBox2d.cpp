/*
 * Owns one Box2D world, steps it at a fixed rate and turns its contact callbacks into events.
 * init() has to come first: until then gravity, bounds and update() have no effect. Box2D calls
 * the listener from inside Step(), the listener orders the pair and notifies the owner's event,
 * and bodies whose removal was put off during the step are destroyed once Step() has returned.
 */
#include "ofxBox2d.h"

#include "ofxBox2dWorldRegistry.h"

// Box2D keeps only a raw pointer to this listener, so the owner must hold it for as long as the
// world uses it.
class ofxBox2d::ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(ofxBox2d& owner) : owner_(owner) {}

  void BeginContact(b2Contact* contact) override { report(contact, owner_.contactStartEvents); }
  void EndContact(b2Contact* contact) override { report(contact, owner_.contactEndEvents); }

 private:
  static void report(b2Contact* contact, ofEvent<ofxBox2dContactArgs>& event) {
    ofxBox2dContactArgs args;
    args.a = contact->GetFixtureA();
    args.b = contact->GetFixtureB();
    if (!args.a || !args.b) return;
    args.aType = ofxBox2dContactArgs::kindOf(args.a);
    args.bType = ofxBox2dContactArgs::kindOf(args.b);
    // Box2D already lists the non-circle first in mixed contacts; keep that
    // promise for listeners even where it would not.
    if (args.aType == b2Shape::e_circle && args.bType != b2Shape::e_circle) {
      std::swap(args.a, args.b);
      std::swap(args.aType, args.bType);
    }
    ofNotifyEvent(event, args);
  }

  ofxBox2d& owner_;
};

ofxBox2d::ofxBox2d() = default;

ofxBox2d::~ofxBox2d() { destroyWorld(); }

void ofxBox2d::destroyWorld() {
  if (!world_) return;
  ofxBox2dUnregisterWorld(world_.get());
  // init() replaces the listener afterwards; a world that someone still shares must not keep a
  // pointer to the old one.
  world_->SetContactListener(nullptr);
  world_.reset();  // shapes notice through their weak references
  bounds_ = nullptr;
}

void ofxBox2d::init() {
  destroyWorld();
  world_ = std::make_shared<b2World>(b2Vec2(0.0f, 10.0f));
  listener_ = std::make_unique<ContactListener>(*this);
  world_->SetContactListener(listener_.get());
  ofxBox2dRegisterWorld(world_);
}

void ofxBox2d::setGravity(float x, float y) {
  if (world_) world_->SetGravity(b2Vec2(x, y));
}

ofVec2f ofxBox2d::getGravity() const {
  if (!world_) return ofVec2f();
  b2Vec2 g = world_->GetGravity();
  return ofVec2f(g.x, g.y);
}

void ofxBox2d::setFPS(float fps) {
  // Zero and negative rates are ignored, because update() divides by this value.
  if (fps > 0) fps_ = fps;
}

void ofxBox2d::setIterations(int velocityIterations, int positionIterations) {
  if (velocityIterations > 0) velocityIterations_ = velocityIterations;
  if (positionIterations > 0) positionIterations_ = positionIterations;
}

void ofxBox2d::createBounds(const ofRectangle& rect) { createBounds(rect.x, rect.y, rect.width, rect.height); }

void ofxBox2d::createBounds(float x, float y, float w, float h) {
  if (!world_) return;
  // Destroying the body takes its edge fixtures with it, so no old wall is left behind.
  if (bounds_) world_->DestroyBody(bounds_);
  b2BodyDef def;
  def.type = b2_staticBody;
  bounds_ = world_->CreateBody(&def);
  const b2Vec2 corners[4] = {ofxBox2dToWorld(x, y), ofxBox2dToWorld(x + w, y), ofxBox2dToWorld(x + w, y + h),
                             ofxBox2dToWorld(x, y + h)};
  for (int i = 0; i < 4; ++i) {
    // A side no longer than the slop gets no edge: with h = 0 the left and right walls are left
    // out, while top and bottom coincide.
    if (b2Distance(corners[i], corners[(i + 1) % 4]) <= b2_linearSlop) continue;  // flat side
    b2EdgeShape edge;
    edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
    b2FixtureDef fixture;
    fixture.shape = &edge;
    bounds_->CreateFixture(&fixture);
  }
}

void ofxBox2d::update() {
  if (!world_) return;
  world_->Step(1.0f / fps_, velocityIterations_, positionIterations_);
  ofxBox2dDestroyDeferred(world_.get());
}

int ofxBox2d::getBodyCount() const { return world_ ? world_->GetBodyCount() : 0; }
