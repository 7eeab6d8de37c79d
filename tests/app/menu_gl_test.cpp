// The main menu drawn in a real GL context (needs an X display; ./test
// starts Xvfb): once shown, its scene appears fitted into the screen, with
// the sample content's colours where its objects lie; the application's
// version label over it can be read.

#include "app/KorvaniApp.h"
#include "menu_fixture.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cmath>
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

// The relative luminance of a colour (sRGB), as contrast ratios are taken.
double luminance(const ofColor& c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(const ofColor& a, const ofColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The application over the real menu, as the program draws it: the version
// label in the bottom-right corner of the shown menu. Its pixels are those
// that differ from the menu drawn alone; the ground is the menu's own
// picture around them. The robot's fires blink and it hovers beside the
// label, so pictures are taken over a few seconds of its motion.
TEST(VersionLabel, ReadsOnTheMenuAtContrastFourAndAHalfOrMore) {
  std::string why;
  ASSERT_TRUE(ofOffscreenContext::make(&why)) << "the version label's test needs an X display with GLX: " << why;
  TempFolder work;
  setenv("TESMIRA_PROGRAMDATA", work.path().c_str(), 1);
  ofManualClock clock{1000};
  clock.fixFrameRate(60);
  EffectFactory factory;
  KorvaniApp app(factory);
  KorvaniMenuZR* menu = nullptr;
  app.makeMenu = [&menu] {
    auto made = std::make_unique<KorvaniMenuZR>();
    menu = made.get();
    return std::unique_ptr<MainMenu>(std::move(made));
  };
  app.endProcess = [](int) {};
  app.setup();
  auto frame = [&] {
    clock.stepFrame(60);
    app.update();
  };
  frame();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu_test::loadFully(menu->scene, frame));
  for (int i = 0; i < 1200 && !(menu->isShown() && menu->subState == KorvaniMenuZR::kInteractive); ++i) frame();
  ASSERT_TRUE(menu->isShown());

  const int width = ofGetScreenWidth(), height = ofGetScreenHeight();
  const ofRectangle screen = menu->getScreenRect();
  // The label's corner of the screen.
  const int x0 = static_cast<int>(screen.getMaxX()) - 400, y0 = static_cast<int>(screen.getMaxY()) - 150;
  double worst = 1e9;
  // Every 5 frames over a hover's 3 s (the fires blink in 0.6 s).
  for (int picture = 0; picture < 36; ++picture) {
    for (int i = 0; i < 5; ++i) frame();
    const ofPixels withLabel = ofRenderToPixels(width, height, [&] {
      ofClear(0, 0, 0, 255);
      app.draw();
    });
    const ofPixels menuAlone = ofRenderToPixels(width, height, [&] {
      ofClear(0, 0, 0, 255);
      menu->draw();
    });
    int left = width, right = -1, top = height, bottom = -1, white = 0;
    for (int y = std::max(0, y0); y < height; ++y) {
      for (int x = std::max(0, x0); x < width; ++x) {
        if (withLabel.getColor(x, y) == menuAlone.getColor(x, y)) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        white += withLabel.getColor(x, y) == ofColor(255, 255, 255) ? 1 : 0;
      }
    }
    ASSERT_GE(right, left) << "no version label drawn";
    EXPECT_GT(white, 30) << "the label's ink is white";
    EXPECT_LT(right - left, 120) << "only the label differs";
    // The ground under the label and two pixels around it.
    for (int y = std::max(0, top - 2); y <= std::min(height - 1, bottom + 2); ++y) {
      for (int x = std::max(0, left - 2); x <= std::min(width - 1, right + 2); ++x) {
        const ofColor ground = menuAlone.getColor(x, y);
        const double ratio = contrast(ofColor(255, 255, 255), ground);
        EXPECT_GE(ratio, 4.5) << "white on (" << int(ground.r) << ", " << int(ground.g) << ", " << int(ground.b)
                              << ") at " << x << ", " << y << " in picture " << picture;
        worst = std::min(worst, ratio);
        if (ratio < 4.5) return;
      }
    }
  }
  std::cout << "the version label's worst contrast: " << worst << ":1" << std::endl;
  unsetenv("TESMIRA_PROGRAMDATA");
}

}  // namespace
