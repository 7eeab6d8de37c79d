#pragma once
// The amusing shapes screen headless on the stepped clock over the sample
// content (tests/support/GameScreenFixture.h), opened at its menu, with a
// child who knows the rules and wins a level by finger.

#include <string>
#include <vector>

#include "games/shapes/amusing_shapes/AmusingShapes.h"
#include "tests/games/shapes/ShapesContent.h"
#include "tests/support/GameScreenFixture.h"

namespace shapes_test {

class ShapesScreenFixture : public test_support::GameScreenFixture<shapes::amusing_shapes::AmusingShapes> {
 protected:
  ShapesScreenFixture() : GameScreenFixture(90, 3000) {}
  void SetUp() override {
    start(8);
    openScreen();
  }
  bool rests(const std::string& state) {
    return until([&] { return game->reportedRest() == state; });
  }
  ofVec2f middle(const std::string& layer, const std::string& name) { return centre(object(layer, name)); }
  ofxInteractiveObject* boxFor(const std::string& cover) const {
    for (ofxInteractiveObject* box : game->game().boxes()) {
      if (cover.find(box->getName()) != std::string::npos) return box;
    }
    return nullptr;
  }
  // Plain covers first, then each underscored one into its box, by finger.
  void winLevel() {
    for (bool plainFirst : {true, false}) {
      std::vector<std::string> names;
      for (const shapes::amusing_shapes::CoverItem& c : game->game().covers()) {
        if (c.plain == plainFirst) names.push_back(c.object->getName());
      }
      for (const std::string& name : names) {
        if (game->game().winShown()) return;
        if (ofxInteractiveObject* box = boxFor(name)) drag(middle("covers", name), centre(box));
      }
    }
  }
};

}  // namespace shapes_test
