// The native frame fitted into a screen and window positions mapped back into
// it, x like y, on screens of every shape.
#include <gtest/gtest.h>

#include "scene/FittedFrame.h"

namespace {

struct MappingCase {
  float screenW, screenH;
  int x, y;
  float sceneX, sceneY;
};

TEST(FittedFrame, MapsThroughTheFittedRectangleOnBothAxes) {
  const MappingCase cases[] = {
      {1920, 1080, 0, 0, 0, 0},
      {1920, 1080, 1919, 1079, 1919, 1079},
      {1280, 720, 640, 360, 960, 540},
      {1280, 720, 641, 361, 961, 541},  // 961.5 and 541.5 truncated
      {2560, 1080, 320, 0, 0, 0},       // bars left and right
      {2560, 1080, 2240, 1080, 1920, 1080},
      {2560, 1080, 1280, 540, 960, 540},
      {1920, 1200, 960, 60, 960, 0},  // bars above and below
      {1920, 1200, 0, 1140, 0, 1080},
      {2560, 1080, 0, 0, -320, 0},  // on the bar: outside the frame, truncated toward zero
  };
  for (const MappingCase& c : cases) {
    scene::FittedFrame frame(1920, 1080, c.screenW, c.screenH);
    ofVec2f p = frame.mapToFrame(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.sceneX) << c.screenW << "x" << c.screenH << " at " << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(p.y, c.sceneY) << c.screenW << "x" << c.screenH << " at " << c.x << "," << c.y;
  }
}

TEST(FittedFrame, ExactMappingKeepsTheFraction) {
  scene::FittedFrame frame(1920, 1080, 1280, 720);  // scale 1.5
  EXPECT_EQ(frame.mapToFrameExact(641, 361), ofVec2f(961.5f, 541.5f));
  EXPECT_EQ(frame.mapToFrameExact(0.5f, 0.25f), ofVec2f(0.75f, 0.375f));
  EXPECT_EQ(frame.mapToFrame(641, 361), ofVec2f(961, 541));
  // Left of the frame (on the bar) truncation still goes toward zero.
  scene::FittedFrame wide(1920, 1080, 1400, 720);  // 1280 x 720 at x = 60
  EXPECT_EQ(wide.mapToFrameExact(59, 0), ofVec2f(-1.5f, 0));
  EXPECT_EQ(wide.mapToFrame(59, 0), ofVec2f(-1, 0));
}

TEST(FittedFrame, FitIntoANewScreenAndNothingFitted) {
  scene::FittedFrame frame(1920, 1080, 1920, 1080);
  frame.fitInto(1000, 1000);  // full width, centred vertically
  EXPECT_NEAR(frame.getFitted().x, 0, 1e-3f);
  EXPECT_FLOAT_EQ(frame.getFitted().y, 218.75f);
  EXPECT_FLOAT_EQ(frame.getFitted().width, 1000);
  EXPECT_FLOAT_EQ(frame.getFitted().height, 562.5f);
  // A frame fitted into nothing, or of no size, maps everything to the origin
  // instead of dividing by zero.
  const scene::FittedFrame empty[] = {scene::FittedFrame(), scene::FittedFrame(1920, 1080, 0, 0),
                                      scene::FittedFrame(0, 0, 1920, 1080)};
  for (const scene::FittedFrame& f : empty) {
    EXPECT_EQ(f.mapToFrame(10, 10), ofVec2f(0, 0));
    EXPECT_EQ(f.mapToFrameExact(10, 10), ofVec2f(0, 0));
  }
}

}  // namespace
