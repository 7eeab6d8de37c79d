#pragma once
// One pill of the goodies game: a 3D model lying on the table, carried by a
// round body in the physics world seen from above (x, y in native pixels;
// the model's z is its height above the table).
//
// The model is drawn at the body's place (syncModel), scaled by 0.2 so the
// pill measures its physics diameter (2 x 65 pixels). A pill is held by at
// most one touch at a time (holder -1: none).

#include "ofVec2f.h"
#include "ofxAssimpModelLoader.h"
#include "ofxBox2d.h"
#include "ofxBox2dCircle.h"

namespace action::goodies {

// Each value is the number the game's other parts use for it.
enum class DaintyState { Falling = 0, Eaten = 1, OnTable = 2, Created = 3 };

struct Dainty {
  static constexpr float kBaseRadius = 325;  // model units
  static constexpr float kBaseScale = 0.2f;
  static constexpr float kRadius = kBaseRadius * kBaseScale;  // 65 pixels
  static constexpr float kDensity = 30, kBounce = 0.53f, kFriction = 10.3f;

  ofxAssimpModelLoader model;
  ofxBox2dCircle body;
  int colour = 0;  // 0 red, 1 green, 2 blue, 3 yellow
  DaintyState state = DaintyState::Created;
  float opacity = 0;  // 0..1, from the fall
  float physicsRadius = kRadius;
  int holder = -1;
  ofVec2f holderPosition;
  ofVec2f holderMovement;
  bool landingSoundPlayed = false;

  // A new body at (0, 0) with the physics radius, replacing the old one.
  void makeBody(ofxBox2d& world);
  // The model's x and y become the body's position; z stays.
  void syncModel();
  ofVec2f position() const { return body.getPosition(); }
  ofVec2f modelPoint() const { return ofVec2f(model.getPosition().x, model.getPosition().y); }
};

}  // namespace action::goodies
