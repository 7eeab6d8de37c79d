// The board scene's maths without GL: placements and ids, turned pieces,
// the model cache of each game, closed-form motions on the stepped clock,
// the captured pieces' spots, and decoding a pick.

#include "Scene3dTestSupport.h"
#include "boardgames/scene3d/BoardPick.h"
#include "boardgames/scene3d/ObjModel.h"
#include "ofLoopClock.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

using namespace boardgames;

namespace {

::testing::AssertionResult near(const ofVec3f& a, const ofVec3f& b, float tolerance = 1e-3f) {
  // A distance equal to the tolerance still passes. The result is an AssertionResult, so a failed
  // EXPECT_TRUE prints both points instead of a bare "false".
  if (a.distance(b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// The model is turned by pi about the vertical axis: x and z flip.
bool isTurned(const Matrix4& m) { return m.at(0, 0) < -0.99f && m.at(2, 2) < -0.99f; }

// Reads the model straight from the content, apart from the scene's cache, so the tests follow the
// generated files and hold no vertex counts of their own.
int fileVertexCount(const GeneratedBoardContent& content, const std::string& model) {
  return readObjModelFile(content.file(model), ofVec3f(0, 0, 0), false).vertexCount;
}

}  // namespace

// A piece's id is its index in meshes() plus one. The table and the plane take indexes 0 and 1, so
// the first piece sits at index 2 and has id 3, and the last of 32 sits at index 33 with id 34.
TEST(BoardSceneHeadless, PlacedPiecesGetIdsFromThreeAndTheirPlaces) {
  GeneratedBoardContent content;
  BoardScene scene;
  scene.setup(1920, 1080);
  ASSERT_EQ(scene.meshes().size(), 2u) << "table and plane";
  EXPECT_TRUE(scene.meshes()[BoardScene::kTableMesh].textured);
  EXPECT_TRUE(scene.meshes()[BoardScene::kPlaneMesh].textured);
  EXPECT_EQ(scene.meshes()[BoardScene::kPlaneMesh].vertexCount, 6);
  EXPECT_EQ(scene.lights().size(), 2u);

  const PieceLayout layout = chessStartLayout();
  const std::vector<int> ids = scene.placePieceMeshes(layout.paths, layout.players, layout.positions);
  ASSERT_EQ(ids.size(), 32u);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(ids[i], i + 3);
    const BoardMesh& mesh = scene.meshes()[ids[i] - 1];
    EXPECT_TRUE(near(mesh.position(), layout.positions[i]));
    EXPECT_EQ(mesh.colour, layout.players[i] == 1 ? BoardScene::kPlayer1Colour : BoardScene::kPlayer2Colour);
    // Only two kinds are turned, and only for player 2. The flag and the matrix are checked
    // separately because they must agree.
    const bool turnedKind = layout.paths[i] == "models/cavalier.obj" || layout.paths[i] == "models/fou.obj";
    EXPECT_EQ(mesh.turned, layout.players[i] == 2 && turnedKind) << layout.paths[i];
    EXPECT_EQ(isTurned(mesh.model), mesh.turned) << layout.paths[i];
    EXPECT_EQ(mesh.vertexCount, fileVertexCount(content, layout.paths[i]));
  }
  // A new position rebuilds the pieces: ids start at 3 again.
  const std::vector<int> again = scene.placePieceMeshes({"models/roi.obj"}, {2}, {cellCentre(0, 4)});
  EXPECT_EQ(again, std::vector<int>{3});
  // Table, plane and the one new piece: the 32 pieces placed before are gone from the list.
  EXPECT_EQ(scene.meshes().size(), 3u);
}

// Both games look models up under the same six keys. In chess each key stands for its own file; in
// checkers the dame key holds the pion.obj model and the other five hold check.obj, as the vertex
// counts show.
TEST(BoardSceneHeadless, EachGameCachesItsOwnModelFiles) {
  const char* keys[] = {"models/fou.obj",  "models/roi.obj",  "models/cavalier.obj",
                        "models/pion.obj", "models/dame.obj", "models/tour.obj"};
  {
    // This block ends the chess scene and its content before the checkers content is generated, so
    // the two never exist together.
    GeneratedBoardContent chess;
    BoardScene scene(BoardGameKind::Chess);
    scene.setup(1920, 1080);
    ASSERT_EQ(scene.modelCache().size(), 6u);
    for (const char* key : keys) {
      EXPECT_EQ(scene.modelFileFor(key), key);
      EXPECT_EQ(scene.modelCache().at(key).vertexCount, fileVertexCount(chess, key)) << key;
    }
  }
  GeneratedBoardContent checkers(true);
  BoardScene scene(BoardGameKind::Checkers);
  scene.setup(1920, 1080);
  const int man = fileVertexCount(checkers, "models/check.obj");
  const int crowned = fileVertexCount(checkers, "models/pion.obj");
  // The counts are the only thing telling the two models apart below; if they were equal, the loop
  // would pass whichever file was loaded.
  ASSERT_NE(man, crowned);
  ASSERT_EQ(scene.modelCache().size(), 6u);
  for (const char* key : keys) {
    const bool isCrowned = std::string(key) == "models/dame.obj";
    EXPECT_EQ(scene.modelCache().at(key).vertexCount, isCrowned ? crowned : man) << key;
  }
  // A crowned man (queen kind) replaces a man in place.
  const std::vector<int> ids = scene.placePieceMeshes({"models/pion.obj"}, {1}, {cellCentre(2, 1)});
  // replacePieceMesh takes the piece's id (3 here), whereas slidePieceMesh, jumpPieceMesh and
  // moveCapturedPiece take the mesh index (2 for the same piece). The replacement keeps its slot,
  // so it is still meshes()[2].
  scene.replacePieceMesh(ids[0], "models/dame.obj", 1, cellCentre(0, 1));
  EXPECT_EQ(scene.meshes()[2].vertexCount, crowned);
  EXPECT_TRUE(near(scene.meshes()[2].position(), cellCentre(0, 1)));
  EXPECT_FALSE(scene.meshes()[2].isMoving());
}

TEST(BoardSceneHeadless, MissingPieceMeshesAreLoggedNotTouched) {
  GeneratedBoardContent content;
  BoardScene scene;
  scene.setup(1920, 1080);
  scene.placePieceMeshes({"models/pion.obj"}, {1}, {cellCentre(6, 0)});
  LogRecorder log;
  // The single piece is at index 2, so index 3 is just past the end. The calls below try a board
  // mesh, a negative index and an id far out of range.
  scene.slidePieceMesh(3, 0, 0, 0);
  scene.jumpPieceMesh(1, 0, 0, 0);  // the plane is no piece
  scene.moveCapturedPiece(-1, true, false);
  scene.replacePieceMesh(40, "models/dame.obj", 1, ofVec3f());
  EXPECT_EQ(log.count("no piece mesh"), 4);
  EXPECT_FALSE(scene.anyPieceMoving());
  // A refused capture must not use up a spot, or the next captured piece would leave a gap.
  EXPECT_EQ(scene.capturedCount(true), 0);
}

class MotionTest : public ::testing::Test {
 protected:
  ofManualClock clock{5000};
  BoardMesh mesh;
  // Seconds count from the clock's starting value of 5000 ms, so at(0.25) sets 5,250,000
  // microseconds. Moving the clock is not enough: updateMotion has to run for the mesh to take its
  // new place.
  void at(double seconds) {
    clock.setElapsedMicros(5000000 + uint64_t(seconds * 1e6));
    mesh.updateMotion();
  }
};

// The speed follows from the length: after half a second the 30-unit slide has covered 15 units
// and the 608-unit one 304.
TEST_F(MotionTest, EveryMotionTakesOneSecondWhateverItsLength) {
  for (float length : {30.0f, 152.0f, 608.0f}) {
    SCOPED_TRACE(length);
    mesh = BoardMesh();
    mesh.setPosition(ofVec3f(10, 0, 20));
    // Puts the clock back to the start, since the previous length left it at one second.
    at(0);
    mesh.slideTo(10, 0, 20 + length);
    at(0.5);
    EXPECT_TRUE(mesh.sliding);
    EXPECT_TRUE(near(mesh.position(), ofVec3f(10, 0, 20 + length / 2)));
    at(0.999);
    EXPECT_TRUE(mesh.isMoving());
    at(1.0);
    EXPECT_FALSE(mesh.isMoving());
    EXPECT_TRUE(near(mesh.position(), ofVec3f(10, 0, 20 + length)));
  }
}

TEST_F(MotionTest, AJumpPassesItsHeightAboveTheLineHalfWay) {
  mesh.setPosition(ofVec3f(0, 0, 0));
  at(0);
  // The last argument is the height added to the straight line, and it follows a parabola, 4 *
  // height * t * (1 - t). At t = 0.25 that is 4 * 150 * 0.25 * 0.75 = 112.5, while x has covered a
  // quarter of 152, which is 38.
  mesh.jumpTo(152, 0, 0, 150);
  at(0.25);
  EXPECT_TRUE(near(mesh.position(), ofVec3f(38, 112.5f, 0)));  // 3/4 of the height a quarter of the way
  at(0.5);
  EXPECT_TRUE(near(mesh.position(), ofVec3f(76, 150, 0)));
  // Progress stops at the end of the motion: without that limit, 1.5 seconds would carry x to 228.
  at(1.5);  // a long frame: still exactly at the target
  EXPECT_FALSE(mesh.jumping);
  EXPECT_TRUE(near(mesh.position(), ofVec3f(152, 0, 0)));
}

TEST_F(MotionTest, AMotionOfZeroLengthStaysAndEndsAfterOneSecond) {
  mesh.setPosition(ofVec3f(5, 6, 7));
  at(0);
  mesh.jumpTo(5, 6, 7, 150);
  // Start and target coincide, so there is no direction to normalise; it has to be zero and not a
  // division by zero length. The jump's height is not applied either, yet the mesh counts as
  // jumping for the full second.
  EXPECT_EQ(mesh.direction, ofVec3f(0, 0, 0));
  at(0.5);
  EXPECT_TRUE(mesh.jumping);
  EXPECT_TRUE(near(mesh.position(), ofVec3f(5, 6, 7)));
  at(1);
  EXPECT_FALSE(mesh.jumping);
  EXPECT_TRUE(near(mesh.position(), ofVec3f(5, 6, 7)));
}

// Motions and placements may write only the translation of the model matrix. Rebuilding the whole
// matrix would lose the half turn.
TEST_F(MotionTest, TurnedMeshesStayTurnedThroughMotionsAndPlacements) {
  mesh.setPosition(ofVec3f(0, 0, 0));
  mesh.turnAround();
  at(0);
  mesh.slideTo(100, 0, 0);
  at(0.5);
  EXPECT_TRUE(isTurned(mesh.model));
  EXPECT_TRUE(near(mesh.position(), ofVec3f(50, 0, 0)));
  at(1);
  EXPECT_TRUE(isTurned(mesh.model));
  EXPECT_TRUE(near(mesh.position(), ofVec3f(100, 0, 0)));
  mesh.jumpTo(0, 0, 100, 150);
  // The jump began at second 1, so it ends exactly here.
  at(2);
  EXPECT_TRUE(isTurned(mesh.model));
  mesh.setPosition(ofVec3f(1, 2, 3));
  EXPECT_TRUE(isTurned(mesh.model));
  EXPECT_TRUE(near(mesh.position(), ofVec3f(1, 2, 3)));
}

// Spots lie 68 apart. Four run along z (-320 to -116), the next four lie one row further out (x
// -400 to -468), and from index 8 on the rows continue on the opposite side of the board. The
// other player's spots mirror this in x and z: index 9 is the second spot across the board, at z
// 320 - 68 = 252.
TEST(CapturedSpots, SidesFillRowsOfFourBesideTheBoard) {
  EXPECT_TRUE(near(BoardScene::capturedSpot(0, true), ofVec3f(-400, -34.63f, -320)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(3, true), ofVec3f(-400, -34.63f, -116)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(4, true), ofVec3f(-468, -34.63f, -320)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(8, true), ofVec3f(400, -34.63f, -320)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(12, true), ofVec3f(468, -34.63f, -320)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(0, false), ofVec3f(400, -34.63f, 320)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(4, false), ofVec3f(468, -34.63f, 320)));
  EXPECT_TRUE(near(BoardScene::capturedSpot(9, false), ofVec3f(-400, -34.63f, 252)));
}

TEST(CapturedSpots, CapturesCountPerSideAndStartOverWithANewPosition) {
  GeneratedBoardContent content;
  ofManualClock clock(1000);
  BoardScene scene;
  scene.setup(1920, 1080);
  const PieceLayout layout = chessStartLayout();
  scene.placePieceMeshes(layout.paths, layout.players, layout.positions);
  // With false as the last argument the piece is put on its spot at once, so the positions can be
  // checked without moving the clock; true makes it jump there.
  for (int i = 0; i < 9; ++i) scene.moveCapturedPiece(2 + i, true, false);
  EXPECT_EQ(scene.capturedCount(true), 9);
  EXPECT_TRUE(near(scene.meshes()[2 + 4].position(), ofVec3f(-468, -34.63f, -320)));  // the fifth
  EXPECT_TRUE(near(scene.meshes()[2 + 8].position(), ofVec3f(400, -34.63f, -320)));   // the ninth
  // Each side has its own count: this piece gets spot 0 of its side although nine pieces already
  // lie on the other.
  scene.moveCapturedPiece(20, false, true);
  EXPECT_TRUE(scene.meshes()[20].jumping);
  EXPECT_TRUE(scene.anyPieceMoving());
  clock.advanceMillis(1000);
  scene.meshes()[20].updateMotion();
  EXPECT_TRUE(near(scene.meshes()[20].position(), ofVec3f(400, -34.63f, 320)));  // the first on side B
  EXPECT_EQ(scene.capturedCount(false), 1);
  // Setting up a position (undo, a new game) removes every captured piece,
  // so the spots fill from the first again.
  scene.placePieceMeshes(layout.paths, layout.players, layout.positions);
  EXPECT_EQ(scene.capturedCount(true), 0);
  EXPECT_EQ(scene.capturedCount(false), 0);
  scene.moveCapturedPiece(2, true, false);
  EXPECT_TRUE(near(scene.meshes()[2].position(), ofVec3f(-400, -34.63f, -320)));
}

// Cell codes run from 100 to 163 as 100 + (7 - row) * 8 + column, so 108 is row 6, column 0. Low
// values are mesh indexes, of which 0 and 1 are the table and the plane and so no pieces. Values
// above 163 decode to neither a cell nor a mesh.
TEST(PickDecoding, RedBytesNameCellsAndMeshes) {
  struct Case {
    int value;
    bool cell;
    int row, column, mesh;
    bool piece;
  } cases[] = {
      {100, true, 7, 0, -1, false},  {163, true, 0, 7, -1, false},    {108, true, 6, 0, -1, false},
      {0, false, -1, -1, 0, false},  {1, false, -1, -1, 1, false},    {2, false, -1, -1, 2, true},
      {33, false, -1, -1, 33, true}, {164, false, -1, -1, -1, false}, {255, false, -1, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const PickResult r = decodePickValue(c.value);
    EXPECT_EQ(r.isCell, c.cell);
    EXPECT_EQ(r.row, c.row);
    EXPECT_EQ(r.column, c.column);
    EXPECT_EQ(r.meshIndex, c.mesh);
    EXPECT_EQ(r.isPiece(), c.piece);
    if (c.piece) {
      EXPECT_EQ(r.pieceId(), c.value + 1);
    }
  }
  // cellCode and decodePickValue must be exact inverses, which also means that no two of the 64
  // cells share a code.
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const PickResult r = decodePickValue(cellCode(row, column));
      EXPECT_EQ(r.row, row);
      EXPECT_EQ(r.column, column);
    }
  }
}

// The touch is scaled from screen to viewport, cut to a whole pixel, clamped and flipped, as GL
// counts rows from the bottom. For 480, 270 on a 960x540 screen, x becomes 960 and y 540, which is
// GL row 1079 - 540 = 539.
TEST(PickDecoding, TheReadPixelStaysInsideTheViewport) {
  struct Case {
    float x, y;
    int screenW, screenH, viewW, viewH, px, py;
  } cases[] = {
      {0, 0, 1920, 1080, 1920, 1080, 0, 1079},        // top row: the last GL row, not one past it
      {1919, 1079, 1920, 1080, 1920, 1080, 1919, 0},  // bottom row
      {1920, 1080, 1920, 1080, 1920, 1080, 1919, 0},  // on the far edges: clamped
      {-5, -5, 1920, 1080, 1920, 1080, 0, 1079},      // outside: clamped
      {480, 270, 960, 540, 1920, 1080, 960, 539},     // a smaller screen scales up
      {100.7f, 10.2f, 1280, 1024, 1280, 1024, 100, 1013},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    const PickPixel p = pickPixel(c.x, c.y, c.screenW, c.screenH, c.viewW, c.viewH);
    EXPECT_EQ(p.x, c.px);
    EXPECT_EQ(p.y, c.py);
  }
}
