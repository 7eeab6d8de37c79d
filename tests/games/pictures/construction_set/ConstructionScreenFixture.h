#pragma once
// The construction set's screen headless on the stepped clock over its
// sample content (tests/support/GameScreenFixture.h), opened at its start
// menu, with the waits and counts its screen tests share.

#include <algorithm>
#include <string>

#include "games/pictures/construction_set/ConstructionSet.h"
#include "tests/games/pictures/construction_set/ConstructionFixture.h"
#include "tests/support/GameScreenFixture.h"

namespace construction_test {

class ConstructionScreenFixture : public test_support::GameScreenFixture<pictures::construction_set::ConstructionSet> {
 protected:
  ConstructionScreenFixture() : GameScreenFixture(60, 1200) {}
  void SetUp() override {
    start(5);
    openScreen();
  }
  const pictures::construction_set::ConstructionSetCore& core() const { return game->game(); }
  // Where an object is drawn: its position and pivot, in its layer unturned.
  ofVec2f middle(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* o = object(layer, name);
    return ofVec2f(o->getPosition().x + o->getPivot().x, o->getPosition().y + o->getPivot().y);
  }
  bool inMenu() {
    return until([&] { return core().menuActive() && game->reportedRest() == "start menu"; });
  }
  bool inGame() { return until([&] { return game->reportedRest() == "game"; }); }
  int clicks() const {
    const auto& played = core().soundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "click"));
  }
};

}  // namespace construction_test
