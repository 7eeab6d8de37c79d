#pragma once
// A whole game screen of this folder headless on the stepped clock over the
// folder's sample content (tests/support/GameScreenFixture.h), opened at its
// menu, with the way into play.

#include <gtest/gtest.h>

#include "tests/games/shapes/ShapesContent.h"
#include "tests/support/GameScreenFixture.h"

namespace shapes_test {

template <class Screen>
class ScreenFixture : public test_support::GameScreenFixture<Screen> {
 protected:
  ScreenFixture(int frameRate, unsigned seed) : test_support::GameScreenFixture<Screen>(frameRate, 4000), seed_(seed) {}

  void SetUp() override {
    this->start(seed_);
    this->openScreen();
    ASSERT_TRUE(this->until([&] { return this->game->reportedRest() == "menu"; }));
  }
  void play() {
    this->tap(this->centre(this->object("menu", "play")));
    ASSERT_TRUE(this->until([&] { return this->game->reportedRest() == "play"; }));
  }

 private:
  unsigned seed_;
};

}  // namespace shapes_test
