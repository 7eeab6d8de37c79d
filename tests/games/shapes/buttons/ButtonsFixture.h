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
  // Lays every required token of the stage on a plate it fits.
  void placeAll() {
    shapes::buttons::ButtonsCore& g = game->game();
    for (const auto& token : g.tokens()) {
      if (token->wrong || !token->draggable) continue;
      for (const auto& plate : g.plates()) {
        if (shapes::buttons::ButtonsCore::matches(*plate, *token)) {
          plate->place(token.get(), false, true);
          break;
        }
      }
    }
  }
};

}  // namespace buttons_test
