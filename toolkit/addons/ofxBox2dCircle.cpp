/*
 * Gives the base shape a single circle fixture, resizes it in place and draws it. The radius is
 * kept in pixels and converted to metres whenever it is written to the fixture; negative values
 * become 0.
 */
#include "ofxBox2dCircle.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofxBox2d.h"

#include <cmath>

void ofxBox2dCircle::setup(ofxBox2d& world, float x, float y, float radius) { setup(world.getWorld(), x, y, radius); }

void ofxBox2dCircle::setup(b2World* world, float x, float y, float radius) {
  radius_ = radius < 0 ? 0 : radius;
  b2Body* body = createBody(world, ofxBox2dToWorld(x, y));
  // Null when the world is not initialised: the new radius is kept, but createBody() has already
  // destroyed the old body.
  if (!body) return;
  b2CircleShape shape;
  shape.m_radius = ofxBox2dToWorld(radius_);
  b2FixtureDef def = fixtureDef(&shape);
  body->CreateFixture(&def);
}

void ofxBox2dCircle::setRadius(float radius) {
  radius_ = radius < 0 ? 0 : radius;
  b2Body* body = getBody();
  if (!body) return;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetType() == b2Shape::e_circle) f->GetShape()->m_radius = ofxBox2dToWorld(radius_);
  }
  // Mass depends on area and density, so it has to be worked out again for the new radius.
  body->ResetMassData();
  // The broad phase keeps the old size until the fixture moves; refresh it.
  body->SetTransform(body->GetPosition(), body->GetAngle());
  body->SetAwake(true);
}

void ofxBox2dCircle::draw() {
  if (!ofIsGLReady() || !isBody()) return;
  const ofVec2f centre = getPosition();
  const float angle = getRotation() * b2_pi / 180.0f;
  const int segments = 32;
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < segments; ++i) {
    // Steps of 11.25 degrees: with radius 70, i = 8 gives a quarter turn, a point 70 pixels from
    // the centre along y.
    float a = 2.0f * b2_pi * i / segments;
    glVertex2f(centre.x + radius_ * std::cos(a), centre.y + radius_ * std::sin(a));
  }
  glEnd();
  glBegin(GL_LINES);
  glVertex2f(centre.x, centre.y);
  glVertex2f(centre.x + radius_ * std::cos(angle), centre.y + radius_ * std::sin(angle));
  glEnd();
}
