// The main menu drawn in a real GL context (needs an X display; ./test
// starts Xvfb): once shown, its scene appears fitted into the screen, with
// the sample content's colours where its objects lie.

#include "menu_fixture.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"

#include <cstdlib>

namespace {

class MenuDrawTest : public menu_test::MenuFixture {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "the menu's drawing test needs an X display with GLX: " << why;
    MenuFixture::SetUp();
  }
  // The screen pixel over a scene point, through the fitted rectangle.
  ofColor pixelAt(const ofPixels& pixels, float sceneX, float sceneY) {
    ofRectangle r = menu->getScreenRect();
    int x = static_cast<int>(r.x + sceneX * r.width / 1920);
    int y = static_cast<int>(r.y + sceneY * r.height / 1080);
    return pixels.getColor(x, y);
  }
};

::testing::AssertionResult near(const ofColor& c, int r, int g, int b, int tolerance = 6) {
  if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ") is not near ("
                                       << r << ", " << g << ", " << b << ")";
}

TEST_F(MenuDrawTest, ShownMenuDrawsItsSceneFittedIntoTheScreen) {
  showMenu();
  frames(30);  // the background has faded in completely
  int width = ofGetScreenWidth(), height = ofGetScreenHeight();
  ofPixels pixels = ofRenderToPixels(width, height, [&] {
    ofClear(0, 0, 0, 255);
    menu->draw();
  });
  ASSERT_EQ(pixels.getWidth(), static_cast<size_t>(width));

  // The background picture of the sample content, and the four game
  // buttons in their placeholder colours (sampled off their captions).
  EXPECT_TRUE(near(pixelAt(pixels, 60, 1000), 225, 235, 250));
  EXPECT_TRUE(near(pixelAt(pixels, 170 + 30, 390 + 160), 90, 190, 110));            // lab, green
  EXPECT_TRUE(near(pixelAt(pixels, 170 + 420 + 30, 390 + 160), 240, 160, 60));      // robby, orange
  EXPECT_TRUE(near(pixelAt(pixels, 170 + 3 * 420 + 30, 390 + 160), 70, 130, 220));  // chess, blue
  // The close button, a red disc, at its centre's left.
  EXPECT_TRUE(near(pixelAt(pixels, 1790 + 20, 30 + 50), 220, 80, 80));
}

}  // namespace
