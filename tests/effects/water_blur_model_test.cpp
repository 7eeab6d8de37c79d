// Blur mask and water surface without a GL context: sizes, settings, the
// water mesh and the grid arithmetic the shaders rely on.

#include <gtest/gtest.h>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofAppRunner.h"
#include "tests/effects/ParticlesFixture.h"

using namespace effects;

namespace {

// The keys hold raw file values, which the tests compare with scaled ones: a reflectPower of 40
// reads back as 0.4. The mesh is fixed at 4 by 2 cells, so its vertex count stays at 48 whatever
// sizes are passed in.
std::string waterXml(int gridW, int gridH, int surfaceW, int surfaceH) {
  return "<ofxWaterSimulation><gridWidth>" + std::to_string(gridW) + "</gridWidth><gridHeight>" +
         std::to_string(gridH) + "</gridHeight><gridGeomW>4</gridGeomW><gridGeomH>2</gridGeomH><surfaceWidth>" +
         std::to_string(surfaceW) + "</surfaceWidth><surfaceHeight>" + std::to_string(surfaceH) +
         "</surfaceHeight><viscosity>0.02</viscosity><modeSimulation>1</modeSimulation>"
         "<waveHeightScale>30</waveHeightScale><reflectPower>40</reflectPower><interactPower>60</interactPower>"
         "<borderBlock>2</borderBlock><iterationStep>3</iterationStep><borderDistortion>5</borderDistortion>"
         "</ofxWaterSimulation>";
}

}  // namespace

TEST(BlurMaskModel, SizesAndSettings) {
  particles_test::DataFolder data;
  data.write("mask.xml",
             "<ofxBlurMask><decay>5</decay><blur r=\"2.5\" it=\"3\"/><sourceA>a.mov</sourceA></ofxBlurMask>");
  data.write("other.xml", "<somethingElse><decay>9</decay></somethingElse>");

  ofxBlurMask mask;
  mask.setup("mask.xml", 100, 50);
  // One mask pixel covers 12 surface pixels and the remainder is dropped: 100 / 12 gives 8 and 50
  // / 12 gives 4.
  EXPECT_EQ(mask.getMaskWidth(), 8);
  EXPECT_EQ(mask.getMaskHeight(), 4);
  EXPECT_TRUE(mask.isReady());
  // The file gives decay in thousandths per frame, so 5 becomes 0.005.
  EXPECT_FLOAT_EQ(mask.getSettings().decay, 0.005f);
  EXPECT_FLOAT_EQ(mask.getSettings().blurAmount, 2.5f);
  EXPECT_EQ(mask.getSettings().blurIterations, 3);
  EXPECT_EQ(mask.getSettings().sourceAPath, "a.mov");

  // A missing file and a file without the root both give the defaults.
  for (const char* path : {"missing.xml", "other.xml"}) {
    // A new mask for each path, so no value can linger from the previous setup. Were the root of
    // other.xml not checked, its decay of 9 would show up as 0.009.
    ofxBlurMask defaults;
    defaults.setup(path, 0, 0);
    EXPECT_FLOAT_EQ(defaults.getSettings().decay, 0.002f) << path;
    EXPECT_FLOAT_EQ(defaults.getSettings().blurAmount, 1.0f) << path;
    EXPECT_EQ(defaults.getSettings().blurIterations, 1) << path;
    // (0, 0) takes the screen size.
    EXPECT_EQ(defaults.getWidth(), ofGetScreenWidth()) << path;
    EXPECT_EQ(defaults.getHeight(), ofGetScreenHeight()) << path;
  }

  // A zero side is kept and leaves the mask unallocated; nothing it offers fails.
  ofxBlurMask empty;
  // Only a pair of zeros asks for the screen size; a single zero is taken literally.
  empty.setup("mask.xml", 0, 500);
  EXPECT_EQ(empty.getWidth(), 0);
  EXPECT_EQ(empty.getHeight(), 500);
  EXPECT_FALSE(empty.isReady());
  // These calls have no expectations: the test passes if they return without crashing on the
  // unallocated mask.
  empty.beginMask();
  empty.endMask();
  empty.render(false);
  empty.draw();
  // Smaller than one mask pixel counts as empty too.
  ofxBlurMask tiny;
  // 11 pixels are one short of a mask pixel, so the mask width comes out as 0.
  tiny.setup("mask.xml", 11, 500);
  EXPECT_FALSE(tiny.isReady());
}

TEST(WaterModel, MeshTilesTheSurface) {
  // 4 by 2 cells over 400 x 100 make quads of 100 x 50. Triangles share no vertices, hence 8 * 6 =
  // 48.
  ofMesh mesh;
  ofxWaterSimulation::buildGrid(mesh, 4, 2, 400, 100);
  ASSERT_EQ(mesh.getNumVertices(), 48u);  // 8 quads, 16 triangles
  ASSERT_EQ(mesh.getNumNormals(), 48u);
  ASSERT_EQ(mesh.getNumTexCoords(), 48u);
  double area = 0;
  for (std::size_t t = 0; t < 48; t += 3) {
    const ofVec3f a = mesh.getVertex(t), b = mesh.getVertex(t + 1), c = mesh.getVertex(t + 2);
    // The area is signed. Each triangle adds 100 * 50 / 2 = 2500, and 16 of them make 40000; a
    // single one wound the other way would bring the sum down to 35000.
    area += 0.5 * (b - a).getCrossed(c - a).z;  // positive: every triangle turns the same way
    for (std::size_t k = t; k < t + 3; ++k) {
      EXPECT_EQ(mesh.getNormals()[k], ofVec3f(0, 0, 1));
      // Texture coordinates are in surface pixels, not 0 to 1.
      EXPECT_EQ(mesh.getTexCoords()[k], ofVec2f(mesh.getVertex(k).x, mesh.getVertex(k).y));
      EXPECT_GE(mesh.getVertex(k).x, 0);
      EXPECT_LE(mesh.getVertex(k).x, 400);
      EXPECT_GE(mesh.getVertex(k).y, 0);
      EXPECT_LE(mesh.getVertex(k).y, 100);
    }
  }
  EXPECT_DOUBLE_EQ(area, 400.0 * 100.0);
  // The first quad: (A, B, C) and (A, C, D).
  EXPECT_EQ(mesh.getVertex(0), ofVec3f(0, 0, 0));
  EXPECT_EQ(mesh.getVertex(1), ofVec3f(100, 0, 0));
  EXPECT_EQ(mesh.getVertex(2), ofVec3f(100, 50, 0));
  // Vertices 3 and 4 repeat A and C, so D is the sixth vertex, at index 5.
  EXPECT_EQ(mesh.getVertex(5), ofVec3f(0, 50, 0));
}

TEST(WaterModel, GridArithmetic) {
  // 128 texels over 1920 pixels: one texel is 15 pixels, a radius of 2 spans 30.
  const ofVec2f g = ofxWaterSimulation::toGrid(960, 540, 1920, 1080, 128, 72);
  EXPECT_FLOAT_EQ(g.x, 64);
  EXPECT_FLOAT_EQ(g.y, 36);
  EXPECT_FLOAT_EQ(ofxWaterSimulation::toGrid(30, 0, 1920, 1080, 128, 72).x, 2);
  // A surface of size 0 would mean dividing by zero; the answer is the origin instead.
  EXPECT_EQ(ofxWaterSimulation::toGrid(5, 5, 0, 0, 128, 72), ofVec2f(0, 0));

  const auto rects = ofxWaterSimulation::borderRects(64, 36, 3);
  // The order is top, left, right, bottom. Strips run the full length of their side and overlap in
  // the corners; the far ones start at 64 - 3 = 61 and 36 - 3 = 33.
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[0], ofRectangle(0, 0, 64, 3));
  EXPECT_EQ(rects[1], ofRectangle(0, 0, 3, 36));
  EXPECT_EQ(rects[2], ofRectangle(61, 0, 3, 36));
  EXPECT_EQ(rects[3], ofRectangle(0, 33, 64, 3));
}

TEST(WaterModel, SettingsAndOverrides) {
  particles_test::DataFolder data;
  data.write("water.xml", waterXml(128, 72, 1920, 1080));
  // Each side falls back to the file on its own when passed as 0, unlike the blur mask, where a
  // lone zero is kept.
  struct Case {
    int width, height, expectW, expectH;
  } cases[] = {{0, 0, 1920, 1080}, {800, 0, 800, 1080}, {0, 600, 1920, 600}, {640, 480, 640, 480}};
  for (const Case& c : cases) {
    ofxWaterSimulation water;
    water.setup("water.xml", c.width, c.height);
    const WaterSettings& s = water.getSettings();
    EXPECT_EQ(s.surfaceWidth, c.expectW);
    EXPECT_EQ(s.surfaceHeight, c.expectH);
    EXPECT_EQ(water.getHalfWidth(), c.expectW / 2);
    EXPECT_EQ(water.getHalfHeight(), c.expectH / 2);
    EXPECT_TRUE(water.isReady());
    EXPECT_EQ(water.getMesh().getNumVertices(), 48u);
  }
  ofxWaterSimulation water;
  water.setup("water.xml", 0, 0);
  const WaterSettings& s = water.getSettings();
  // The divisor is the grid width from the file, 128, not the surface width.
  EXPECT_FLOAT_EQ(water.getZNormal(), -4.0f / 128);
  EXPECT_FLOAT_EQ(s.reflectPower, 0.4f);
  EXPECT_FLOAT_EQ(s.interactPower, 0.6f);
  EXPECT_FLOAT_EQ(s.viscosity, 0.02f);
  EXPECT_EQ(s.modeSimulation, 1);
  EXPECT_EQ(s.waveHeightScale, 30);
  EXPECT_EQ(s.borderBlock, 2);
  EXPECT_EQ(s.iterationStep, 3);
  // The file holds 5, so values other than 1 also switch this on.
  EXPECT_TRUE(s.borderDistortion);

  // No file: every key 0, nothing allocated, every operation quiet.
  ofxWaterSimulation none;
  none.setup("missing.xml", 0, 0);
  EXPECT_FALSE(none.isReady());
  // With a grid width of 0 the division by it has to be skipped, or this would be infinite.
  EXPECT_EQ(none.getZNormal(), 0.0f);
  none.addImpulse(10, 10, 2);
  none.update();
  none.updateInteraction();
  none.render(true);
  // A grid without a surface is no water either.
  data.write("nosurface.xml", waterXml(64, 36, 0, 0));
  ofxWaterSimulation flat;
  flat.setup("nosurface.xml", 0, 0);
  EXPECT_FALSE(flat.isReady());
}

// Numbers past what the effects can allocate or draw, as a hostile settings
// file holds them, come out clamped; ordinary ones as they were.
TEST(WaterModel, SettingsNumbersAreClampedAsRead) {
  particles_test::DataFolder data;
  // gridWidth does not fit a 32-bit int and viscosity does not fit a float, so the limits must
  // apply before narrowing. gridGeomH and surfaceHeight are in range and must pass through.
  data.write("water.xml",
             "<ofxWaterSimulation><gridWidth>99999999999</gridWidth><gridHeight>-5</gridHeight>"
             "<gridGeomW>1e30</gridGeomW><gridGeomH>7</gridGeomH><surfaceWidth>2147483647</surfaceWidth>"
             "<surfaceHeight>1080</surfaceHeight><viscosity>1e300</viscosity><waveHeightScale>-99999999999"
             "</waveHeightScale><reflectPower>1e40</reflectPower><borderBlock>1e9</borderBlock>"
             "<iterationStep>2000000000</iterationStep></ofxWaterSimulation>");
  // Only the reader runs here, so nothing of these sizes is allocated.
  const WaterSettings s = WaterSettings::read("water.xml");
  EXPECT_EQ(s.gridWidth, 4096);
  EXPECT_EQ(s.gridHeight, 0);
  EXPECT_EQ(s.gridGeomW, 1024);
  EXPECT_EQ(s.gridGeomH, 7);
  EXPECT_EQ(s.surfaceWidth, 8192);
  EXPECT_EQ(s.surfaceHeight, 1080);
  EXPECT_FLOAT_EQ(s.viscosity, 1e6f);
  // Sizes stop at 0 from below, but this scale may be negative and keeps its sign.
  EXPECT_EQ(s.waveHeightScale, -1000000);
  // This fits a limit of 1e6 on the raw percentage, then the division by 100.
  EXPECT_FLOAT_EQ(s.reflectPower, 1e4f);
  EXPECT_EQ(s.borderBlock, 4096);
  EXPECT_EQ(s.iterationStep, 64);

  data.write("mask.xml", "<ofxBlurMask><decay>1e300</decay><blur r=\"-1e39\" it=\"2147483647\"/></ofxBlurMask>");
  const BlurMaskSettings b = BlurMaskSettings::read("mask.xml");
  // Likewise 1e6 thousandths make 1000.
  EXPECT_FLOAT_EQ(b.decay, 1000.0f);
  EXPECT_FLOAT_EQ(b.blurAmount, -1e6f);
  EXPECT_EQ(b.blurIterations, 64);
}
