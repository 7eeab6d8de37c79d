// A tap acts once, for the control it pressed, on the screen that took it:
// every game of the main menu opened from the menu, and the menu itself,
// through the application and the touch translator in this process
// (AppRunFixture.h), on the stepped clock.
//
//  - TapPairs: two controls of a game's own menu that change the screen
//    (play and exit, a level or a season and exit, two levels) tapped 30 ms
//    apart, in both orders, by two fingers (the second one down while the
//    first still is, so it reaches the game as a touch only) and by the
//    mouse twice. Exactly one may act: the game closes, or the screen the
//    other control leads to comes; that screen then runs to its end (a match
//    played, microbes all burst) or gives way to the menu the game's own way
//    (its back button, or the application's "exit", which a game in play
//    answers by going back to its menu), and the menu that took the taps is
//    watched standing: nothing may act later.
//  - DragsOntoControls: a drag that begins on the menu's empty background and
//    ends on a control, with one finger and with the mouse: nothing may act.
//    The particle panels: a stroke over the canvas that ends on a button; the
//    drawing stays.
//  - HeldOnControls: a finger held three seconds on a control, moving a pixel
//    now and then as a finger held still does, lifted there: it acts once.
//  - MainMenu: the same drags and holds on every button of the main menu.
//
// Every wait is for the program's own lines ("<Game>: <state> at rest",
// "Effect started/closed", "menu: takes input") or its state; each case
// tells its wall time.

#include "tests/programs/AppRunFixture.h"

#include "app/screens/SceneGameScreen.h"
#include "effects/particles_demo/ParticlesDemo.h"
#include "games/action/frogs/FrogsGame.h"
#include "games/action/microbes/MicrobesGame.h"
#include "ofPixels.h"
#include "platform/fileDialogs.h"
#include "scene/ofxInteractiveLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <random>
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
// Once an input has done what it does, the program is watched this many
// frames more (two seconds: longer than any click, timer or fade a menu
// runs for a tap).
constexpr int kWatchFrames = 2 * 60;
// Inputs that come close together go in on frames this long.
constexpr int kStepMillis = 10;

// ---- the games' menus ----

// How the screen a control leads to gives way to the game's menu again.
enum class Way {
  ExitMessage,  // the application's "exit", which a game in play answers by going back to its menu
  TapAt,        // a tap on the screen's own back button
  ExitThenTap,  // the application's "exit", then a tap on the button of the screen that shows (`via`)
  Win,          // the game played to its end (a match, a won round)
};

struct Control {
  const char* name;
  Point at;    // its middle, window pixels
  Point from;  // the menu's empty background, where a drag onto it begins
  // The state of the screen it leads to ("<Game>: <to> at rest"); null for
  // the control that closes the game.
  const char* to;
  Way back;
  Point backAt;     // for Way::TapAt and Way::ExitThenTap
  const char* via;  // for Way::ExitThenTap: the state the "exit" leads to
  // Whether a finger is held on it (false where another control of the row
  // does the same thing the same way, and its screen is slow to reach).
  bool held = true;
};

// A control that acts as another of its row does (the note says which).
Control alike(Control control) {
  control.held = false;
  return control;
}

Control closes(const char* name, Point at, Point from) {
  return {name, at, from, nullptr, Way::ExitMessage, {}, nullptr};
}
Control leads(const char* name, Point at, Point from, const char* to, Way back = Way::ExitMessage, Point backAt = {},
              const char* via = nullptr) {
  return {name, at, from, to, back, backAt, via};
}

enum class Kind {
  Menu,   // a menu of its own with controls
  Panel,  // the particle panel over a canvas
  None,   // nothing to tap: its row is skipped (the note says why)
};

struct GameRow {
  const char* type;
  Kind kind;
  const char* game;  // the name its at-rest lines begin with
  const char* menu;  // the state its own menu rests in
  std::vector<Control> controls;
  // Controls tapped together, by name.
  std::vector<std::array<const char*, 2>> pairs;
  const char* note;
};

void PrintTo(const GameRow& row, std::ostream* out) { *out << row.type; }

GameRow menuRow(const char* type, const char* game, const char* menu, std::vector<Control> controls,
                std::vector<std::array<const char*, 2>> pairs, const char* note) {
  return {type, Kind::Menu, game, menu, std::move(controls), std::move(pairs), note};
}
GameRow panelRow(const char* type, const char* firstState, const char* note) {
  return {type, Kind::Panel, "ParticlesDemo", firstState, {}, {}, note};
}
GameRow nothingToTap(const char* type, const char* note) { return {type, Kind::None, "", "", {}, {}, note}; }

// The places come from each game's sample content (tools/): the controls'
// middles, and for each a point of the menu's background with no control on
// it nor on the way to it (the table checks both in the game's scene).
const GameRow kGames[] = {
    menuRow(
        "chess", "Chess", "start menu",
        {leads("learn", {540, 520}, {540, 900}, "learn menu", Way::TapAt, {100, 100}),
         leads("play", {960, 520}, {960, 900}, "player menu", Way::TapAt, {100, 100}),
         closes("exit", {1380, 520}, {1380, 900})},
        {{"play", "exit"}, {"learn", "exit"}, {"learn", "play"}},
        "the start menu (boardgames/menus/StartMenu); the player menu and the lessons go back by their back button"),
    menuRow(
        "checkers", "Checkers", "start menu",
        {leads("learn", {540, 520}, {540, 900}, "learn menu", Way::TapAt, {100, 100}),
         leads("play", {960, 520}, {960, 900}, "player menu", Way::TapAt, {100, 100}),
         closes("exit", {1380, 520}, {1380, 900})},
        {{"play", "exit"}, {"learn", "exit"}, {"learn", "play"}},
        "the start menu (boardgames/menus/StartMenu); the player menu and the lessons go back by their back button"),
    menuRow("robby", "Robby", "main menu",
            {leads("map", {372, 245}, {372, 500}, "map information", Way::TapAt, {1405, 970}),
             leads("instructions", {1110, 690}, {1110, 1010}, "instructions", Way::TapAt, {300, 955}),
             closes("exit", {1470, 690}, {1470, 1010})},
            {{"map", "exit"}, {"instructions", "exit"}, {"map", "instructions"}},
            "the main menu (robot_game/menus/RobbyMainMenu): the first map's tile, the instructions, the exit; "
            "the map's information and the instructions go back by their back button"),
    nothingToTap("fish", "the pond has no control: only ESC leaves it"),
    nothingToTap("paint", "the picture has no control: only ESC leaves it"),
    panelRow("particlesDemo", "presets", "the panel's preset and control buttons over the particles"),
    panelRow("color_paint", "drawing", "the panel's buttons over the drawing canvas (\"сотри\" clears it)"),
    menuRow("germs_game", "Microbes", "menu",
            {leads("play", {960, 570}, {420, 570}, "game", Way::Win), closes("exit", {1280, 880}, {1280, 1040})},
            {{"play", "exit"}},
            "the menu (games/action/microbes/MicrobesMenu); a game is won by bursting every microbe"),
    nothingToTap("live_piano_game", "the piano has no menu: only ESC leaves it"),
    nothingToTap("football_game", "the match has no menu: only ESC leaves it"),
    menuRow("funny_balloons_game", "Balloons", "menu",
            {leads("play", {960, 550}, {520, 550}, "race"), closes("exit", {1760, 900}, {1760, 1050})},
            {{"play", "exit"}}, "the menu (games/action/balloons/BalloonsMenu)"),
    menuRow("goodies_game", "Goodies", "menu",
            {leads("play", {960, 540}, {960, 900}, "play"), closes("exit", {1280, 540}, {1280, 900})},
            {{"play", "exit"}}, "the menu (games/action/goodies/GoodiesMenu)"),
    menuRow(
        "seasons_game", "Seasons", "menu",
        {leads("summer", {330, 790}, {330, 470}, "summer"), alike(leads("autumn", {750, 790}, {750, 470}, "autumn")),
         alike(leads("winter", {1170, 790}, {1170, 470}, "winter")),
         leads("spring", {1590, 790}, {1590, 470}, "spring"), closes("exit", {1800, 980}, {1800, 700})},
        {{"summer", "exit"}, {"spring", "exit"}},
        "the season menu (games/action/seasons/SeasonsMenu): a season is chosen on its press, summer, autumn and "
        "winter alike (spring starts a screen of its own), so autumn and winter are only dragged onto; a "
        "season's picture takes long to come in"),
    menuRow("right_place_game", "RightPlace", "menu",
            {leads("play", {960, 530}, {480, 530}, "play"), closes("exit", {1200, 840}, {1200, 1040})},
            {{"play", "exit"}}, "the menu (games/shapes/right_place/RightPlaceMenu)"),
    menuRow("construction_set", "ConstructionSet", "start menu",
            {leads("play", {960, 540}, {480, 540}, "game"), closes("exit", {1680, 900}, {1680, 1050})},
            {{"play", "exit"}}, "the start menu (scene/StartMenu)"),
    menuRow("amusing_shapes", "AmusingShapes", "menu",
            {leads("play", {960, 520}, {480, 520}, "game"), closes("exit", {1220, 840}, {1220, 1040})},
            {{"play", "exit"}}, "the start menu (scene/StartMenu)"),
    menuRow("puzzles", "Puzzles", "menu",
            {leads("play", {960, 790}, {1300, 790}, "game"),
             leads("add", {540, 960}, {540, 780}, "add image", Way::TapAt, {1555, 375}),
             closes("exit", {1745, 955}, {1745, 760})},
            {{"play", "exit"}, {"add", "exit"}, {"play", "add"}},
            "the menu (games/pictures/puzzles): play, the add-image screen, the exit; the add-image screen goes "
            "back by its exit button, the game (whose pieces may lie over its exit button) by \"exit\""),
    menuRow("frogs", "Frogs", "menu",
            {leads("play", {960, 530}, {520, 530}, "match", Way::Win), closes("exit", {1100, 840}, {1100, 1040})},
            {{"play", "exit"}}, "the menu (games/action/frogs/FrogsMenu); a one-player match is played to its end"),
    menuRow("buttons", "Buttons", "menu",
            {leads("play", {960, 530}, {520, 530}, "play"), closes("exit", {1200, 840}, {1200, 1040})},
            {{"play", "exit"}}, "the menu (games/shapes/buttons/ButtonsMenu)"),
    menuRow("coloring", "ColoringGame", "menu",
            {leads("easy", {410, 580}, {410, 900}, "painting", Way::ExitThenTap, {1210, 795}, "results"),
             leads("free", {1610, 580}, {1610, 900}, "choosing"), closes("close", {1840, 70}, {1840, 300})},
            {{"easy", "close"}, {"free", "close"}},
            "the menu (games/pictures/coloring/ColoringMenu) and the options panel's close; a picture left by "
            "\"exit\" shows its results, whose \"Меню\" goes back"),
    menuRow("guess_sound", "GuessSound", "panel",
            {leads("category", {620, 350}, {620, 80}, "turn"), closes("close", {1550, 210}, {1750, 210})},
            {{"category", "close"}}, "the options panel (app/panels/GamesOptions): the first category and the close"),
};

const Control& controlOf(const GameRow& game, const std::string& name) {
  return *std::find_if(game.controls.begin(), game.controls.end(), [&](const Control& c) { return name == c.name; });
}

// Two taps 30 ms apart.
enum class Together {
  TwoFingers,  // the second finger goes down while the first is still down
  MouseTwice,
};

const char* nameOf(Together how) { return how == Together::TwoFingers ? "two fingers" : "the mouse twice"; }

std::string joined(const std::vector<std::string>& parts, const char* between = "; ") {
  std::string all;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    all += (all.empty() ? "" : between) + part;
  }
  return all;
}

std::string seconds(Clock::time_point began) {
  std::ostringstream line;
  line << std::fixed << std::setprecision(1) << std::chrono::duration<double>(Clock::now() - began).count();
  return line.str();
}

// ---- the fixture ----

class TapTable : public app_run::AppRunFixture {
 protected:
  // ---- the program and the game ----

  tesmira::SceneGameScreen* screen() const {
    return app_ == nullptr ? nullptr : dynamic_cast<tesmira::SceneGameScreen*>(app_->currentEffect.get());
  }
  bool gameOpen(const GameRow& game) const {
    return app_ != nullptr && app_->currentEffect != nullptr && app_->currentEffect->getName() == game.type;
  }
  static std::string restLine(const GameRow& game, const std::string& state) {
    return std::string(game.game) + ": " + state + " at rest";
  }
  // The state the game's latest at-rest line named while it still stands.
  std::string restingNow() const {
    if (tesmira::SceneGameScreen* s = screen()) return s->reportedRest();
    if (auto* demo = dynamic_cast<effects::ParticlesDemo*>(app_->currentEffect.get())) return demo->reportedRest();
    return "";
  }
  bool programEnded() const { return appEnds_ + menuEnds_ > 0; }

  // The game open on its own menu, at rest: in the program already running
  // (back from a game that has closed, or from a screen left behind by a
  // failed case, by ESC), or in a fresh one.
  bool atGameMenu(const GameRow& game) {
    if (gameOpen(game) && restingNow() == game.menu) return true;
    if (app_ == nullptr || programEnded()) {
      if (!startProgram()) return false;
      app_->labProgramPath = (root() / "no-laboratory").string();
    }
    if (app_->currentEffect != nullptr) {
      key(kEscape);
      if (!until([&] { return app_->currentEffect == nullptr; }, kSettleFrames, "ESC to close the game")) return false;
    }
    if (!until([&] { return menuTakesInput(); }, kSettleFrames, "the menu to take input")) return false;
    return openGame(Pointer::Mouse, game.type, restLine(game, game.menu));
  }

  // ---- input ----

  void finger(int evtype, uint32_t id, Point at) {
    const char* what = evtype == XI_TouchBegin ? "down" : evtype == XI_TouchEnd ? "up" : "";
    if (*what != '\0') output_->note("finger " + std::to_string(id) + " " + what + " at " + where(at));
    translator_->handle(evtype, id, at.x, at.y);
  }
  void mousePress(Point at) {
    output_->note("mouse down at " + where(at));
    mouse(MouseAction::Moved, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    mouse(MouseAction::Pressed, static_cast<int>(at.x), static_cast<int>(at.y), 0);
  }
  void mouseDrag(Point at) { mouse(MouseAction::Dragged, static_cast<int>(at.x), static_cast<int>(at.y), 0); }
  void mouseRelease(Point at) {
    output_->note("mouse up at " + where(at));
    mouse(MouseAction::Released, static_cast<int>(at.x), static_cast<int>(at.y), 0);
  }
  void mouseTap(Point at) {
    mousePress(at);
    frames(3);
    mouseRelease(at);
  }

  // Inputs at their times (milliseconds from the first), on frames of
  // kStepMillis; returns once the last has gone in.
  struct At {
    int millis;
    std::function<void()> input;
  };
  void timeline(std::vector<At> inputs) {
    std::stable_sort(inputs.begin(), inputs.end(), [](const At& a, const At& b) { return a.millis < b.millis; });
    int now = 0;
    for (std::size_t i = 0; i < inputs.size();) {
      while (i < inputs.size() && inputs[i].millis <= now) inputs[i++].input();
      if (i == inputs.size()) break;
      frame(1000.0f / kStepMillis);
      now += kStepMillis;
    }
  }

  // Two taps 30 ms apart, each 80 ms from press to lift with a finger (the
  // second finger goes down while the first is still down) and a click with
  // the mouse.
  void tapTogether(Together how, Point first, Point second) {
    if (how == Together::TwoFingers) {
      timeline({{0, [=] { finger(XI_TouchBegin, 11, first); }},
                {30, [=] { finger(XI_TouchBegin, 12, second); }},
                {80, [=] { finger(XI_TouchEnd, 11, first); }},
                {110, [=] { finger(XI_TouchEnd, 12, second); }}});
    } else {
      timeline({{0, [=] { mousePress(first); }},
                {10, [=] { mouseRelease(first); }},
                {30, [=] { mousePress(second); }},
                {40, [=] { mouseRelease(second); }}});
    }
  }

  // A pointer put down on `from`, moved to `to` in `moves` steps two frames
  // apart, left there `restFrames` and lifted there.
  void slide(Pointer pointer, Point from, Point to, int moves, int restFrames) {
    constexpr uint32_t kId = 21;
    if (pointer == Pointer::Finger) {
      finger(XI_TouchBegin, kId, from);
    } else {
      mousePress(from);
    }
    for (int i = 1; i <= moves; ++i) {
      frames(2);
      const Point at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves));
      if (pointer == Pointer::Finger) {
        finger(XI_TouchUpdate, kId, at);
      } else {
        mouseDrag(at);
      }
    }
    frames(restFrames);
    if (pointer == Pointer::Finger) {
      finger(XI_TouchEnd, kId, to);
    } else {
      mouseRelease(to);
    }
  }
  // A drag onto a control: a third of a second at rest on it before the
  // lift.
  void dragOnto(Pointer pointer, Point from, Point to) { slide(pointer, from, to, 12, 20); }

  // A finger held three seconds on `at` as a finger held still is: every 0.1
  // to 0.3 s it is reported a pixel off one way or another, around its
  // place, and it rolls a pixel to the left as it lifts (that last report
  // and the lift in one frame). The pattern is fixed, so every run is alike.
  void holdStill(Point at) {
    constexpr uint32_t kId = 31;
    const Point offsets[] = {{1, 0}, {0, 1}, {1, 1}, {0, -1}, {-1, 0}, {1, -1}, {-1, 1}, {0, 0}};
    std::minstd_rand pattern(91);
    finger(XI_TouchBegin, kId, at);
    int millis = 0;
    for (int i = 0;; ++i) {
      const int wait = 100 + static_cast<int>(pattern() % 201);
      if (millis + wait > 3000) break;
      const int n = std::max(1, wait * 60 / 1000);
      frames(n);
      millis += wait;
      finger(XI_TouchUpdate, kId, at + offsets[i % std::size(offsets)]);
    }
    frames(std::max(1, (3000 - millis) * 60 / 1000));
    const Point last = at + Point(-1, 0);
    finger(XI_TouchUpdate, kId, last);
    finger(XI_TouchEnd, kId, last);
  }

  // Frames until the condition holds (looked at before each frame), at most
  // `mostFrames`; no failure when it does not.
  bool quietly(const std::function<bool()>& done, int mostFrames) {
    const auto limit = Clock::now() + app_run::kPatience;
    for (int i = 0; i < mostFrames && Clock::now() < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  // ---- what the game's scene has where ----

  // The game's scene buttons that show at a window pixel, as
  // "<layer>/<name>".
  std::vector<std::string> gameButtonsAt(Point at) const {
    tesmira::SceneGameScreen* s = screen();
    ofxInteractive* scene = s != nullptr ? s->gameScene() : nullptr;
    std::vector<std::string> found;
    if (scene == nullptr) return found;
    const ofVec2f p = s->toNative(at.x, at.y);
    for (ofxInteractiveLayer* layer : scene->getLayers()) {
      for (ofxInteractiveObject* o : layer->getObjects()) {
        if (o->getType() != RESOURCE_OPACITY_BUTTON || o->getColor().a <= 0 || o->getScale().x <= 0) continue;
        if (o->hitTestInLayer(layer, p.x, p.y)) found.push_back(layer->getName() + "/" + o->getName());
      }
    }
    return found;
  }

  // ---- outcomes ----

  bool closedSince(const GameRow& game, std::size_t from) const {
    return said("Effect closed: " + std::string(game.type), from);
  }
  // Lines since `from` that start with the game's name and say it rests in
  // a state other than `state`.
  std::vector<std::string> otherRests(const GameRow& game, const std::string& state, std::size_t from) const {
    std::istringstream lines(output_->text().substr(from));
    std::vector<std::string> found;
    const std::string head = std::string(game.game) + ": ", tail = " at rest";
    for (std::string line; std::getline(lines, line);) {
      const std::size_t at = line.find(head);
      if (at == std::string::npos || line.size() < tail.size() ||
          line.compare(line.size() - tail.size(), tail.size(), tail) != 0) {
        continue;
      }
      if (line.substr(at) != restLine(game, state)) found.push_back(line.substr(at));
    }
    return found;
  }

  // After the game closed: the main menu stands taking input, no game
  // started after the close, the program runs. What is wrong, or empty.
  std::string mainMenuStands(const GameRow& game, std::size_t from) {
    until([&] { return programEnded() || app_->currentEffect != nullptr || menuTakesInput(); }, kSettleFrames,
          "the main menu back");
    frames(kWatchFrames);
    const std::string text = output_->text();
    const std::size_t closedAt = text.find("Effect closed: " + std::string(game.type), from);
    std::vector<std::string> wrong;
    const std::size_t started = closedAt == std::string::npos ? closedAt : text.find("Effect started", closedAt);
    if (started != std::string::npos) {
      wrong.push_back("a game started after the close (\"" + text.substr(started, text.find('\n', started) - started) +
                      "\")");
    }
    if (app_->currentEffect != nullptr) wrong.push_back("a game is open: " + app_->currentEffect->getName());
    if (!menuTakesInput()) wrong.push_back("the main menu takes no input");
    if (programEnded()) wrong.push_back("the program ended");
    return joined(wrong);
  }

  // With the game on its menu again (since `from`): watched kWatchFrames,
  // then until it rests; it must still be open, on its menu, and nothing
  // else may have come. What is wrong, or empty.
  std::string gameMenuStands(const GameRow& game, std::size_t from) {
    frames(kWatchFrames);
    until([&] { return !gameOpen(game) || programEnded() || !restingNow().empty(); }, kSettleFrames,
          std::string(game.game) + " to rest");
    std::vector<std::string> wrong;
    if (closedSince(game, from)) wrong.push_back("the game closed by itself");
    if (said("Effect started", from)) wrong.push_back("a game started");
    if (programEnded()) wrong.push_back("the program ended");
    if (gameOpen(game) && restingNow() != game.menu) {
      wrong.push_back("the game is not on its menu (it rests in \"" + restingNow() + "\")");
    }
    for (const std::string& line : otherRests(game, game.menu, from)) wrong.push_back("then \"" + line + "\"");
    return joined(wrong);
  }

  // Brings the screen a control led to back to the game's menu, the
  // game's own way. False when the menu did not come back.
  bool goBack(const GameRow& game, const Control& control, std::size_t& from) {
    // A frame apart from the last finger's lift: the mouse pressed in the
    // frame a touch ends is taken for that touch's double.
    frames(2);
    from = output_->size();
    switch (control.back) {
      case Way::ExitMessage:
        output_->note("the application's \"exit\"");
        ofSendMessage("exit");
        break;
      case Way::TapAt:
        mouseTap(control.backAt);
        break;
      case Way::ExitThenTap:
        output_->note("the application's \"exit\"");
        ofSendMessage("exit");
        if (!until([&] { return said(restLine(game, control.via), from); }, kSettleFrames,
                   "\"" + restLine(game, control.via) + "\"")) {
          return false;
        }
        mouseTap(control.backAt);
        break;
      case Way::Win:
        if (!playToTheEnd(game)) return false;
        break;
    }
    const bool back = until([&] { return !gameOpen(game) || said(restLine(game, game.menu), from); }, kSettleFrames,
                            std::string(game.game) + "'s menu back") &&
                      gameOpen(game);
    // What comes from here on comes on the menu.
    if (back) from = output_->text().find(restLine(game, game.menu), from);
    return back;
  }

  // The games whose screen is played to its end.
  bool playToTheEnd(const GameRow& game) {
    if (std::string(game.type) == "frogs") return playFrogsMatch();
    if (std::string(game.type) == "germs_game") return burstEveryMicrobe();
    ADD_FAILURE() << game.type << " has no way to its end";
    return false;
  }

  // The match from its start: the frog pressed, slid to the next leaf and
  // let go there, until no leaf is left before it and the menu is back.
  bool playFrogsMatch() {
    const std::size_t from = output_->size();
    for (int jump = 0; jump < 10; ++jump) {
      auto* frogs = dynamic_cast<action::frogs::FrogsGame*>(app_->currentEffect.get());
      if (frogs == nullptr || frogs->session().zones().empty()) return false;
      const action::frogs::FrogsZone& zone = *frogs->session().zones().front();
      if (frogs->core().state() != action::frogs::FrogsGameState::Playing || zone.leaves().size() < 2) return true;
      const Point frog(zone.frog().point().x, zone.frog().point().y);
      const Point next(zone.leaves()[1].home.x, zone.leaves()[1].home.y);
      const std::size_t mark = output_->size();
      mousePress(frog);
      frames(2);
      for (int i = 1; i <= 8; ++i) {
        mouseDrag(frog + (next - frog) * (static_cast<float>(i) / 8));
        frames(2);
      }
      if (!until([&] { return said("Frogs: aim at rest", mark); }, kSettleFrames, "the frog's aim")) return false;
      const std::size_t released = output_->size();
      mouseRelease(next);
      if (!until([&] { return said("Frogs: match at rest", released) || said("Frogs: menu", released); }, kMostFrames,
                 "the frog's jump")) {
        return false;
      }
    }
    ADD_FAILURE() << "the match did not end:\n" << story(output_->text().substr(from));
    return false;
  }

  // The game from its start: every microbe tapped where it is until the
  // game is won.
  bool burstEveryMicrobe() {
    const std::size_t from = output_->size();
    for (int tap = 0; tap < 400 && !said("won in", from); ++tap) {
      auto* microbes = dynamic_cast<action::microbes::MicrobesGame*>(app_->currentEffect.get());
      if (microbes == nullptr) return false;
      const auto& swarm = microbes->session().swarm().microbes();
      const auto alive = std::find_if(swarm.begin(), swarm.end(), [](const auto& m) { return m->alive(); });
      if (alive == swarm.end()) {
        frames(5);
        continue;
      }
      const ofVec2f c = (*alive)->centre();
      mousePress(Point(c.x, c.y));
      frame();
      mouseRelease(Point(c.x, c.y));
      frames(4);
    }
    if (said("won in", from)) return true;
    ADD_FAILURE() << "the microbes were not all burst:\n" << story(output_->text().substr(from));
    return false;
  }

  void tellTime(const std::string& what, Clock::time_point began) {
    RecordProperty(what + "_seconds", seconds(began));
    std::cout << what << ": " << seconds(began) << " s" << std::endl;
  }

  // A failure with what the program said since `from`.
  void fail(const std::string& what, std::size_t from) {
    ADD_FAILURE() << what << "\nthe program said:\n" << story(output_->text().substr(from));
  }

  void TearDown() override {
    platform_.reset();
    AppRunFixture::TearDown();
  }
  std::unique_ptr<platform::ScopedFileDialogSink> platform_;
};

// ---- a game's menu ----

class GameTable : public TapTable, public ::testing::WithParamInterface<GameRow> {
 protected:
  void SetUp() override {
    const GameRow& game = GetParam();
    if (game.kind == Kind::None) GTEST_SKIP() << game.type << ": " << game.note;
    TapTable::SetUp();
  }

  // What came of an input since `from`: the game closed, and the first
  // control whose screen came (by the place of its line).
  struct Outcome {
    bool closed = false;
    const Control* led = nullptr;
  };
  Outcome outcome(const GameRow& game, std::size_t from) const {
    Outcome o;
    o.closed = closedSince(game, from);
    const std::string text = output_->text();
    std::size_t first = std::string::npos;
    for (const Control& c : game.controls) {
      if (c.to == nullptr) continue;
      const std::size_t at = text.find(restLine(game, c.to), from);
      if (at < first) {
        first = at;
        o.led = &c;
      }
    }
    return o;
  }
  // Frames until a control has acted (the game closed, or a screen came),
  // or the game has rested on its menu for kWatchFrames in a row with
  // nothing under way (no click, timer or fade).
  Outcome awaitAction(const GameRow& game, std::size_t from) {
    int still = 0;
    quietly(
        [&] {
          const Outcome o = outcome(game, from);
          still = gameOpen(game) && restingNow() == game.menu ? still + 1 : 0;
          return o.closed || o.led != nullptr || programEnded() || still > kWatchFrames;
        },
        kSettleFrames);
    return outcome(game, from);
  }
  // Every other control whose screen came since `from`.
  std::vector<std::string> alsoLed(const GameRow& game, const Control* led, std::size_t from) const {
    std::vector<std::string> found;
    for (const Control& c : game.controls) {
      if (&c != led && c.to != nullptr && said(restLine(game, c.to), from)) found.push_back(c.name);
    }
    return found;
  }

  // The screen `led` led to goes back to the menu, which must then stand
  // with nothing acting. What is wrong, or empty.
  std::string backAndWatch(const GameRow& game, const Control& led) {
    std::size_t back = 0;
    if (!goBack(game, led, back))
      return std::string(led.name) + "'s screen \"" + led.to + "\" did not give way to the menu";
    const std::string after = gameMenuStands(game, back);
    return after.empty() ? "" : std::string("once ") + led.name + "'s screen gave way to the menu: " + after;
  }

  // The control's point lies on a button of the game's scene, and the drag's
  // start and its way lie on no other button of that layer (the table's
  // points would be wrong otherwise).
  bool clearWay(const Control& control) {
    // A menu drawn apart from the scene's own drawing (the board games', the
    // robot's carousel, the microbes' drawn by the screen) cannot be
    // checked so.
    const std::vector<std::string> target = gameButtonsAt(control.at);
    if (target.empty()) return true;
    const auto layerOf = [](const std::string& name) { return name.substr(0, name.find('/')); };
    for (int i = 0; i <= 12; ++i) {
      const Point p = control.from + (control.at - control.from) * (static_cast<float>(i) / 12);
      for (const std::string& under : gameButtonsAt(p)) {
        if (std::find(target.begin(), target.end(), under) != target.end()) continue;
        bool sameLayer = false;
        for (const std::string& t : target) sameLayer = sameLayer || layerOf(t) == layerOf(under);
        if (!sameLayer) continue;
        ADD_FAILURE() << "the drag onto " << control.name << " from " << where(control.from) << " passes over " << under
                      << " at " << where(p);
        return false;
      }
    }
    return true;
  }
};

class TapPairs : public GameTable {
 protected:
  void SetUp() override {
    const GameRow& game = GetParam();
    if (game.kind != Kind::Menu)
      GTEST_SKIP() << game.type << ": no menu with controls that change the screen; " << game.note;
    GameTable::SetUp();
  }
};

// Two controls of the game's menu tapped 30 ms apart, in both orders, by two
// fingers and by the mouse: exactly one acts, and nothing after.
TEST_P(TapPairs, ExactlyOneActsAndNothingLater) {
  const GameRow& game = GetParam();
  // The mouse first: a game that has seen a finger may take the mouse for
  // the finger's double (the balloons do, for good).
  for (Together how : {Together::MouseTwice, Together::TwoFingers}) {
    for (const auto& pair : game.pairs) {
      for (int order = 0; order < 2; ++order) {
        const Control& first = controlOf(game, pair[order]);
        const Control& second = controlOf(game, pair[1 - order]);
        const auto began = Clock::now();
        const std::string what = std::string(first.name) + " then " + second.name + " 30 ms apart, by " + nameOf(how);
        ASSERT_TRUE(atGameMenu(game)) << what;
        const std::size_t from = output_->size();
        output_->note(what);
        tapTogether(how, first.at, second.at);
        const Outcome o = awaitAction(game, from);
        std::vector<std::string> wrong;
        const bool pairCloses = first.to == nullptr || second.to == nullptr;
        if (o.closed) {
          if (o.led != nullptr)
            wrong.push_back(std::string(o.led->name) + " led to \"" + o.led->to + "\", then the game closed");
          if (!pairCloses) wrong.push_back("the game closed");
          wrong.push_back(mainMenuStands(game, from));
        } else if (o.led == nullptr) {
          wrong.push_back("neither acted (the game rests in \"" + restingNow() + "\")");
        } else {
          if (o.led != &first && o.led != &second) wrong.push_back(std::string(o.led->name) + " acted");
          for (const std::string& other : alsoLed(game, o.led, from)) {
            wrong.push_back(std::string("both ") + o.led->name + " and " + other + " acted");
          }
          wrong.push_back(backAndWatch(game, *o.led));
        }
        const std::string all = joined(wrong);
        if (!all.empty()) fail(what + ": " + all, from);
        tellTime(
            std::string(first.name) + "_" + second.name + "_" + (how == Together::TwoFingers ? "fingers" : "mouse"),
            began);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, TapPairs, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameRow>& info) { return std::string(info.param.type); });

// ---- the particle panels ----

// What the panel shows now: the preset, the mode, the lit buttons, the
// file dialogs asked for and the canvas's lit share (in whole percent).
struct PanelState {
  std::string preset;
  bool drawMode = false;
  std::string lit;
  std::size_t dialogs = 0;
  int litShare = 0;
};

std::string describe(const PanelState& s) {
  return "preset \"" + s.preset + "\", " + (s.drawMode ? "draw mode" : "no draw mode") +
         ", lit: " + (s.lit.empty() ? "none" : s.lit) + ", file dialogs " + std::to_string(s.dialogs) +
         ", canvas lit " + std::to_string(s.litShare) + " %";
}

class PanelTable : public GameTable {
 protected:
  effects::ParticlesDemo* demo() const { return dynamic_cast<effects::ParticlesDemo*>(app_->currentEffect.get()); }
  void SetUp() override {
    GameTable::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogs_ = std::make_unique<platform::FileDialogRecorder>();
    platform_ = std::make_unique<platform::ScopedFileDialogSink>(*dialogs_);
  }
  PanelState state() const {
    PanelState s;
    effects::ParticlesDemo* d = demo();
    if (d == nullptr) return s;
    s.preset = d->getPreset();
    s.drawMode = d->isDrawMode();
    for (const effects::DemoButton& b : d->getButtons()) {
      if (b.active) s.lit += (s.lit.empty() ? "" : " ") + b.name;
    }
    s.dialogs = dialogs_->requests.size();
    ofPixels pixels;
    d->getCanvas().readToPixels(pixels);
    std::size_t lit = 0, all = 0;
    const std::size_t channels = pixels.getNumChannels();
    for (std::size_t i = 0; channels >= 3 && i + 2 < pixels.size(); i += channels * 7) {
      ++all;
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 30) ++lit;
    }
    s.litShare = all == 0 ? 0 : static_cast<int>(100 * lit / all);
    return s;
  }
  // The buttons' middles, by name, window pixels: those the panel shows
  // (draw mode hides some presets).
  std::vector<std::pair<std::string, Point>> buttons() const {
    std::vector<std::pair<std::string, Point>> found;
    for (const effects::DemoButton& b : demo()->getButtons()) {
      if (demo()->isDrawMode() && effects::ParticlesDemo::blockedInDrawMode(b.name)) continue;
      const ofRectangle r = b.bounds();
      if (r.width > 0) found.emplace_back(b.name, Point(r.x + r.width / 2, r.y + r.height / 2));
    }
    return found;
  }
  // A stroke across the canvas, for a drawing to keep.
  void stroke() {
    slide(Pointer::Finger, {600, 500}, {1200, 700}, 12, 2);
    until([&] { return restingNow() == GetParam().menu; }, kSettleFrames, "the panel at rest");
  }
  std::unique_ptr<platform::FileDialogRecorder> dialogs_;
};

// ---- drags onto controls ----

using DragsOntoControls = PanelTable;

// A drag that begins on the menu's empty background and lifts on a control,
// with one finger and with the mouse: nothing acts. On a particle panel: a
// stroke over the canvas lifted on each button (the stroke onto
// "сотри": 20 moves from (900, 600), after a stroke for the drawing).
TEST_P(DragsOntoControls, NothingActs) {
  const GameRow& game = GetParam();
  if (game.kind == Kind::Panel) {
    const auto began = Clock::now();
    ASSERT_TRUE(atGameMenu(game));
    for (const auto& [name, at] : buttons()) {
      for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
        const std::string what =
            std::string("a stroke from the canvas lifted on \"") + name + "\" with the " + nameOf(pointer);
        if (!gameOpen(game)) {
          ASSERT_TRUE(atGameMenu(game)) << what;
        }
        stroke();
        const PanelState before = state();
        const std::size_t from = output_->size();
        output_->note(what);
        slide(pointer, {900, 600}, at, 20, 2);
        frame();
        const PanelState after = state();
        std::vector<std::string> wrong;
        if (after.preset != before.preset || after.drawMode != before.drawMode || after.lit != before.lit ||
            after.dialogs != before.dialogs) {
          wrong.push_back("the button acted");
        }
        if (before.litShare > 0 && after.litShare == 0) wrong.push_back("the drawing is gone");
        if (!wrong.empty()) {
          fail(what + ": " + joined(wrong) + " (before: " + describe(before) + "; after: " + describe(after) + ")",
               from);
          // Back to where the row began: a fresh game.
          key(kEscape);
          until([&] { return app_->currentEffect == nullptr; }, kSettleFrames, "ESC to close the game");
        }
        frames(kWatchFrames / 6);
      }
    }
    tellTime("panel", began);
    return;
  }
  for (Pointer pointer : {Pointer::Mouse, Pointer::Finger}) {
    for (const Control& control : game.controls) {
      const auto began = Clock::now();
      const std::string what = std::string("a drag from ") + where(control.from) + " lifted on " + control.name +
                               " with the " + nameOf(pointer);
      ASSERT_TRUE(atGameMenu(game)) << what;
      if (!clearWay(control)) continue;
      const std::size_t from = output_->size();
      output_->note(what);
      dragOnto(pointer, control.from, control.at);
      const std::string wrong = gameMenuStands(game, from);
      if (!wrong.empty()) fail(what + ": " + wrong, from);
      tellTime(std::string(control.name) + "_" + nameOf(pointer), began);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, DragsOntoControls, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameRow>& info) { return std::string(info.param.type); });

// ---- held fingers ----

using HeldOnControls = PanelTable;

// A finger held three seconds on a control, moving a pixel now and then, and
// lifted there: the control acts once.
TEST_P(HeldOnControls, ActsOnce) {
  const GameRow& game = GetParam();
  if (game.kind == Kind::Panel) {
    const auto began = Clock::now();
    ASSERT_TRUE(atGameMenu(game));
    for (const auto& [name, at] : buttons()) {
      // The photo asks for a file only in draw mode.
      if (name == "photo" && !demo()->isDrawMode()) continue;
      const std::string what = std::string("a finger held on \"") + name + "\"";
      if (!gameOpen(game)) {
        ASSERT_TRUE(atGameMenu(game)) << what;
      }
      const PanelState before = state();
      const std::size_t from = output_->size();
      output_->note(what);
      holdStill(at);
      frame();
      const PanelState after = state();
      // The clear button lights a moment when it acts; a preset shown
      // already shows no change.
      const bool acted = name == "drawmode" ? after.drawMode != before.drawMode
                         : name == "clear"  ? after.lit.find("clear") != std::string::npos
                         : name == "photo"  ? after.dialogs == before.dialogs + 1
                                            : after.preset == name || before.preset == name;
      if (!acted)
        fail(what + ": it did not act (before: " + describe(before) + "; after: " + describe(after) + ")", from);
      frames(kWatchFrames / 6);
      // Draw mode back as the game started.
      if (name == "drawmode" && acted) {
        output_->note("draw mode back");
        mouseTap(at);
        frames(10);
      }
    }
    tellTime("panel", began);
    return;
  }
  for (const Control& control : game.controls) {
    if (!control.held) continue;
    const auto began = Clock::now();
    const std::string what = std::string("a finger held still on ") + control.name;
    ASSERT_TRUE(atGameMenu(game)) << what;
    const std::size_t from = output_->size();
    output_->note(what);
    holdStill(control.at);
    const Outcome o = awaitAction(game, from);
    std::vector<std::string> wrong;
    if (control.to == nullptr) {
      if (!o.closed) wrong.push_back("the game did not close (it rests in \"" + restingNow() + "\")");
      if (o.led != nullptr) wrong.push_back(std::string(o.led->name) + " acted");
      if (o.closed) wrong.push_back(mainMenuStands(game, from));
    } else if (o.led != &control) {
      wrong.push_back(o.closed           ? "the game closed"
                      : o.led != nullptr ? std::string(o.led->name) + " acted"
                                         : "it did not act");
    } else {
      if (o.closed) wrong.push_back("the game closed");
      for (const std::string& other : alsoLed(game, o.led, from)) wrong.push_back(other + " acted too");
      wrong.push_back(backAndWatch(game, control));
    }
    const std::string all = joined(wrong);
    if (!all.empty()) fail(what + ": " + all, from);
    tellTime(control.name, began);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, HeldOnControls, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameRow>& info) { return std::string(info.param.type); });

// ---- the main menu ----

// A button of the main menu, and what it does.
struct MenuButton {
  std::string name;  // the game's type, or the menu's own button
  Point at;          // its middle where it stands now, window pixels
};

class MainMenu : public TapTable, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TapTable::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(startProgram());
    app_->labProgramPath = (root() / "no-laboratory").string();
  }
  // The buttons of the page, where they stand once it is at rest: the game
  // buttons on it, then the menu's own (the information button on the first
  // page, the return button on the second; the close button on both, last).
  std::vector<MenuButton> buttonsOf(int page) {
    std::vector<MenuButton> found;
    for (ofxInteractiveObject* o : menu_->buttonsLayer->getObjects()) {
      const std::string name = o->getName();
      if (name.rfind("button_game_", 0) != 0) continue;
      const std::string type = name.substr(std::string("button_game_").size());
      if (pageOf(type) == page) found.push_back({type, buttonCentre(type)});
    }
    const auto middleOf = [&](ofxInteractiveObject* o, ofxInteractiveLayer* layer) {
      const ofVec3f p = o->getPosition() + layer->getPosition();
      return toWindow(Point(p.x + o->getSize().x / 2, p.y + o->getSize().y / 2));
    };
    if (page == 0) {
      found.push_back({"info", middleOf(menu_->mascot.part("button_info"), menu_->mascot.layer)});
    } else {
      found.push_back({"return", middleOf(menu_->scene.getObject("main", "button_return"), menu_->mainLayer)});
    }
    found.push_back({"close", middleOf(menu_->scene.getObject("main", "button_close"), menu_->mainLayer)});
    return found;
  }
  // Whether the point lies on nothing the menu takes a tap on.
  bool onBackground(Point at) const {
    if (!menuButtonsAt(at).empty()) return false;
    const ofVec2f p = menu_->scene.mapToFrame(static_cast<int>(at.x), static_cast<int>(at.y));
    for (ofxInteractiveObject* o : menu_->mascot.layer->getObjects()) {
      if (o->getScale().x > 0 && o->hitTestInLayer(menu_->mascot.layer, p.x, p.y)) return false;
    }
    return true;
  }
  // Where a drag onto the button begins: for chess the (400, 950);
  // otherwise straight below it (or above), past its edge and anything else,
  // so that the drag does not swipe the page.
  Point dragStart(const MenuButton& button) {
    if (button.name == "chess") return {400, 950};
    for (float sign : {1.0f, -1.0f}) {
      for (float d = 60; d < 500; d += 20) {
        const Point p = button.at + Point(0, sign * d);
        if (p.y < 10 || p.y > 1070) break;
        if (!onBackground(p)) continue;
        bool clear = true;
        for (float e = d + 10; e < d + 60; e += 10) clear = clear && onBackground(button.at + Point(0, sign * e));
        if (clear) return p + Point(0, sign * 20);
      }
    }
    ADD_FAILURE() << "no background above or below " << button.name;
    return button.at;
  }
  // What the button did since `from`, as a line of text ("" for nothing).
  std::string didWhat(std::size_t from, int page) const {
    std::vector<std::string> done;
    const std::string text = output_->text();
    for (std::size_t at = text.find("Effect started: ", from); at != std::string::npos;
         at = text.find("Effect started: ", at + 1)) {
      done.push_back(text.substr(at, text.find('\n', at) - at));
    }
    for (std::size_t at = text.find("laboratory not started", from); at != std::string::npos;
         at = text.find("laboratory not started", at + 1)) {
      done.push_back("the laboratory was launched");
    }
    if (menu_->pages.page != page) done.push_back("the page went to " + std::to_string(menu_->pages.page));
    if (menuEnds_ > 0) done.push_back("the close button ended the program");
    return joined(done, ", ");
  }
  // What the button does once: its game started, the laboratory tried, the
  // other page, the program's end.
  static std::string actsAs(const MenuButton& button) {
    if (button.name == "info") return "the page went to 1";
    if (button.name == "return") return "the page went to 0";
    if (button.name == "close") return "the close button ended the program";
    if (button.name == "lab") return "the laboratory was launched";
    return "Effect started: " + button.name;
  }
  // Frames until the program has done what it does with the input and
  // rests (a game started, the page at rest, the end asked for), and
  // kWatchFrames more.
  void settle() {
    until(
        [&] {
          return programEnded() || app_->currentEffect != nullptr ||
                 (menuTakesInput() && menu_->pages.atRest() && menu_->pages.offset == menu_->pages.offsetTarget);
        },
        kSettleFrames, "the menu to settle");
    frames(kWatchFrames);
  }
  // Back to `page` as it was: a game closed by ESC, the program started
  // again after its end.
  void restore(int page) {
    if (programEnded()) {
      ASSERT_TRUE(startProgram());
      app_->labProgramPath = (root() / "no-laboratory").string();
    }
    if (app_->currentEffect != nullptr) {
      key(kEscape);
      ASSERT_TRUE(until([&] { return app_->currentEffect == nullptr && menuTakesInput(); }, kMostFrames,
                        "the menu back after ESC"));
    }
    ASSERT_TRUE(slideTo(Pointer::Mouse, page));
  }
};

// Every button of the page: a drag from the background lifted on it, with
// one finger and with the mouse, acts on nothing.
using MainMenuDrags = MainMenu;

TEST_P(MainMenuDrags, NothingActs) {
  const int page = GetParam();
  ASSERT_TRUE(slideTo(Pointer::Mouse, page));
  for (const MenuButton& button : buttonsOf(page)) {
    for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
      const auto began = Clock::now();
      const Point start = dragStart(button);
      const std::string what =
          std::string("a drag from ") + where(start) + " lifted on " + button.name + " with the " + nameOf(pointer);
      const std::size_t from = output_->size();
      output_->note(what);
      dragOnto(pointer, start, button.at);
      settle();
      const std::string did = didWhat(from, page);
      if (!did.empty()) fail(what + ": " + did, from);
      ASSERT_NO_FATAL_FAILURE(restore(page));
      tellTime(button.name + "_" + nameOf(pointer), began);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, MainMenuDrags, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "page" + std::to_string(info.param); });

// Every button of the page held three seconds by a finger that moves a pixel
// now and then, and lifted on it: it acts once.
using MainMenuHeld = MainMenu;

TEST_P(MainMenuHeld, ActsOnce) {
  const int page = GetParam();
  ASSERT_TRUE(slideTo(Pointer::Mouse, page));
  for (const MenuButton& button : buttonsOf(page)) {
    const auto began = Clock::now();
    const std::string what = "a finger held still on " + button.name;
    // Where the button stands now (the robot hovers).
    MenuButton now = button;
    for (const MenuButton& b : buttonsOf(page)) {
      if (b.name == button.name) now = b;
    }
    const std::size_t from = output_->size();
    output_->note(what);
    holdStill(now.at);
    settle();
    const std::string did = didWhat(from, page);
    const std::string once = actsAs(now);
    if (did != once) fail(what + ": " + (did.empty() ? "it did not act" : did) + " (once: \"" + once + "\")", from);
    ASSERT_NO_FATAL_FAILURE(restore(page));
    tellTime(button.name, began);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, MainMenuHeld, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "page" + std::to_string(info.param); });

// The table covers every game of the menu.
TEST(TapTableRows, HasARowForEveryGame) {
  for (const std::string& type : game_run::builtTypes()) {
    bool found = false;
    for (const GameRow& game : kGames) found = found || type == game.type;
    EXPECT_TRUE(found) << type;
  }
}

}  // namespace
