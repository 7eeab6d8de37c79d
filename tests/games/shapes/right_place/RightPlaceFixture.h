#pragma once
// The right-place game screen headless (ScreenFixture) at its own 90 frames
// per second.

#include "games/shapes/right_place/RightPlace.h"
#include "tests/games/shapes/ScreenFixture.h"

namespace right_place_test {

class RightPlaceScreen : public shapes_test::ScreenFixture<shapes::right_place::RightPlace> {
 protected:
  RightPlaceScreen() : ScreenFixture(90, 111) {}

  shapes::right_place::RightPlaceCore& core() { return game->game(); }
  static ofVec2f baseCentre(ofxInteractiveObject* o) {
    return ofVec2f(o->getBasePosition().x, o->getBasePosition().y) + o->getSize() * 0.5f;
  }
};

}  // namespace right_place_test
