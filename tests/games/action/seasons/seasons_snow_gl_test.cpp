// The seasons game's winter on real pixels: the snow lies over the whole
// picture and is cut away where the child rubs; the snow's one-tenth copy
// read back from the graphics card decides which tap takes a thing, and a
// finger leaves a trace in the snow only while the child collects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "effects/blur_mask/ofxBlurMask.h"
#include "ofImage.h"
#include "ofPixels.h"
#include "tests/games/action/seasons/SeasonsGLFixture.h"

using namespace action::seasons;

namespace {

class SeasonsSnowTest : public seasons_test::SeasonsGLTest {
 protected:
  void SetUp() override {
    SeasonsGLTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ofLoadImage(snow, kSnowPicture));
    ASSERT_TRUE(ofLoadImage(sky, kSkyPicture));
  }
  void chooseWinter() { choose(SeasonsMenu::Winter); }
  // The smallest alpha of the snow's copy below the sky band (the snow lies
  // under the sky).
  int leastCopyAlpha() {
    std::vector<unsigned char> rgba;
    game->snowCopy().readToRGBA(rgba);
    const std::size_t below = static_cast<std::size_t>((sky.getHeight() / 10 + 2) * game->snowCopy().getWidth()) * 4;
    int least = 255;
    for (std::size_t i = below + 3; i < rgba.size(); i += 4) least = std::min<int>(least, rgba[i]);
    return rgba.size() <= below ? -1 : least;
  }
  // How far the game's frame at native (x, y) is from the snow picture's
  // colour there: the largest difference of the three channels.
  int offSnow(float x, float y) {
    std::vector<unsigned char> rgba;
    ofFbo* frame = game->frameBuffer();
    if (frame == nullptr) return -1;
    frame->readToRGBA(rgba);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame->getWidth()) +
                           static_cast<std::size_t>(x)) * 4;
    const ofColor c = snow.getColor(static_cast<int>(x), static_cast<int>(y));
    const int own[3] = {c.r, c.g, c.b};
    int most = 0;
    for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(rgba.at(i + k)) - own[k]));
    return most;
  }

  // The sample content's snow and winter's sky band, with the season's title.
  static constexpr const char* kSnowPicture = "SeasonsGame/img/winter_snow.png";
  static constexpr const char* kSkyPicture = "SeasonsGame/img/winter_sky.png";
  ofPixels snow, sky;
};

// Winter starts under whole snow, and its title reads above it: the frame
// shows the sky band's picture where its title's letters are (the black
// pixels of winter_sky.png), not snow.
TEST_F(SeasonsSnowTest, TheTitleReadsAboveTheSnow) {
  chooseWinter();
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  frame();
  const std::vector<unsigned char> rgba = framePixels();
  ASSERT_EQ(rgba.size(), 1920u * 1080u * 4u);
  std::size_t letters = 0, shown = 0;
  for (int y = 0; y < sky.getHeight(); ++y) {
    for (int x = 0; x < sky.getWidth(); ++x) {
      const ofColor c = sky.getColor(x, y);
      if (c.r != 0 || c.g != 0 || c.b != 0) continue;
      ++letters;
      const ofColor f = at(rgba, x, y);
      shown += std::max({f.r, f.g, f.b}) < 60;
    }
  }
  EXPECT_GT(letters, 500u) << "the sky band carries the title";
  EXPECT_GT(shown, letters * 95 / 100) << shown << " of the title's " << letters << " letter pixels show";
  EXPECT_GT(leastCopyAlpha(), 100) << "the snow lies below the sky";
}

// Winter starts under whole snow, and a finger held while the snow falls and
// the snowman walks in leaves no trace. Rubbed in play, the snow is cut away
// there (the frame shows the thing under it) and still lies elsewhere (the
// frame shows snow); a tap takes a thing only where the copy stays at 100 or
// below.
TEST_F(SeasonsSnowTest, SnowLiesEverywhereAndRubbingClearsIt) {
  chooseWinter();
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::SnowIn; }));
  tracker.touchDown(1001, 960, 540);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  EXPECT_GT(leastCopyAlpha(), 100) << "the snow lies everywhere, the early finger left no trace";
  tracker.touchUp(1001, 960, 540);
  frame();

  ASSERT_GE(game->lyingItems().size(), 2u);
  // Two things far apart, neither behind the snowman.
  std::vector<ofVec3f> free;
  for (const auto& item : game->lyingItems()) {
    const ofVec3f c = item->centre();
    if (!game->snowman()->hitTest(c.x, c.y)) free.push_back(c);
  }
  ASSERT_GE(free.size(), 2u);
  const ofVec3f rubbed = free.front();
  const auto far = std::find_if(free.begin(), free.end(), [&](const ofVec3f& c) { return c.distance(rubbed) > 300; });
  ASSERT_NE(far, free.end());
  const ofVec3f kept = *far;
  EXPECT_GT(game->snowAlphaAt(rubbed.x, rubbed.y), 100) << "covered before the rubbing";
  EXPECT_LE(offSnow(rubbed.x, rubbed.y), 3) << "snow over the thing";

  // The finger rubs to and fro around the thing; the mask is blurred, so the
  // place clears over some frames.
  tracker.touchDown(1002, rubbed.x, rubbed.y);
  int step = 0;
  EXPECT_TRUE(until(
      [&] {
        const float dx = static_cast<float>((step % 5) - 2) * 15.0f, dy = static_cast<float>((step / 5 % 5) - 2) * 15.0f;
        tracker.touchMoved(1002, rubbed.x + dx, rubbed.y + dy);
        ++step;
        return game->snowAlphaAt(rubbed.x, rubbed.y) <= 100;
      },
      100))
      << "the rubbed place clears";
  tracker.touchUp(1002, rubbed.x, rubbed.y);
  frame();
  EXPECT_GT(game->snowAlphaAt(kept.x, kept.y), 100);
  EXPECT_GT(offSnow(rubbed.x, rubbed.y), 40) << "the thing shows where the snow was rubbed";
  EXPECT_LE(offSnow(kept.x, kept.y), 3) << "the snow still lies where nobody rubbed";

  const std::size_t lying = game->lyingItems().size();
  tracker.touchDown(1003, kept.x, kept.y);
  tracker.touchUp(1003, kept.x, kept.y);
  EXPECT_EQ(game->lyingItems().size(), lying) << "the snow there is too thick";
  tracker.touchDown(1004, rubbed.x, rubbed.y);
  tracker.touchUp(1004, rubbed.x, rubbed.y);
  EXPECT_EQ(game->lyingItems().size(), lying - 1) << "the rubbed thing is taken";
}

}  // namespace
