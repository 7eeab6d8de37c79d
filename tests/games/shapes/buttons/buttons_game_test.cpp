// The buttons game screen headless on the stepped clock with the generated
// sample content: whole games played by a scripted child through the touch
// tracker, the free table, and leaving with "exit" in each phase.

#include "games/shapes/buttons/ButtonsPlate.h"
#include "tests/support/LogRecorder.h"
#include "tests/games/shapes/buttons/ButtonsFixture.h"

using namespace shapes::buttons;

namespace {

using buttons_test::ButtonsScreen;

// The first plate of the table that the token fits, or null.
const ButtonsPlate* plateFor(const ButtonsCore& g, const ButtonsToken& token) {
  for (const auto& plate : g.plates()) {
    if (ButtonsCore::matches(*plate, token)) return plate.get();
  }
  return nullptr;
}

TEST_F(ButtonsScreen, ColourEasyIsPlayedThroughEveryStageBackToTheMenu) {
  EXPECT_EQ(game->menu().gameType(), "color");
  EXPECT_EQ(game->menu().level(), "easy");
  play();
  EXPECT_EQ(count("show_pause"), 1);
  ButtonsCore& g = game->game();
  int stagesPlayed = 0;
  while (g.phase() != ButtonsPhase::Menu && stagesPlayed < 6) {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; })) << buttonsPhases().name(g.phase());
    ++stagesPlayed;
    EXPECT_EQ(g.plates().size(), 2u);
    EXPECT_EQ(g.tokens().size(), 4u);
    const int placed = g.sounds().played("button");
    for (int guard = 0; guard < 10; ++guard) {
      auto it = std::find_if(g.tokens().begin(), g.tokens().end(), [](const auto& t) { return t->draggable; });
      if (it == g.tokens().end()) break;
      const ButtonsToken& token = **it;
      const ButtonsPlate* plate = plateFor(g, token);
      ASSERT_NE(plate, nullptr) << token.name();
      drag(ofVec2f(token.position.x, token.position.y), ofVec2f(plate->position.x, plate->position.y));
      ASSERT_TRUE(until([&] { return !token.moving(); }));
      EXPECT_FALSE(token.draggable) << token.name() << " stays on its plate";
    }
    EXPECT_EQ(g.sounds().played("button"), placed + 4);
    ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Win; }, 5));
    ASSERT_TRUE(until([&] { return g.phase() != ButtonsPhase::Win && g.phase() != ButtonsPhase::PlatesOut; }));
  }
  EXPECT_EQ(stagesPlayed, 4);
  EXPECT_EQ(g.sounds().played("win"), 4);
  EXPECT_EQ(count("hide_pause"), 1);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_TRUE(g.plates().empty());
  EXPECT_FALSE(game->handlesExit()) << "with the menu standing the application closes the game";
}

TEST_F(ButtonsScreen, TheFreeTableCarriesItsTokensWithADraggedPlate) {
  choose("game_type", ButtonsMenu::gameTypeStops()[3]);
  EXPECT_EQ(game->menu().gameType(), "free");
  play();
  ButtonsCore& g = game->game();
  EXPECT_TRUE(g.freeMode());
  ASSERT_EQ(g.tokens().size(), 60u);
  ASSERT_EQ(g.plates().size(), 4u);
  for (const auto& plate : g.plates()) {
    EXPECT_EQ(plate->position, plate->endPosition);
    EXPECT_EQ(plate->lying().size(), 15u) << plate->colour;
    for (const ButtonsToken* token : plate->lying()) {
      EXPECT_EQ(token->colour(), plate->colour);
      EXPECT_LT(token->position.distance(plate->position), 140);
    }
  }
  // A press on the plate's rim, clear of its tokens, takes the plate.
  const ButtonsPlate* plate = g.plates()[0].get();
  std::vector<ofVec3f> before;
  for (const ButtonsToken* token : plate->lying()) before.push_back(token->position);
  const ofVec2f rim(plate->position.x + 145, plate->position.y);
  drag(rim, rim + ofVec2f(100, 60));
  plate = g.plates().back().get();  // a grabbed piece is drawn on top
  ASSERT_EQ(plate->lying().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(plate->lying()[i]->position, before[i] + ofVec3f(100, 60, 0));
  ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(g.phase(), ButtonsPhase::Free) << "no win on the free table";
  EXPECT_EQ(g.sounds().played("win"), 0);
}

// A finger that slides a knob and rests on it, then lets go: one at-rest
// line for the whole slide, once the knob stands on its stop.
TEST_F(ButtonsScreen, ASlideOfAKnobEndsInOneAtRestLine) {
  LogRecorder lines;
  ofxInteractiveObject* knob = object("menu", "game_type");
  const ofVec2f from = centre(knob);
  tracker.touchDown(1001, from.x, from.y);
  frame();
  for (int step = 1; step <= 6; ++step) {
    tracker.touchMoved(1001, from.x, from.y + 13.f * static_cast<float>(step));
    for (int still = 0; still < 30; ++still) frame();
    EXPECT_EQ(game->reportedRest(), "") << "a finger holds the knob";
  }
  tracker.touchUp(1001, from.x, from.y + 78);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(knob->getTargetPosition().y, ButtonsMenu::gameTypeStops()[1].y);
  for (int still = 0; still < 60; ++still) frame();
  EXPECT_EQ(lines.count("Buttons: menu at rest"), 1);
}

TEST_F(ButtonsScreen, TheLevelSliderSnapsToTheNearestStopAndFreeFreezesIt) {
  const auto& stops = ButtonsMenu::levelStops();
  ofxInteractiveObject* knob = object("menu", "level");
  // Past the last stop the knob stays at it.
  choose("level", stops[3] + ofVec2f(0, 200));
  EXPECT_EQ(game->menu().level(), "hard");
  EXPECT_EQ(knob->getTargetPosition(), ofVec3f(stops[3].x, stops[3].y, 0));
  // Exactly between two stops the first one wins.
  choose("level", ofVec2f(stops[3].x, (stops[2].y + stops[3].y) / 2));
  EXPECT_EQ(game->menu().level(), "medium");
  // A press beside the knob does not take it, even when the finger then moves.
  drag(ofVec2f(300, 700), ofVec2f(300, 400));
  EXPECT_EQ(knob->getTargetPosition(), ofVec3f(stops[2].x, stops[2].y, 0));
  EXPECT_EQ(game->menu().level(), "medium");

  choose("game_type", ButtonsMenu::gameTypeStops()[3]);
  EXPECT_FALSE(game->menu().levelEnabled());
  EXPECT_EQ(knob->getTargetColor().a, 185);
  choose("level", stops[0]);
  EXPECT_EQ(game->menu().level(), "medium") << "the level slider is frozen";
  choose("game_type", ButtonsMenu::gameTypeStops()[1]);
  EXPECT_EQ(game->menu().gameType(), "size");
  EXPECT_EQ(knob->getTargetColor().a, 255);
  choose("level", stops[0]);
  EXPECT_EQ(game->menu().level(), "easy");
}

// "exit" with the menu standing closes the game; in every phase of play it
// brings the menu back, and the stage goes once the menu stands.
TEST_F(ButtonsScreen, ExitInEachPhaseBringsTheMenuBack) {
  ButtonsCore& g = game->game();
  for (ButtonsPhase phase : {ButtonsPhase::PlatesIn, ButtonsPhase::TokensIn, ButtonsPhase::Play, ButtonsPhase::Win,
                             ButtonsPhase::PlatesOut}) {
    SCOPED_TRACE(buttonsPhases().name(phase));
    EXPECT_FALSE(game->handlesExit());
    const int hides = count("hide_pause");
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::PlatesIn; }));
    if (phase == ButtonsPhase::Win || phase == ButtonsPhase::PlatesOut) {
      ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Play; }));
      for (const auto& token : g.tokens()) {
        for (const auto& plate : g.plates()) {
          if (ButtonsCore::matches(*plate, *token)) {
            plate->place(token.get(), false, true);
            break;
          }
        }
      }
    }
    ASSERT_TRUE(until([&] { return g.phase() == phase; }));
    EXPECT_TRUE(game->handlesExit());
    EXPECT_EQ(count("hide_pause"), hides + 1);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    EXPECT_EQ(g.phase(), ButtonsPhase::Menu);
    EXPECT_TRUE(g.plates().empty());
    EXPECT_TRUE(g.tokens().empty());
    EXPECT_EQ(object("win", "win")->getScale(), ofVec3f(0, 0, 0));
    for (const Animation& a : g.player().getAnimations()) {
      EXPECT_EQ(a.name.find("plate_"), std::string::npos) << a.name;
      EXPECT_EQ(a.name.find("button_"), std::string::npos) << a.name;
    }
  }
}

// "exit" tried on a screen whose load has begun and not ended: the
// application closes the game, and the screen, left open, still comes up at
// its menu.
TEST_F(ButtonsScreen, WhileLoadingExitClosesTheGame) {
  EXPECT_GE(openTryingExitWhileLoading(), 1);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
}

TEST_F(ButtonsScreen, DistractorsNeverHoldTheWinAndShrinkAwayAfterIt) {
  choose("level", ButtonsMenu::levelStops()[2]);
  play();
  ButtonsCore& g = game->game();
  ASSERT_EQ(g.tokens().size(), 12u);
  for (const auto& token : g.tokens()) {
    if (token->wrong) continue;
    for (const auto& plate : g.plates()) {
      if (ButtonsCore::matches(*plate, *token)) {
        plate->place(token.get(), false, true);
        break;
      }
    }
  }
  ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::Win; }, 5));
  ASSERT_TRUE(until([&] { return g.phase() == ButtonsPhase::PlatesOut; }));
  ASSERT_TRUE(until([&] {
    return std::all_of(g.tokens().begin(), g.tokens().end(),
                       [](const auto& t) { return !t->wrong || t->scale == ofVec3f(0, 0, 0); });
  }));
  EXPECT_EQ(g.phase(), ButtonsPhase::PlatesOut) << "gone before the plates have slid away";
}

TEST_F(ButtonsScreen, AFingerThatSlidesOntoATokenPicksItUp) {
  play();
  ButtonsCore& g = game->game();
  const ofVec2f from(200, 100);  // left of the band the tokens lie in
  const ofVec2f at(g.tokens().front()->position.x, g.tokens().front()->position.y);
  tracker.touchDown(1001, from.x, from.y);
  frame();
  const auto held = [&] { return std::any_of(g.tokens().begin(), g.tokens().end(), [](const auto& t) { return t->held(); }); };
  EXPECT_FALSE(held());
  const int steps = static_cast<int>(from.distance(at) / 20) + 1;
  for (int i = 1; i <= steps && !held(); ++i) {
    const ofVec2f p = from + (at - from) * (static_cast<float>(i) / steps);
    tracker.touchMoved(1001, p.x, p.y);
    frame();
  }
  ASSERT_TRUE(held());
  const ButtonsToken& taken = *g.tokens().back();  // a taken token is drawn on top
  const ofVec3f before = taken.position;
  tracker.touchMoved(1001, at.x + 50, at.y + 30);
  frame();
  EXPECT_NE(taken.position, before) << "it follows the finger";
  tracker.touchUp(1001, at.x + 50, at.y + 30);
  frame();
  EXPECT_FALSE(taken.held());
}

// The sound button mutes the game (its own click is silent) and the menu
// comes back showing the crossed-out mark; a second press while its click
// still runs is ignored.
TEST_F(ButtonsScreen, TheSoundSwitch) {
  ofxInteractiveObject* sound = object("menu", "sound");
  ofxInteractiveObject* off = object("menu", "sound_off");
  const int clicks = game->menu().clicks();
  tap(centre(sound));
  tap(centre(sound));
  EXPECT_FALSE(game->menu().soundOn()) << "the second press came while the click ran";
  EXPECT_EQ(game->menu().clicks(), clicks);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(off->getTargetScale(), ofVec3f(1, 1, 1));
  play();
  ASSERT_TRUE(game->handlesExit());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(off->getTargetScale(), ofVec3f(1, 1, 1));
  EXPECT_EQ(game->menu().clicks(), clicks + 1) << "play clicks, muted";
  tap(centre(sound));
  EXPECT_TRUE(game->menu().soundOn());
  EXPECT_EQ(game->menu().clicks(), clicks + 2);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(off->getTargetScale(), ofVec3f(0, 0, 0));
}

}  // namespace
