// The camera of the board scene on the stepped clock, with the sample
// "animations.xml": orbit, game view, turn and tilt, and the projection's
// field of view.

#include "Scene3dTestSupport.h"
#include "boardgames/scene3d/BoardView.h"
#include "ofLoopClock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace boardgames;

namespace {

constexpr float kPi = 3.14159265358979f;

// Steps the clock in frames of 1/60 s for `seconds`, updating the view each frame.
void run(ofManualClock& clock, BoardView& view, float seconds) {
  const int frames = int(std::lround(seconds * 60));
  clock.stepFrames(frames, 60, [&] { view.update(); });
}

float azimuthOf(const ofVec3f& p) { return std::atan2(p.z, p.x); }

}  // namespace

TEST(BoardProjection, FieldOfViewFollowsTheAspect) {
  struct Case {
    int width, height;
    float fov;
  } cases[] = {{1920, 1080, 0.785f},  {1280, 1024, 1.1f},   {1024, 768, 1.0976f},
               {1600, 1024, 0.9336f}, {3840, 1080, 0.785f}, {1024, 1024, 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_NEAR(BoardScene::fieldOfView(float(c.width) / float(c.height)), c.fov, 1e-4f);
    BoardScene scene;
    scene.setProjection(c.width, c.height);
    EXPECT_NEAR(scene.projectionMatrix().at(1, 1), 1.0f / std::tan(c.fov / 2), 1e-3f);
    EXPECT_NEAR(scene.projectionMatrix().at(0, 0) * c.width / c.height, scene.projectionMatrix().at(1, 1), 1e-3f);
  }
  BoardScene scene;
  scene.setProjection(1920, 1080);
  const Matrix4 before = scene.projectionMatrix();
  scene.setProjection(1920, 0);  // ignored, nothing divides by zero
  EXPECT_EQ(std::vector<float>(before.m, before.m + 16),
            std::vector<float>(scene.projectionMatrix().m, scene.projectionMatrix().m + 16));
}

class BoardViewTest : public ::testing::Test {
 protected:
  GeneratedBoardContent content;
  ofManualClock clock{1000};
  BoardView view{1920, 1080};
};

TEST_F(BoardViewTest, MenuViewOrbitsAtBlendZero) {
  view.update();
  const ofVec3f start = view.getCameraPosition();
  const float radius = BoardView::kFirstViewPosition.length();
  EXPECT_NEAR(start.length(), radius, 1e-2f);
  EXPECT_NEAR(start.y, BoardView::kFirstViewPosition.y, 1e-2f);
  run(clock, view, 9);  // the sample orbit turns 360 degrees in 90 s
  EXPECT_FLOAT_EQ(view.getViewBlend(), 0);
  EXPECT_NEAR(view.getOrbitAngle(), 36, 0.1f);
  const ofVec3f later = view.getCameraPosition();
  EXPECT_NEAR(later.length(), radius, 1e-2f);
  EXPECT_NEAR(later.y, start.y, 1e-2f);
  EXPECT_NEAR(azimuthOf(later) - azimuthOf(start), 36 * kPi / 180, 2e-3f);
}

TEST_F(BoardViewTest, GameViewStandsAtTheSecondPositionTurnedAndTiltLowersIt) {
  view.setMode(0);
  run(clock, view, 2);
  EXPECT_FLOAT_EQ(view.getViewBlend(), 1);
  // The second view position turned by 90 degrees about the vertical axis
  // (whatever the orbit angle): straight above the +z side of the board.
  const ofVec3f p = view.getCameraPosition();
  EXPECT_NEAR(p.x, -BoardView::kSecondViewPosition.x, 0.05f);
  EXPECT_NEAR(p.y, BoardView::kSecondViewPosition.y, 0.05f);
  EXPECT_NEAR(p.z, BoardView::kSecondViewPosition.z, 0.05f);
  const float flat = view.getElevation();
  view.tilt(false);
  EXPECT_TRUE(view.isTurning());
  run(clock, view, 1.5f);
  EXPECT_FALSE(view.isTurning());
  EXPECT_FLOAT_EQ(view.getTilt(), 1);
  EXPECT_NEAR(flat - view.getElevation(), 63 * kPi / 180, 1e-4f);
  EXPECT_NEAR(view.getCameraPosition().length(), BoardView::kSecondViewPosition.length(), 0.05f);
  view.tilt(true);
  run(clock, view, 1.5f);
  EXPECT_NEAR(view.getElevation(), flat, 1e-5f);
}

TEST_F(BoardViewTest, BoardTurnAnimatesInGameModeOnly) {
  view.setMode(1);
  view.rotateBoard(false);  // menus: ignored
  view.tilt(false);
  EXPECT_FALSE(view.isTurning());
  run(clock, view, 2);
  EXPECT_FLOAT_EQ(view.getBoardTurn(), 0);
  EXPECT_FLOAT_EQ(view.getTilt(), 0);

  view.setMode(0);
  view.rotateBoard(false);
  EXPECT_TRUE(view.isTurning());
  run(clock, view, 0.6f);
  EXPECT_GT(view.getBoardTurn(), 0.1f);
  EXPECT_LT(view.getBoardTurn(), 0.9f);
  run(clock, view, 1);
  EXPECT_FALSE(view.isTurning());
  EXPECT_FLOAT_EQ(view.getBoardTurn(), 1);
  view.setMode(1);
  view.rotateBoard(true);
  run(clock, view, 2);
  EXPECT_FLOAT_EQ(view.getBoardTurn(), 1) << "the board keeps its side behind the menus";
}

TEST_F(BoardViewTest, BoardSetAtOnceStaysThroughALaterTilt) {
  view.setMode(0);
  view.rotateBoard(false);
  run(clock, view, 2);
  ASSERT_FLOAT_EQ(view.getBoardTurn(), 1);
  view.setBoardRotation(true);
  EXPECT_FLOAT_EQ(view.getBoardTurn(), 0);
  view.tilt(false);
  run(clock, view, 0.5f);
  EXPECT_FLOAT_EQ(view.getBoardTurn(), 0);
  run(clock, view, 1);
  EXPECT_FLOAT_EQ(view.getBoardTurn(), 0);
}

TEST_F(BoardViewTest, SceneRotationFollowsTheTurn) {
  BoardScene scene;
  scene.setup(1920, 1080);  // no GL here: models read, nothing uploaded
  scene.view().setMode(0);
  scene.view().setBoardRotation(false);
  scene.updateView();
  EXPECT_FLOAT_EQ(scene.boardRotationDegrees(), 180);
  // Game view: the origin projects to the middle of the viewport.
  clock.stepFrames(120, 60, [&] { scene.updateView(); });
  scene.setProjection(1920, 1080);
  const ofVec3f middle = scene.worldToWindow(ofVec3f(0, 0, 0), 1920, 1080);
  EXPECT_NEAR(middle.x, 960, 0.5f);
  EXPECT_NEAR(middle.y, 540, 0.5f);
}
