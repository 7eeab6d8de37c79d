// The robot game screen headless on the stepped clock: the whole path from
// the main menu through a map and back, and the screen's own rules.

#include "../support/LogRecorder.h"
#include "ofAppRunner.h"
#include "robot_screen_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

using ScreenTest = RobbyScreenFixture;

TEST_F(ScreenTest, MainMenuToMapRobotProgramAndBack) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  EXPECT_EQ(carousel.tileCount(), 6);
  EXPECT_EQ(carousel.getScrollLimit(), 784);
  // Oldest archive first.
  EXPECT_EQ(wideToUtf8(carousel.findTile(1)->title), "Первые шаги");
  EXPECT_EQ(wideToUtf8(carousel.findTile(6)->title), "Всё сразу");

  startMap(1);
  EXPECT_EQ(wideToUtf8(robby->infoMapMenu().mapName), "Первые шаги");
  EXPECT_EQ(robby->map().cols, 4);
  ASSERT_EQ(robby->robots().size(), 1u);
  EXPECT_EQ(robby->robots()[0]->getKind(), "robot_blue");  // the map's default robot
  // New robots appear in the strip at the left edge.
  EXPECT_TRUE(RobbyFleet::kAddArea.inside(robby->robots()[0]->getRect().getCenter()));

  placeLastRobot(0, 0);
  RobbyBot* robot = robby->robots().back().get();
  EXPECT_EQ(robot->number, 0);
  EXPECT_EQ(robby->numberDisplayText(), "1");
  EXPECT_EQ(robby->map().cellAt(0, 0)->occupant, 0);
  EXPECT_EQ(robby->selectedRobot(), robot);
  ofVec3f start = robby->map().cellAt(0, 0)->rect.getCenter();
  EXPECT_NEAR(robot->position.x, start.x, 1);

  // Heading right, two steps forward with the pad, then play.
  robot->angle = robot->rotationFrom = robot->rotationTo = robot->startAngle = 90;
  tap(object("controller", "button_up"));
  frame();
  tap(object("controller", "button_up"));
  ASSERT_TRUE(until([&] { return robot->queueCommands.size() == 2; }));
  tap(object("controller", "button_play"));
  ASSERT_TRUE(until([&] { return robot->state == RobbyBot::STATE_RUNNING; }));
  ASSERT_TRUE(until([&] { return robot->state == RobbyBot::STATE_IDLE; }, 3000));
  ofVec3f end = robby->map().cellAt(2, 0)->rect.getCenter();
  EXPECT_NEAR(robot->position.x, end.x, 1);
  EXPECT_NEAR(robot->position.y, end.y, 1);

  // In-game menu, close: the robots stay until the main menu is in.
  ASSERT_TRUE(until([&] { return menuIdle(robby->gameMenu()); }));
  tap(object("game_menu", "game_menu_button"));
  ASSERT_TRUE(until([&] { return robby->gameMenu().open && menuIdle(robby->gameMenu()); }));
  tap(object("game_menu", "close_button"));
  ASSERT_TRUE(until([&] { return robby->mainMenu().isRunning("show_label_exit_scale"); }));
  EXPECT_EQ(robby->screenState(), Robby::STATE_GAME);
  EXPECT_EQ(robby->robots().size(), 1u);
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_MAIN_MENU; }));
  EXPECT_TRUE(robby->robots().empty());
  EXPECT_EQ(robby->selectedRobot(), nullptr);
}

// With commands queued the command strip is out at the left edge; the green
// "+" and its caption lie beside it and beside the board, whole, and the "+"
// still opens the tape.
TEST_F(ScreenTest, AddRobotButtonLiesBesideTheCommandStripAndTheBoard) {
  startMap(1);
  placeLastRobot(0, 0);
  tap(object("controller", "button_up"));
  const RobbyBotQueueCommandMenu& strip = robby->queuePanel();
  ASSERT_TRUE(until([&] { return robby->selectedRobot()->queueCommands.size() == 1 && std::fabs(strip.panelX) < 0.5f; }));
  const ofRectangle shownStrip(strip.panelX, strip.panelRect.y, strip.panelRect.width, strip.panelRect.height);
  const ofRectangle board = robby->map().getBoardRect();
  for (const char* name : {"add_robot_button", "robby_text"}) {
    ofxInteractiveObject* o = object("add_menu", name);
    ASSERT_NE(o, nullptr) << name;
    const ofRectangle r(o->getPosition().x, o->getPosition().y, o->getSize().x, o->getSize().y);
    EXPECT_FALSE(r.intersects(shownStrip)) << name << " " << r << " under the strip " << shownStrip;
    EXPECT_FALSE(r.intersects(board)) << name << " " << r << " under the board " << board;
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
  }
  ASSERT_TRUE(until([&] { return menuIdle(robby->addRobotMenu()); }));
  tap(object("add_menu", "add_robot_button"));
  EXPECT_TRUE(until([&] { return robby->addRobotMenu().state == 0; }));
}

// The screen says once each time it comes to rest, and a tap right after that
// line acts at once: tile, start, the in-game menu, its close button.
TEST_F(ScreenTest, SaysWhenItComesToRestAndTapsThenAct) {
  LogRecorder log;
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(until([&] { return robby->restingScreen() == "main menu"; }));
  ofVec3f tile = carousel.findTile(1)->rect.getCenter();
  tap(tile.x, tile.y);
  EXPECT_EQ(robby->restingScreen(), "");  // the tile's pulse runs
  ASSERT_TRUE(until([&] { return robby->restingScreen() == "map information"; }));
  tap(object("info_map_menu", "button_start"));
  ASSERT_TRUE(until([&] { return robby->restingScreen() == "game"; }));
  EXPECT_TRUE(carousel.isAtRest());  // the tiles have slid away
  ofxInteractiveObject* play = object("controller", "button_play");
  ASSERT_NE(play, nullptr);
  EXPECT_GT(play->getColor().a, 250);  // the pad has faded in
  tap(object("game_menu", "game_menu_button"));
  ASSERT_TRUE(until([&] { return robby->restingScreen() == "in-game menu"; }));
  tap(object("game_menu", "close_button"));
  ASSERT_TRUE(until([&] { return robby->restingScreen() == "main menu"; }));
  EXPECT_EQ(robby->screenState(), Robby::STATE_MAIN_MENU);
  EXPECT_TRUE(robby->robots().empty());
  frames(30);

  std::vector<std::string> rests;
  for (const std::string& line : log.lines()) {
    if (line.find("Robby: ") != std::string::npos && line.find(" at rest") != std::string::npos) rests.push_back(line);
  }
  const std::vector<std::string> expected = {
      "[notice] Robby: main menu at rest", "[notice] Robby: map information at rest", "[notice] Robby: game at rest",
      "[notice] Robby: in-game menu at rest", "[notice] Robby: main menu at rest"};
  EXPECT_EQ(rests, expected);
}

TEST_F(ScreenTest, DescriptionAndInstructionRoundTrips) {
  // Instruction from the main menu and back.
  ASSERT_TRUE(until([&] { return menuIdle(robby->mainMenu()); }));
  tap(object("main_menu", "button_instruction"));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INSTRUCTION && menuIdle(robby->instructionMenu()); }));
  tap(object("instruction_menu", "button_return"));
  ASSERT_TRUE(until([&] { return !robby->instructionMenu().open; }));
  EXPECT_EQ(robby->screenState(), Robby::STATE_MAIN_MENU);

  startMap(2);
  // The map's description from the game: no start button; return goes back to the game.
  // The menu button takes taps once it has faded in with the other controls.
  ASSERT_TRUE(until([&] { return object("game_menu", "game_menu_button")->getColor().a == 255; }));
  tap(object("game_menu", "game_menu_button"));
  ASSERT_TRUE(until([&] { return robby->gameMenu().open && menuIdle(robby->gameMenu()); }));
  tap(object("game_menu", "description_button"));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INFO && menuIdle(robby->infoMapMenu()); }))
      << robby->screenState() << " " << robby->infoMapMenu().visible << " " << robby->gameMenu().open << " "
      << robby->gameMenu().player.getAnimations().size() << " " << robby->infoMapMenu().player.getAnimations().size();
  EXPECT_EQ(object("info_map_menu", "button_start")->getScale().x, 0);
  EXPECT_EQ(wideToUtf8(robby->infoMapMenu().mapName), "Высокий коридор");
  tap(object("info_map_menu", "button_return"));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_GAME; }));
  ASSERT_TRUE(until([&] { return !robby->infoMapMenu().visible; }));

  // Instruction from the game and back to the game.
  ASSERT_TRUE(until([&] { return menuIdle(robby->gameMenu()) && !robby->gameMenu().busy; }));
  tap(object("game_menu", "game_menu_button"));
  ASSERT_TRUE(until([&] { return robby->gameMenu().open && menuIdle(robby->gameMenu()); }));
  tap(object("game_menu", "instruction_button"));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INSTRUCTION && menuIdle(robby->instructionMenu()); }));
  EXPECT_TRUE(robby->gameMenu().open);  // still open behind the instructions
  tap(object("instruction_menu", "button_return"));
  ASSERT_TRUE(until([&] { return !robby->instructionMenu().open; }));
  EXPECT_EQ(robby->screenState(), Robby::STATE_GAME);
}

TEST_F(ScreenTest, NumbersAreReusedAndCellsAreNotShared) {
  startMap(1);
  std::string kind = "robot_green";
  placeLastRobot(0, 0);
  robby->addRobot(kind);
  placeLastRobot(1, 0);
  robby->addRobot(kind);
  placeLastRobot(2, 0);
  ASSERT_EQ(robby->robots().size(), 3u);
  std::vector<int> numbers;
  for (auto& r : robby->robots()) numbers.push_back(r->number);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2}));

  // Delete robot number 1 the way its delete button does; the screen deletes
  // it in its next update, after the notification returned.
  RobbyBot* middle = nullptr;
  for (auto& r : robby->robots()) {
    if (r->number == 1) middle = r.get();
  }
  ASSERT_NE(middle, nullptr);
  ofNotifyEvent(middle->deleteRequested, *middle);
  EXPECT_EQ(robby->robots().size(), 3u);
  frame();
  ASSERT_EQ(robby->robots().size(), 2u);
  EXPECT_EQ(robby->map().cellAt(1, 0)->occupant, -1);

  // A new robot takes the free number 1 (shown "2").
  robby->addRobot(kind);
  placeLastRobot(1, 1);
  EXPECT_EQ(robby->robots().back()->number, 1);
  EXPECT_EQ(robby->numberDisplayText(), "2");

  // Dropped on another robot's cell it goes back to where it was picked up.
  RobbyBot* mover = robby->robots().back().get();
  ofVec3f home = mover->getRect().getCenter();
  ofVec3f taken = robby->map().cellAt(0, 0)->rect.getCenter();
  ofVec2f grip(home.x - 20, home.y - 20);
  drag(grip, grip + ofVec2f(taken.x - home.x, taken.y - home.y));
  ASSERT_TRUE(until([&] { return mover->state == RobbyBot::STATE_IDLE; }));
  EXPECT_NEAR(mover->getRect().getCenter().x, home.x, 1);
  EXPECT_NEAR(mover->getRect().getCenter().y, home.y, 1);
  EXPECT_EQ(robby->map().cellAt(0, 0)->occupant, 0);

  // Two robots asking for deletion in one frame both go.
  RobbyBot* a = robby->robots()[0].get();
  RobbyBot* b = robby->robots()[1].get();
  ofNotifyEvent(a->deleteRequested, *a);
  ofNotifyEvent(b->deleteRequested, *b);
  frame();
  EXPECT_EQ(robby->robots().size(), 1u);
}

TEST_F(ScreenTest, SwitchButtonsCycleThroughNumbersAndAll) {
  startMap(1);
  std::string kind = "robot_red";
  placeLastRobot(0, 0);
  robby->addRobot(kind);
  placeLastRobot(1, 0);
  robby->addRobot(kind);
  placeLastRobot(2, 0);
  auto selectedNumber = [&] { return robby->selectedRobot() ? robby->selectedRobot()->number : -1; };
  auto press = [&](const char* button) {
    size_t before = robby->pad().runningCount();
    tap(object("controller", button));
    EXPECT_GT(robby->pad().runningCount(), before);
    ASSERT_TRUE(until([&] { return robby->pad().isAtRest(); }));
  };
  ASSERT_EQ(selectedNumber(), 2);
  struct Step {
    const char* button;
    const char* shown;
    int selected;
  };
  const Step steps[] = {{"button_switch_right", "BCE", 2}, {"button_switch_right", "1", 0},
                        {"button_switch_left", "BCE", 0},  {"button_switch_left", "3", 2},
                        {"button_switch_left", "2", 1},    {"button_switch_left", "1", 0}};
  for (const Step& s : steps) {
    press(s.button);
    EXPECT_EQ(robby->numberDisplayText(), s.shown) << s.button;
    EXPECT_EQ(selectedNumber(), s.selected) << s.button;
  }
  // In the all-robots mode the pad programs every numbered robot.
  press("button_switch_left");
  ASSERT_EQ(robby->numberDisplayText(), "BCE");
  press("button_pause");
  for (auto& r : robby->robots()) EXPECT_EQ(r->queueCommands, std::vector<RobbyBot::RobbyBotCommand>{RobbyBot::PAUSE});
  press("button_clear");
  for (auto& r : robby->robots()) EXPECT_TRUE(r->queueCommands.empty());
}

TEST_F(ScreenTest, MouseEventsThatFollowATouchAreDropped) {
  robby->windowResized(1920, 1080);
  startMap(1);
  RobbyBot* robot = robby->robots().back().get();
  ofxInteractiveObject* add = object("add_menu", "add_robot_button");
  ofVec2f c = centre(add);
  ofxCvBlob blob;
  blob.id = 3;
  blob.centroid.set(c.x / 1920, c.y / 1080, 0);
  // The blob's own press and release open the tape once.
  robby->blobAdded(blob);
  robby->mousePressed(static_cast<int>(c.x), static_cast<int>(c.y), 0);  // same frame: dropped
  frame();
  robby->blobRemoved(blob);
  robby->mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y), 0);  // same frame: dropped
  EXPECT_TRUE(robby->addRobotMenu().engaged);
  EXPECT_EQ(robby->addRobotMenu().player.getAnimations().size(), 1u);  // one click pulse
  ASSERT_TRUE(until([&] { return robby->addRobotMenu().state == 0; }));
  (void)robot;

  // While a touch is down the mouse does nothing.
  blob.id = 4;
  blob.centroid.set(0.5f, 0.95f, 0);
  robby->blobAdded(blob);
  frame();
  frame();
  robby->mousePressed(static_cast<int>(c.x), static_cast<int>(c.y), 0);
  robby->mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y), 0);
  EXPECT_FALSE(robby->addRobotMenu().isRunning("add_robot_button_scale"));
  robby->blobRemoved(blob);
  frame();
  frame();
  // Afterwards the mouse works: a tap on the button closes the tape.
  robby->mousePressed(static_cast<int>(c.x), static_cast<int>(c.y), 0);
  frame();
  robby->mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y), 0);
  EXPECT_TRUE(robby->addRobotMenu().isRunning("add_robot_button_scale"));
  ASSERT_TRUE(until([&] { return robby->addRobotMenu().state == 1; }));
  EXPECT_FALSE(robby->addRobotMenu().engaged);
}

// A finger on a window smaller than the screen: the touch bridge normalises
// its position by the screen size, so the screen turns the centroid back into
// a window position with the screen size, and then maps it through the
// fitted frame like a mouse position. The finger lands on the button under
// it, with the frame filling the window and with margins at its sides.
struct SmallWindow {
  int width, height;
};

class SmallWindowTest : public RobbyScreenFixture, public ::testing::WithParamInterface<SmallWindow> {
 protected:
  void TearDown() override {
    RobbyScreenFixture::TearDown();
    ofSetWindowShape(1920, 1080);  // the headless window of the other tests
  }
};

TEST_P(SmallWindowTest, ABlobLandsOnWhatIsUnderTheFinger) {
  const SmallWindow c = GetParam();
  ASSERT_EQ(ofGetScreenWidth(), 1920);
  ASSERT_EQ(ofGetScreenHeight(), 1080);
  ofSetWindowShape(c.width, c.height);
  robby->windowResized(c.width, c.height);
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(until([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
  ASSERT_NE(carousel.findTile(2), nullptr);
  const ofVec3f tile = carousel.findTile(2)->rect.getCenter();
  const float scale = std::min(c.width / 1920.0f, c.height / 1080.0f);
  const ofVec2f margin((c.width - 1920 * scale) / 2, (c.height - 1080 * scale) / 2);
  const ofVec2f finger = margin + ofVec2f(tile.x, tile.y) * scale;  // window pixels
  ofxCvBlob blob;
  blob.id = 3;
  blob.centroid.set(finger.x / 1920, finger.y / 1080, 0);
  robby->blobAdded(blob);
  frame();
  robby->blobRemoved(blob);
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INFO; }, 300));
  EXPECT_EQ(robby->infoMapMenu().mapName, carousel.findTile(2)->title);
}

INSTANTIATE_TEST_SUITE_P(Windows, SmallWindowTest, ::testing::Values(SmallWindow{960, 540}, SmallWindow{1280, 540}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A child's fast mouse drag from the strip onto a cell, on a machine so busy
// that a frame gathers several of its events: press, eight long moves and
// the release, with an update only after every `perFrame` events (0: all in
// one frame). The robot lands on the cell all the same, in a 16:9 window and
// in a wider one whose frame is fitted with margins.
struct FastDrag {
  int width, height, perFrame;
};

class FastDragTest : public RobbyScreenFixture, public ::testing::WithParamInterface<FastDrag> {};

TEST_P(FastDragTest, RobotLandsWhereTheMouseLifts) {
  const FastDrag c = GetParam();
  robby->windowResized(c.width, c.height);
  const float left = (c.width - 1920.0f) / 2;  // the fitted frame's margin (the heights stay 1080)
  startMap(1);
  RobbyBot* robot = robby->robots().back().get();
  ASSERT_TRUE(until([&] { return !robot->isRotating() && !robot->popSeq.isPlaying; }));
  const ofVec3f from = robot->getRect().getCenter();
  const ofVec3f to = robby->map().cellAt(1, 1)->rect.getCenter();
  // Taken off its centre, clear of the rotate button that shows there.
  const ofVec2f grip(from.x - 54, from.y - 54), way(to.x - from.x, to.y - from.y);
  int events = 0;
  auto event = [&] {
    if (c.perFrame > 0 && ++events % c.perFrame == 0) frame();
  };
  robby->mousePressed(static_cast<int>(left + grip.x), static_cast<int>(grip.y), 0);
  event();
  ofVec2f at = grip;
  for (int i = 1; i <= 8; ++i) {
    at = grip + way * (i / 8.0f);
    robby->mouseDragged(static_cast<int>(left + at.x), static_cast<int>(at.y), 0);
    event();
  }
  robby->mouseReleased(static_cast<int>(left + at.x), static_cast<int>(at.y), 0);
  ASSERT_TRUE(until([&] { return robot->state == RobbyBot::STATE_IDLE; }));
  EXPECT_NEAR(robot->position.x, to.x, 1);
  EXPECT_NEAR(robot->position.y, to.y, 1);
  EXPECT_EQ(robot->number, 0);
  EXPECT_EQ(robby->map().cellAt(1, 1)->occupant, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, FastDragTest,
                         ::testing::Values(FastDrag{1920, 1080, 0}, FastDrag{1920, 1080, 3}, FastDrag{1920, 1080, 1},
                                           FastDrag{2560, 1080, 4}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  "_every" + std::to_string(info.param.perFrame);
                         });

// A tap on the tape adds every kind whose icon lies under it, in tape order,
// and closes the tape: one kind as the sample lays them out, two when the
// first kind's icon is moved over the third's.
TEST_F(ScreenTest, TapeAddsEveryKindUnderTheTapAndCloses) {
  startMap(2);  // no default robot: a random kind
  ASSERT_EQ(robby->robots().size(), 1u);
  RobbyAddRobotMenu& tape = robby->addRobotMenu();
  struct Case {
    float firstKindShift;          // x offset given to kind 0's icon
    std::vector<std::size_t> added;  // kinds added, in order
  };
  for (const Case& c : {Case{0, {2}}, Case{400, {0, 2}}}) {
    const std::size_t before = robby->robots().size();
    ASSERT_TRUE(until([&] { return tape.state == 1 && menuIdle(tape); }));
    tape.iconOffsets[0].x = c.firstKindShift;
    tap(object("add_menu", "add_robot_button"));
    ASSERT_TRUE(until([&] { return tape.state == 0; }));
    EXPECT_NEAR(tape.tapeX, 0, 1);
    // The third kind sits in column 1, row 0 of page 0 (kind 0 in column 0).
    ofVec3f centre = tape.iconRects[2].getCenter();
    tap(centre.x + tape.iconOffsets[2].x, centre.y + tape.iconOffsets[2].y);
    EXPECT_EQ(tape.state, 2);
    ASSERT_EQ(robby->robots().size(), before + c.added.size()) << c.firstKindShift;
    for (std::size_t i = 0; i < c.added.size(); ++i) {
      EXPECT_EQ(robby->robots()[before + i]->getKind(), tape.templates[c.added[i]]->getName()) << c.firstKindShift;
    }
    ASSERT_TRUE(until([&] { return tape.state == 1; }));
  }
}

TEST_F(ScreenTest, MapsThatCannotBeReadLeaveTheMainMenu) {
  // A planted file that is no map archive gets no tile; choosing a map whose
  // archive went bad after listing keeps the main menu.
  std::wstring bad = utf8ToWide(work.write("not-a-map.zip", "plain text"));
  robby->onMapChosen(bad);
  frames(5);
  EXPECT_EQ(robby->screenState(), Robby::STATE_MAIN_MENU);
  EXPECT_FALSE(robby->infoMapMenu().visible);
  // A kind without a template gives a random kind.
  startMap(2);
  std::string unknown = "robot_from_elsewhere";
  robby->addRobot(unknown);
  ASSERT_EQ(robby->robots().size(), 2u);
  EXPECT_NE(robby->robots().back()->object, nullptr);
}

}  // namespace
