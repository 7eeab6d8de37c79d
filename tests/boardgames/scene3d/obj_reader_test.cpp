// The OBJ reader: both face forms, quads, the offset, when a model counts as
// textured, and what bad indices and bad numbers do.

#include "boardgames/scene3d/MeshLoading.h"
#include "boardgames/scene3d/ObjModel.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"
#include "ofDataPath.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace boardgames;

namespace {

// Five positions (i, 10 i, 100 i), five normals (i, 0, 0), three UVs (i / 10, 1 - i / 10).
const char* const kLists =
    "# five of each\n"
    "v 1 10 100\nv 2 20 200\nv 3 30 300\nv 4 40 400\nv 5 50 500\n"
    "vn 1 0 0\nvn 2 0 0\nvn 3 0 0\nvn 4 0 0\nvn 5 0 0\n"
    "vt 0.1 0.9\nvt 0.2 0.8\nvt 0.3 0.7\n";

ObjModelData parse(const std::string& text, bool wantTexture = false, ofVec3f offset = ofVec3f(0, 0, 0)) {
  std::istringstream in(text);
  return parseObjModel(in, offset, wantTexture, "test.obj");
}

// Keeps the x of each triple. In kLists the x of a position or normal is its own 1-based number,
// so the result reads as the list of entries the face picked.
std::vector<float> xs(const std::vector<float>& triples) {
  std::vector<float> out;
  for (std::size_t i = 0; i < triples.size(); i += 3) out.push_back(triples[i]);
  return out;
}

}  // namespace

TEST(ObjReader, TwoSlashFacesGivePositionsAndNormalsAndNoTexture) {
  const ObjModelData m = parse(std::string(kLists) + "f 3//3 4//4 5//5\n", true);
  EXPECT_EQ(m.vertexCount, 3);
  EXPECT_EQ(xs(m.positions), (std::vector<float>{3, 4, 5}));  // 0-based 2, 3, 4
  EXPECT_EQ(xs(m.normals), (std::vector<float>{3, 4, 5}));
  EXPECT_FALSE(m.textured) << "no texture indices, even with a texture";
  EXPECT_TRUE(m.texCoords.empty());
}

TEST(ObjReader, ThreeIndexFacesAreTexturedOnlyWithATexture) {
  // A corner is position/UV/normal: 1/3/2 takes position 1, UV 3 (0.3, 0.7) and normal 2. The
  // three numbers differ within each corner, so swapped fields would show. The second UV number is
  // kept as written, not flipped.
  const std::string text = std::string(kLists) + "f 1/3/2 2/2/3 5/1/4\n";
  const ObjModelData textured = parse(text, true);
  ASSERT_TRUE(textured.textured);
  EXPECT_EQ(textured.texCoords, (std::vector<float>{0.3f, 0.7f, 0.2f, 0.8f, 0.1f, 0.9f}));
  EXPECT_EQ(xs(textured.positions), (std::vector<float>{1, 2, 5}));
  EXPECT_EQ(xs(textured.normals), (std::vector<float>{2, 3, 4}));
  // Without a texture the same face form must still be read, with only its UVs dropped.
  const ObjModelData plain = parse(text, false);
  EXPECT_FALSE(plain.textured);
  EXPECT_TRUE(plain.texCoords.empty());
  EXPECT_EQ(plain.positions, textured.positions);
}

TEST(ObjReader, QuadGivesItsFirstTriangleAndShortLinesAreSkipped) {
  // The fourth corner is dropped, not made into a second triangle. The face line ends in a
  // carriage return, which must not count as a bad number, and the bare "g" must not be read as a
  // broken record.
  const ObjModelData m = parse(std::string(kLists) + "g\ns 1\nf 1//1 2//2 3//3 4//4\r\nusemtl wood\n");
  EXPECT_EQ(m.vertexCount, 3);
  EXPECT_EQ(xs(m.positions), (std::vector<float>{1, 2, 3}));
}

TEST(ObjReader, OffsetMovesPositionsOnly) {
  const ObjModelData m = parse(std::string(kLists) + "f 1//1 2//2 3//3\n", false, ofVec3f(0, 10, 0));
  // The y of the first corner becomes 10 + 10 = 20. Normals are directions, so moving them would
  // change the lighting.
  EXPECT_EQ(m.positions, (std::vector<float>{1, 20, 100, 2, 30, 200, 3, 40, 300}));
  EXPECT_EQ(m.normals, (std::vector<float>{1, 0, 0, 2, 0, 0, 3, 0, 0}));
}

TEST(ObjReader, BadIndicesRefuseTheirFaceOnlyAndLogOncePerModel) {
  struct Case {
    const char* face;
    bool wantTexture;
  };
  // With five positions, five normals and three UVs, valid numbers run from 1 to 5 and 1 to 3.
  // Zero and one past the end are tried, and -1 is refused although OBJ files may use negatives to
  // count back from the end. Two corners, or corners without normals, are refused as well.
  const Case bad[] = {
      {"f 0//1 2//2 3//3", false},   {"f -1//1 2//2 3//3", false}, {"f 6//1 2//2 3//3", false},
      {"f 1//1 2//6 3//3", false},   {"f 1//0 2//2 3//3", false},  {"f 1/4/1 2/1/2 3/1/3", true},
      {"f 1/0/1 2/1/2 3/1/3", true}, {"f 1//1 2//2", false},       {"f 1/1 2/2 3/3", true},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.face);
    LogRecorder log;
    const std::string good = c.wantTexture ? "f 1/1/1 2/2/2 3/3/3\n" : "f 1//1 2//2 3//3\n";
    // The bad face stands twice between two good ones: two refusals must give one log line, and
    // the last good face shows that reading goes on. Two triangles make 6 vertices, or 18 floats.
    const ObjModelData m = parse(std::string(kLists) + good + c.face + "\n" + c.face + "\n" + good, c.wantTexture);
    EXPECT_EQ(m.refusedFaces, 2);
    EXPECT_EQ(m.vertexCount, 6) << "the two good faces stay";
    EXPECT_EQ(m.positions.size(), 18u);
    EXPECT_FALSE(m.parseError);
    EXPECT_EQ(log.count("left out"), 1);
  }
}

TEST(ObjReader, AnUnparsableNumberEmptiesTheModelWithOneLogLine) {
  // These cost the whole model, where a bad index costs one face. "0.0.1" and "1e" begin like
  // numbers, so accepting a readable prefix is not enough; too few values on a line count as well.
  const char* bad[] = {"v 1 x 3", "v 1 2", "vn 0 1 0.0.1", "vt 0.5", "f 1//1 2//b 3//3", "f 1/a/1 2/1/2 3/1/3",
                       "v 1e 2 3"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    LogRecorder log;
    // A valid face comes before the bad line, so an empty result shows that triangles already read
    // are thrown away.
    const ObjModelData m = parse(std::string(kLists) + "f 1//1 2//2 3//3\n" + line + "\n", true);
    EXPECT_TRUE(m.parseError);
    EXPECT_EQ(m.vertexCount, 0);
    EXPECT_TRUE(m.positions.empty());
    EXPECT_FALSE(m.textured);
    EXPECT_EQ(log.count("does not parse"), 1);
  }
}

TEST(ObjReader, AMissingFileGivesAnEmptyMeshWithoutAMessage) {
  TempFolder folder;
  // The data root outlives this test, so it is set back right after the load, before any check.
  ofSetDataPathRoot(folder.path());
  LogRecorder log;
  const BoardMesh mesh = loadObjModel("models/none.obj", ofVec3f(1, 0, 0), "textures/board.tga", ofVec3f(0, 10, 0));
  ofSetDataPathRoot("data/");
  EXPECT_EQ(mesh.vertexCount, 0);
  EXPECT_FALSE(mesh.textured);
  // Zero is GL's name for no vertex array: with no vertices nothing is uploaded, and the test
  // needs no GL context. The colour is still handed through.
  EXPECT_EQ(mesh.vertexArray, 0u);
  EXPECT_EQ(mesh.colour, ofVec3f(1, 0, 0));
  EXPECT_TRUE(log.entries().empty());
}
