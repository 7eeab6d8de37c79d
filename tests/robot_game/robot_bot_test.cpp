// Robots running their programs on maps, headless on the stepped clock.

#include "robot_test_support.h"

using namespace robot_game;
using namespace robot_test;

namespace robot_bot_test {
namespace {

using Cmd = RobbyBot::RobbyBotCommand;
// One-letter commands let a program read as a list: {R, F} turns right and then steps forward.
constexpr Cmd L = RobbyBot::TURN_LEFT, R = RobbyBot::TURN_RIGHT, F = RobbyBot::STEP_FORWARD,
              B = RobbyBot::STEP_BACKWARD, P = RobbyBot::PAUSE;

// Records what a robot reports.
struct Recorder {
  // Each listener is registered with this, so a Recorder has to stay at one address while it
  // listens, and it hears nothing sent before it was built.
  explicit Recorder(RobbyBot& bot) : bot(bot) {
    ofAddListener(bot.commandStarted, this, &Recorder::onStarted);
    ofAddListener(bot.cellEvent, this, &Recorder::onCell);
    ofAddListener(bot.deleteRequested, this, &Recorder::onDelete);
    ofAddListener(bot.rotationFinished, this, &Recorder::onRotation);
    ofAddListener(bot.commandAdded, this, &Recorder::onAdded);
  }
  // Mirrors the constructor pair by pair; an event left registered would call into a destroyed
  // Recorder the next time the robot reports.
  ~Recorder() {
    ofRemoveListener(bot.commandStarted, this, &Recorder::onStarted);
    ofRemoveListener(bot.cellEvent, this, &Recorder::onCell);
    ofRemoveListener(bot.deleteRequested, this, &Recorder::onDelete);
    ofRemoveListener(bot.rotationFinished, this, &Recorder::onRotation);
    ofRemoveListener(bot.commandAdded, this, &Recorder::onAdded);
  }
  void onStarted(int& index) { started.push_back(index); }
  void onCell(ofVec3f& event) { cells.push_back(event); }
  void onDelete(RobbyBot& which) { deletes.push_back(&which); }
  void onRotation(RobbyBot& which) { rotations.push_back(&which); }
  void onAdded(Cmd& command) { added.push_back(command); }
  // A reference, so the robot must outlive the Recorder. The tests declare the robot first, and
  // reverse destruction then detaches the listeners while it still exists.
  RobbyBot& bot;
  // Command indices in the order they began, with -1 marking the end of a run: a two-step program
  // that completes gives 0, 1, -1.
  std::vector<int> started;
  // x and y are a point in the reported cell and z is its type, so one event tells both where and
  // what.
  std::vector<ofVec3f> cells;
  std::vector<RobbyBot*> deletes, rotations;
  std::vector<Cmd> added;
};

class RobbyBotTest : public RobotGameFixture {
 protected:
  // Gives the robot a program and runs it to its end.
  void run(RobbyBot& bot, const std::vector<Cmd>& program, bool fromStart = false, std::vector<RobbyBot*> others = {}) {
    // Commands are appended to whatever the robot still holds. A second run() starts clean after a
    // completed play(false), but not after a stopped run or a play(true).
    for (Cmd c : program) bot.addCommand(c);
    bot.play(fromStart);
    // ASSERT macros return from run() itself and not from the test that called it, so after a
    // failure here the test carries on with its own checks.
    ASSERT_EQ(bot.state, RobbyBot::STATE_RUNNING);
    // The robot under test joins the list of those stepped; without it the wait below would watch
    // a robot that gets no updates.
    others.insert(others.begin(), &bot);
    // Idle alone is not enough, because a motion can outlast the run. Waiting for both lets the
    // tests compare position and angle exactly.
    ASSERT_TRUE(until(others, [&] { return bot.state == RobbyBot::STATE_IDLE && !bot.isRotating(); }));
  }
};

// Headings are running totals and are not folded into 0 to 359: three left turns from 0 end at
// -270, although the robot then moves as it would at 90.
struct HeadingCase {
  int angle;
  std::vector<Cmd> program;
  // Rows count downward, so a forward step at heading 0 goes from (1, 1) to (1, 0), and one at 180
  // goes to (1, 2).
  int column, row;  // where the robot ends, starting from (1, 1)
  int heading;      // rotationTo at the end
};

// The last case combines all the rules: from (1, 1) at 90, back goes to (0, 1), left turns to 0,
// and forward goes to (0, 0).
TEST_F(RobbyBotTest, HeadingsStepsAndTurns) {
  const HeadingCase cases[] = {
      {0, {F}, 1, 0, 0},
      {0, {B}, 1, 2, 0},
      {90, {F}, 2, 1, 90},
      {180, {F}, 1, 2, 180},
      {270, {F}, 0, 1, 270},
      {0, {R, F}, 2, 1, 90},
      {0, {L, L, L, F}, 2, 1, -270} /* -270 moves like 90 */,
      {0, {L, B}, 2, 1, -90},
      {0, {R, R, F, P}, 1, 2, 180},
      {90, {B, L, F}, 0, 0, 0},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.program) + " from angle " + std::to_string(c.angle));
    // Loading the map again for each case keeps the occupants left by the previous one from
    // blocking this robot or satisfying its checks.
    loadMap(4, 3);
    auto bot = placedRobot(1, 1, c.angle);
    Recorder rec(*bot);
    run(*bot, c.program);
    EXPECT_EQ(bot->rotationTo, c.heading);
    EXPECT_EQ(bot->angle, c.heading);
    EXPECT_EQ(bot->position, centreOf(c.column, c.row));
    EXPECT_EQ(bot->getRect().getCenter(), ofVec3f(bot->position.x, bot->position.y, 0));
    EXPECT_EQ(map.cellAt(c.column, c.row)->occupant, 0);
    // Guards against a program that ends where it began, whose cell would rightly still hold robot
    // 0 instead of -1.
    if (c.column != 1 || c.row != 1) {
      EXPECT_EQ(map.cellAt(1, 1)->occupant, -1);
    }
    std::vector<int> expected;
    // Turns and pauses are reported like steps, so {R, R, F, P} must give 0, 1, 2, 3 and then -1.
    for (size_t i = 0; i < c.program.size(); ++i) expected.push_back(static_cast<int>(i));
    expected.push_back(-1);
    EXPECT_EQ(rec.started, expected);
    EXPECT_TRUE(bot->queueCommands.empty());  // play(false) clears the program at the end
    EXPECT_TRUE(heard.count("robby_commands_complete_sound"));
  }
}

// Unlike an obstacle, the edge does not end the run: the first F leads out of row 0 and back, then
// R and F still take the robot to (1, 0).
TEST_F(RobbyBotTest, BumpAtTheEdgeGoesOnWithTheProgram) {
  loadMap(4, 3);
  auto bot = placedRobot(0, 0, 0);
  Recorder rec(*bot);
  bool leftBoard = false;
  bot->addCommand(F);
  bot->addCommand(R);
  bot->addCommand(F);
  bot->play(false);
  ASSERT_TRUE(until({bot.get()}, [&] {
    // The excursion is over by the time the run ends, so it is sampled while waiting. Up is toward
    // smaller y, and the margin of 1 px ignores rounding.
    leftBoard = leftBoard || bot->position.y < centreOf(0, 0).y - 1;
    return bot->state == RobbyBot::STATE_IDLE && !bot->isRotating();
  }));
  EXPECT_TRUE(leftBoard) << "the bump moves toward the outside point";
  // The bumped step counts as started and finished like the others; the indices have no gap and no
  // early -1.
  EXPECT_EQ(rec.started, (std::vector<int>{0, 1, 2, -1}));
  EXPECT_TRUE(rec.cells.empty());
  EXPECT_EQ(bot->position, centreOf(1, 0));
  EXPECT_EQ(map.cellAt(0, 0)->occupant, -1);
  EXPECT_EQ(map.cellAt(1, 0)->occupant, 0);
}

// From (0, 0) heading right, the first F reaches (1, 0), the second meets the type 1 cell at (2,
// 0), and the third does not start.
TEST_F(RobbyBotTest, ObstacleStopsTheRunAndKeepsTheProgram) {
  loadMap(4, 3, "<tile_2_0 type=\"1\"/>");
  auto bot = placedRobot(0, 0, 90);
  Recorder rec(*bot);
  run(*bot, {F, F, F});
  EXPECT_EQ(rec.started, (std::vector<int>{0, 1, -1}));
  ASSERT_EQ(rec.cells.size(), 1u);
  // The event names the cell that blocked the way, not the one the robot stands on, and z carries
  // its type, 1.
  EXPECT_EQ(rec.cells[0], ofVec3f(centreOf(2, 0).x, centreOf(2, 0).y, 1));
  EXPECT_EQ(bot->position, centreOf(1, 0));
  // play(false) drops the program when it completes, but a blocked run keeps all three commands
  // and sets current back to 0.
  EXPECT_EQ(bot->queueCommands.size(), 3u);
  EXPECT_EQ(bot->current, 0);
  // The blocked cell must not be claimed; otherwise it would look occupied while the robot still
  // stands on (1, 0).
  EXPECT_EQ(map.cellAt(2, 0)->occupant, -1);
  EXPECT_EQ(map.cellAt(1, 0)->occupant, 0);
}

TEST_F(RobbyBotTest, AnotherRobotsCellStopsTheRunWithTheForbiddenSound) {
  loadMap(4, 3);
  auto bot = placedRobot(0, 0, 90, 0);
  auto other = placedRobot(1, 0, 0, 1, "robot_green");
  Recorder rec(*bot);
  // The standing robot is stepped along with the moving one, so its own updates get the chance to
  // disturb cell (1, 0).
  run(*bot, {F, R}, false, {other.get()});
  EXPECT_EQ(rec.started, (std::vector<int>{0, -1}));
  // A robot in the way is signalled by the sound alone, whereas an obstacle sends a cell event.
  EXPECT_TRUE(rec.cells.empty());
  EXPECT_TRUE(heard.count("forbidden_cell_sound"));
  EXPECT_EQ(bot->position, centreOf(0, 0));
  // R would have made this 180, so 90 confirms that the turn after the refused step did not run.
  EXPECT_EQ(bot->rotationTo, 90);
  EXPECT_EQ(map.cellAt(1, 0)->occupant, 1);
  EXPECT_EQ(map.cellAt(0, 0)->occupant, 0);
  EXPECT_EQ(bot->queueCommands.size(), 2u);
}

TEST_F(RobbyBotTest, StarsAreCollectedOnceAndOnlyWhileRunning) {
  loadMap(4, 3, "<tile_1_0 type=\"2\"/><tile_0_1 type=\"2\"/>");
  // Dropped by hand onto a star, an idle robot collects nothing.
  auto idle = placedRobot(0, 1, 0, 1, "robot_green");
  Recorder idleRec(*idle);
  // Thirty frames give a wrong collection time to show up; checking straight after placing would
  // prove little.
  frames({idle.get()}, 30);
  EXPECT_TRUE(idleRec.cells.empty());
  EXPECT_EQ(map.cellAt(0, 1)->type, CELL_STAR);

  auto bot = placedRobot(0, 0, 90);
  Recorder rec(*bot);
  // The way out and back crosses the star at (1, 0) twice, yet one event is expected. Passing true
  // keeps the program for the replay below.
  run(*bot, {F, F, B, B}, true, {idle.get()});
  ASSERT_EQ(rec.cells.size(), 1u);
  EXPECT_EQ(rec.cells[0].z, CELL_STAR);
  EXPECT_TRUE(map.cellAt(1, 0)->rect.inside(rec.cells[0].x, rec.cells[0].y));
  // Collecting turns the star's cell into a free one, which is why neither the way back nor the
  // replay reports it again.
  EXPECT_EQ(map.cellAt(1, 0)->type, CELL_FREE);
  rec.cells.clear();
  bot->play(true);
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->state == RobbyBot::STATE_IDLE && !bot->isRotating(); }));
  EXPECT_TRUE(rec.cells.empty());
}

TEST_F(RobbyBotTest, SpecialCellsReportIdleArrivalsInsteadOfTheCompletionSound) {
  // Type 3 lies at (2, 0), type 7 beside it at (3, 0), and type 4 at (0, 2), out of reach of both
  // programs.
  loadMap(4, 3, "<tile_2_0 type=\"3\"/><tile_3_0 type=\"7\"/><tile_0_2 type=\"4\"/>");
  auto bot = placedRobot(0, 0, 90);
  Recorder rec(*bot);
  run(*bot, {F, F});
  // The arrival is reported by a robot that is already idle, so a few more frames are run. The
  // count of one also shows that it is not repeated while the robot stays.
  frames({bot.get()}, 5);
  ASSERT_EQ(rec.cells.size(), 1u);
  EXPECT_EQ(rec.cells[0], ofVec3f(centreOf(2, 0).x, centreOf(2, 0).y, CELL_CHECKPOINT));
  EXPECT_FALSE(heard.count("robby_commands_complete_sound"));

  // Passing over a special cell while running reports nothing; stopping on
  // an unknown type above 2 reports it.
  rec.cells.clear();
  // play(false) continues from where the robot stands, so one step from (2, 0) at heading 90 is
  // enough to reach the type 7 cell.
  run(*bot, {F});
  frames({bot.get()}, 5);
  ASSERT_EQ(rec.cells.size(), 1u);
  EXPECT_EQ(rec.cells[0].z, 7);

  // Dropped by hand onto the finish.
  rec.cells.clear();
  heard.clear();
  place(*bot, 0, 2, 0, 0);
  frames({bot.get()}, 5);
  ASSERT_EQ(rec.cells.size(), 1u);
  EXPECT_EQ(rec.cells[0].z, CELL_FINISH);
}

TEST_F(RobbyBotTest, PlayFromStartKeepsTheProgramAndGoesBackToTheStartPose) {
  loadMap(4, 3);
  auto bot = placedRobot(0, 1, 0);
  run(*bot, {R, F}, true);
  EXPECT_EQ(bot->position, centreOf(1, 1));
  EXPECT_EQ(bot->rotationTo, 90);
  EXPECT_EQ(bot->queueCommands.size(), 2u);
  // The screen re-attaches it where it stands; the start pose stays.
  bot->play(true);
  // Checked before any frame is run: play(true) puts the robot back on (0, 1) at once and moves
  // the occupancy from (1, 1) with it.
  EXPECT_EQ(bot->position, centreOf(0, 1));
  EXPECT_EQ(bot->angle, 0);
  EXPECT_EQ(map.cellAt(0, 1)->occupant, 0);
  EXPECT_EQ(map.cellAt(1, 1)->occupant, -1);
  // The kept {R, F} runs again from the restored pose, so it ends on (1, 1) a second time instead
  // of going further.
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->state == RobbyBot::STATE_IDLE && !bot->isRotating(); }));
  EXPECT_EQ(bot->position, centreOf(1, 1));
  bot->clearProgram();
  // -1 means that there is no current command, as distinct from 0, where a kept program would
  // begin.
  EXPECT_EQ(bot->current, -1);
}

TEST_F(RobbyBotTest, PlayIsRefusedOutsideIdleOnAnOccupiedStartOrWithoutProgram) {
  loadMap(4, 3);
  auto bot = placedRobot(0, 0, 0);
  bot->play(false);
  EXPECT_EQ(bot->state, RobbyBot::STATE_IDLE);  // empty program
  bot->addCommand(F);
  map.cellAt(0, 0)->occupant = 5;
  bot->play(false);
  EXPECT_EQ(bot->state, RobbyBot::STATE_IDLE);  // start cell held by robot 5
  // Giving the cell back to robot 0 leaves the state as the one reason for the next refusal.
  map.cellAt(0, 0)->occupant = 0;
  bot->state = RobbyBot::STATE_FREE;
  bot->play(false);
  EXPECT_EQ(bot->state, RobbyBot::STATE_FREE);
  RobbyBot unnumbered(robotTemplate(), scene, 0, 0, &map);
  unnumbered.addCommand(F);
  EXPECT_TRUE(unnumbered.queueCommands.empty());  // commands need a number
}

TEST_F(RobbyBotTest, CommandsAddedDuringARunAreExecutedInTurn) {
  loadMap(4, 3);
  auto bot = placedRobot(0, 2, 0);
  Recorder rec(*bot);
  bot->addCommand(F);
  bot->play(false);
  // Three frames in, the first step is still under way, so the next two commands join a live run;
  // had it ended already, a -1 would stand after the 0.
  frames({bot.get()}, 3);
  bot->addCommand(R);
  bot->addCommand(F);
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->state == RobbyBot::STATE_IDLE && !bot->isRotating(); }));
  EXPECT_EQ(rec.started, (std::vector<int>{0, 1, 2, -1}));
  EXPECT_EQ(bot->position, centreOf(1, 1));
  EXPECT_EQ(rec.added, (std::vector<Cmd>{F, R, F}));
}

// Turns requested during a turn are dropped and not queued. From 0 the first left aims at -90, and
// the left and right that follow leave that target alone.
TEST_F(RobbyBotTest, TurnRequestedDuringATurnIsSkipped) {
  loadMap(4, 3);
  auto bot = placedRobot(1, 1, 0);
  Recorder rec(*bot);
  bot->turnLeft();
  frames({bot.get()}, 2);
  bot->turnLeft();
  bot->turnRight();
  EXPECT_EQ(bot->rotationTo, -90);
  ASSERT_TRUE(until({bot.get()}, [&] { return !bot->isRotating(); }));
  EXPECT_EQ(bot->angle, -90);
  // rotationFrom catches up with the finished angle, so the next turn starts from -90 and not from
  // 0.
  EXPECT_EQ(bot->rotationFrom, -90);
  EXPECT_EQ(rec.rotations, (std::vector<RobbyBot*>{bot.get()}));
}

class RobbyBotTouchTest : public RobbyBotTest {
 protected:
  // A tap on the robot: it is taken (state 0), the screen puts it back.
  void tapRobot(RobbyBot& bot) {
    // The tap is aimed at the centre of the drawn rectangle, with the same touch id for press and
    // release, since a robot follows just the touch that took it.
    ofVec3f c = bot.getRect().getCenter();
    ASSERT_TRUE(bot.onTouch(static_cast<int>(c.x), static_cast<int>(c.y), 3, false));
    EXPECT_EQ(bot.state, RobbyBot::STATE_FREE);
    ASSERT_TRUE(bot.onTouch(static_cast<int>(c.x), static_cast<int>(c.y), 3, true));
    // The state is set by hand because no screen runs here to put the robot back; left free, it
    // would refuse play().
    bot.state = RobbyBot::STATE_IDLE;
  }
  // A release over a button where it is drawn: the robot's scale applies
  // about the robot's centre.
  void release(RobbyBot& bot, const ofRectangle& button) {
    // At scale 0.5, a button whose centre lies 80 px right of the robot's centre is drawn, and
    // must be released, 40 px to the right.
    ofVec3f b = button.getCenter(), c = bot.getRect().getCenter();
    float x = c.x + (b.x - c.x) * bot.scale.x, y = c.y + (b.y - c.y) * bot.scale.y;
    bot.onTouch(static_cast<int>(x), static_cast<int>(y), 4, true);
  }
};

TEST_F(RobbyBotTouchTest, RotateButtonTurnsAndMakesTheCurrentPoseTheStart) {
  loadMap(4, 3);
  auto bot = placedRobot(1, 1, 0);
  tapRobot(*bot);
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->buttonsShown(); }));
  release(*bot, bot->rotateButtonRect());
  release(*bot, bot->rotateButtonRect());  // a second tap while the first pulse runs is ignored
  // The click may or may not have ended by now, so either a record in heard or a sound that is
  // still playing is accepted.
  EXPECT_TRUE(heard.count("button_click") || !scene->getObject("sounds", "button_click")->isFinished());
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->rotationTo == 90 && !bot->isRotating(); }));
  EXPECT_EQ(bot->startAngle, 90);
  EXPECT_EQ(bot->startPosition, centreOf(1, 1));
  // Gives a second turn time to appear: had the repeated tap counted, the heading would go on to
  // 180.
  frames({bot.get()}, 60);
  EXPECT_EQ(bot->rotationTo, 90);
}

TEST_F(RobbyBotTouchTest, DeleteRunsOnceThroughStatesThreeAndZero) {
  loadMap(4, 3);
  auto bot = placedRobot(2, 1, 0);
  Recorder rec(*bot);
  tapRobot(*bot);
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->buttonsShown(); }));
  release(*bot, bot->deleteButtonRect());
  frames({bot.get()}, 3);
  release(*bot, bot->deleteButtonRect());
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->state == RobbyBot::STATE_DELETING; }));
  // A tap just before the buttons have hidden is ignored; taken, its pulse
  // would end after the deletion and leave the robot deleting for ever.
  ASSERT_TRUE(until({bot.get()}, [&] {
    // Finds the hide animation once it has played 200 ms, which places the next tap late in the
    // hiding but before its end.
    for (const Animation& a : bot->player.getAnimations())
      if (a.name == "hide_button_delete_scale" && a.seq.getElapsedMillis() >= 200) return true;
    return false;
  }));
  // The tap below is a real test only while the buttons still count as shown.
  ASSERT_TRUE(bot->buttonsShown());
  release(*bot, bot->deleteButtonRect());
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->state == RobbyBot::STATE_FREE; }));
  frames({bot.get()}, 120);
  // Three releases fell on the delete button, yet one request may be sent; the 120 frames before
  // this leave room for a late one.
  EXPECT_EQ(rec.deletes, (std::vector<RobbyBot*>{bot.get()}));
  EXPECT_EQ(bot->state, RobbyBot::STATE_FREE);
  EXPECT_NEAR(bot->scale.x, 0, 0.01);  // shrank away with its delete button
}

TEST_F(RobbyBotTouchTest, ButtonsHideTwoSecondsAfterTheLastShow) {
  loadMap(4, 3);
  auto bot = placedRobot(1, 1, 0);
  tapRobot(*bot);
  const uint64_t shownAt = bot->buttonsShownAt();
  ASSERT_NE(shownAt, 0u);
  ASSERT_TRUE(until({bot.get()}, [&] { return bot->buttonsShown(); }));
  while (ofGetElapsedTimeMillis() + 17 < shownAt + 2000) frame({bot.get()});
  // The loop above ends about 1983 ms after the show, one frame short of the limit, so neither
  // button may be hiding yet.
  EXPECT_FALSE(bot->isAnimationPlaying("hide_button", true));
  ASSERT_TRUE(until(
      {bot.get()}, [&] { return bot->isAnimationPlaying("hide_button_delete_scale", false); }, 5));
  // Zero means that no hiding is due. The time is cleared as the hiding starts, which keeps it
  // from being started again.
  EXPECT_EQ(bot->buttonsShownAt(), 0u);
  EXPECT_GT(ofGetElapsedTimeMillis() - shownAt, 2000u);
  ASSERT_TRUE(until({bot.get()}, [&] { return !bot->buttonsShown(); }));
  EXPECT_EQ(bot->state, RobbyBot::STATE_IDLE);
}

TEST_F(RobbyBotTouchTest, DragFollowsTheTouchThatTookTheRobot) {
  loadMap(4, 3);
  auto bot = placedRobot(1, 1, 0);
  ofVec3f c = bot->getRect().getCenter();
  const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
  EXPECT_FALSE(bot->onTouch(x - 500, y, 1, false));  // misses the robot
  ASSERT_TRUE(bot->onTouch(x, y, 1, false));
  // While touch 1 holds the robot, a press at the same point with another id is refused.
  EXPECT_FALSE(bot->onTouch(x, y, 2, false));  // another finger
  frame({bot.get()});
  ASSERT_TRUE(bot->onTouch(x + 40, y - 10, 1, false));
  frame({bot.get()});
  // The robot moves by as much as the finger did, +40 and -10, and takes its new place in the
  // update after the touch.
  EXPECT_EQ(bot->position, ofVec2f(c.x + 40, c.y - 10));
  // The pick-up point stays where the drag began, whatever moves follow.
  EXPECT_EQ(bot->pickupPosition(), ofVec2f(c.x, c.y));
  ASSERT_TRUE(bot->onTouch(x + 40, y - 10, 1, true));
  bot->returnToLastCell();
  // The return is a motion of its own and isRotating() covers it too, so the position is read
  // after it ends.
  ASSERT_TRUE(until({bot.get()}, [&] { return !bot->isRotating(); }));
  EXPECT_EQ(bot->position, ofVec2f(c.x, c.y));
  EXPECT_TRUE(heard.count("forbidden_cell_sound"));
}

// However a drag's events fall into frames (a slow frame gathers a touch
// down, several moves and the release), the robot ends as far from where it
// was taken as the finger went. Script: D down, M the next of three moves
// along the way, U up where the last move ended, | an update.
TEST_F(RobbyBotTouchTest, DragFollowsTheWholeWayWhateverTheFramesAre) {
  const char* const scripts[] = {"DMMMU", "D|M|M|M|U", "DMM|M|U", "D|MMMU", "DM|MMU", "DMMM|U", "D||M||M||M||U"};
  loadMap(4, 3);
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    auto bot = placedRobot(0, 2, 0);
    const ofVec3f start = bot->getRect().getCenter();
    // Taken off its centre, clear of the rotate button that shows there.
    const ofVec2f grip(start.x - 54, start.y - 54), way(520, -330);
    int moves = 0;
    ofVec2f at = grip;
    for (const char* c = script; *c; ++c) {
      if (*c == '|') {
        frame({bot.get()});
        continue;
      }
      // The three moves land at a third, two thirds and the whole of the way; the last is exactly
      // (520, -330), so cutting to whole pixels costs nothing at the end.
      if (*c == 'M') at = grip + way * (static_cast<float>(++moves) / 3);
      const ofVec2f p = *c == 'D' ? grip : at;
      ASSERT_TRUE(bot->onTouch(static_cast<int>(p.x), static_cast<int>(p.y), 7, *c == 'U'));
    }
    // Scripts end with U and no update after it, so this frame applies whatever the touches have
    // left pending.
    frame({bot.get()});
    EXPECT_FALSE(bot->isHeld());
    // The whole way is added to the robot's start, not to the grip: being held 54 px off centre
    // must not make it jump under the finger.
    EXPECT_EQ(bot->position, ofVec2f(start.x, start.y) + way);
    EXPECT_EQ(ofVec2f(bot->getRect().getCenter().x, bot->getRect().getCenter().y), bot->position);
    // A later touch starts afresh: a tap moves nothing.
    const ofVec2f now = bot->position;
    // Uses a new touch id and the same off-centre grip, so an offset left over from the drag would
    // move the robot here.
    ASSERT_TRUE(bot->onTouch(static_cast<int>(now.x) - 54, static_cast<int>(now.y) - 54, 8, false));
    frame({bot.get()});
    ASSERT_TRUE(bot->onTouch(static_cast<int>(now.x) - 54, static_cast<int>(now.y) - 54, 8, true));
    frame({bot.get()});
    EXPECT_EQ(bot->position, now);
  }
}

TEST_F(RobbyBotTest, StatesFromFreeToIdleToRunningAndBack) {
  loadMap(4, 3);
  RobbyBot bot(robotTemplate(), scene, 100, 100, &map);
  EXPECT_EQ(bot.state, RobbyBot::STATE_FREE);
  // The two numbers given to the constructor are the top left corner, not the centre.
  EXPECT_EQ(bot.getRect(), ofRectangle(100, 100, 180, 180));
  EXPECT_EQ(bot.boardScale, 1);  // 270 px cells take the 180 px robot at full size
  place(bot, 0, 0, 90, 0);
  EXPECT_EQ(bot.state, RobbyBot::STATE_IDLE);
  bot.addCommand(F);
  bot.play(false);
  EXPECT_EQ(bot.state, RobbyBot::STATE_RUNNING);
  ASSERT_TRUE(until({&bot}, [&] { return bot.state == RobbyBot::STATE_IDLE; }));
  bot.addCommand(F);
  bot.play(false);
  bot.clearProgram();  // a clear during the run makes it idle at once
  EXPECT_EQ(bot.state, RobbyBot::STATE_IDLE);
  EXPECT_TRUE(bot.isRotating());  // its motion still finishes

  loadMap(8, 8);
  RobbyBot small(robotTemplate("robot_green"), scene, 0, 0, &map);
  // An 8 by 8 map has cells of 135 px and this picture is 200 px high, giving 0.675. On the large
  // map 270 / 180 would be 1.5, but the scale stays at 1.
  EXPECT_FLOAT_EQ(small.boardScale, 135.0f / 200.0f);  // taller than wide: cell height / height
  small.setOnBoard(true);
  EXPECT_FLOAT_EQ(small.targetScale.x, small.boardScale);
  small.setOnBoard(false);
  EXPECT_FLOAT_EQ(small.targetScale.x, 1);
}

TEST_F(RobbyBotTest, SpriteFramesRunWhileMovingAndAPictureHasOne) {
  loadMap(4, 3);
  auto sprite = placedRobot(0, 0, 90, 0, "robot_blue");
  auto picture = placedRobot(0, 2, 90, 1, "robot_red");
  std::set<int> spriteFrames, pictureFrames;
  sprite->addCommand(F);
  picture->addCommand(F);
  sprite->play(false);
  picture->play(false);
  ASSERT_TRUE(until({sprite.get(), picture.get()}, [&] {
    // Frames are gathered during the wait because they change along the walk; looking at the end
    // would give a single value.
    spriteFrames.insert(sprite->frame());
    pictureFrames.insert(picture->frame());
    return sprite->state == RobbyBot::STATE_IDLE && picture->state == RobbyBot::STATE_IDLE;
  }));
  EXPECT_GE(spriteFrames.size(), 3u);
  // Indices start at 0, so a highest value of 3 allows four frames.
  EXPECT_LE(*spriteFrames.rbegin(), 3);
  EXPECT_EQ(pictureFrames, std::set<int>{0});
  // The sprite may still be on a later frame when the run ends, so it gets time to come back to 0
  // before the check that it stays there.
  ASSERT_TRUE(until({sprite.get()}, [&] { return sprite->frame() == 0; }));
  frames({sprite.get()}, 60);
  EXPECT_EQ(sprite->frame(), 0);  // settles on frame 0 when idle
}

TEST_F(RobbyBotTest, CopiesOwnTheirPartsAndStartWithoutListeners) {
  loadMap(4, 3);
  auto bot = placedRobot(0, 0, 90);
  Recorder rec(*bot);
  auto copy = std::make_unique<RobbyBot>(*bot);
  EXPECT_NE(copy->numberFont().get(), nullptr);
  // Each robot has its own font object, so destroying the copy further down leaves the original's
  // in place.
  EXPECT_NE(copy->numberFont().get(), bot->numberFont().get());
  copy->addCommand(F);
  // The Recorder listens to the original; an entry here would mean that the copy had taken over
  // its listeners.
  EXPECT_TRUE(rec.added.empty());
  EXPECT_EQ(copy->queueCommands.size(), 1u);
  EXPECT_TRUE(bot->queueCommands.empty());
  // A copy's motion is its own sequence, not the original's.
  copy->play(false);
  EXPECT_TRUE(copy->isRotating());
  EXPECT_FALSE(bot->isRotating());
  copy.reset();
  bot->addCommand(R);
  // The original still reports to its own listener after the copy is gone.
  EXPECT_EQ(rec.added.size(), 1u);
}

// With a null template the rectangle has no size, so touches miss even at the robot's own
// position, while the program logic works on cells and still moves it from (1, 1) to (1, 0).
TEST_F(RobbyBotTest, ARobotWithoutItsTemplateRunsButIsNeitherDrawnNorHit) {
  loadMap(4, 3);
  RobbyBot bot(nullptr, scene, 0, 0, &map);
  EXPECT_EQ(bot.getRect().width, 0);
  EXPECT_EQ(bot.boardScale, 1);
  EXPECT_EQ(bot.sound, nullptr);
  place(bot, 1, 1, 0, 0);
  EXPECT_FALSE(bot.hitTest(bot.position.x, bot.position.y));
  EXPECT_FALSE(bot.onTouch(static_cast<int>(bot.position.x), static_cast<int>(bot.position.y), 1, false));
  bot.addCommand(RobbyBot::STEP_FORWARD);
  bot.play(false);
  ASSERT_TRUE(until({&bot}, [&] { return bot.state == RobbyBot::STATE_IDLE; }));
  EXPECT_EQ(bot.position, centreOf(1, 0));
  bot.draw();  // headless: nothing to draw, nothing dereferenced
  EXPECT_EQ(bot.frame(), 0);
}

}  // namespace

}  // namespace robot_bot_test
