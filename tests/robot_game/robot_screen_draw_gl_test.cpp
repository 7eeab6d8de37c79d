// The robot game screen drawn in a real GL context and read back: the map
// carousel in the upper half of the main menu, and the in-game menu's
// caption clipped to its box at the top right of the frame.

#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "robot_screen_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

class ScreenDrawTest : public RobbyScreenFixture {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "the robot screen's drawing test needs an X display: " << why;
  }
  void SetUp() override {
    RobbyScreenFixture::SetUp();
    robby->windowResized(1920, 1080);
  }
  ofPixels render() {
    return ofRenderToPixels(1920, 1080, [&] { robby->draw(); });
  }
  // Pixels of the rectangle that differ between two pictures by more than
  // `tolerance` in some channel.
  static int differing(const ofPixels& a, const ofPixels& b, int x0, int y0, int x1, int y1, int tolerance = 0) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const ofColor p = a.getColor(x, y), q = b.getColor(x, y);
        n += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance;
      }
    }
    return n;
  }
};

::testing::AssertionResult near(const ofColor& c, const ofColor& want, int tolerance = 6) {
  if (std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
      std::abs(c.b - want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ") is not near ("
                                       << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

TEST_F(ScreenDrawTest, CarouselStripFillsTheUpperHalfOfTheMainMenu) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(until([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
  frames(60);  // the background has faded in
  ofPixels pixels = render();
  // Tiles 1 to 4 (their icons: blue, green, yellow, orange) from x 197, 392 px apart.
  const ofColor icons[] = {ofColor(70, 130, 220), ofColor(90, 190, 110), ofColor(250, 220, 90), ofColor(249, 137, 12)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(near(pixels.getColor(155 + 42 + 30 + i * 392, 120), icons[i])) << "tile " << i + 1;
  }
  // The menu's background around the strip, the same everywhere.
  const ofColor background = pixels.getColor(960, 1000);
  for (const ofColor& icon : icons) EXPECT_FALSE(near(background, icon, 30));
  EXPECT_TRUE(near(pixels.getColor(960, 40), background, 2));   // above the strip's view
  EXPECT_TRUE(near(pixels.getColor(960, 520), background, 2));  // below the strip
  // The fifth tile (green) begins at x 1765, beyond the view's right edge (1756): clipped.
  EXPECT_TRUE(near(pixels.getColor(1770, 120), background, 2));
}

TEST_F(ScreenDrawTest, MenuCaptionIsClippedToItsBoxAtTheTopRight) {
  startMap(1);
  ASSERT_TRUE(until([&] { return object("game_menu", "menu_text")->getColor().a == 255; }));
  ofxInteractiveObject* caption = object("game_menu", "menu_text");
  // Moved partly out of its box, to the left.
  caption->setTargetPosition(1500, 46, 0, true);
  caption->setPosition(1500, 46, 0);
  ofPixels shown = render();
  caption->setTargetColor(ofColor(255, 255, 255, 0), true);
  ofPixels hidden = render();
  // The box is (1611, 46, 154, 35) in the frame, y down.
  EXPECT_GT(differing(shown, hidden, 1611, 46, 1765, 81), 100);
  EXPECT_EQ(differing(shown, hidden, 1480, 30, 1611, 100), 0);  // left of the box: clipped
  EXPECT_EQ(differing(shown, hidden, 1611, 81, 1765, 120), 0);  // below it
  EXPECT_EQ(differing(shown, hidden, 0, 540, 1920, 1080), 0);   // nothing in the lower half
}

// The map carousel stepped with ">" and back with "<", drawn as the program
// draws it: a frame only when the screen says it needs one. The frame left
// on screen at the end is the current picture (nothing moved after the last
// frame drawn), and it shows four tiles with their captions and no part of
// a fifth.
TEST_F(ScreenDrawTest, ArrowsThereAndBackLeaveTheCaptionedStripOnScreen) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  auto atRest = [&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); };
  ASSERT_TRUE(until(atRest));
  frames(60);  // the background has faded in
  auto run = [&](int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
      frame();
      if (robby->needsDraw()) robby->draw();  // into its frame buffer, as on screen
    }
  };
  run(1);
  for (const char* arrow : {"right_button", "left_button"}) {
    ASSERT_TRUE(until(atRest));
    ofVec2f c = centre(object("main_menu", arrow));
    robby->touchDown(static_cast<int>(c.x), static_cast<int>(c.y), 1);
    run(3);
    robby->touchUp(static_cast<int>(c.x), static_cast<int>(c.y), 1);
    for (int i = 0; i < 400 && !atRest(); ++i) run(1);
    run(20);
  }
  ASSERT_TRUE(atRest());
  EXPECT_NEAR(carousel.scroll, 0, 0.5);
  ofPixels onScreen;
  robby->frameBuffer()->readToPixels(onScreen);  // the last frame drawn
  ASSERT_EQ(onScreen.getWidth(), 1920u);
  const ofPixels now = render();
  // (The strip counts as at rest within a hundredth of a pixel and half a
  // step of caption opacity, so the text's edges may still differ a little.)
  EXPECT_EQ(differing(onScreen, now, 0, 0, 1920, 1080, 8), 0) << "the screen shows an older frame";
  // Each of the four tiles has its caption: light text below it (y 455 to 470).
  for (int tile = 0; tile < 4; ++tile) {
    const int x0 = 155 + 42 + tile * 392;
    int light = 0;
    for (int y = 450; y < 475; ++y) {
      for (int x = x0; x < x0 + 350; ++x) light += onScreen.getColor(x, y).getBrightness() > 150;
    }
    EXPECT_GT(light, 20) << "caption of tile " << tile + 1;
  }
  // The fifth tile (green) begins at x 1765, beyond the view's right edge (1756).
  const ofColor background = onScreen.getColor(960, 1000);
  for (int x = 1757; x < 1775; ++x) EXPECT_TRUE(near(onScreen.getColor(x, 120), background, 2)) << x;
}

}  // namespace
