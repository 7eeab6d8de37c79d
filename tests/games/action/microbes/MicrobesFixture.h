#pragma once
// The microbes game headless on the stepped clock over the generated sample
// content ("germs_game"): a whole game screen fed through the touch
// tracker, and helpers that play it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/action/microbes/MicrobesGame.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/SampleContent.h"

namespace microbes_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("germs_game"));

class MicrobesGameTest : public test_support::GameScreenFixture<action::microbes::MicrobesGame> {
 protected:
  MicrobesGameTest() : GameScreenFixture(90, 5000) {}
  void SetUp() override {
    start(7);
    open();
  }

  // A new game at its menu.
  void open() {
    openScreen([](action::microbes::MicrobesGame& g) { g.windowResized(1920, 1080); });
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }

  // Play from the menu until the swarm has filled up and the clock runs.
  void play() {
    tap(centre(object("menu", "button_play")));
    ASSERT_EQ(game->state(), action::microbes::MicrobesGameState::MenuOut);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "game"; }));
  }
  // Lets every microbe grow old enough to burst.
  void ageSwarm() {
    for (int i = 0; i < game->session().settings().liveTimeThreshold; ++i) frame();
  }
  // Bursts the microbes one by one by pressing on them, as the game gets a
  // tap, until none is left; false when some would not go.
  bool burstAll() {
    for (int round = 0; round < 400 && !game->session().swarm().microbes().empty(); ++round) {
      for (const auto& m : game->session().swarm().microbes()) {
        if (m->alive()) {
          const ofVec2f at = m->centre();
          game->session().handlePress(static_cast<int>(at.x), static_cast<int>(at.y), false, true);
          break;
        }
      }
      frame();
    }
    return game->session().swarm().microbes().empty();
  }
};

}  // namespace microbes_test
