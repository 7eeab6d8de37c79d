// The sample content's camera "master": the table (z = 0) seen square from
// above, one to one on the native frame once the game has mirrored the
// table's rows (y runs down the frame, the camera's up is +y), a pill's
// height above the table pushing it away from the middle by less than a
// pixel, and a pill stopped by any wall whole in the window.

#include <gtest/gtest.h>

#include "ofRectangle.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "tests/games/action/goodies/GoodiesFixture.h"

namespace {

// Where the game puts a point of the table under the camera.
ofVec3f mirrored(ofVec3f p) { return ofVec3f(p.x, 1080 - p.y, p.z); }

TEST(GoodiesCamera, TheTableLiesOneToOneOnTheFrameAndHeightSpreadsLessThanAPixel) {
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
  // At a corner of the frame, a point at a pill's height: within a pixel.
  const ofVec3f corner = master.worldToScreen(mirrored(ofVec3f(0, 0, 40)), viewport);
  EXPECT_GT(corner.x, -1);
  EXPECT_GT(corner.y, -1);
}

}  // namespace

namespace {

using namespace action::goodies;

// A pill pressed against a wall of the table, where the wall stops it, seen
// through the content's camera as the game draws it (at its shown place,
// the table mirrored on y) in any turn: every point of its model lies in
// the window. (The walls stand at the frame's edge; a camera that spread
// the pills' height outward showed those at the edges in part.)
class PillAtTheWallTest : public goodies_test::GameFixture {};

TEST_F(PillAtTheWallTest, APillStoppedByAnyWallShowsWholeInTheWindow) {
  play();
  ofxInteractiveCamera& camera = *game->cameras().getCurrentCamera();
  const ofRectangle window(0, 0, 1920, 1080);
  const auto& pills = match().pills()->pills();
  ASSERT_FALSE(pills.empty());
  Dainty& pill = *pills[0];
  ASSERT_TRUE(pill.model.isLoaded());
  ASSERT_GT(pill.model.getMeshCount(), 0);
  for (std::size_t i = 1; i < pills.size(); ++i) {
    pills[i]->body.setPosition(760 + 120 * static_cast<float>(i), 540);
    pills[i]->body.setVelocity(0, 0);
  }
  // Each wall at three places along it, clear of the gluttons' corners.
  const struct {
    ofVec2f start, push;
  } walls[] = {{{300, 400}, {-1, 0}}, {{300, 540}, {-1, 0}}, {{300, 700}, {-1, 0}},    {{1620, 400}, {1, 0}},
               {{1620, 540}, {1, 0}}, {{1620, 700}, {1, 0}}, {{500, 300}, {0, -1}},    {{960, 300}, {0, -1}},
               {{1400, 300}, {0, -1}}, {{500, 780}, {0, 1}},  {{960, 780}, {0, 1}},     {{1400, 780}, {0, 1}}};
  for (const auto& wall : walls) {
    SCOPED_TRACE(testing::Message() << "pushed from " << wall.start << " along " << wall.push);
    pill.body.setPosition(wall.start);
    // A finger pushes it against the wall for a second, then lets go.
    for (int f = 0; f < 60; ++f) {
      pill.body.setVelocity(wall.push * 10);
      frame();
    }
    pill.body.setVelocity(0, 0);
    frame();
    const ofVec2f stopped = pill.position();
    ASSERT_GT(stopped.distance(wall.start), 150) << "it reached the wall";
    const ofVec3f place = DaintyManager::shownPlace(pill);
    ofRectangle seen;
    bool first = true;
    for (int angle = 0; angle < 360; angle += 10) {
      pill.model.setRotation(1, static_cast<float>(angle), 0, 1, 0);
      pill.model.setPosition(place.x, place.y, place.z);
      pill.model.update();
      for (int m = 0; m < pill.model.getMeshCount(); ++m) {
        for (const ofVec3f& v : pill.model.getMesh(m).getVertices()) {
          const ofVec3f table = v * pill.model.getModelMatrix();
          const ofVec3f s = camera.worldToScreen(ofVec3f(table.x, 1080 - table.y, table.z), window);
          if (first) {
            seen.set(s.x, s.y, 0, 0);
            first = false;
          } else {
            seen.growToInclude(s.x, s.y);
          }
        }
      }
    }
    // Within half a pixel: no pixel of the window's edge loses more than
    // half of it.
    EXPECT_GE(seen.getLeft(), -0.5f) << "stopped at " << stopped << ", seen " << seen;
    EXPECT_GE(seen.getTop(), -0.5f) << "stopped at " << stopped << ", seen " << seen;
    EXPECT_LE(seen.getRight(), 1920.5f) << "stopped at " << stopped << ", seen " << seen;
    EXPECT_LE(seen.getBottom(), 1080.5f) << "stopped at " << stopped << ", seen " << seen;
  }
}

}  // namespace
