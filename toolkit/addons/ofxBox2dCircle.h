#pragma once
// A round body: position is its centre, in pixels.
//
//   ofxBox2dCircle ball;
//   ball.setPhysics(30, 0.25f, 10);   // density, bounce, friction
//   ball.setup(world, 960, 540, 70);  // centre and radius in pixels

#include "ofxBox2dBaseShape.h"

class ofxBox2dCircle : public ofxBox2dBaseShape {
 public:
  void setup(ofxBox2d& world, float x, float y, float radius);
  void setup(b2World* world, float x, float y, float radius);
  void setup(b2World* world, const ofVec2f& centre, float radius) { setup(world, centre.x, centre.y, radius); }

  // Radius in pixels; changing it resizes the existing body (mass follows).
  // 0 leaves a point that touches nothing.
  void setRadius(float radius);
  float getRadius() const { return radius_; }

  // Outline circle with a line from the centre showing the rotation.
  void draw() override;

 private:
  float radius_ = 0;
};
