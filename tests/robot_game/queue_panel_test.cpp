// The command-queue panel following a robot, headless on the stepped clock.

#include "robot_game/panel/RobbyBotQueueCommandMenu.h"
#include "robot_test_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

using Cmd = RobbyBot::RobbyBotCommand;
constexpr Cmd L = RobbyBot::TURN_LEFT, R = RobbyBot::TURN_RIGHT, F = RobbyBot::STEP_FORWARD, P = RobbyBot::PAUSE;

class PanelTest : public RobotGameFixture {
 protected:
  // The order matters: the panel needs the scene, the robot needs a loaded map to stand on, and
  // attaching needs both. The robot starts at column 0, row 1 with angle 0, which faces up the
  // board.
  void SetUp() override {
    RobotGameFixture::SetUp();
    panel.setup(scene);
    loadMap(4, 3);
    bot = placedRobot(0, 1, 0, 0);
    attach(*bot);
  }
  // The robot is declared after the panel and so is destroyed before it. Detaching here keeps the
  // panel from holding on to a robot that is already gone.
  void TearDown() override { panel.clearBot(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      frame({bot.get()});
      panel.update();
    }
  }
  // setRobbyBot only asks for the change; the panel takes the robot over during later updates. The
  // loop waits until it has done so and its slide has settled to within half a pixel, giving up
  // after 300 frames.
  void attach(RobbyBot& robot) {
    panel.setRobbyBot(&robot);
    for (int i = 0; i < 300 && (panel.getRobot() != &robot || std::fabs(panel.panelX - panel.panelXTarget) > 0.5f); ++i)
      step();
    ASSERT_EQ(panel.getRobot(), &robot);
  }
  // The commands are added through the robot, and the panel learns of them from the robot's
  // events. Sixty frames then let the new icons glide to their places.
  void program(const std::vector<Cmd>& commands) {
    for (Cmd c : commands) bot->addCommand(c);
    step(60);
  }
  std::vector<Cmd> commandsOfIcons() const {
    std::vector<Cmd> out;
    for (const HistoryIcon& icon : panel.icons) out.push_back(static_cast<Cmd>(icon.command));
    return out;
  }
  // Screen point of an icon's centre (the panel is shown at x 0).
  ofVec2f iconCentre(int i) const {
    ofVec3f c = panel.icons[static_cast<size_t>(i)].rect.getCenter();
    return ofVec2f(c.x + panel.panelX, c.y + panel.scroll);
  }
  RobbyBotQueueCommandMenu panel;
  std::unique_ptr<RobbyBot> bot;
};

TEST_F(PanelTest, FourCommandsStackNinetyNinePixelsApart) {
  EXPECT_NEAR(panel.panelX, 0, 0.5f);
  program({F, L, R, P});
  // Each icon takes 99 pixels after a margin of 25, so four need 4 * 99 + 25 = 421 and icon i
  // starts at 25 + 99 * i. Targets are exact, while the drawn positions ease toward them and get a
  // tolerance.
  EXPECT_EQ(panel.contentHeight, 421);
  ASSERT_EQ(panel.icons.size(), 4u);
  const float expected[] = {25, 124, 223, 322};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(panel.icons[i].target, ofVec2f(8, expected[i]));
    EXPECT_NEAR(panel.icons[i].position.y, expected[i], 0.5f);
    EXPECT_NEAR(panel.icons[i].alpha, 255, 1);
  }
  EXPECT_EQ(commandsOfIcons(), (std::vector<Cmd>{F, L, R, P}));
  EXPECT_EQ(panel.icons[1].object, scene->getObject("history_icons", "icon_left"));
}

TEST_F(PanelTest, DraggingAnIconPastItsNeighbourSwapsIconsAndCommands) {
  program({F, L, R, P});
  ofVec2f start = iconCentre(2);
  panel.selectIcon(static_cast<int>(start.x), static_cast<int>(start.y), 7);
  ASSERT_EQ(panel.selectedIcon, 2);
  ofVec2f p = start;
  // Moves up 10 pixels a frame, at most 120, a little more than the 99 between neighbours. It
  // stops at the swap, which shows as selectedIcon following the dragged icon to its new index.
  for (int i = 0; i < 12 && panel.selectedIcon == 2; ++i) {
    p.y -= 10;
    panel.replaceIcon(static_cast<int>(p.x), static_cast<int>(p.y), 7);
    step();
  }
  EXPECT_EQ(panel.selectedIcon, 1);
  EXPECT_EQ(commandsOfIcons(), (std::vector<Cmd>{F, R, L, P}));
  // The robot's program has to change together with the icons, at the swap itself and not only
  // when the finger lifts.
  EXPECT_EQ(bot->queueCommands, (std::vector<Cmd>{F, R, L, P}));
  // Slowly back down: they swap again.
  for (int i = 0; i < 30 && panel.selectedIcon == 1; ++i) {
    p.y += 5;
    panel.replaceIcon(static_cast<int>(p.x), static_cast<int>(p.y), 7);
    step(3);
  }
  EXPECT_EQ(panel.selectedIcon, 2);
  EXPECT_EQ(bot->queueCommands, (std::vector<Cmd>{F, L, R, P}));
  panel.touchUp(static_cast<int>(p.x), static_cast<int>(p.y), 7);
  step(60);
  EXPECT_NEAR(panel.icons[2].target.y, 223, 0.5f);  // swapped icons rest where they were drawn
  EXPECT_NEAR(panel.icons[2].dragOffset.length(), 0, 0.5f);
}

TEST_F(PanelTest, PullingAnIconOutDeletesItsCommand) {
  program({F, L, R, P});
  const float w = panel.icons[1].pictureSize().x;
  // The pull distance below is built from this width. With zero it would hardly pass the opaque
  // zone and the test would mean nothing.
  ASSERT_GT(w, 0);
  ofVec2f start = iconCentre(1);
  panel.selectIcon(static_cast<int>(start.x), static_cast<int>(start.y), 7);
  panel.replaceIcon(static_cast<int>(start.x + 47), static_cast<int>(start.y), 7);
  step();
  EXPECT_FLOAT_EQ(panel.icons[1].removeFade, 1);  // 47 px leaves it opaque
  // Letting go within the opaque zone cancels the pull: the icon returns and all four commands
  // stay.
  panel.touchUp(static_cast<int>(start.x + 47), static_cast<int>(start.y), 7);
  step(30);
  EXPECT_EQ(bot->queueCommands.size(), 4u);

  panel.selectIcon(static_cast<int>(start.x), static_cast<int>(start.y), 8);
  ASSERT_EQ(panel.selectedIcon, 1);
  // The fade starts after 47 pixels and runs over the icon's width, so half a width more brings it
  // to one half. The extra 3 pixels make up for rounding and put it clearly below.
  const int pulled = static_cast<int>(start.x + 47 + w / 2 + 3);
  panel.replaceIcon(pulled, static_cast<int>(start.y), 8);
  step();
  EXPECT_LT(panel.icons[1].removeFade, 0.5f);
  panel.touchUp(pulled, static_cast<int>(start.y), 8);
  // The release alone deletes the command, with no frame in between. The icons after it move up
  // one slot at once, to 25 + 99 = 124 and 223, and the height falls to 3 * 99 + 25 = 322.
  EXPECT_EQ(bot->queueCommands, (std::vector<Cmd>{F, R, P}));
  EXPECT_EQ(commandsOfIcons(), (std::vector<Cmd>{F, R, P}));
  EXPECT_EQ(panel.icons[1].target.y, 124);
  EXPECT_EQ(panel.icons[2].target.y, 223);
  EXPECT_EQ(panel.contentHeight, 322);
}

TEST_F(PanelTest, EditsTouchOnlyCommandsTheProgramHas) {
  program({F, L, R});
  bot->queueCommands.resize(1);  // changed behind the panel (a clear of every robot)
  ofVec2f start = iconCentre(2);
  panel.selectIcon(static_cast<int>(start.x), static_cast<int>(start.y), 7);
  panel.replaceIcon(static_cast<int>(start.x + 150), static_cast<int>(start.y), 7);
  step();
  panel.touchUp(static_cast<int>(start.x + 150), static_cast<int>(start.y), 7);
  // The pulled icon stands at index 2 while the program has a single command left. The icon goes,
  // but nothing is erased from the program, as there is no command at that index.
  EXPECT_EQ(bot->queueCommands, (std::vector<Cmd>{F}));
  EXPECT_EQ(panel.icons.size(), 2u);
  std::vector<float> before;
  for (const HistoryIcon& icon : panel.icons) before.push_back(icon.scaleTarget);
  int beyond = 5;
  // An index past the last icon must be ignored completely: no icon changes its scale and the
  // panel does not switch to playing.
  panel.onCommandStarted(beyond);
  for (size_t i = 0; i < panel.icons.size(); ++i) EXPECT_EQ(panel.icons[i].scaleTarget, before[i]);
  EXPECT_FALSE(panel.playing);
}

TEST_F(PanelTest, TheRunHighlightsTheCurrentCommand) {
  program({R, F, L});
  bot->play(false);
  bool sawSecond = false;
  for (int i = 0; i < 600 && bot->state == RobbyBot::STATE_RUNNING; ++i) {
    step();
    if (bot->current == 1 && panel.icons.size() == 3) {
      // The current command's icon grows to 1.2 and the one before it is back at 1. The flag keeps
      // the result because the moment passes while the loop runs on.
      sawSecond = sawSecond || (panel.icons[1].scaleTarget == 1.2f && panel.icons[0].scaleTarget == 1);
    }
  }
  EXPECT_TRUE(sawSecond);
  EXPECT_FALSE(panel.playing);
  for (const HistoryIcon& icon : panel.icons) EXPECT_EQ(icon.scaleTarget, 1);
  // play(false) emptied the program; the old list stays until a new
  // program begins, which replaces it.
  step(120);
  EXPECT_EQ(panel.icons.size(), 3u);
  bot->addCommand(P);
  EXPECT_EQ(commandsOfIcons(), (std::vector<Cmd>{P}));
}

TEST_F(PanelTest, ClearFadesTheListAndANewCommandStartsANewOne) {
  program({F, R});
  step(1);
  panel.clear();
  // The program is emptied at once, but the icons stay in the list with an alpha target of 0 so
  // that they can fade out.
  EXPECT_TRUE(bot->queueCommands.empty());
  EXPECT_EQ(bot->startPosition, bot->lastCell);
  EXPECT_EQ(panel.icons.size(), 2u);
  for (const HistoryIcon& icon : panel.icons) EXPECT_EQ(icon.alphaTarget, 0);
  // Three frames are too few for the fade to finish. The new command must therefore drop the
  // fading icons itself and start again in the first slot, at 25.
  step(3);
  bot->addCommand(L);
  ASSERT_EQ(panel.icons.size(), 1u);
  EXPECT_EQ(panel.icons[0].command, L);
  EXPECT_EQ(panel.icons[0].target.y, 25);
  // A clear while running changes nothing.
  bot->addCommand(F);
  bot->play(false);
  panel.clear();
  EXPECT_EQ(bot->queueCommands.size(), 2u);
}

TEST_F(PanelTest, SwitchingRobotsRebuildsTheListAfterTheSlide) {
  program({F, F});
  auto other = placedRobot(3, 2, 90, 1, "robot_green");
  other->addCommand(L);
  other->addCommand(P);
  other->addCommand(R);
  // The new robot stays pending while the panel slides out, and until the switch the panel still
  // shows and edits the old one.
  panel.setRobbyBot(other.get());
  EXPECT_EQ(panel.getPendingRobot(), other.get());
  step(2);
  // While it slides out, the old list still takes touches at the left edge.
  ofVec2f c = iconCentre(0);
  panel.selectIcon(static_cast<int>(c.x), static_cast<int>(c.y), 9);
  EXPECT_EQ(panel.selectedIcon, 0);
  panel.touchUp(static_cast<int>(c.x), static_cast<int>(c.y), 9);
  for (int i = 0; i < 300 && panel.getRobot() != other.get(); ++i) step();
  ASSERT_EQ(panel.getRobot(), other.get());
  EXPECT_EQ(commandsOfIcons(), (std::vector<Cmd>{L, P, R}));
  EXPECT_EQ(panel.homePosition, centreOf(3, 2));
  EXPECT_EQ(panel.homeAngle, 90);
  EXPECT_EQ(panel.panelXTarget, 0);
  // The old robot's events no longer reach the panel.
  bot->addCommand(R);
  // The old robot now has a command more, but the icon count stays at 3. The next command, given
  // to the attached robot, raises it to 4.
  EXPECT_EQ(panel.icons.size(), 3u);
  other->addCommand(F);
  EXPECT_EQ(panel.icons.size(), 4u);

  // A pending robot that is deleted is forgotten.
  panel.setRobbyBot(bot.get());
  panel.onRobotDeleted(bot.get());
  EXPECT_EQ(panel.getPendingRobot(), nullptr);
  // Long enough for a slide to finish. With the pending robot forgotten, the panel has to stay
  // with the one it had.
  step(120);
  EXPECT_EQ(panel.getRobot(), other.get());
  panel.onRobotDeleted(other.get());
  EXPECT_EQ(panel.getRobot(), nullptr);
  EXPECT_EQ(panel.panelXTarget, RobbyBotQueueCommandMenu::kHiddenX);
}

TEST_F(PanelTest, PathFollowsTheProgramFromTheStartPoseAndStopsAtTheEdge) {
  // Traced from (0, 1) facing up: F reaches (0, 0), R turns to 90 degrees, and three F lead to (3,
  // 0). The fourth F would leave the four columns, so the position stays at (3, 0). L turns back
  // to angle 0 and P moves nothing.
  program({F, R, F, F, F, F, L, P});
  RobbyBotQueueCommandMenu::Path path = panel.computePath();
  ASSERT_EQ(path.steps.size(), 8u);
  auto at = [&](int c, int r) { return centreOf(c, r); };
  EXPECT_EQ(path.steps[0].from, at(0, 1));
  EXPECT_EQ(path.steps[0].to, at(0, 0));
  EXPECT_EQ(path.steps[1].from, path.steps[1].to);  // a turn stays in place
  EXPECT_EQ(path.steps[2].to, at(1, 0));
  EXPECT_EQ(path.steps[4].to, at(3, 0));
  EXPECT_FALSE(map.getBoardRect().inside(path.steps[5].to));  // off the board: drawn toward it...
  EXPECT_EQ(path.steps[6].from, at(3, 0));                    // ...but the trail's end stays
  EXPECT_EQ(path.end, at(3, 0));
  EXPECT_EQ(path.endAngle, 0);
  // The preview starts at the start pose, not where the robot stands.
  bot->position = at(2, 2);
  EXPECT_EQ(panel.computePath().steps[0].from, at(0, 1));
}

TEST_F(PanelTest, ScrollingKeepsTheListInsideThePanel) {
  // Fourteen icons need 14 * 99 + 25 = 1411 pixels and the panel has 1080. The scroll therefore
  // ranges from 1080 - 1411 = -331, with the newest icon in view, to 0, with the first.
  std::vector<Cmd> many(14, F);
  program(many);
  EXPECT_EQ(panel.contentHeight, 14 * 99 + 25);
  EXPECT_FLOAT_EQ(panel.scrollTarget, 1080 - (14 * 99 + 25));  // the newest icon in view
  panel.selectIcon(2, 100, 3);                                 // left of the icons: a scroll
  ASSERT_EQ(panel.selectedIcon, -1);
  // A drag of 900 pixels down would take the scroll from -331 to 569 and is held at 0. The way
  // back is held at -331 in the same manner, so the last 90 pixels up change nothing.
  panel.replaceIcon(2, 1000, 3);
  EXPECT_EQ(panel.scrollTarget, 0);
  panel.replaceIcon(2, 100, 3);
  panel.replaceIcon(2, 10, 3);
  EXPECT_FLOAT_EQ(panel.scrollTarget, 1080 - (14 * 99 + 25));
  panel.replaceIcon(200, 500, 3);  // outside the panel: nothing
  EXPECT_FLOAT_EQ(panel.scrollTarget, 1080 - (14 * 99 + 25));
  panel.touchUp(2, 10, 3);
}

}  // namespace
