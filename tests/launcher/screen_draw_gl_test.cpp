// What the launcher screen draws, read back from a real GL context (Mesa
// under Xvfb): the progress bar sliding in, the texts of each state in their
// colours, and the skip button's blink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"
#include "launcher/LauncherScreen.h"
#include "ofDataPath.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "tools/launcher/LauncherContent.h"

namespace {

const ofColor kBackground(255, 255, 255);
const ofColor kBar(0, 0, 255);
const ofColor kNormal(0, 255, 0);
const ofColor kHighlight(255, 0, 0);

void writeSolid(const std::string& path, int w, int h, const ofColor& colour) {
  ofPixels pixels;
  pixels.allocate(w, h, 3);
  pixels.setColor(colour);
  ASSERT_TRUE(ofSaveImage(pixels, path));
}

bool near(const ofColor& a, const ofColor& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(const ofColor& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class ScreenDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "needs an X display with GLX: " << why;
    // The generated content gives the font; the pictures are replaced by
    // solid colours that are easy to recognise.
    writeLauncherContent(ContentFolder(folder.file("data")));
    writeSolid(folder.file("data/launcher/bg1.jpg"), 670, 410, kBackground);
    writeSolid(folder.file("data/launcher/progressbar_shadow.jpg"), 670, 24, kBar);
    writeSolid(folder.file("data/launcher/skip.png"), 306, 60, kNormal);
    writeSolid(folder.file("data/launcher/skip_h.png"), 306, 60, kHighlight);
    previousRoot = ofGetDataPathRoot();
    ofSetDataPathRoot(folder.file("data/"));
    screen.setup();
  }
  void TearDown() override { ofSetDataPathRoot(previousRoot); }

  ofPixels render() {
    screen.update();
    return ofRenderToPixels(LauncherScreen::kWidth, LauncherScreen::kHeight, [this] { screen.draw(); });
  }

  // Whether the region holds text of the colour drawn over the white
  // background: a pixel that is the colour blended over white with a
  // coverage of at least 60 % (thin strokes of small text rarely cover a
  // pixel fully).
  static bool regionHolds(const ofPixels& px, int x0, int y0, int x1, int y1, const ofColor& colour) {
    const int channels[3] = {colour.r, colour.g, colour.b};
    int strongest = 0;
    for (int i = 1; i < 3; ++i) {
      if (255 - channels[i] > 255 - channels[strongest]) strongest = i;
    }
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const ofColor p = px.getColor(x, y);
        const int seen[3] = {p.r, p.g, p.b};
        const float coverage = float(255 - seen[strongest]) / float(255 - channels[strongest]);
        if (coverage < 0.6f || coverage > 1.05f) continue;
        bool matches = true;
        for (int i = 0; i < 3; ++i) {
          const float expected = coverage * channels[i] + (1 - coverage) * 255;
          matches = matches && std::abs(seen[i] - expected) <= 10;
        }
        if (matches) return true;
      }
    }
    return false;
  }

  TempFolder folder;
  std::string previousRoot;
  LauncherScreen screen;
};

}  // namespace

TEST_F(ScreenDrawTest, TheProgressBarSlidesInFromTheLeftEdge) {
  struct Case {
    float progress;
    bool barAt100;
    bool barAt600;
  };
  for (const Case c : {Case{0.0f, false, false}, Case{0.5f, true, false}, Case{1.0f, true, true}}) {
    screen.setProgress(c.progress);
    const ofPixels px = render();
    EXPECT_TRUE(near(px.getColor(100, 205), c.barAt100 ? kBar : kBackground, 4))
        << c.progress << ": " << text(px.getColor(100, 205));
    EXPECT_TRUE(near(px.getColor(600, 205), c.barAt600 ? kBar : kBackground, 4))
        << c.progress << ": " << text(px.getColor(600, 205));
  }
  // Half way, the bar's right end is at the middle of the window.
  screen.setProgress(0.5f);
  const ofPixels px = render();
  EXPECT_TRUE(near(px.getColor(334, 205), kBar, 4));
  EXPECT_TRUE(near(px.getColor(336, 205), kBackground, 4));
  // The bar is centred on y 205 and 24 pixels high.
  EXPECT_TRUE(near(px.getColor(100, 193), kBar, 4));
  EXPECT_TRUE(near(px.getColor(100, 216), kBar, 4));
  EXPECT_TRUE(near(px.getColor(100, 191), kBackground, 4));
  EXPECT_TRUE(near(px.getColor(100, 218), kBackground, 4));
}

TEST_F(ScreenDrawTest, EachStateShowsItsTextsAndStartingHidesBarAndButton) {
  screen.setProgress(1.0f);
  // Title line above y 193, second line above y 220 (235 for the percentage).
  const ofPixels checking = render();
  EXPECT_TRUE(regionHolds(checking, 150, 178, 520, 192, ofColor(190, 105, 14)));
  EXPECT_TRUE(regionHolds(checking, 300, 208, 560, 222, ofColor(61, 60, 60)));

  screen.setState(LauncherScreen::Updating);
  const ofPixels updating = render();
  EXPECT_TRUE(regionHolds(updating, 150, 178, 520, 192, ofColor(78, 111, 177)));
  EXPECT_TRUE(regionHolds(updating, 300, 222, 400, 236, ofColor(203, 58, 103)));
  EXPECT_FALSE(regionHolds(updating, 150, 178, 520, 192, ofColor(190, 105, 14)));

  screen.setState(LauncherScreen::Starting);
  const ofPixels starting = render();
  EXPECT_TRUE(regionHolds(starting, 150, 178, 520, 192, ofColor(190, 105, 14)));
  EXPECT_TRUE(near(starting.getColor(100, 205), kBackground, 4));  // no bar
  EXPECT_TRUE(near(starting.getColor(190, 310), kBackground, 4));  // no button
}

TEST_F(ScreenDrawTest, TheSkipButtonBlinksToItsHighlightAndBack) {
  ofPixels px = render();
  EXPECT_TRUE(near(px.getColor(190, 310), kNormal, 4)) << text(px.getColor(190, 310));
  EXPECT_TRUE(near(px.getColor(487, 359), kNormal, 4));
  EXPECT_TRUE(near(px.getColor(489, 359), kBackground, 4));

  screen.mouseReleased(200, 320);
  for (int i = 0; i < 11; ++i) screen.update();
  px = render();  // the twelfth frame: the deepest point of the blink
  const ofColor deep = px.getColor(190, 310);
  EXPECT_GT(deep.r, 200) << text(deep);
  EXPECT_LT(deep.g, 120) << text(deep);

  bool clicked = false;
  for (int i = 0; i < 60 && !clicked; ++i) {
    screen.update();
    clicked = screen.isSkipClicked();
  }
  ASSERT_TRUE(clicked);
  px = ofRenderToPixels(LauncherScreen::kWidth, LauncherScreen::kHeight, [this] { screen.draw(); });
  const ofColor back = px.getColor(190, 310);
  EXPECT_GT(back.g, 240) << text(back);
  EXPECT_LT(back.r, 40) << text(back);
}
