// 3D models from files the test writes (OBJ with materials and a texture,
// Collada): bounding boxes, normalising the largest extent, placement,
// optimisation, materials and copies sharing their data.

#include "tests/support/TempFolder.h"
#include "ofFreeImage.h"
#include "ofxAssimpModelLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace {

// Each test writes its own model files into one temporary folder, loads them through
// ofxAssimpModelLoader and compares the numbers it reports with values worked out by hand. The
// folder is made on first use and shared by the tests, so every file has its own name. The box
// builder goes through the same writer and returns a path ready for loading. Placement checks set
// scale, position and rotation first and call update() before they read the model matrix. Loading
// and measuring need no GL context.
std::string dir() {
  // The initialiser of a function-local static runs once, so the folders are made on the first
  // call only. The results of mkdir are not checked, so folders left by an earlier call or run do
  // no harm.
  static const std::string d = [] {
    std::string path = processTempDir() + "tesmira_models/";
    mkdir(path.c_str(), 0755);
    // A file stream does not create folders, so this one must exist before the texture test writes
    // skin.png into it.
    mkdir((path + "textures").c_str(), 0755);
    return path;
  }();
  return d;
}

std::string write(const std::string& name, const std::string& text) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the path is handed to a loader. An existing file of that name is replaced.
  std::ofstream(dir() + name) << text;
  return dir() + name;
}

// An axis-aligned box from (10, 20, 30) to (12, 24, 31): 2 x 4 x 1.
std::string boxObj(const std::string& name, const std::string& extra = "") {
  // The extra lines go first because usemtl applies to the faces that follow it.
  std::string s = extra;
  const float x0 = 10, x1 = 12, y0 = 20, y1 = 24, z0 = 30, z1 = 31;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: bit 0 chooses x, bit 1 y, bit 2 z. For example i = 5 gives
    // (12, 20, 31), which is vertex 6 in OBJ's 1-based count.
    s += "v " + std::to_string(i & 1 ? x1 : x0) + " " + std::to_string(i & 2 ? y1 : y0) + " " +
         std::to_string(i & 4 ? z1 : z0) + "\n";
  }
  s += "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";
  // Six quads (1-based indices); assimp cuts them into triangles.
  const int quads[6][4] = {{1, 2, 4, 3}, {5, 7, 8, 6}, {1, 5, 6, 2}, {3, 4, 8, 7}, {1, 3, 7, 5}, {2, 6, 8, 4}};
  for (auto& q : quads) {
    // Each corner is written as vertex/texture coordinate, and the four texture coordinates are
    // reused by every quad. The first row becomes "f 1/1 2/2 4/3 3/4".
    s += "f " + std::to_string(q[0]) + "/1 " + std::to_string(q[1]) + "/2 " + std::to_string(q[2]) + "/3 " +
         std::to_string(q[3]) + "/4\n";
  }
  return write(name, s);
}

// The tolerance is absolute and applies to each component. Large pixel values reached through
// rotations need a wider one than the default.
void expectVec(const ofVec3f& got, const ofVec3f& want, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

TEST(AssimpModel, LargestExtentIsNormalised) {
  ofxAssimpModelLoader model;
  ASSERT_TRUE(model.loadModel(boxObj("box.obj"), false));
  ASSERT_EQ(model.getMeshCount(), 1);
  EXPECT_EQ(model.getMesh(0).getNumIndices(), 36u);  // 12 triangles
  expectVec(model.getSceneMin(), {10, 20, 30});
  expectVec(model.getSceneMax(), {12, 24, 31});
  model.setNormalizationFactor(640);
  model.calculateDimensions();
  EXPECT_FLOAT_EQ(model.getNormalizedScale(), 160);  // 640 / 4
  // The extents 2 x 4 x 1 times 160. The model's own scale multiplies this result, so 0.2 below
  // turns 320 into 64.
  expectVec(model.getDimensions(), {320, 640, 160});
  model.setScale(0.2f, 0.2f, 0.2f);
  expectVec(model.getDimensions(), {64, 128, 32});
  model.setScaleNormalization(false);
  // Without normalisation only the scale of 0.2 is left: 2 x 4 x 1 becomes 0.4 x 0.8 x 0.2.
  expectVec(model.getDimensions(), {0.4f, 0.8f, 0.2f});
}

TEST(AssimpModel, PlacementCentresScalesTurnsAndMoves) {
  ofxAssimpModelLoader model;
  ASSERT_TRUE(model.loadModel(boxObj("box2.obj")));
  model.setNormalizationFactor(640);
  model.setScale(0.5f, 0.5f, 0.5f);
  model.setPosition(960, 540, 70);
  model.update();
  // Held by reference, so the checks after each later update() read the rebuilt matrix. A copy
  // would still show the unrotated placement.
  const ofMatrix4x4& m = model.getModelMatrix();
  expectVec(m * model.getSceneCenter(), {960, 540, 70});
  // One model unit is 160 * 0.5 = 80 pixels here. The maximum corner lies (1, 2, 0.5) from the
  // centre, hence the offsets 80, 160 and 40.
  expectVec(m * model.getSceneMax(), {960 + 80, 540 + 160, 70 + 40});

  // Slot 1 acts first on the model, slot 0 after it (as on a matrix stack):
  // the +y end of the box, turned 90 degrees about x, points along z ...
  model.setRotation(0, 90, 1, 0, 0);
  model.update();
  // The point is the middle of the box's top face, 2 units above the centre, so its distance from
  // the position stays 2 * 80 = 160 under any rotation.
  ofVec3f topEnd = m * ofVec3f(11, 24, 30.5f) - ofVec3f(960, 540, 70);
  EXPECT_NEAR(topEnd.length(), 160, 1e-2);
  // Only the size of z is checked, so the test does not fix the direction of a positive turn.
  EXPECT_NEAR(std::fabs(topEnd.z), 160, 1e-2);
  // ... and a spin about y in slot 1 leaves that end where it is (it lies
  // on the spin axis before slot 0 tilts it).
  model.setRotation(1, 35, 0, 1, 0);
  model.update();
  // If the slots were applied the other way round, the spin would swing the already tilted end
  // away from z and this comparison would fail.
  expectVec(m * ofVec3f(11, 24, 30.5f) - ofVec3f(960, 540, 70), topEnd, 1e-2f);
  EXPECT_EQ(model.getNumRotations(), 2);
}

TEST(AssimpModel, OptimisingJoinsMeshesOfOneMaterial) {
  write("two.mtl", "newmtl shared\nKd 0 0.5 1\n");
  std::string obj = "mtllib two.mtl\n";
  // Two triangles without a common vertex, put in separate objects below, so that only the shared
  // material gives a reason to join them.
  obj += "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 5 0 0\nv 6 0 0\nv 5 1 0\n";
  obj += "o first\nusemtl shared\nf 1 2 3\no second\nusemtl shared\nf 4 5 6\n";
  const std::string path = write("two.obj", obj);
  ofxAssimpModelLoader plain, optimised;
  ASSERT_TRUE(plain.loadModel(path, false));
  ASSERT_TRUE(optimised.loadModel(path, true));
  EXPECT_EQ(plain.getMeshCount(), 2);
  EXPECT_EQ(optimised.getMeshCount(), 1);
  // The colour is read from the Kd line of two.mtl, which is found because it lies in the same
  // folder as the model.
  const ofFloatColor c = plain.getMeshHelper(0).diffuseColor;
  EXPECT_FLOAT_EQ(c.r, 0);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 1);
}

TEST(AssimpModel, TexturesAreFoundBesideTheModel) {
  ofPixels px;
  px.allocate(2, 2, 3);
  px.set(200);
  std::vector<unsigned char> png;
  std::string error;
  // The texture is encoded in memory first, so a failing encoder stops the test here with its
  // message and not later as a missing texture.
  ASSERT_TRUE(ofFreeImageEncode(px, ofFreeImageFormatFromFileName("t.png"), 0, png, error)) << error;
  std::ofstream(dir() + "textures/skin.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // Written on another machine: backslashes in the texture name.
  write("skin.mtl", "newmtl skin\nKd 1 0 0\nmap_Kd textures\\skin.png\n");
  ofxAssimpModelLoader model;
  // The extra text names the material library and selects the material before the first face, so
  // the whole box uses it.
  ASSERT_TRUE(model.loadModel(boxObj("skinned.obj", "mtllib skin.mtl\nusemtl skin\n")));
  ofxAssimpMeshHelper& mesh = model.getMeshHelper(0);
  ASSERT_TRUE(mesh.texturePixels.isAllocated());
  EXPECT_EQ(mesh.texturePixels.getWidth(), 2);
  // The stored path has a forward slash although the material file has a backslash, so the
  // separator was converted on the way.
  EXPECT_NE(mesh.texturePath.find("textures/skin.png"), std::string::npos);
  EXPECT_GT(mesh.mesh.getNumTexCoords(), 0u);
  model.drawFaces();  // no GL context: nothing happens
}

TEST(AssimpModel, ColladaWithMaterialAndDoubleSidedFlag) {
  // A tetrahedron with corners (0,0,0), (3,0,0), (0,6,0) and (0,0,1), so y is its largest extent.
  // The double_sided element in the effect's extra block is what twoSided is expected to reflect.
  const char* dae = R"(<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit name="meter" meter="1"/><up_axis>Y_UP</up_axis></asset>
  <library_effects><effect id="red-fx"><profile_COMMON><technique sid="common"><phong>
    <diffuse><color>1 0 0 1</color></diffuse></phong></technique>
    <extra><technique profile="GOOGLEEARTH"><double_sided>1</double_sided></technique></extra>
  </profile_COMMON></effect></library_effects>
  <library_materials><material id="red" name="red"><instance_effect url="#red-fx"/></material></library_materials>
  <library_geometries><geometry id="tri" name="tri"><mesh>
    <source id="tri-pos"><float_array id="tri-pos-a" count="12">0 0 0 3 0 0 0 6 0 0 0 1</float_array>
      <technique_common><accessor source="#tri-pos-a" count="4" stride="3">
        <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
      </accessor></technique_common></source>
    <vertices id="tri-v"><input semantic="POSITION" source="#tri-pos"/></vertices>
    <triangles material="red" count="4"><input semantic="VERTEX" source="#tri-v" offset="0"/>
      <p>0 2 1 0 1 3 0 3 2 1 2 3</p></triangles>
  </mesh></geometry></library_geometries>
  <library_visual_scenes><visual_scene id="scene"><node id="n">
    <instance_geometry url="#tri"><bind_material><technique_common>
      <instance_material symbol="red" target="#red"/></technique_common></bind_material></instance_geometry>
  </node></visual_scene></library_visual_scenes>
  <scene><instance_visual_scene url="#scene"/></scene>
</COLLADA>)";
  ofxAssimpModelLoader model;
  // The upper-case extension is deliberate: the format must be recognised whatever the case of the
  // file name.
  ASSERT_TRUE(model.loadModel(write("tetra.DAE", dae)));
  ASSERT_EQ(model.getMeshCount(), 1);
  EXPECT_EQ(model.getMesh(0).getNumIndices(), 12u);
  model.setNormalizationFactor(640);
  EXPECT_FLOAT_EQ(model.getNormalizedScale(), 640.0f / 6);
  const ofFloatColor c = model.getMeshHelper(0).diffuseColor;
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_TRUE(model.getMeshHelper(0).twoSided);
  model.getMeshHelper(0).twoSided = false;  // the games switch it per pass
  EXPECT_FALSE(model.getMeshHelper(0).twoSided);
}

TEST(AssimpModel, CopiesShareMeshesButNotPlacement) {
  ofxAssimpModelLoader pill;
  ASSERT_TRUE(pill.loadModel(boxObj("pill.obj")));
  pill.setNormalizationFactor(640);
  pill.setPosition(-100, -100, 0);
  // The copies are made after the factor and position are set, so they start out with both.
  std::vector<ofxAssimpModelLoader> copies(3, pill);
  for (size_t i = 0; i < copies.size(); ++i) {
    EXPECT_TRUE(copies[i].sharesDataWith(pill));
    copies[i].setPosition(float(i), 0, 0);
    copies[i].setScale(0.2f, 0.2f, 0.2f);
  }
  EXPECT_EQ(pill.getPosition(), ofVec3f(-100, -100, 0));
  // The same address, not just equal contents: a change to a mesh through one model is seen by all
  // of them.
  EXPECT_EQ(&copies[1].getMesh(0), &pill.getMesh(0));
  // 640 / 4, from the factor copied with the model. The scale of 0.2 set on the copy does not
  // enter this value, only the dimensions below.
  EXPECT_FLOAT_EQ(copies[2].getNormalizedScale(), 160);
  expectVec(copies[2].getDimensions(), {64, 128, 32});
  // The original still has scale 1, so its extents are 2 x 4 x 1 times 160.
  expectVec(pill.getDimensions(), {320, 640, 160});
}

TEST(AssimpModel, UnreadableFilesLeaveAnEmptyModel) {
  // Three ways to fail: malformed XML, a file that does not exist, and a readable file without any
  // geometry.
  const std::vector<std::string> paths = {write("junk.DAE", "<COLLADA broken"), dir() + "missing.obj",
                                          write("empty.obj", "# nothing here\n")};
  for (const std::string& path : paths) {
    ofxAssimpModelLoader model;
    EXPECT_FALSE(model.loadModel(path)) << path;
    EXPECT_FALSE(model.isLoaded());
    EXPECT_EQ(model.getMeshCount(), 0);
    EXPECT_EQ(model.getDimensions(), ofVec3f());
    // Nothing is asserted about these two calls. The test passes if they return on a model without
    // meshes.
    model.update();
    model.drawFaces();
  }
}

}  // namespace
