// The pond's edges while ripples run, on real pixels (Mesa under Xvfb): a
// wave that carries the picture towards the window's edge shows the pond
// there as it does in the middle; the picture's own outermost pixels are not
// smeared inward over a band as wide as the wave moves the picture. Headless
// on the stepped clock, on the generated sample content with a pond picture
// of the test's own: the sample pond's colour with a rim one pixel wide of a
// colour the pond never shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "effects/fish/FishEffect.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "ofRandom.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"

namespace fish_edges {

using effects::FishEffect;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr float kPond[3] = {40, 120, 150};
constexpr float kRim[3] = {220, 30, 200};
// The band looked at: beyond the rim and the reach of the linear filter,
// to beyond the farthest a wave moves the picture (the sample water's
// waveHeightScale, 40 pixels).
constexpr int kBandFrom = 3, kBandTo = 48;

// How much of the rim's colour a pixel holds, 0 (the pond's) to 1 (the
// rim's): the light on the water adds the same to every channel, so only the
// part of a colour that no grey explains is compared.
float rimShare(const unsigned char* rgb) {
  float d[3], r[3];
  for (int c = 0; c < 3; ++c) {
    d[c] = static_cast<float>(rgb[c]) - kPond[c];
    r[c] = kRim[c] - kPond[c];
  }
  const float dm = (d[0] + d[1] + d[2]) / 3, rm = (r[0] + r[1] + r[2]) / 3;
  float along = 0, length = 0;
  for (int c = 0; c < 3; ++c) {
    along += (d[c] - dm) * (r[c] - rm);
    length += (r[c] - rm) * (r[c] - rm);
  }
  return along / length;
}

// The pond picture: the pond's colour, its outermost pixels the rim's.
std::string writePondPicture(const TempFolder& folder) {
  ofPixels pixels;
  pixels.allocate(kWidth, kHeight, 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool rim = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
      for (int c = 0; c < 3; ++c) {
        pixels.getData()[3 * (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) + c] =
            static_cast<unsigned char>(rim ? kRim[c] : kPond[c]);
      }
    }
  }
  const std::string path = folder.file("pond.png");
  return ofSaveImage(pixels, path) ? path : std::string();
}

// Pixels of the band along the four edges (RGBA, rows as read), but for
// the fish (the boxes they cover in the colour map, grown by as far as the
// water may move their picture), and those of them more the rim's colour
// than the pond's.
struct Band {
  int pixels = 0;
  int rim = 0;
  int lit = 0;  // pixels the waves lighten or darken by more than 8 levels
};

Band edgeBand(const std::vector<unsigned char>& picture, FishEffect& fish) {
  std::vector<ofRectangle> fishBoxes = fish.getFishBoxes();
  const float reach = fish.getWater()->displacementReach();
  for (ofRectangle& b : fishBoxes) b.set(b.x - reach, b.y - reach, b.width + 2 * reach, b.height + 2 * reach);
  Band band;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int d = std::min(std::min(x, kWidth - 1 - x), std::min(y, kHeight - 1 - y));
      if (d < kBandFrom || d >= kBandTo) continue;
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      if (std::any_of(fishBoxes.begin(), fishBoxes.end(), [&](const ofRectangle& b) { return b.inside(cx, cy); })) {
        continue;
      }
      const unsigned char* p = &picture[4 * (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x))];
      ++band.pixels;
      if (rimShare(p) > 0.5f) ++band.rim;
      if (std::abs(p[1] - static_cast<int>(kPond[1])) > 8) ++band.lit;
    }
  }
  return band;
}

class FishEdgesGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    previousRoot = ofGetDataPathRoot();
    const std::string content = test_support::sharedSampleContent("fish").string();
    ASSERT_FALSE(content.empty());
    ofSetDataPathRoot(content + "/");
  }
  void TearDown() override { ofSetDataPathRoot(previousRoot); }
  std::string previousRoot;
};

// Ripples dropped a little in from each edge reach it at once and run along
// it; every picture of them drawn in the next second and a half is read back.
TEST_F(FishEdgesGLTest, RipplesAtTheEdgesShowThePondThere) {
  TempFolder folder;
  const std::string picture = writePondPicture(folder);
  ASSERT_FALSE(picture.empty());
  const std::string settings = folder.write(
      "settings.xml", "<native_width>1920</native_width><native_height>1080</native_height><background>" + picture +
                          "</background><load>Fish/load.jpg</load><fish_path>Fish/boids.xml</fish_path>"
                          "<water_path>Fish/water.xml</water_path>");
  ofSeedRandom(23);
  ofManualClock clock(1000);
  FishEffect fish;
  fish.loadSettings(settings);
  ofFbo window;
  window.allocate(kWidth, kHeight, GL_RGBA);
  auto frame = [&] {
    clock.stepFrame(90);
    fish.updateInteraction();
    fish.update();
    if (!fish.needsDraw()) return false;
    window.begin();
    fish.draw();
    window.end();
    return true;
  };
  for (int i = 0; i < 4; ++i) frame();
  ASSERT_NE(fish.getFlock(), nullptr);
  ASSERT_NE(fish.frameBuffer(), nullptr);

  std::vector<unsigned char> pixels;
  fish.frameBuffer()->readToRGBA(pixels);
  const Band calm = edgeBand(pixels, fish);
  ASSERT_GT(calm.pixels, 100000);
  ASSERT_EQ(calm.rim, 0) << "calm water shows the rim only on the picture's outermost pixels";

  const int presses[][2] = {{960, 20}, {20, 540}, {1900, 300}, {700, 1060}, {1500, 1062}};
  for (const auto& p : presses) {
    fish.mousePressed(p[0], p[1], 0);
    fish.mouseReleased(p[0], p[1], 0);
  }
  ASSERT_EQ(fish.getImpulseCount(), 5);
  int pictures = 0, mostRim = 0, mostLit = 0;
  for (int i = 0; i < 135; ++i) {
    if (!frame()) continue;
    ASSERT_TRUE(fish.getWater()->hasWaves());
    fish.frameBuffer()->readToRGBA(pixels);
    const Band band = edgeBand(pixels, fish);
    mostRim = std::max(mostRim, band.rim);
    mostLit = std::max(mostLit, band.lit);
    ++pictures;
  }
  ASSERT_GE(pictures, 12) << "the ripples are drawn at the rate of the wave pictures";
  EXPECT_GT(mostLit, calm.pixels / 4) << "the waves ran along the edges";
  EXPECT_EQ(mostRim, 0) << "pixels of the band (" << calm.pixels << ") that show the picture's rim, in one picture";
}

}  // namespace fish_edges
