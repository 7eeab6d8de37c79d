#pragma once
// The buttons game screen headless (ScreenFixture), with its sliders.

#include "games/shapes/buttons/Buttons.h"
#include "tests/games/shapes/ScreenFixture.h"

namespace buttons_test {

class ButtonsScreen : public shapes_test::ScreenFixture<shapes::buttons::Buttons> {
 protected:
  ButtonsScreen() : ScreenFixture(60, 43) {}

  // Drags a slider knob to its stop and waits for the menu to stand still.
  void choose(const std::string& knob, ofVec2f stop) {
    ofxInteractiveObject* o = object("menu", knob);
    drag(centre(o), stop + o->getSize() * 0.5f);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
};

}  // namespace buttons_test
