// A tap acts once, for the control it pressed, on the screen that took it,
// in the robot game (headless on the stepped clock, the sample maps):
//  - two controls tapped two frames apart (the mouse clicked twice, 30 ms
//    apart): the one that acts first changes the screen and the other never
//    acts, however long what came is watched (no close of the game after the
//    instructions opened, no main menu after the map started);
//  - a stroke begun elsewhere (the menu's background, another tile, the
//    map's description, a robot dragged) and lifted on a control presses
//    nothing: no map chosen, no menu opened, no command given;
//  - a finger held on a control for three seconds, trembling by a pixel now
//    and then, acts once on its lift.

#include <functional>
#include <string>
#include <vector>

#include "ofEvents.h"
#include "robot_screen_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

class Taps : public RobbyScreenFixture {
 public:
  // For the tables' steps.
  using RobbyScreenFixture::frames;
  using RobbyScreenFixture::menuIdle;
  using RobbyScreenFixture::placeLastRobot;
  using RobbyScreenFixture::robby;
  using RobbyScreenFixture::until;

 protected:
  void SetUp() override {
    RobbyScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    exits = ofEvents().messageEvent.newListener([this](ofMessage& m) {
      if (m.message == "exit") ++exitMessages;
    });
  }

 public:
  ofVec2f at(const std::string& layer, const std::string& name) { return centre(object(layer, name)); }
  ofVec2f tile(int id) {
    const ofVec3f c = RobbyCarouselManager::getInstance().findTile(id)->rect.getCenter();
    return ofVec2f(c.x, c.y);
  }
  // A click of the mouse (down and up in one frame), and two of them two
  // frames apart, as 30 ms apart at 60 frames a second.
  void click(ofVec2f p) { tap(p.x, p.y); }
  void clickTwo(ofVec2f first, ofVec2f second) {
    click(first);
    frames(2);
    click(second);
  }
  // A stroke in steps of at most 10 pixels, a frame each.
  void stroke(ofVec2f from, ofVec2f to) {
    const int steps = std::max(1, static_cast<int>(from.distance(to) / 10) + 1);
    drag(from, to, 1, steps);
  }
  // Three seconds down, a pixel off now and then, lifted a pixel off.
  void hold(ofVec2f p) {
    robby->touchDown(static_cast<int>(p.x), static_cast<int>(p.y), 1);
    for (int i = 0; i < 180; ++i) {
      frame();
      if (i % 12 == 5) {
        robby->touchMoved(static_cast<int>(p.x) + (i % 24 == 5 ? 1 : -1), static_cast<int>(p.y) + (i % 36 == 5), 1);
      }
    }
    robby->touchUp(static_cast<int>(p.x) + 1, static_cast<int>(p.y), 1);
  }

  bool atRest(const std::string& screen) { return robby->restingScreen() == screen; }
  void toMainMenu() { ASSERT_TRUE(until([&] { return atRest("main menu"); })); }
  void toInformation() {
    ASSERT_NO_FATAL_FAILURE(toMainMenu());
    click(tile(1));
    ASSERT_TRUE(until([&] { return atRest("map information"); }));
  }
  void toGame() {
    ASSERT_NO_FATAL_FAILURE(toInformation());
    click(at("info_map_menu", "button_start"));
    ASSERT_TRUE(until([&] { return atRest("game") && robby->pad().isAtRest(); }));
  }
  void toGameMenu() {
    ASSERT_NO_FATAL_FAILURE(toGame());
    click(at("game_menu", "game_menu_button"));
    ASSERT_TRUE(until([&] { return atRest("in-game menu"); }));
  }
  size_t commands() {
    size_t n = 0;
    for (const auto& robot : robby->robots()) n += robot->queueCommands.size();
    return n;
  }

  int exitMessages = 0;
  ofEventListener exits;
};

// ---- two controls tapped together ---------------------------------------------------

struct Pair {
  const char* name;
  std::function<void(Taps&)> before;
  std::function<ofVec2f(Taps&)> first, second;
  // What came of the first, at rest; and then, watched a while, nothing else.
  std::function<bool(Taps&)> came;
  int exits;
  // What the other's action would show, at any moment from the taps on.
  std::function<bool(Taps&)> never;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class TappedTogether : public Taps, public ::testing::WithParamInterface<Pair> {};

TEST_P(TappedTogether, TheFirstActsAndTheOtherNeverDoes) {
  const Pair& pair = GetParam();
  ASSERT_NO_FATAL_FAILURE(pair.before(*this));
  clickTwo(pair.first(*this), pair.second(*this));
  bool otherActed = false;
  auto watch = [&] {
    otherActed = otherActed || pair.never(*this);
    return pair.came(*this);
  };
  ASSERT_TRUE(until(watch)) << "at " << robby->screenState();
  for (int i = 0; i < 300; ++i) {
    frame();
    watch();
  }
  EXPECT_TRUE(pair.came(*this)) << "something acted after: now at " << robby->screenState() << " \""
                                << robby->restingScreen() << "\"";
  EXPECT_FALSE(otherActed) << "the other control acted";
  EXPECT_EQ(exitMessages, pair.exits);
}

auto object(const char* layer, const char* name) {
  return [layer, name](Taps& t) { return t.at(layer, name); };
}
auto firstTile() {
  return [](Taps& t) { return t.tile(1); };
}
bool resting(Taps& t, const char* screen) { return t.robby->restingScreen() == screen; }
bool nothing(Taps&) { return false; }

const Pair kPairs[] = {
    {"InstructionThenExit", [](Taps& t) { t.toMainMenu(); }, object("main_menu", "button_instruction"),
     object("main_menu", "button_exit"), [](Taps& t) { return resting(t, "instructions"); }, 0, nothing},
    {"ExitThenInstruction", [](Taps& t) { t.toMainMenu(); }, object("main_menu", "button_exit"),
     object("main_menu", "button_instruction"), [](Taps& t) { return resting(t, "main menu"); }, 1,
     [](Taps& t) { return t.robby->instructionMenu().open; }},
    {"TileThenExit", [](Taps& t) { t.toMainMenu(); }, firstTile(), object("main_menu", "button_exit"),
     [](Taps& t) { return resting(t, "map information"); }, 0, nothing},
    {"StartThenReturn", [](Taps& t) { t.toInformation(); }, object("info_map_menu", "button_start"),
     object("info_map_menu", "button_return"), [](Taps& t) { return resting(t, "game"); }, 0,
     [](Taps& t) { return t.robby->mainMenu().isRunning("show_label_exit_scale") || t.robby->mainMenu().shown; }},
    {"ReturnThenStart", [](Taps& t) { t.toInformation(); }, object("info_map_menu", "button_return"),
     object("info_map_menu", "button_start"), [](Taps& t) { return resting(t, "main menu"); }, 0,
     [](Taps& t) { return t.robby->screenState() == Robby::STATE_GAME; }},
    {"CloseThenDescription", [](Taps& t) { t.toGameMenu(); }, object("game_menu", "close_button"),
     object("game_menu", "description_button"), [](Taps& t) { return resting(t, "main menu"); }, 0,
     [](Taps& t) { return t.robby->infoMapMenu().visible; }},
    {"MenuButtonThenAddRobot", [](Taps& t) { t.toGame(); }, object("game_menu", "game_menu_button"),
     object("add_menu", "add_robot_button"), [](Taps& t) { return resting(t, "in-game menu"); }, 0,
     [](Taps& t) { return t.robby->addRobotMenu().state != 1; }},
    {"AddRobotThenMenuButton", [](Taps& t) { t.toGame(); }, object("add_menu", "add_robot_button"),
     object("game_menu", "game_menu_button"),
     [](Taps& t) { return t.robby->addRobotMenu().state == 0 && resting(t, "game"); }, 0,
     [](Taps& t) { return t.robby->gameMenu().open; }},
};

INSTANTIATE_TEST_SUITE_P(Robot, TappedTogether, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

// The instructions opened from the in-game menu while its close button's
// click still ran: back from them, the map goes on (the close acts never).
TEST_F(Taps, TheInGameMenusCloseTappedWithItsInstructionNeverActsAfterThem) {
  ASSERT_NO_FATAL_FAILURE(toGameMenu());
  clickTwo(at("game_menu", "instruction_button"), at("game_menu", "close_button"));
  ASSERT_TRUE(until([&] { return atRest("instructions"); }));
  click(at("instruction_menu", "button_return"));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_GAME && !robby->instructionMenu().open; }));
  frames(300);
  EXPECT_EQ(robby->screenState(), Robby::STATE_GAME);
  EXPECT_FALSE(robby->mainMenu().shown || robby->mainMenu().isRunning("show_label_exit_scale"))
      << "the main menu came back over the map";
}

// ---- a stroke begun elsewhere ---------------------------------------------------------

struct Stroke {
  const char* name;
  std::function<void(Taps&)> before;
  std::function<ofVec2f(Taps&)> from, to;
  // Whether the control it lifted on acted.
  std::function<bool(Taps&)> acted;
};

void PrintTo(const Stroke& stroke, std::ostream* out) { *out << stroke.name; }

class BegunElsewhere : public Taps, public ::testing::WithParamInterface<Stroke> {};

TEST_P(BegunElsewhere, PressesNothingWhereItLifts) {
  const Stroke& stroke = GetParam();
  ASSERT_NO_FATAL_FAILURE(stroke.before(*this));
  this->stroke(stroke.from(*this), stroke.to(*this));
  EXPECT_FALSE(stroke.acted(*this)) << "right at the lift";
  frames(240);
  EXPECT_FALSE(stroke.acted(*this)) << "later";
  EXPECT_EQ(exitMessages, 0);
}

auto point(float x, float y) {
  return [x, y](Taps&) { return ofVec2f(x, y); };
}
auto robotGrip() {
  return [](Taps& t) {
    const ofRectangle r = t.robby->robots().back()->getRect();
    return ofVec2f(r.getCenter().x - r.width * 0.3f, r.getCenter().y - r.height * 0.3f);
  };
}
auto cell(int column, int row) {
  return [column, row](Taps& t) {
    const ofVec3f c = t.robby->map().cellAt(column, row)->rect.getCenter();
    return ofVec2f(c.x, c.y);
  };
}
bool mapChosen(Taps& t) { return t.robby->mainMenu().mapChosen || t.robby->screenState() != Robby::STATE_MAIN_MENU; }

const Stroke kStrokes[] = {
    {"BackgroundToExit", [](Taps& t) { t.toMainMenu(); }, point(960, 1040), object("main_menu", "button_exit"),
     [](Taps& t) { return t.exitMessages > 0 || t.robby->mainMenu().isRunning("button_exit_scale"); }},
    {"EditorButtonToATile", [](Taps& t) { t.toMainMenu(); }, object("main_menu", "button_editor"), firstTile(),
     mapChosen},
    {"OneTileSlowlyToTheNext", [](Taps& t) { t.toMainMenu(); }, firstTile(), [](Taps& t) { return t.tile(2); },
     mapChosen},
    {"DescriptionToStart", [](Taps& t) { t.toInformation(); }, point(900, 400), object("info_map_menu", "button_start"),
     [](Taps& t) {
       return t.robby->screenState() == Robby::STATE_GAME || t.robby->infoMapMenu().isRunning("button_start_scale");
     }},
    {"RobotOntoTheMenuButton", [](Taps& t) { t.toGame(); }, robotGrip(), object("game_menu", "game_menu_button"),
     [](Taps& t) { return t.robby->gameMenu().open || t.robby->gameMenu().busy; }},
    {"RobotOntoTheAddButton", [](Taps& t) { t.toGame(); }, robotGrip(), object("add_menu", "add_robot_button"),
     [](Taps& t) { return t.robby->addRobotMenu().state != 1 || t.robby->addRobotMenu().engaged; }},
    {"BoardOntoThePad", [](Taps& t) { t.toGame(); }, cell(1, 1), object("controller", "button_up"),
     [](Taps& t) { return t.robby->pad().runningCount() > 0 || t.commands() > 0; }},
    {"BelowTheKindsOntoTheFirst",
     [](Taps& t) {
       t.toGame();
       t.click(t.at("add_menu", "add_robot_button"));
       ASSERT_TRUE(t.until([&] { return t.robby->addRobotMenu().state == 0 && t.menuIdle(t.robby->addRobotMenu()); }));
     },
     [](Taps& t) { return ofVec2f(t.robby->addRobotMenu().iconRects[0].getCenter().x, 1060); },
     [](Taps& t) {
       const ofVec3f c = t.robby->addRobotMenu().iconRects[0].getCenter();
       return ofVec2f(c.x, c.y) + t.robby->addRobotMenu().iconOffsets[0];
     },
     [](Taps& t) { return t.robby->robots().size() > 1; }},
};

INSTANTIATE_TEST_SUITE_P(Robot, BegunElsewhere, ::testing::ValuesIn(kStrokes),
                         [](const ::testing::TestParamInfo<Stroke>& info) { return std::string(info.param.name); });

// A robot taken by its middle, where its rotate button stands once its
// buttons are out, and dropped on a cell: a drag, not a tap on the button.
TEST_F(Taps, ARobotDraggedByItsRotateButtonDoesNotTurnWhereItIsDropped) {
  ASSERT_NO_FATAL_FAILURE(toGame());
  RobbyBot& robot = *robby->robots().back();
  const ofVec2f grip = robotGrip()(*this);
  click(grip);  // its buttons come out
  ASSERT_TRUE(until([&] { return robot.buttonsShown(); }));
  const int heading = robot.rotationTo;
  const ofVec3f middle = robot.getRect().getCenter();
  stroke(ofVec2f(middle.x, middle.y), cell(1, 1)(*this));
  ASSERT_TRUE(until([&] { return robot.state == RobbyBot::STATE_IDLE && !robot.isRotating(); }));
  frames(120);
  EXPECT_EQ(robot.rotationTo, heading);
  // A tap on the button, once a first tap has brought it out again, still
  // turns the robot.
  ASSERT_TRUE(until([&] { return !robot.buttonsShown() && !robot.isAnimationPlaying("button", true); }));
  const ofVec3f now = robot.getRect().getCenter();
  click(ofVec2f(now.x, now.y));
  ASSERT_TRUE(until([&] { return robot.buttonsShown() && !robot.isAnimationPlaying("button", true); }));
  EXPECT_EQ(robot.rotationTo, heading);
  click(ofVec2f(now.x, now.y));
  ASSERT_TRUE(until([&] { return robot.rotationTo != heading; }));
}

// ---- a finger held still ----------------------------------------------------------------

struct Held {
  const char* name;
  std::function<void(Taps&)> before;
  std::function<ofVec2f(Taps&)> on;
  std::function<bool(Taps&)> acted;
};

void PrintTo(const Held& held, std::ostream* out) { *out << held.name; }

class HeldStill : public Taps, public ::testing::WithParamInterface<Held> {};

TEST_P(HeldStill, ActsOnceOnItsLift) {
  const Held& held = GetParam();
  ASSERT_NO_FATAL_FAILURE(held.before(*this));
  hold(held.on(*this));
  EXPECT_TRUE(until([&] { return held.acted(*this); }, 600));
}

const Held kHeld[] = {
    {"InstructionButton", [](Taps& t) { t.toMainMenu(); }, object("main_menu", "button_instruction"),
     [](Taps& t) { return resting(t, "instructions"); }},
    {"FirstTile", [](Taps& t) { t.toMainMenu(); }, firstTile(), [](Taps& t) { return resting(t, "map information"); }},
    {"StartButton", [](Taps& t) { t.toInformation(); }, object("info_map_menu", "button_start"),
     [](Taps& t) { return resting(t, "game"); }},
    {"PadForward",
     [](Taps& t) {
       t.toGame();
       t.placeLastRobot(0, 0);
       ASSERT_TRUE(t.until([&] { return t.robby->pad().isAtRest(); }));
     },
     object("controller", "button_up"),
     [](Taps& t) { return t.commands() == 1 && t.robby->pad().isAtRest(); }},
};

INSTANTIATE_TEST_SUITE_P(Robot, HeldStill, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<Held>& info) { return std::string(info.param.name); });

}  // namespace
