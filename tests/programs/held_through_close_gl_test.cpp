// Input that outlives its screen: a press begun on a game must end on that
// game, whatever screen stands when it ends, and a tap on the menu that a game
// has replaced must not act once the menu is back.
//
// Every game of the main menu is opened from the menu by a tap on its button
// and waited for on its first screen at rest; then
//  - HeldThroughClose: what closes the game from that screen is held for
//    three seconds, with one finger and then (in a fresh program) with the
//    mouse, and let go;
//  - EscapeWithFingerHeld: a finger is put down on the game where a menu
//    button lies under it, ESC closes the game, and the finger is lifted
//    once the menu takes input again;
// and each time the game must have closed, the menu must stand taking input
// on the page it was on, no game may have started after the close and the
// program must still run. TwoGameButtons taps two game buttons 30 ms apart,
// closes the game the first one opened, and waits: nothing may start.
//
// The whole program runs in this process as main() wires it, a finger
// through the touch translator and the mouse through the application's
// handlers as the window hands them on (AppRunFixture.h).

#include "tests/programs/AppRunFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app_run::Clock;
using app_run::kMostFrames;
using app_run::kSettleFrames;
using app_run::nameOf;
using app_run::Point;
using app_run::Pointer;
using app_run::story;
using app_run::where;

constexpr int kEscape = 27;
// A slow press: three seconds of the stepped clock, well past the time any
// close control takes to act.
constexpr int kHoldFrames = 3 * 60;
// Once the program has settled after the last input, it is watched for this
// many frames more.
constexpr int kWatchFrames = 60;

// A game of the menu: how it shows that its first screen stands, what closes
// it from there, and a point of that screen over a menu button.
struct Game {
  const char* type;  // its effect type, which is also its menu button's name
  const char* firstScreen;
  // Window pixels; `closes` false when nothing on the first screen closes
  // the game (the note says why).
  bool closes;
  Point close;
  Point overMenu;
  const char* note;
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.type; }

// A game closed from its first screen by the control at `close`.
Game closedBy(const char* type, const char* firstScreen, Point close, Point overMenu, const char* note) {
  return Game{type, firstScreen, true, close, overMenu, note};
}
// A game that only ESC closes.
Game leftByEscape(const char* type, const char* firstScreen, Point overMenu, const char* note) {
  return Game{type, firstScreen, false, Point(), overMenu, note};
}

// The points come from each game's sample content (tools/) and the press its
// screen acts on. Over the menu's second page (the game buttons' grid, six
// 250 x 190 buttons a row from x 110 and y 200, 290 and 240 apart) the menu's
// own close button stays at (1790..1890, 30..130). ESC points lie on a menu
// button of the page the game was opened from, clear of the game's own
// controls that close it: on the second page the paint button (525, 295),
// but in the buttons game and the puzzles the places where a held finger
// was seen opening a game (the buttons and the colouring buttons); on the
// first the robot's button (750, 690), and in the robot game, whose sound
// button lies there, the checkers button (1170, 450).
const Game kGames[] = {
    closedBy("chess", "Chess: start menu at rest", {1380, 520}, {750, 690},
             "the start menu's exit (boardgames/menus/StartMenu), clear of the chess and checkers buttons"),
    closedBy("checkers", "Checkers: start menu at rest", {1380, 520}, {750, 690},
             "the start menu's exit (boardgames/menus/StartMenu), clear of the chess and checkers buttons"),
    closedBy("robby", "Robby: main menu at rest", {1470, 690}, {1170, 450},
             "the main menu's exit (robot_game/menus/RobbyMainMenu), over the menu's chess button"),
    leftByEscape("fish", "Fish: pond at rest", {525, 295}, "the pond has no control: only ESC leaves it"),
    leftByEscape("paint", "Paint: picture at rest", {525, 295}, "the picture has no control: only ESC leaves it"),
    leftByEscape("particlesDemo", "ParticlesDemo: presets at rest", {525, 295},
                 "the presets have no exit: only ESC leaves them"),
    leftByEscape("color_paint", "ParticlesDemo: drawing at rest", {525, 295},
                 "free drawing has no exit: only ESC leaves it"),
    closedBy("germs_game", "Microbes: menu at rest", {1280, 880}, {525, 295},
             "the menu's exit (games/action/microbes/MicrobesMenu), below the grid"),
    leftByEscape("live_piano_game", "LivePiano: play at rest", {525, 295}, "the piano has no exit: only ESC leaves it"),
    leftByEscape("football_game", "FootBall: play at rest", {525, 295}, "the match has no exit: only ESC leaves it"),
    closedBy("funny_balloons_game", "Balloons: menu at rest", {1760, 900}, {525, 295},
             "the menu's exit (games/action/balloons), below the grid"),
    closedBy("goodies_game", "Goodies: menu at rest", {1280, 540}, {525, 295},
             "the menu's exit (games/action/goodies), over the menu's right place button"),
    closedBy("seasons_game", "Seasons: menu at rest", {1800, 980}, {525, 295},
             "the season menu's exit (games/action/seasons), below the grid"),
    closedBy("right_place_game", "RightPlace: menu at rest", {1200, 840}, {525, 295},
             "the menu's exit (games/shapes/right_place), over the menu's buttons button"),
    closedBy("construction_set", "ConstructionSet: start menu at rest", {1680, 900}, {525, 295},
             "the start menu's exit (scene/StartMenu), below the grid"),
    closedBy("amusing_shapes", "AmusingShapes: menu at rest", {1220, 840}, {525, 295},
             "the start menu's exit (scene/StartMenu), over the menu's buttons button"),
    closedBy("puzzles", "Puzzles: menu at rest", {1745, 955}, {1395, 775},
             "the menu's exit (games/pictures/puzzles), below the grid"),
    closedBy("frogs", "Frogs: menu at rest", {1100, 840}, {525, 295},
             "the menu's exit (games/action/frogs), over the menu's buttons button"),
    closedBy("buttons", "Buttons: menu at rest", {1200, 840}, {1105, 775},
             "the menu's exit (games/shapes/buttons/ButtonsMenu), over the menu's buttons button"),
    closedBy("coloring", "ColoringGame: menu at rest", {1840, 70}, {525, 295},
             "the options panel's close (games/pictures/coloring), over the menu's close button"),
    closedBy("guess_sound", "GuessSound: panel at rest", {1550, 210}, {525, 295},
             "the panel's close (games/action/guess_sound), beside the menu's live piano button"),
};

class HeldInput : public app_run::AppRunFixture {
 protected:
  bool openGame(Pointer pointer, const Game& game) {
    return AppRunFixture::openGame(pointer, game.type, game.firstScreen);
  }
  // Frames until the program has done what it does with the input given: the
  // game gone and the menu taking input with nothing under way, or a game
  // started, or the end asked for; then kWatchFrames more.
  void settle(std::size_t from) {
    until(
        [&] {
          return appEnds_ + menuEnds_ > 0 || (app_->currentEffect != nullptr && startedAfterClose(from)) ||
                 (app_->currentEffect == nullptr && menuTakesInput() && app_->idleWaitMillis() != 0);
        },
        kSettleFrames, "the program to settle");
    frames(kWatchFrames);
  }

  std::size_t closeAt(std::size_t from) const { return output_->text().find("Effect closed: ", from); }
  bool startedAfterClose(std::size_t from) const {
    const std::size_t closed = closeAt(from);
    return closed != std::string::npos && said("Effect started", closed);
  }

  // The game closed since `from`, the menu standing on `page` and taking
  // input, nothing started after the close, the program running; one
  // failure naming all that is otherwise, with what the program said.
  void expectMenuStands(const std::string& how, const Game& game, int page, std::size_t from) {
    const std::string text = output_->text();
    const std::size_t closedAt = text.find("Effect closed: " + std::string(game.type), from);
    std::vector<std::string> wrong;
    if (closedAt == std::string::npos) {
      wrong.push_back("the game did not close");
    } else {
      const std::size_t started = text.find("Effect started", closedAt);
      if (started != std::string::npos) {
        wrong.push_back("a game started after the close (\"" +
                        text.substr(started, text.find('\n', started) - started) + "\")");
      }
      if (text.find("menu: takes input", closedAt) == std::string::npos) {
        wrong.push_back("the menu did not say it takes input after the close");
      }
    }
    if (app_->currentEffect != nullptr) wrong.push_back("a game is open: " + app_->currentEffect->getName());
    if (!menuTakesInput()) wrong.push_back("the menu takes no input (state " + std::to_string(menu_->state) + ")");
    if (menu_->pages.page != page || menu_->pageAtRest != page) {
      wrong.push_back("the menu went from page " + std::to_string(page) + " to page " +
                      std::to_string(menu_->pages.page) + " (at rest: " + std::to_string(menu_->pageAtRest) + ")");
    }
    if (menuEnds_ > 0) wrong.push_back("the menu's close button ended the program");
    if (appEnds_ > 0) wrong.push_back("the application ended the program");
    if (wrong.empty()) return;
    std::string all;
    for (const std::string& w : wrong) all += (all.empty() ? "" : "; ") + w;
    ADD_FAILURE() << how << ": " << all << "\nthe program said:\n" << story(text.substr(from));
  }

  // How long a part took on the wall clock, for the report.
  void tellTime(const std::string& what, Clock::time_point began) {
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << seconds;
    RecordProperty(what + "_seconds", line.str());
    std::cout << what << ": " << line.str() << " s" << std::endl;
  }
};

class HeldThroughClose : public HeldInput, public ::testing::WithParamInterface<Game> {
 protected:
  // A game that nothing on its first screen closes has no row to hold: it
  // says so, before the content is copied for nothing.
  void SetUp() override {
    if (!GetParam().closes)
      GTEST_SKIP() << GetParam().type << ": nothing on its first screen closes it; " << GetParam().note;
    HeldInput::SetUp();
  }
};

// What closes the game from its first screen, held three seconds and let go,
// with one finger and with the mouse.
TEST_P(HeldThroughClose, ClosesTheGameAndLeavesTheMenuAlone) {
  const Game& game = GetParam();
  for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
    const auto began = Clock::now();
    const std::string how = std::string(nameOf(pointer)) + " held on " + game.type + "'s close control";
    ASSERT_TRUE(startProgram()) << how;
    ASSERT_TRUE(openGame(pointer, game)) << how;
    const int page = menu_->pages.page;
    const std::string under = menuButtonsAt(game.close);
    const std::size_t from = output_->size();
    press(pointer, game.close);
    frames(kHoldFrames);
    lift(pointer, game.close);
    settle(from);
    expectMenuStands(how + " (" + game.note + "; under it on the menu: " + (under.empty() ? "nothing" : under) + ")",
                     game, page, from);
    stopProgram();
    tellTime(std::string(game.type) + "_" + nameOf(pointer), began);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, HeldThroughClose, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.type); });

class EscapeWithFingerHeld : public HeldInput, public ::testing::WithParamInterface<Game> {};

// A finger put down on the game over a menu button, ESC, the menu back, the
// finger lifted.
TEST_P(EscapeWithFingerHeld, ClosesTheGameAndTheLiftOpensNothing) {
  const Game& game = GetParam();
  const auto began = Clock::now();
  const std::string how = std::string("finger held on ") + game.type + " through ESC";
  ASSERT_TRUE(startProgram()) << how;
  ASSERT_TRUE(openGame(Pointer::Finger, game)) << how;
  const int page = menu_->pages.page;
  const std::string under = menuButtonsAt(game.overMenu);
  ASSERT_FALSE(under.empty()) << how << ": the finger's point " << game.overMenu << " lies on no menu button";
  const std::size_t from = output_->size();
  press(Pointer::Finger, game.overMenu);
  frames(30);
  key(kEscape);
  ASSERT_TRUE(until([&] { return app_->currentEffect == nullptr && menuTakesInput(); }, kSettleFrames,
                    "the menu back after ESC"))
      << how;
  // Held on over the menu a while, reported now and then, before the lift.
  frames(60);
  lift(Pointer::Finger, game.overMenu);
  settle(from);
  expectMenuStands(how + " (lifted over " + under + ")", game, page, from);
  stopProgram();
  tellTime(game.type, began);
}

INSTANTIATE_TEST_SUITE_P(Games, EscapeWithFingerHeld, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.type); });

using TwoGameButtons = HeldInput;

// "Рыбки" and then "Пазлы" tapped 30 ms apart by two fingers: the pond
// starts; closed by ESC, the menu comes back and nothing starts by itself.
TEST_F(TwoGameButtons, TappedTogetherClosingTheFirstGameStartsNoOther) {
  const Game& fish = *std::find_if(std::begin(kGames), std::end(kGames),
                                   [](const Game& game) { return std::string(game.type) == "fish"; });
  const auto began = Clock::now();
  ASSERT_TRUE(startProgram());
  const int page = pageOf("fish");
  ASSERT_TRUE(slideTo(Pointer::Finger, page));
  const Point first = buttonCentre("fish"), second = buttonCentre("puzzles");
  const std::size_t from = output_->size();
  output_->note("finger 1 taps " + where(first) + ", 30 ms later finger 2 " + where(second));
  translator_->handle(XI_TouchBegin, 1, first.x, first.y);
  translator_->handle(XI_TouchEnd, 1, first.x, first.y);
  frame(1000.0f / 30);
  translator_->handle(XI_TouchBegin, 2, second.x, second.y);
  translator_->handle(XI_TouchEnd, 2, second.x, second.y);
  ASSERT_TRUE(until([&] { return said("Effect started: fish", from) && said(fish.firstScreen, from); }, kMostFrames,
                    "the pond's first screen"));
  EXPECT_FALSE(said("Effect started: puzzles", from)) << "two games started:\n" << story(output_->text().substr(from));
  key(kEscape);
  settle(from);
  expectMenuStands("ESC on the pond opened by the first of two taps", fish, page, from);
  stopProgram();
  tellTime("two_buttons", began);
}

// The table covers every game of the menu.
TEST(HeldInputTable, HasARowForEveryGame) {
  for (const std::string& type : game_run::builtTypes()) {
    bool found = false;
    for (const Game& game : kGames) found = found || type == game.type;
    EXPECT_TRUE(found) << type;
  }
}

}  // namespace
