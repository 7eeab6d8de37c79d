// The frogs pond screen headless on the stepped clock with the generated
// sample content: the start menu and its sliders, whole matches played by
// scripted children through the touch tracker, the win screen and places,
// and leaving a match with "exit".

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "ofImage.h"
#include "tests/games/action/frogs/FrogsFixture.h"
#include "tests/support/GameScreenFixture.h"

using namespace action::frogs;

namespace {

class FrogsGameTest : public test_support::GameScreenFixture<FrogsGame> {
 protected:
  FrogsGameTest() : GameScreenFixture(60, 3000) {}
  void SetUp() override {
    start(45);
    openScreen();
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }

  // Drags a slider's flower to its stop `stop` (0-based) and lets it settle.
  void choose(const FrogsSlider& slider, std::size_t stop) {
    drag(centre(slider.flower()), slider.stops()[stop]);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  // Frames of the loop, each drawn when the game asks for it: how many were.
  int drawnIn(int n) {
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
      clock.stepFrame(60);
      game->update();
      if (game->needsDraw()) {
        game->draw();
        ++drawn;
      }
    }
    return drawn;
  }
  static constexpr int kFramesPerDriftShown = static_cast<int>(FrogsGameSession::kDriftShownMillis * 60 / 1000);

  void play() {
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Playing; }));
  }
  // A child drags the zone's frog leaf by leaf to the finish.
  void finish(FrogsZone& zone, int id) {
    for (int jumps = 0; jumps < 20 && zone.frog().state() != FrogState::Finished; ++jumps) {
      // The next leaf is leaves()[1]; the last leaf alone under the frog
      // means it is finishing.
      ASSERT_TRUE(until([&] {
        return zone.frog().state() == FrogState::Finished || (!zone.busy() && zone.leaves().size() > 1);
      }));
      if (zone.frog().state() == FrogState::Finished) break;
      drag(zone.frog().point(), zone.leaves()[1].home, id);
    }
    ASSERT_TRUE(until([&] { return zone.frog().state() == FrogState::Finished; }));
  }
};

TEST_F(FrogsGameTest, OnePlayerPlaysTaskElevenToTheWinScreenAndBackToTheMenu) {
  EXPECT_EQ(game->menu().players(), 1);
  EXPECT_EQ(game->menu().taskNumber(), 11);
  play();
  EXPECT_TRUE(sentMessage("show_pause"));
  auto& zones = game->session().zones();
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0]->kind(), FrogsZoneKind::Single);
  EXPECT_TRUE(game->session().places().empty());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  EXPECT_EQ(zones[0]->leaves().back().label, L"5");

  finish(*zones[0], 1001);
  ASSERT_TRUE(until([&] { return game->session().state() == FrogsGameSessionState::Win; }, 5));
  ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::MenuReturn; }));
  EXPECT_EQ(game->session().state(), FrogsGameSessionState::Done);
  EXPECT_TRUE(sentMessage("hide_pause"));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->session().zones().size(), 1u) << "the finished match stays behind the menu";
  EXPECT_FALSE(game->handlesExit()) << "in the menu the application closes the game";
}

TEST_F(FrogsGameTest, TheParitySliderChoosesACyrillicTask) {
  choose(game->menu().paritySlider(), 1);
  EXPECT_EQ(game->menu().parity(), 2);
  EXPECT_EQ(game->menu().taskNumber(), 21);
  play();
  const auto& leaves = game->session().zones()[0]->leaves();
  ASSERT_EQ(leaves.size(), 6u);
  EXPECT_EQ(leaves[1].label, L"А");
  EXPECT_EQ(leaves[5].label, L"Д");
}

TEST_F(FrogsGameTest, SlidersSettleOnStopsAndOnlyRealTouchesHoldThem) {
  const FrogsSlider& players = game->menu().playersSlider();
  const FrogsSlider& sequence = game->menu().sequenceSlider();
  const FrogsSlider& parity = game->menu().paritySlider();
  // Dragged beyond the last stop it stays on it.
  choose(players, 3);
  EXPECT_EQ(game->menu().players(), 4);
  drag(centre(players.flower()), ofVec2f(100, 2000));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->menu().players(), 4);
  EXPECT_NEAR(centre(players.flower()).y, 814.5f, 0.5f);
  // A touch with id 0 never holds a flower.
  const ofVec2f at = centre(sequence.flower());
  game->touchDown(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  EXPECT_EQ(sequence.grab(), 0);
  // One touch on two overlapping flowers holds both.
  ofxInteractiveObject* flower = parity.flower();
  flower->setTargetPosition(at.x - 30, at.y - 30, 0, true);
  tracker.touchDown(1005, at.x, at.y + 5);
  frame();
  EXPECT_EQ(sequence.grab(), 1005);
  EXPECT_EQ(parity.grab(), 1005);
  tracker.touchUp(1005, at.x, at.y + 5);
  frame();
  EXPECT_EQ(parity.grab(), 0);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->menu().parity(), 1) << "settled on its nearest stop";
  EXPECT_EQ(game->menu().sequence(), 1);
}

// Frogs are placed in the order they finish; place objects stand at their
// zones' place points.
TEST_F(FrogsGameTest, SeveralPlayersAreRankedInTheOrderTheirFrogsFinish) {
  struct Case {
    std::size_t stop;
    std::vector<FrogsZoneKind> kinds;
    std::vector<std::size_t> order;  // zone indexes in finishing order
  } cases[] = {
      {1, {FrogsZoneKind::Left, FrogsZoneKind::Right}, {1, 0}},
      {3,
       {FrogsZoneKind::LeftUp, FrogsZoneKind::LeftDown, FrogsZoneKind::RightUp, FrogsZoneKind::RightDown},
       {2, 0, 3, 1}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    choose(game->menu().playersSlider(), c.stop);
    play();
    auto& zones = game->session().zones();
    ASSERT_EQ(zones.size(), c.kinds.size());
    for (std::size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(zones[i]->kind(), c.kinds[i]);
    ASSERT_EQ(game->session().places().size(), zones.size());
    int id = 1100;
    for (std::size_t z : c.order) {
      finish(*zones[z], ++id);
      frame();
      EXPECT_EQ(zones[z]->state(), FrogsZoneState::Placed);
    }
    ASSERT_TRUE(until([&] { return game->session().state() == FrogsGameSessionState::Places; }));
    for (std::size_t place = 0; place < c.order.size(); ++place) {
      const ofVec2f p = zones[c.order[place]]->placePoint();
      const ofVec3f at = game->session().places()[place]->getPosition();
      EXPECT_EQ(ofVec2f(at.x, at.y), p) << "place " << place + 1;
    }
    ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Menu; }));
  }
}

TEST_F(FrogsGameTest, TwoFrogsFinishingInOneFrameArePlacedInZoneOrder) {
  choose(game->menu().playersSlider(), 2);
  play();
  auto& zones = game->session().zones();
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[2]->kind(), FrogsZoneKind::RightDown) << "three players: no right-top zone";
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  zones[2]->frog().setState(FrogState::Finished);
  zones[1]->frog().setState(FrogState::Finished);
  frame();
  const auto& places = game->session().places();
  auto at = [&](std::size_t i) { return ofVec2f(places[i]->getPosition().x, places[i]->getPosition().y); };
  EXPECT_EQ(at(0), zones[1]->placePoint());
  EXPECT_EQ(at(1), zones[2]->placePoint());
}

TEST_F(FrogsGameTest, ExitDuringAMatchReturnsToTheMenuWithTheWinScreenHidden) {
  play();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  sent.clear();
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(game->state(), FrogsGameState::MenuReturn);
  EXPECT_TRUE(sentMessage("hide_pause"));
  for (const char* name : {"place1", "place2", "place3", "place4", "win_rays", "win"}) {
    EXPECT_EQ(object("win", name)->getScale(), ofVec3f(0, 0, 0)) << name;
  }
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(game->session().zones().size(), 1u) << "its frog and leaves stay under the menu";
  // The next match starts afresh.
  play();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  EXPECT_EQ(game->session().state(), FrogsGameSessionState::Playing);
}

// "exit" in every state of the screen, reached by playing: while it loads
// and in the waiting menu the application closes the game; while the menu
// appears, hides or returns, and during a match, the menu comes back (with
// "hide_pause") and then waits as ever.
TEST_F(FrogsGameTest, ExitInEachStateBringsTheMenuBackOrLeavesTheClosingToTheApplication) {
  EXPECT_GE(openTryingExitWhileLoading(), 1);
  struct Case {
    const char* name;
    FrogsGameState state;
    std::function<void()> reach;
    bool handled;
  };
  const Case cases[] = {
      {"menu appearing", FrogsGameState::MenuAppear, [&] { openScreen(); }, true},
      {"menu", FrogsGameState::Menu, [] {}, false},
      {"menu hiding", FrogsGameState::MenuHide, [&] {
         tap(centre(object("menu", "play")));
         ASSERT_TRUE(until([&] { return game->state() != FrogsGameState::Menu; }));
       },
       true},
      {"match", FrogsGameState::Playing, [&] { play(); }, true},
      {"menu returning", FrogsGameState::MenuReturn, [&] {
         play();
         ASSERT_TRUE(game->handlesExit());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    c.reach();
    ASSERT_EQ(game->state(), c.state);
    const int hides = count("hide_pause");
    EXPECT_EQ(game->handlesExit(), c.handled);
    EXPECT_EQ(count("hide_pause"), hides + (c.handled ? 1 : 0));
    EXPECT_EQ(game->state(), c.handled ? FrogsGameState::MenuReturn : c.state);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    EXPECT_EQ(game->state(), FrogsGameState::Menu);
    for (const char* name : {"logo", "play", "exit", "sound", "nenupharFlower", "nenupharFlower_sequence",
                             "nenupharFlower_parity"}) {
      EXPECT_EQ(object("menu", name)->getScale(), ofVec3f(1, 1, 1)) << name << " whole again";
    }
  }
}

// Back in the menu after a match, everything the match left on the pond
// (frogs, leaves, labels, flowers, place badges) lies under the menu's
// backdrop where that is nearly opaque: nothing of it shows beside the
// menu's controls, and no decor flower passes for a slider's flower.
TEST_F(FrogsGameTest, AFinishedMatchStaysHiddenUnderTheMenu) {
  ofxInteractiveObject* backdrop = object("menu", "background");
  ASSERT_NE(backdrop, nullptr);
  ofPixels picture;
  ASSERT_TRUE(ofLoadImage(picture, backdrop->getFileName())) << backdrop->getFileName();
  // How much of what lies under the point the backdrop hides (0..1).
  const auto hiding = [&](ofVec2f p) {
    const ofVec3f at = backdrop->getPosition();
    const ofVec3f scale = backdrop->getScale();
    const int x = static_cast<int>((p.x - at.x) / scale.x), y = static_cast<int>((p.y - at.y) / scale.y);
    if (x < 0 || y < 0 || x >= static_cast<int>(picture.getWidth()) || y >= static_cast<int>(picture.getHeight())) {
      return 0.0f;
    }
    return backdrop->getColor().a / 255.0f * picture.getColor(x, y).a / 255.0f;
  };
  const auto expectHidden = [&](const std::string& what, ofVec2f topLeft, ofVec2f size) {
    for (const ofVec2f& p : {topLeft, topLeft + ofVec2f(size.x, 0), topLeft + ofVec2f(0, size.y), topLeft + size,
                             topLeft + size * 0.5f}) {
      EXPECT_GE(hiding(p), 0.9f) << what << " shows at " << p.x << "," << p.y;
    }
  };
  for (std::size_t stop : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << stop + 1 << " players");
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    choose(game->menu().playersSlider(), stop);
    play();
    auto& zones = game->session().zones();
    int id = 1200;
    for (auto& zone : zones) finish(*zone, ++id);
    ASSERT_TRUE(until([&] { return game->state() == FrogsGameState::Menu && game->reportedRest() == "menu"; }));
    for (auto& zone : zones) {
      const std::string name = zoneKindName(zone->kind());
      const ofxInteractiveObject* frog = zone->frog().phaseObject();
      expectHidden(name + " frog", ofVec2f(frog->getPosition().x, frog->getPosition().y), frog->getSize());
      for (const FloatingItem& flower : zone->decor()) {
        if (flower.alpha() > 0) expectHidden(name + " flower", {flower.drift.x, flower.drift.y}, flower.image->getSize());
      }
      for (const Nenuphar& leaf : zone->leaves()) {
        if (leaf.image != nullptr && leaf.alpha() > 0) {
          expectHidden(name + " leaf", {leaf.drift.x, leaf.drift.y}, leaf.image->getSize());
        }
        if (leaf.labelAlpha() > 0) expectHidden(name + " label", leaf.home - ofVec2f(40, 30), ofVec2f(80, 60));
      }
    }
    for (const ofxInteractiveObject* badge : game->session().places()) {
      if (badge->getScale().x <= 0) continue;
      expectHidden(badge->getName(), ofVec2f(badge->getPosition().x, badge->getPosition().y), badge->getSize());
    }
  }
}

TEST_F(FrogsGameTest, TheSoundButtonSwitchesTheSoundWhenItsClickEnds) {
  tap(centre(object("menu", "sound")));
  EXPECT_TRUE(game->menu().soundOn()) << "acts when the click ends";
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(game->menu().soundOn());
  EXPECT_EQ(object("menu", "sound_off")->getScale().x, 1.0f);
  tap(centre(object("menu", "exit")));
  ASSERT_TRUE(until([&] { return sentMessage("exit"); }));
}

// The screen draws only what changes: nothing while the menu rests, every
// frame while a flower is held, in a match nobody touches only the frames
// that show the drift, nothing once back at rest, although the last match's
// leaves drift on under the menu.
TEST_F(FrogsGameTest, ThePondDrawsOnlyWhileSomethingMoves) {
  EXPECT_EQ(drawnIn(30), 0);
  const ofVec2f flower = centre(object("menu", "nenupharFlower_sequence"));
  tracker.touchDown(1000, flower.x, flower.y);
  EXPECT_EQ(drawnIn(10), 10);
  tracker.touchUp(1000, flower.x, flower.y);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(drawnIn(30), 0);
  play();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  const int drawn = drawnIn(60);
  EXPECT_GE(drawn, 1) << "the leaves drift";
  EXPECT_LE(drawn, 60 / kFramesPerDriftShown + 1) << "drawn only in the frames that show the drift";
  game->handlesExit();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(drawnIn(30), 0) << "the last match's leaves drift on unseen under the menu's backdrop";
}

// The last match's leaves and flowers float on behind the menu, and a leaf
// whose fade "exit" cut short fades out, in frames of which none is drawn.
TEST_F(FrogsGameTest, TheLastMatchFloatsOnBehindTheMenuInFramesNotDrawn) {
  const auto undrawn = [&](const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
      clock.stepFrame(60);
      game->updateInteraction();
      game->update();
    }
    return done();
  };
  play();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  FrogsZone& zone = *game->session().zones()[0];
  ASSERT_FALSE(zone.decor().empty());
  drag(zone.frog().point(), zone.leaves()[1].home, 1001);
  const Nenuphar& left = zone.leaves()[0];
  ASSERT_TRUE(left.hide.isPlaying) << "the leaf the frog left fades";
  ASSERT_TRUE(game->handlesExit());
  ASSERT_TRUE(undrawn([&] { return game->state() == FrogsGameState::Menu; }, 600));
  EXPECT_TRUE(undrawn([&] { return left.state == FloatingItemState::Gone; }, 120)) << "the fade stopped half-way";
  EXPECT_EQ(left.alpha(), 0);

  const FloatingItem& flower = zone.decor()[0];
  const Nenuphar& next = zone.leaves()[1];
  const ofVec2f before[] = {{flower.drift.x, flower.drift.y}, {next.drift.x, next.drift.y}};
  undrawn([] { return false; }, 30);
  EXPECT_NE(ofVec2f(flower.drift.x, flower.drift.y), before[0]) << "the flower stood still";
  EXPECT_NE(ofVec2f(next.drift.x, next.drift.y), before[1]) << "the leaf stood still";
}

// A match whose leaves and flowers stand still (no drift) and whose frog
// waits asks for no frame and lets the loop sleep; set drifting again, it
// asks for the frames that show the drift.
TEST_F(FrogsGameTest, AStillMatchAsksForNoFrame) {
  play();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "match"; }));
  std::vector<float> speeds;
  for (auto& zone : game->session().zones()) {
    for (FloatingItem& flower : zone->decor()) speeds.push_back(std::exchange(flower.drift.speed, 0.0f));
    for (Nenuphar& leaf : zone->leaves()) speeds.push_back(std::exchange(leaf.drift.speed, 0.0f));
  }
  drawnIn(kFramesPerDriftShown);  // the last drift shown
  EXPECT_EQ(drawnIn(120), 0) << "nothing moves";
  EXPECT_GT(game->idleWaitMillis(), 0u) << "the loop may sleep";
  auto speed = speeds.begin();
  for (auto& zone : game->session().zones()) {
    for (FloatingItem& flower : zone->decor()) flower.drift.speed = *speed++;
    for (Nenuphar& leaf : zone->leaves()) leaf.drift.speed = *speed++;
  }
  EXPECT_GE(drawnIn(120), 1) << "the leaves drift again";
  EXPECT_EQ(game->idleWaitMillis(), 0u) << "the drift steps frame by frame";
}

}  // namespace
