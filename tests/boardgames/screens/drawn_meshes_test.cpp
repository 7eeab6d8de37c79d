// Where the board's picture changes while pieces move, headless: the boxes
// DrawnMeshes gives after each pass against the places the pieces are drawn
// at (the render pass's motions advance without GL), on the generated chess
// sample models, on the stepped clock.

#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/scene3d/BoardScene.h"
#include "boardgames/screens/DrawnMeshes.h"
#include "ofLoopClock.h"
#include "tests/boardgames/scene3d/Scene3dTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace boardgames;

namespace {

class DrawnMeshesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer.setup(scene, kWide, kHigh);
    const PieceLayout layout = chessStartLayout();
    scene.placePieceMeshes(layout.paths, layout.players, layout.positions);
    pass();
  }
  // One frame: the clock a fifteenth of a second on, the pass, and what it
  // drew remembered.
  void pass() {
    clock.advanceMicros(66667);
    const std::vector<BoardMesh> before = scene.meshes();
    renderer.drawScene(scene, BoardFrameInputs());
    drawn.remember(before, scene.meshes());
  }
  std::vector<ofRectangle> boxes() {
    std::vector<ofRectangle> out;
    EXPECT_TRUE(drawn.changedBoxes(renderer, scene, out));
    return out;
  }
  // Whether a board point, as the pass projects it, lies in one of the boxes
  // (GL rows, from the bottom).
  bool covered(const std::vector<ofRectangle>& in, const ofVec3f& world) {
    const ofVec3f p = scene.worldToWindow(world, kWide, kHigh);
    for (const ofRectangle& b : in) {
      if (b.inside(p.x, float(kHigh) - p.y)) return true;
    }
    return false;
  }

  static constexpr int kWide = 1920, kHigh = 1080;
  ofManualClock clock{1000};
  GeneratedBoardContent content;
  BoardScene scene;
  BoardRenderer renderer;
  DrawnMeshes drawn;
};

TEST_F(DrawnMeshesTest, ASlidingPiecesBoxCoversItsWayUntilThePassAfterItsEnd) {
  EXPECT_TRUE(boxes().empty());
  // White's king's pawn, e2 to e4.
  const ofVec3f from = cellCentre(6, 4), to = cellCentre(4, 4);
  BoardMesh* found = nullptr;
  for (BoardMesh& mesh : scene.meshes()) {
    if (mesh.position().distance(from) < 0.01f) found = &mesh;
  }
  ASSERT_NE(found, nullptr);
  BoardMesh& pawn = *found;
  pawn.slideTo(to.x, to.y, to.z);
  std::vector<ofRectangle> changed = boxes();
  ASSERT_FALSE(changed.empty());
  // Where it was drawn and every place up to the target cell.
  EXPECT_TRUE(covered(changed, from));
  EXPECT_TRUE(covered(changed, (from + to) / 2));
  EXPECT_TRUE(covered(changed, to));
  // Nothing else: the pawn beside it is not in any box.
  EXPECT_FALSE(covered(changed, cellCentre(6, 6)));
  int passes = 0;
  while (scene.anyPieceMoving() && passes < 30) {
    pass();
    ++passes;
    changed = boxes();
    EXPECT_TRUE(covered(changed, pawn.position())) << "pass " << passes;
    EXPECT_TRUE(covered(changed, to)) << "pass " << passes;
  }
  EXPECT_FALSE(scene.anyPieceMoving());
  // The pass that ended the slide told "moving"; only the next one can tell
  // the game that the pawn stands, so the pawn's box is drawn once more.
  EXPECT_TRUE(renderer.piecesMoving());
  EXPECT_TRUE(covered(boxes(), to));
  pass();
  EXPECT_FALSE(renderer.piecesMoving());
  EXPECT_TRUE(boxes().empty());
}

TEST_F(DrawnMeshesTest, APieceTakenOffOrRecolouredCountsWhereItWasDrawn) {
  std::vector<BoardMesh>& meshes = scene.meshes();
  // The rook on a1.
  for (BoardMesh& mesh : meshes) {
    if (mesh.position().distance(cellCentre(7, 0)) < 0.01f) mesh.colour = ofVec3f(1, 0, 0);
  }
  std::vector<ofRectangle> changed = boxes();
  EXPECT_TRUE(covered(changed, cellCentre(7, 0)));
  EXPECT_FALSE(covered(changed, cellCentre(7, 4)));
  pass();
  // The last piece leaves the list: its box where it stood.
  const ofVec3f last = meshes.back().position();
  meshes.pop_back();
  changed = boxes();
  EXPECT_TRUE(covered(changed, last));
  EXPECT_FALSE(covered(changed, cellCentre(7, 0)));
}

}  // namespace
