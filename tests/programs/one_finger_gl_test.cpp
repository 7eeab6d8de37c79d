// One finger does what the mouse does: every game of the table of games that
// takes taps or drags, in this process on its own sample content
// (GameRunFixture.h), is played twice from its start by the same gestures,
// once with the mouse and once with one finger (PointerPlayer.h), and the
// two games must end alike.
//
// A row names the game, its script (taps, drags, holds and waits for the
// game's own lines) and the text of the lines that show what the gestures
// did. The outcome of a run is those lines, each from that text on (the
// pointer's own number, which differs, stands before it), and whatever the
// script notes from the game itself; it must not be empty, so that a row
// never passes by two runs that did nothing alike.

#include "tests/programs/GameRunFixture.h"
#include "tests/programs/PointerPlayer.h"

#include "effects/fish/FishEffect.h"
#include "effects/paint/PaintEffect.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "games/shapes/buttons/Buttons.h"
#include "ofRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game_run::ConsoleFile;
using game_run::Input;
using game_run::Player;
using game_run::Point;
namespace fs = std::filesystem;

struct Row {
  const char* type;
  // The text that starts every outcome line (empty: only the notes).
  const char* effect;
  std::function<void(Player&)> script;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.type; }

}  // namespace

class OneFinger : public game_run::GameRunFixture, public ::testing::WithParamInterface<Row> {
 protected:
  // One run of the row's script from a fresh start of the game; its outcome.
  std::vector<std::string> play(const Row& row, Input input);
};

namespace {

// A tap on a button once the game says it stands still, then the wait for
// the state it leads to.
void tapTo(Player& p, const std::string& game, const std::string& at, Point button, const std::string& next) {
  p.waitFor(game + ": " + at + " at rest");
  p.tap(button);
  p.waitFor(game + ": " + next + " at rest");
}

// Where a goodies pill can be dragged 250 pixels without passing near the
// others (as in the game's end-to-end test).
Point clearWay(Point pill, const std::vector<Point>& others) {
  for (int step = 0; step < 16; ++step) {
    const float a = static_cast<float>(step) * 3.14159265f / 8;
    const Point to(pill.x + 250 * std::cos(a), pill.y + 250 * std::sin(a));
    if (to.x < 350 || to.x > 1570 || to.y < 250 || to.y > 830) continue;
    bool clear = true;
    for (const Point& o : others) {
      for (int i = 0; i <= 10; ++i) {
        if ((pill + (to - pill) * (i / 10.0f)).distance(o) < 160) clear = false;
      }
    }
    if (clear) return to;
  }
  return Point(pill.x, pill.y < 540 ? pill.y + 250 : pill.y - 250);
}

// A stroke across the particle demo's canvas; notes how many emitters the
// held pointer makes.
void particleStroke(Player& p) {
  p.frames(30);
  p.press({900, 700});
  p.glide({900, 700}, {1400, 800}, 10);
  auto* particles = dynamic_cast<effects::ofxParticlesSystem*>(&p.game());
  if (particles != nullptr) p.note("emitters while held: " + std::to_string(particles->getEmitters().size()));
  p.release({1400, 800});
  p.frames(10);
}

// A board game's menus, from the start menu to one player's game. (A move
// on the board is left to the board games' end-to-end test: the board picks
// what a press hits, and moves its pieces, in the frames it draws.)
void boardMenus(Player& p, const std::string& folder) {
  tapTo(p, folder, "start menu", {960, 520}, "player menu");
  tapTo(p, folder, "player menu", {740, 520}, "parameters");
  tapTo(p, folder, "parameters", {1745, 960}, "game");
}

const Row kRows[] = {
    {"buttons", "",
     [](Player& p) {
       tapTo(p, "Buttons", "menu", {960, 530}, "play");
       // A button that the table lays out at random, onto a plate that takes it.
       using shapes::buttons::ButtonsCore;
       auto* buttons = dynamic_cast<shapes::buttons::Buttons*>(&p.game());
       if (buttons == nullptr) return;
       const ButtonsCore& table = buttons->game();
       for (const auto& token : table.tokens()) {
         for (const auto& plate : table.plates()) {
           if (plate->holds(token.get()) || !ButtonsCore::matches(*plate, *token)) continue;
           p.drag({token->position.x, token->position.y}, {plate->position.x, plate->position.y}, 15);
           p.waitFor("Buttons: play at rest");
           p.note(std::to_string(p.count(" laid on a plate")) + " laid on a plate, " +
                  std::to_string(p.count(" let go")) + " let go");
           return;
         }
       }
       p.fail("no button to lay on a plate");
     }},
    {"right_place_game", "placed on ",
     [](Player& p) {
       tapTo(p, "RightPlace", "menu", {960, 530}, "play");
       const std::vector<float> apple = p.numbers(R"(apple \(\w+\) at (\d+),(\d+))");
       if (apple.size() == 2) p.drag({apple[0], apple[1]}, {140, 160}, 8);
       p.waitFor("RightPlace: play at rest");
     }},
    {"construction_set", "",
     [](Player& p) {
       tapTo(p, "ConstructionSet", "start menu", {960, 540}, "game");
       p.tap({960, 303});
       p.waitFor("ConstructionSet: game at rest");
       p.press({960 + 165, 540 - 285.8f});
       p.glide({960 + 165, 540 - 285.8f}, {1385, 815}, 10);
       p.release({1385, 815});
       p.waitFor("ConstructionSet: game at rest");
       auto* set = dynamic_cast<pictures::construction_set::ConstructionSet*>(&p.game());
       if (set != nullptr) p.note("shapes placed: " + std::to_string(set->game().shapes().size()));
     }},
    {"puzzles", "let go at ",
     [](Player& p) {
       tapTo(p, "Puzzles", "menu", {764, 245}, "menu");
       tapTo(p, "Puzzles", "menu", {810, 570}, "menu");
       tapTo(p, "Puzzles", "menu", {510, 570}, "menu");
       tapTo(p, "Puzzles", "menu", {960, 790}, "game");
       const std::vector<float> top = p.numbers(R"(top piece \d+ centred at (-?[\d.]+) (-?[\d.]+))");
       if (top.size() != 2) return;
       const Point from(top[0], top[1]);
       p.drag(from, from + Point(from.x < 960 ? 150 : -150, from.y < 540 ? 90 : -90), 2);
       p.waitFor("Puzzles: game at rest");
     }},
    {"frogs", "Frog::startJump",
     [](Player& p) {
       tapTo(p, "Frogs", "menu", {960, 530}, "match");
       const std::vector<float> next = p.numbers(R"(next leaf at ([\d.]+),([\d.]+))");
       if (next.size() != 2) return;
       p.press({300, 880});
       p.glide({300, 880}, {next[0], next[1]}, 8);
       p.waitFor("Frogs: aim at rest");
       p.release({next[0], next[1]});
       p.waitFor("Frogs: match at rest");
     }},
    {"goodies_game", "holds ",
     [](Player& p) {
       tapTo(p, "Goodies", "menu", {960, 540}, "play");
       std::istringstream words(p.lineAfter("pills at"));
       std::vector<Point> pills;
       float x = 0, y = 0;
       for (std::string word; words >> word;) {
         if (std::sscanf(word.c_str(), "%f,%f", &x, &y) == 2) pills.push_back({x, y});
       }
       if (pills.empty()) return;
       const Point to = clearWay(pills[0], {pills.begin() + 1, pills.end()});
       p.drag(pills[0], to, 20);
       p.frames(10);
     }},
    {"football_game", "ball struck",
     [](Player& p) {
       p.waitFor("FootBall: play at rest");
       p.drag({460, 340}, {960, 540}, 12);
       p.waitFor("FootBall: play at rest");
     }},
    {"amusing_shapes", "cover ",
     [](Player& p) {
       tapTo(p, "AmusingShapes", "menu", {960, 520}, "game");
       p.press({450, 170});
       p.waitFor("AmusingShapes: cover held at rest");
       p.glide({450, 170}, {417, 540}, 8);
       p.frames(30);
       p.release({417, 540});
       p.waitFor("AmusingShapes: game at rest");
     }},
    {"funny_balloons_game", "pump ",
     [](Player& p) {
       tapTo(p, "Balloons", "menu", {960, 550}, "race");
       p.tap({640, 710});
       p.waitFor("Balloons: pump 1 count");
       p.frames(30);
     }},
    {"germs_game", "bred at ",
     [](Player& p) {
       tapTo(p, "Microbes", "menu", {960, 570}, "game");
       p.tap({300, 900});
       p.frames(30);
     }},
    {"live_piano_game", "key ",
     [](Player& p) {
       p.waitFor("LivePiano: play at rest");
       p.press({1275, 935});
       p.waitFor("LivePiano: key ");
       p.release({1275, 935});
       p.waitFor("LivePiano: play at rest");
     }},
    {"seasons_game", "Seasons: summer",
     [](Player& p) {
       tapTo(p, "Seasons", "menu", {330, 790}, "summer");
     }},
    {"coloring", "painted ",
     [](Player& p) {
       tapTo(p, "ColoringGame", "menu", {410, 580}, "painting");
       tapTo(p, "ColoringGame", "painting", {290, 600}, "painting");
       p.tap({740, 300});
       p.waitFor("ColoringGame: painted ");
     }},
    {"guess_sound", "category ",
     [](Player& p) {
       tapTo(p, "GuessSound", "panel", {620, 350}, "turn");
     }},
    // A press of the mouse drops an impulse ("ripple at"), a finger makes
    // waves where it is through the water's touch shapes; both sound.
    {"fish", "",
     [](Player& p) {
       p.waitFor("Fish: pond at rest");
       p.tap({960, 540});
       p.frames(10);
       auto* fish = dynamic_cast<effects::FishEffect*>(&p.game());
       if (fish != nullptr) {
         p.note("water sounds: " + std::to_string(fish->getWaterSoundsStarted(0) + fish->getWaterSoundsStarted(1)));
       }
     }},
    {"paint", "",
     [](Player& p) {
       p.waitFor("Paint: picture at rest");
       p.press({600, 420});
       for (int pass = 0; pass < 4; ++pass) {
         for (int i = 0; i <= 14; ++i)
           p.moveTo({pass % 2 == 0 ? 600 + i * 50.0f : 1300 - i * 50.0f, 300 + pass * 60.0f});
       }
       auto* paint = dynamic_cast<effects::PaintEffect*>(&p.game());
       if (paint != nullptr) p.note("revealed: " + std::string(paint->getRevealPercent() > 0 ? "some" : "none"));
       p.release({800, 500});
     }},
    {"particlesDemo", "", particleStroke},
    {"color_paint", "", particleStroke},
    {"chess", "message = ", [](Player& p) { boardMenus(p, "Chess"); }},
    {"checkers", "message = ", [](Player& p) { boardMenus(p, "Checkers"); }},
    {"robby", "Robby: game at rest",
     [](Player& p) {
       tapTo(p, "Robby", "main menu", {372, 245}, "map information");
       tapTo(p, "Robby", "map information", {1675, 965}, "game");
     }},
};

}  // namespace

std::vector<std::string> OneFinger::play(const Row& row, Input input) {
  const bool finger = input == Input::Finger;
  std::vector<std::string> outcome;
  bool takesTouchPresses = false;
  for (const tesmira::GameRow& g : tesmira::gameTable()) {
    if (g.effectType == row.type) takesTouchPresses = g.takesTouchPresses;
  }
  // A working folder of its own, as a fresh installation has it.
  const fs::path work = root() / (finger ? "finger" : "mouse");
  setenv("TESMIRA_PROGRAMDATA", work.c_str(), 1);
  EXPECT_TRUE(test_support::seedWorkFolder(data(), work / "Quarn Games/Tesmira"));
  ofInputState::get().releaseAll();
  ofSeedRandom(83);
  std::string console;
  std::vector<std::string> problems;
  {
    ConsoleFile file((root() / (finger ? "finger.txt" : "mouse.txt")).string());
    start(row.type);
    if (HasFatalFailure()) return outcome;
    if (!loadFully()) problems.push_back("the scenes did not finish loading");
    Player player([this] { frames(1); }, *effect_, tracker_, takesTouchPresses, input, file);
    row.script(player);
    console = file.text();
    outcome = player.notes();
    problems.insert(problems.end(), player.problems().begin(), player.problems().end());
  }
  for (const std::string& problem : problems) ADD_FAILURE() << (finger ? "finger: " : "mouse: ") << problem;
  effect_.reset();
  std::istringstream lines(console);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = *row.effect ? line.find(row.effect) : std::string::npos;
    if (at != std::string::npos) outcome.push_back(line.substr(at));
  }
  return outcome;
}

TEST_P(OneFinger, TheSameGesturesDoTheSameAsWithTheMouse) {
  const Row& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(prepare(row.type));
  const std::vector<std::string> mouse = play(row, Input::Mouse);
  ASSERT_FALSE(mouse.empty()) << row.type << ": the mouse's gestures did nothing the row can see";
  const std::vector<std::string> finger = play(row, Input::Finger);
  EXPECT_EQ(finger, mouse) << row.type << ": one finger acts otherwise than the mouse";
}

INSTANTIATE_TEST_SUITE_P(Games, OneFinger, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.type); });
