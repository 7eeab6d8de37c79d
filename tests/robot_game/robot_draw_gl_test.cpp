// The robot game's board drawn in a real GL context and read back: the grid
// and tile pictures of a map, the path preview clipped to the board, and the
// frame a star shows.

#include <cstdlib>

#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "robot_game/map/RobbyMapMarkers.h"
#include "robot_game/panel/RobbyBotQueueCommandMenu.h"
#include "robot_test_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

::testing::AssertionResult near(const ofColor& c, int r, int g, int b, int tolerance = 6) {
  if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ") is not near ("
                                       << r << ", " << g << ", " << b << ")";
}

class RobotDrawTest : public RobotGameFixture {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "the robot game's drawing test needs an X display: " << why;
    RobotGameFixture::SetUpTestSuite();
  }
  // The board frame on opaque black.
  ofPixels render(const std::function<void()>& draw) {
    return ofRenderToPixels(1920, 1080, [&] {
      ofSetColor(0);
      ofDrawRectangle(0, 0, 1920, 1080);
      ofSetColor(255);
      draw();
    });
  }
};

TEST_F(RobotDrawTest, GridLinesAreHalfTransparentGreyOverTilePictures) {
  const std::string red = solidPng(32, 32, ofColor(255, 0, 0, 255));
  std::string path = temp.file("tiles.zip");
  ASSERT_TRUE(writeZip(temp, path,
                       {{"map.xml", mapXml(4, 3, "<tile_1_1 type=\"0\" file=\"red.png\"/>")}, {"tiles/red.png", red}}));
  ASSERT_TRUE(map.load(path, scene));
  ofPixels pixels = render([&] { map.draw(); });
  ASSERT_EQ(pixels.getWidth(), 1920u);
  // The board's top edge, once drawn: grey 200 at alpha 128 over black.
  EXPECT_TRUE(near(pixels.getColor(555, 135), 100, 100, 100, 8));
  EXPECT_TRUE(near(pixels.getColor(555, 270), 0, 0, 0));    // inside a cell without a picture
  EXPECT_TRUE(near(pixels.getColor(825, 540), 255, 0, 0));  // the tile, stretched over its cell
  EXPECT_TRUE(near(pixels.getColor(700, 420), 255, 0, 0));  // near the tile's corner
  EXPECT_TRUE(near(pixels.getColor(300, 540), 0, 0, 0));    // left of the board
}

TEST_F(RobotDrawTest, PathDotsAreClippedToTheBoard) {
  loadMap(4, 3);
  RobbyBot bot(scene->getObject("robots", "robot_blue"), scene, 0, 0, &map);
  place(bot, 3, 0, 90, 0);
  RobbyBotQueueCommandMenu panel;
  panel.setup(scene);
  panel.setRobbyBot(&bot);
  for (int i = 0; i < 200 && panel.getRobot() != &bot; ++i) {
    clock.stepFrame(60);
    panel.update();
  }
  ASSERT_EQ(panel.getRobot(), &bot);
  bot.addCommand(RobbyBot::STEP_FORWARD);
  panel.pathAlpha = 255;
  ofPixels pixels = render([&] { panel.drawPath(); });
  const ofVec2f from = centreOf(3, 0);
  const float w = map.cellWidth;
  // Dots 2 and 3 of the eight lie on the board, 5 and 6 beyond its right edge.
  EXPECT_TRUE(near(pixels.getColor(static_cast<int>(from.x + w * 2 / 7), static_cast<int>(from.y)), 249, 137, 12));
  EXPECT_TRUE(near(pixels.getColor(static_cast<int>(from.x + w * 3 / 7), static_cast<int>(from.y)), 249, 137, 12));
  EXPECT_TRUE(near(pixels.getColor(static_cast<int>(from.x + w * 5 / 7), static_cast<int>(from.y)), 0, 0, 0));
  EXPECT_TRUE(near(pixels.getColor(static_cast<int>(from.x + w * 6 / 7), static_cast<int>(from.y)), 0, 0, 0));
  // Drawing after the path is not clipped any more.
  ofPixels after = render([&] {
    panel.drawPath();
    ofSetColor(0, 0, 255);
    ofDrawRectangle(1700, 100, 20, 20);
  });
  EXPECT_TRUE(near(after.getColor(1710, 110), 0, 0, 255));
  panel.clearBot();
}

TEST_F(RobotDrawTest, AStarDrawsTheFrameItStandsOn) {
  loadMap(4, 3, "<tile_1_1 type=\"2\"/>");
  ofxInteractiveObject* sprite = scene->getObject("map_event_animation", "star");
  ASSERT_NE(sprite, nullptr);
  const int frameSize = sprite->getFrameSize(), count = sprite->getFrameCount();
  const int height = static_cast<int>(sprite->getImage()->getHeight());
  ASSERT_GT(count, 3);
  // A strip whose frames are plain colours, frame k red 30 k.
  ofPixels strip;
  strip.allocate(frameSize * count, height, OF_IMAGE_COLOR_ALPHA);
  for (int k = 0; k < count; ++k)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < frameSize; ++x) strip.setColor(k * frameSize + x, y, ofColor(30 * k, 200, 50, 255));
  sprite->getImage()->setFromPixels(strip);
  ASSERT_EQ(map.stars.size(), 1u);
  RobbyStar& star = map.stars[0];
  const ofVec3f c = star.rect.getCenter();
  for (int frame : {0, 2, 3}) {
    SCOPED_TRACE(frame);
    star.frame = frame;
    ofPixels pixels = render([&] { star.draw(); });
    EXPECT_TRUE(near(pixels.getColor(static_cast<int>(c.x), static_cast<int>(c.y)), 30 * frame, 200, 50));
    // Scaled about the cell centre by 1 + a half at frame 4, less elsewhere.
    const float scale = (0.5f - std::abs(frame - 4) * 0.1f + 1) * star.fit;
    const int half = static_cast<int>(frameSize * scale / 2);
    EXPECT_TRUE(near(pixels.getColor(static_cast<int>(c.x) + half - 3, static_cast<int>(c.y)), 30 * frame, 200, 50));
    EXPECT_TRUE(near(pixels.getColor(static_cast<int>(c.x) + half + 3, static_cast<int>(c.y)), 0, 0, 0));
  }
}

}  // namespace
