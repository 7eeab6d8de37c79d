// A finger belongs to what it pressed: when the robot game's screen gives way
// to another (the robot tape or the in-game menu opens over the board, a map
// starts from its information) while a finger is still down, none of that
// finger's moves and not its release act on what came, nothing stays held
// by it, and the next tap acts as always. Fingers as the touch screen gives
// them (blobs through the game screen), headless on the stepped clock.

#include <string>
#include <vector>

#include "app/input/ofxCvBlob.h"
#include "robot_screen_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

class HeldPointers : public RobbyScreenFixture {
 protected:
  void SetUp() override {
    RobbyScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    robby->windowResized(1920, 1080);
  }
  // A finger as the touch screen reports it (window pixels of a 1920 x
  // 1080 screen), one frame after each step.
  void down(int id, ofVec2f at) {
    blob(id, at);
    robby->blobAdded(blob_);
    frame();
  }
  void move(int id, ofVec2f at) {
    blob(id, at);
    robby->blobMoved(blob_);
    frame();
  }
  void up(int id, ofVec2f at) {
    blob(id, at);
    robby->blobRemoved(blob_);
    frame();
  }
  void fingerTap(int id, ofVec2f at) {
    down(id, at);
    up(id, at);
  }
  void glide(int id, ofVec2f from, ofVec2f to, int steps = 6) {
    for (int i = 1; i <= steps; ++i) move(id, from + (to - from) * (static_cast<float>(i) / steps));
  }
  ofVec2f centreOf(const std::string& layer, const std::string& name) { return centre(object(layer, name)); }
  // Where the robot is taken: off its centre, clear of its own buttons, at
  // a corner no other robot covers (a robot added from the tape lands at a
  // random place, over this one as well).
  ofVec2f grip(RobbyBot& robot) {
    const ofRectangle r = robot.getRect();
    const ofVec3f c = r.getCenter();
    const ofVec2f corners[] = {{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}};
    for (const ofVec2f& corner : corners) {
      const ofVec2f at(c.x + r.width * corner.x, c.y + r.height * corner.y);
      bool covered = false;
      for (const auto& other : robby->robots()) {
        covered = covered || (other.get() != &robot && other->getRect().inside(at.x, at.y));
      }
      if (!covered) return at;
    }
    ADD_FAILURE() << "every corner of the robot lies under another robot";
    return ofVec2f(c.x + r.width * corners[0].x, c.y + r.height * corners[0].y);
  }
  // The map's robot, standing still where it appeared, the board at rest.
  RobbyBot& readyRobot() {
    RobbyBot& robot = *robby->robots().back();
    EXPECT_TRUE(until([&] {
      return !robot.isRotating() && !robot.popSeq.isPlaying && robby->addRobotMenu().state == 1 &&
             menuIdle(robby->addRobotMenu()) && menuIdle(robby->gameMenu()) && robby->pad().isAtRest();
    }));
    return robot;
  }
  // A new finger takes the robot and drags it by `by`: whether it followed.
  bool followsANewFinger(RobbyBot& robot, int id, ofVec2f by) {
    const ofVec3f before = robot.getRect().getCenter();
    const ofVec2f from = grip(robot);
    down(id, from);
    glide(id, from, from + by);
    const ofVec3f after = robot.getRect().getCenter();
    up(id, from + by);
    return std::abs(after.x - before.x - by.x) < 2 && std::abs(after.y - before.y - by.y) < 2;
  }

 private:
  void blob(int id, ofVec2f at) {
    blob_.id = id;
    blob_.centroid.set(at.x / 1920, at.y / 1080, 0);
  }
  ofxCvBlob blob_;
};

// Finger 2 takes the robot while the tape's button pulses after finger 1's
// tap; the tape opens over the board. Finger 2's drag and lift over the
// tape neither page it nor add a robot, and the robot is not kept held.
TEST_F(HeldPointers, TheTapeOpensOverAFingerThatHoldsARobot) {
  startMap(1);
  RobbyBot& robot = readyRobot();
  RobbyAddRobotMenu& tape = robby->addRobotMenu();
  fingerTap(11, centreOf("add_menu", "add_robot_button"));
  ASSERT_TRUE(tape.engaged);
  const ofVec2f held = grip(robot);
  down(12, held);
  ASSERT_TRUE(robot.isHeld());
  ASSERT_TRUE(until([&] { return tape.state == 0 && menuIdle(tape); }));
  const float pageAt = tape.tapeX;
  const size_t robots = robby->robots().size();
  // Over the first kind's icon, less than a page's swipe from where it took
  // the robot.
  const ofVec3f icon = tape.iconRects[0].getCenter();
  const ofVec2f over(icon.x + tape.tapeX + tape.iconOffsets[0].x, icon.y + tape.iconOffsets[0].y);
  const ofVec2f to = held + (over - held).getLimited(150);
  glide(12, held, to);
  up(12, to);
  EXPECT_FLOAT_EQ(tape.tapeX, pageAt) << "the held finger's drag moved the tape";
  EXPECT_EQ(tape.state, 0) << "the held finger's lift acted on the tape";
  EXPECT_EQ(robby->robots().size(), robots);
  EXPECT_FALSE(robot.isHeld()) << "the robot is still held by a finger that has lifted";
  // The next tap on a kind adds it and closes the tape; the robot follows
  // the next finger that takes it.
  fingerTap(13, over);
  EXPECT_EQ(tape.state, 2);
  EXPECT_EQ(robby->robots().size(), robots + 1);
  ASSERT_TRUE(until([&] { return tape.state == 1 && menuIdle(tape); }));
  EXPECT_TRUE(followsANewFinger(robot, 14, ofVec2f(60, 40)));
}

// The same over the in-game menu: finger 2 holds the robot while the menu
// opens; its lift over the menu's buttons presses none, and once the menu
// has closed the robot follows a new finger.
TEST_F(HeldPointers, TheInGameMenuOpensOverAFingerThatHoldsARobot) {
  startMap(1);
  RobbyBot& robot = readyRobot();
  RobbyGameMenu& menu = robby->gameMenu();
  std::vector<std::string> words;
  ofEventListener listener = menu.menuEvent.newListener([&](std::string& word) { words.push_back(word); });
  fingerTap(11, centreOf("game_menu", "game_menu_button"));
  const ofVec2f held = grip(robot);
  down(12, held);
  ASSERT_TRUE(robot.isHeld());
  ASSERT_TRUE(until([&] { return menu.open && menuIdle(menu); }));
  const ofVec2f over = centreOf("game_menu", "show_path_button");
  glide(12, held, over);
  up(12, over);
  frames(60);
  EXPECT_EQ(words, std::vector<std::string>{}) << "the held finger's lift pressed a menu button";
  EXPECT_FALSE(robot.isHeld()) << "the robot is still held by a finger that has lifted";
  // The next tap acts: the return button closes the menu.
  fingerTap(13, centreOf("game_menu", "return_button"));
  ASSERT_TRUE(until([&] { return !menu.open && menuIdle(menu); }));
  EXPECT_TRUE(followsANewFinger(robot, 14, ofVec2f(60, 40)));
}

// A finger that pulls a command's icon out of the panel while the in-game
// menu opens: once the menu has closed, the panel takes the next finger
// (which pulls the icon out and deletes its command), and the icon the
// first one held has slid back with its command kept.
TEST_F(HeldPointers, TheInGameMenuOpensOverAFingerOnTheCommandPanel) {
  startMap(1);
  placeLastRobot(1, 1);
  RobbyBot& robot = readyRobot();
  const RobbyBotQueueCommandMenu& panel = robby->queuePanel();
  for (int i = 0; i < 2; ++i) fingerTap(20 + i, centreOf("controller", "button_up"));
  ASSERT_TRUE(until([&] { return robot.queueCommands.size() == 2u && panel.isAtRest(); }));
  auto iconAt = [&](size_t i) {
    const ofVec3f c = panel.icons[i].rect.getCenter();
    return ofVec2f(c.x + panel.panelX, c.y + panel.scroll);
  };
  fingerTap(11, centreOf("game_menu", "game_menu_button"));
  const ofVec2f icon = iconAt(0);
  down(12, icon);
  move(12, icon + ofVec2f(30, 0));
  ASSERT_TRUE(until([&] { return robby->gameMenu().open && menuIdle(robby->gameMenu()); }));
  glide(12, icon + ofVec2f(30, 0), icon + ofVec2f(400, 0));
  up(12, icon + ofVec2f(400, 0));
  fingerTap(13, centreOf("game_menu", "return_button"));
  ASSERT_TRUE(until([&] { return !robby->gameMenu().open && menuIdle(robby->gameMenu()) && panel.isAtRest(); }))
      << "the panel never comes to rest: an icon is still held";
  EXPECT_EQ(robot.queueCommands.size(), 2u) << "the finger held over the menu deleted a command";
  const ofVec2f again = iconAt(1);
  down(14, again);
  glide(14, again, again + ofVec2f(400, 0));
  up(14, again + ofVec2f(400, 0));
  EXPECT_EQ(robot.queueCommands.size(), 1u) << "the panel takes no finger any more";
}

// Finger 2 goes down on the map information while its start button pulses
// after finger 1's tap; the map starts. Finger 2 lifts over the pad's
// arrow: the pad does not take it. The next tap there does.
TEST_F(HeldPointers, AMapStartsUnderAFingerDownOnItsInformation) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(until([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
  const ofVec3f tile = carousel.findTile(1)->rect.getCenter();
  fingerTap(10, ofVec2f(tile.x, tile.y));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INFO && menuIdle(robby->infoMapMenu()); }));
  fingerTap(11, centreOf("info_map_menu", "button_start"));
  const ofVec2f pressed(960, 500);
  down(12, pressed);
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_GAME && !robby->robots().empty(); }));
  readyRobot();
  const ofVec2f arrow = centreOf("controller", "button_up");
  glide(12, pressed, arrow);
  up(12, arrow);
  EXPECT_EQ(robby->pad().runningCount(), 0u) << "a finger pressed on the map information pressed the pad";
  fingerTap(13, arrow);
  EXPECT_GT(robby->pad().runningCount(), 0u);
}

}  // namespace
