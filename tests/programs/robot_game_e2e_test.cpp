// The robot game end to end: the main program on the sample content with the
// six sample maps in its working folder, driven by xdotool like a child with
// a mouse, watched through screenshots. From Tesmira's menu into the robot
// game: the map tiles, a map's information, the game with its robot; back to
// the robot game's main menu, out through its exit button, in again, and out
// with ESC. (Dragging, programming and running a robot through the same
// input routers is covered headless in tests/robot_game/robot_screen_test.cpp.)

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;
using test_support::ScenePoint;

namespace {

// Placeholder fills of the sample content.
const Rgba kBlue{70, 130, 220, 255};   // the first map's icon, the blue robot, the pad's arrows
const Rgba kGreen{90, 190, 110, 255};  // the pad's play button, the start button
const Rgba kRed{220, 80, 80, 255};     // the exit button

class RobotGame : public ProgramUnderTest {
 protected:
  RobotGame() { contentGames = "robby"; }

  // Share (0..1) of the pixels of a design-frame rectangle within 12 of the
  // colour, and the centre of those pixels in the design frame.
  double shareIn(float x, float y, float w, float h, Rgba colour, ScenePoint* centre = nullptr) {
    int x0, y0, x1, y1;
    toScreen({x, y}, x0, y0);
    toScreen({x + w, y + h}, x1, y1);
    const std::string crop =
        std::to_string(x1 - x0) + "x" + std::to_string(y1 - y0) + "+" + std::to_string(x0) + "+" + std::to_string(y0);
    // Every fourth pixel each way, every pixel of a small rectangle.
    const int step = w * h > 40000 ? 4 : 1;
    std::istringstream in(test_support::commandOutput("import -window root png:- 2>/dev/null | convert png:- -crop " +
                                                      crop + " +repage -sample " + std::to_string(100 / step) +
                                                      "% -depth 8 txt:- 2>/dev/null"));
    std::string line;
    std::getline(in, line);
    int total = 0, matching = 0;
    double sx = 0, sy = 0;
    while (std::getline(in, line)) {
      int px, py;
      const std::size_t hash = line.find('#');
      if (std::sscanf(line.c_str(), "%d,%d:", &px, &py) != 2 || hash == std::string::npos) continue;
      const unsigned v = static_cast<unsigned>(std::stoul(line.substr(hash + 1, 6), nullptr, 16));
      const int r = v >> 16, g = (v >> 8) & 255, b = v & 255;
      ++total;
      if (std::abs(r - colour.r) <= 12 && std::abs(g - colour.g) <= 12 && std::abs(b - colour.b) <= 12) {
        ++matching;
        sx += px;
        sy += py;
      }
    }
    if (centre && matching > 0) {
      float sw, sh;
      screenSize(sw, sh);
      const float scale = std::min(sw / 1920, sh / 1080);
      centre->x = x + static_cast<float>(sx / matching * step / scale);
      centre->y = y + static_cast<float>(sy / matching * step / scale);
    }
    return total ? static_cast<double>(matching) / total : 0;
  }
  bool waitForShare(float x, float y, float w, float h, Rgba colour, double atLeast, std::chrono::milliseconds limit) {
    return test_support::waitUntil([&] { return shareIn(x, y, w, h, colour) >= atLeast; }, limit);
  }
  // The first tile of the carousel (its icon is blue) is in place.
  // Software GL on a loaded machine can draw a frame a second: generous bounds.
  bool tilesShown() { return waitForShare(197, 70, 350, 350, kBlue, 0.8, 90s); }
};

TEST_F(RobotGame, ChildPlaysAMapAndLeaves) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openGame("robby")) << output();
  ASSERT_TRUE(tilesShown()) << output();
  EXPECT_GT(screenColours(), 8u);  // tiles, buttons, captions: not a blank frame

  // The first map: its information, then the game.
  clickScene(372, 245);
  ASSERT_TRUE(waitForShare(88, 370, 350, 350, kBlue, 0.8, 20s)) << "the map's icon";
  ASSERT_TRUE(waitForShare(1610, 920, 130, 100, kGreen, 0.6, 10s)) << "the start button";
  clickScene(1675, 965);
  ASSERT_TRUE(waitForShare(1580, 770, 120, 90, kGreen, 0.6, 20s)) << "the pad's play button";

  // The map's robot appears in the strip at the left edge, once the map
  // tiles (the first one blue too) have slid out of the band above y 125.
  ASSERT_TRUE(test_support::waitUntil([&] { return shareIn(162, 60, 1594, 65, kBlue) == 0; }, 30s))
      << "the map tiles stay";
  EXPECT_GT(shareIn(24, 127, 373, 932, kBlue), 0.02) << "no robot in the strip";

  // The in-game menu's close button: back to the map tiles.
  clickScene(1838, 68);
  ASSERT_TRUE(waitForShare(1690, 600, 80, 80, kBlue, 0.6, 10s)) << "the close button slid in";
  clickScene(1730, 640);
  ASSERT_TRUE(tilesShown()) << output();

  // Its exit button: Tesmira's menu again.
  std::size_t mark = outputMark();
  ASSERT_TRUE(waitForShare(1400, 620, 140, 140, kRed, 0.6, 10s)) << "the exit button";
  // The menu takes taps once its last caption has popped in; until then a
  // tap is ignored, and the child taps again.
  bool closed = false;
  for (int attempt = 0; attempt < 4 && !closed; ++attempt) {
    clickScene(1470, 690);
    closed = waitForOutput("Effect closed: robby", 15s, mark);
  }
  ASSERT_TRUE(closed) << output();
  ASSERT_TRUE(waitForOutput("menu: takes input", patience, mark)) << output();

  // In again: the tiles; ESC closes the game, a second ESC ends the program.
  ASSERT_TRUE(openGame("robby")) << output();
  ASSERT_TRUE(tilesShown()) << output();
  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: robby", 15s, mark)) << output();
  ASSERT_TRUE(waitForMenu());
  pressKey("Escape");
  EXPECT_TRUE(program.wait(10000)) << output();
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
