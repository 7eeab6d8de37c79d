// The sample content's camera "master": the table (z = 0) seen square from
// above, one to one on the native frame once the game has mirrored the
// table's rows (y runs down the frame, the camera's up is +y), and a pill's
// height above the table pushing it away from the middle.

#include <gtest/gtest.h>

#include "ofRectangle.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "tests/support/SampleContent.h"

namespace {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("goodies_game"));

// Where the game puts a point of the table under the camera.
ofVec3f mirrored(ofVec3f p) { return ofVec3f(p.x, 1080 - p.y, p.z); }

TEST(GoodiesCamera, TheTableLiesOneToOneOnTheFrameAndHeightSpreadsFromTheMiddle) {
  ofxInteractiveCameraManager cameras(1920, 1080);
  cameras.loadCameras("goodies\\cameras.xml");
  ASSERT_NE(cameras.getCamera("master"), nullptr);
  ofxInteractiveCamera& master = *cameras.getCurrentCamera();
  const ofRectangle viewport(0, 0, 1920, 1080);
  for (const ofVec3f p : {ofVec3f(960, 540, 0), ofVec3f(1718, 208, 0), ofVec3f(197, 874, 0), ofVec3f(0, 0, 0)}) {
    const ofVec3f s = master.worldToScreen(mirrored(p), viewport);
    EXPECT_NEAR(s.x, p.x, 1) << p;
    EXPECT_NEAR(s.y, p.y, 1) << p;
  }
  const ofVec3f raised = master.worldToScreen(mirrored(ofVec3f(1460, 790, 40)), viewport);
  EXPECT_GT(raised.x, 1460);
  EXPECT_GT(raised.y, 790);
}

}  // namespace
