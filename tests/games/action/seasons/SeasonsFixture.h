#pragma once
// The seasons game headless on the stepped clock over the generated sample
// content ("seasons_game"): a whole game screen, fed through a touch
// tracker like the program feeds it, with helpers that play a season as a
// child would (tap every good thing, melt every heap).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/flee/ofxFleeParticles.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/SampleContent.h"

namespace seasons_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("seasons_game"));

class SeasonsGameTest : public test_support::GameScreenFixture<action::seasons::SeasonsGame> {
 protected:
  SeasonsGameTest() : GameScreenFixture(90, 6000) {}
  void SetUp() override { open(45); }

  // A new game with this random seed, at its menu.
  void open(unsigned seed) {
    game.reset();
    start(seed);
    // No graphics card here: the snow is as thin as the test says.
    openScreen([this](action::seasons::SeasonsGame& g) { g.setSnowReader([this](int, int) { return snowAlpha; }); });
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }

  bool playing(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* o = object(layer, name);
    return o != nullptr && !o->isFinished();
  }
  void choose(action::seasons::SeasonsMenu::Button button) {
    ASSERT_EQ(game->reportedRest(), "menu");
    tap(centre(game->menu().button(button)));
  }

  // Waits for the season's play, then takes every thing (autumn: with the
  // leaves blown away; winter: the snow rubbed thin) and waits until the
  // season has handed over. Summer's bad things need no tap (they grow among
  // the good ones); autumn's and winter's lie until taken, then are declined.
  void collect(action::seasons::Season season) {
    ASSERT_TRUE(until([&] { return game->state() == action::seasons::SeasonsState::Collect; })) << int(game->state());
    ASSERT_EQ(game->season(), season);
    seasonsSeen.push_back(season);
    const bool summer = season == action::seasons::Season::Summer;
    const auto& items = summer ? game->pickedItems() : game->lyingItems();
    const auto toTake = [&] {
      return std::count_if(items.begin(), items.end(), [&](const auto& item) {
        return item->itemState == 0 && (item->getType() != "bad" || !summer);
      });
    };
    // Each season of the sample content has things to take: a season that
    // had none would hand over without a tap and prove nothing.
    const auto things = toTake();
    ASSERT_GT(things, 0);
    int taps = 0;
    for (; taps < 2 * things && toTake() > 0; ++taps) {
      const action::seasons::SeasonItem* next = nullptr;
      for (const auto& item : items) {
        if (item->itemState == 0 && (item->getType() != "bad" || !summer)) next = item.get();
      }
      if (season == action::seasons::Season::Autumn) game->leaves().particles.clear();
      const ofVec3f c = next->centre();
      tap(ofVec2f(c.x, c.y));
    }
    ASSERT_EQ(toTake(), 0) << "every thing taken by a tap of its own";
    EXPECT_EQ(taps, things);
    ASSERT_TRUE(until([&] { return game->state() != action::seasons::SeasonsState::Collect; }));
    ASSERT_TRUE(until([&] { return game->season() != season || game->state() == action::seasons::SeasonsState::Menu; }));
  }
  // Melts every heap once the spring plays and waits for its end.
  void playSpring() {
    ASSERT_TRUE(until([&] { return game->season() == action::seasons::Season::Spring; }));
    seasonsSeen.push_back(action::seasons::Season::Spring);
    action::seasons::SeasonGameSpring& spring = *game->spring();
    ASSERT_TRUE(until([&] { return spring.getState() == action::seasons::SpringState::Playing; }));
    for (auto& flower : spring.flowers()) tap(ofVec2f(flower.x(), flower.y()));
    ASSERT_TRUE(until([&] { return game->season() != action::seasons::Season::Spring; }));
  }

  int snowAlpha = 0;
  std::vector<action::seasons::Season> seasonsSeen;
};

}  // namespace seasons_test
