/*
 * Ties a pill's physics body to its model.
 */
#include "games/action/goodies/Dainty.h"

namespace action::goodies {

void Dainty::makeBody(ofxBox2d& world) {
  body.destroy();
  // Density, bounce and friction must be set before setup, which creates the fixture from them.
  body.setPhysics(kDensity, kBounce, kFriction);
  body.setup(world, 0, 0, physicsRadius);
}

void Dainty::syncModel() {
  const ofVec2f p = body.getPosition();
  model.setPosition(p.x, p.y, model.getPosition().z);
}

}  // namespace action::goodies
