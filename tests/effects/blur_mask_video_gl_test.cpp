// The blur mask in video mode on real pixels: loadSettings loops the movie
// of "sourceA" and render(true) shows its current picture where the mask is
// open, on the stepped clock, with or without a looping movie as "sourceB"
// (whose opaque frames must not wipe the mask).

#include <gtest/gtest.h>

#include <vector>

#include "effects/blur_mask/ofxBlurMask.h"
#include "ofDataPath.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "tests/effects/PaintContentFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/media/video_clip_writer.h"

using namespace effects;

class BlurMaskVideo : public ::testing::TestWithParam<bool> {};

TEST_P(BlurMaskVideo, ShowsTheLoopingClipWhereTheMaskIsOpen) {
  const bool movieB = GetParam();
  std::string why;
  ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
  ofSetStyle(ofStyle());
  const std::string previousRoot = ofGetDataPathRoot();
  ofSetDataPathRoot(paint_test::PaintContent::folder());  // for the shaders
  ofManualClock clock{5000};
  TempFolder folder;
  // Ten flat pictures at 10 a second: one second that loops.
  const std::string movie = folder.file("clip.mov");
  ASSERT_TRUE(clip::write(movie, 64, 48, 10, 10));
  const std::string movieOfB = folder.file("b.mov");
  ASSERT_TRUE(clip::write(movieOfB, 64, 48, 10, 7));
  const std::string settings = folder.write(
      "mask.xml", "<ofxBlurMask><decay>0</decay><sourceA>" + movie + "</sourceA>" +
                      (movieB ? "<sourceB>" + movieOfB + "</sourceB>" : std::string()) + "</ofxBlurMask>");

  ofxBlurMask mask;
  mask.loadSettings(settings);
  ASSERT_TRUE(mask.isReady());
  mask.beginMask();
  ofClear(255, 255, 255, 255);
  mask.endMask();

  auto shown = [&mask] {
    mask.render(true);
    std::vector<unsigned char> rgba;
    mask.getResult().readToRGBA(rgba);
    const std::size_t centre = (std::size_t(mask.getHeight() / 2) * mask.getWidth() + mask.getWidth() / 2) * 4;
    return std::vector<int>{rgba[centre], rgba[centre + 1], rgba[centre + 2], rgba[centre + 3]};
  };
  // 0.35 s in: picture 3; 1.75 s in (looped): picture 7; 2.15 s in: picture 1.
  struct Step {
    int advanceMs, picture;
  } steps[] = {{350, 3}, {1400, 7}, {400, 1}};
  for (const Step& s : steps) {
    clock.advanceMillis(s.advanceMs);
    const std::vector<int> p = shown();
    const clip::Rgb expected = clip::colourOf(s.picture);
    EXPECT_EQ(p[3], 255) << "picture " << s.picture << (movieB ? " with a movie as source B" : "");
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], expected[c], 16) << "picture " << s.picture << " channel " << c;
  }
  ofSetDataPathRoot(previousRoot);
}

INSTANTIATE_TEST_SUITE_P(SourceB, BlurMaskVideo, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MovieAsSourceB" : "NoSourceB"; });
