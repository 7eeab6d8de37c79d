// One finger does what the mouse does: every game of the table of games that
// takes taps or drags, in this process on its own sample content
// (GameRunFixture.h), is played twice from its start by the same gestures,
// once with the mouse and once with one finger, and the two games must end
// alike. A finger goes in where the touch screen's events go in, the touch
// translator (platform/touch/TouchTranslator.h), whose touches reach the
// tracker and whose mouse events (the first finger also acts as the mouse)
// reach the game, as the application routes them (app/KorvaniApp.cpp),
// touch presses handed again to a game whose row asks for them.
//
// A row names the game, its script (taps, drags, holds and waits for the
// game's own lines) and the text of the lines that show what the gestures
// did. The outcome of a run is those lines, each from that text on (the
// pointer's own number, which differs, stands before it), and whatever the
// script notes from the game itself; it must not be empty, so that a row
// never passes by two runs that did nothing alike.

#include "tests/programs/GameRunFixture.h"

#include "effects/fish/FishEffect.h"
#include "effects/paint/PaintEffect.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "games/shapes/buttons/Buttons.h"
#include "ofRandom.h"
#include "platform/touch/TouchTranslator.h"

#include <X11/extensions/XI2.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Point = ofVec2f;
using game_run::Clock;
namespace fs = std::filesystem;

// Everything the process writes to its standard output (the console lines
// of the games, printed or logged), kept in a file while it lives.
class ConsoleFile {
 public:
  explicit ConsoleFile(const std::string& path) : path_(path) {
    std::cout.flush();
    std::fflush(stdout);
    saved_ = ::dup(1);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    ::close(fd);
  }
  ~ConsoleFile() {
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
  }
  std::string text() const {
    std::cout.flush();
    std::fflush(stdout);
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string path_;
  int saved_ = -1;
};

class Player;

struct Row {
  const char* type;
  // The text that starts every outcome line (empty: only the notes).
  const char* effect;
  std::function<void(Player&)> script;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.type; }

enum class Input { Mouse, Finger };

}  // namespace

class OneFinger : public game_run::GameRunFixture, public ::testing::WithParamInterface<Row> {
 public:
  // One frame of the game.
  void step() { frames(1); }

 protected:
  // One run of the row's script from a fresh start of the game; its outcome.
  std::vector<std::string> play(const Row& row, Input input);
};

namespace {

// Plays a script with one kind of input and keeps what it noted.
class Player {
 public:
  Player(OneFinger& fixture, InteractiveEffect& game, blobTracker& tracker, bool takesTouchPresses, Input input,
         const ConsoleFile& console)
      : fixture_(fixture),
        game_(game),
        tracker_(tracker),
        touchPresses_(takesTouchPresses),
        input_(input),
        console_(console),
        translator_({[this](const TouchPoint& p) { touch(p); },
                     [this](MouseAction a, int x, int y, int button) { mouse(a, x, y, button); }}) {}

  // ---- gestures, in window pixels ----
  void press(Point at) {
    mark_ = console_.text().size();
    if (input_ == Input::Finger) {
      translator_.handle(XI_TouchBegin, kFinger, at.x, at.y);
    } else {
      mouse(MouseAction::Moved, int(at.x), int(at.y), 0);
      mouse(MouseAction::Pressed, int(at.x), int(at.y), 0);
    }
    frames(2);
  }
  void moveTo(Point to) {
    if (input_ == Input::Finger) {
      translator_.handle(XI_TouchUpdate, kFinger, to.x, to.y);
    } else {
      mouse(MouseAction::Dragged, int(to.x), int(to.y), 0);
    }
    frames(2);
  }
  void release(Point at) {
    if (input_ == Input::Finger) {
      translator_.handle(XI_TouchEnd, kFinger, at.x, at.y);
    } else {
      mouse(MouseAction::Released, int(at.x), int(at.y), 0);
    }
    frames(2);
  }
  void tap(Point at) {
    press(at);
    release(at);
  }
  void drag(Point from, Point to, int steps) {
    press(from);
    glide(from, to, steps);
    release(to);
  }
  void glide(Point from, Point to, int steps) {
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      fixture_.step();
      // After the update, as the application does: each touch that went
      // down since the last one, again as a mouse press.
      if (touchPresses_) {
        for (const Point& p : newTouches_) {
          game_.mousePressed(int(p.x), int(p.y), InteractiveEffect::kTouchPressButton);
        }
      }
      newTouches_.clear();
    }
  }

  // ---- the game's lines ----
  // Runs frames until the console has the text since the last press (or
  // since the start), within the game's time and the wall clock.
  // With `tell` false, only answers.
  bool waitFor(const std::string& text, int mostFrames = 6000, bool tell = true) {
    const auto limit = Clock::now() + std::chrono::seconds(180);
    for (int i = 0; i < mostFrames && Clock::now() < limit; ++i) {
      if (since().find(text) != std::string::npos) return true;
      frames(1);
    }
    if (since().find(text) != std::string::npos) return true;
    if (!tell) return false;
    fail("no \"" + text + "\" in the console:\n" + since());
    return false;
  }
  // The numbers of the first console line since the last press that
  // matches the pattern, its groups in order.
  std::vector<float> numbers(const std::string& pattern) {
    std::smatch match;
    const std::string text = since();
    std::vector<float> found;
    if (!std::regex_search(text, match, std::regex(pattern))) {
      fail("no line matches " + pattern + " in:\n" + text);
      return found;
    }
    for (std::size_t i = 1; i < match.size(); ++i) found.push_back(std::stof(match[i].str()));
    return found;
  }
  // How often the console has the text since the last press.
  std::size_t count(const std::string& text) const {
    const std::string lines = since();
    std::size_t n = 0;
    for (std::size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  void note(const std::string& what) { notes_.push_back(what); }
  const std::vector<std::string>& notes() const { return notes_; }
  // What went wrong, told once the console is the test's again.
  void fail(const std::string& what) { problems_.push_back(what); }
  const std::vector<std::string>& problems() const { return problems_; }
  // The rest of the first console line since the last press that holds the
  // text, after the text.
  std::string lineAfter(const std::string& text) {
    const std::string lines = since();
    const std::size_t at = lines.find(text);
    if (at == std::string::npos) {
      fail("no \"" + text + "\" in:\n" + lines);
      return "";
    }
    const std::size_t from = at + text.size();
    return lines.substr(from, lines.find('\n', from) - from);
  }
  InteractiveEffect& game() { return game_; }

 private:
  static constexpr int kFinger = 5;

  std::string since() const {
    const std::string text = console_.text();
    return text.substr(std::min(mark_, text.size()));
  }
  // The application's routes: a touch to the tracker (and, for a game that
  // takes them, to the touches handed again), the mouse to the game.
  void touch(const TouchPoint& p) {
    switch (p.phase) {
      case TouchPhase::Down:
        newTouches_.push_back(Point(p.x, p.y));
        tracker_.touchDown(p.id, p.x, p.y);
        break;
      case TouchPhase::Moved:
        tracker_.touchMoved(p.id, p.x, p.y);
        break;
      case TouchPhase::Up:
        tracker_.touchUp(p.id, p.x, p.y);
        break;
    }
  }
  void mouse(MouseAction action, int x, int y, int button) {
    ofInputState& state = ofInputState::get();
    state.mouseMovedTo(x, y);
    switch (action) {
      case MouseAction::Moved:
        game_.mouseMoved(x, y);
        break;
      case MouseAction::Pressed:
        state.mouseButton(button, true);
        game_.mousePressed(x, y, button);
        break;
      case MouseAction::Dragged:
        game_.mouseDragged(x, y, button);
        break;
      case MouseAction::Released:
        state.mouseButton(button, false);
        game_.mouseReleased(x, y, button);
        break;
    }
  }

  OneFinger& fixture_;
  InteractiveEffect& game_;
  blobTracker& tracker_;
  bool touchPresses_;
  Input input_;
  const ConsoleFile& console_;
  TouchTranslator translator_;
  std::vector<Point> newTouches_;
  std::size_t mark_ = 0;
  std::vector<std::string> notes_, problems_;
};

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
    Player player(*this, *effect_, tracker_, takesTouchPresses, input, file);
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
