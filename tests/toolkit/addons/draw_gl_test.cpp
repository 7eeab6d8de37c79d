// Drawing of the media and addon surfaces, read back from a real GL context
// (Xvfb and Mesa in CI): SVG in its own colours and as a silhouette, a movie
// picture, a grey vision image, a model's faces and a physics outline.
// Skipped when no X display is available.

#include "tests/support/TempFolder.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofVideoPlayer.h"
#include "ofxAssimpModelLoader.h"
#include "ofxBox2d.h"
#include "ofxBox2dCircle.h"
#include "ofxCvGrayscaleImage.h"
#include "ofxSvg.h"
#include "../media/video_clip_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

class DrawGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // A test that needs GL fails without a context rather than skip and count
    // as passed (./test starts Xvfb).
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX (./test starts Xvfb): " << why;
  }
};

std::array<int, 4> at(const ofPixels& px, int x, int y) {
  const int n = px.getNumChannels();
  const unsigned char* p = px.getData() + (size_t(y) * px.getWidth() + x) * n;
  return {p[0], p[1], p[2], n > 3 ? p[3] : 255};
}

void expectRgb(const ofPixels& px, int x, int y, int r, int g, int b, int tolerance = 3) {
  std::array<int, 4> c = at(px, x, y);
  EXPECT_NEAR(c[0], r, tolerance) << "red at " << x << "," << y;
  EXPECT_NEAR(c[1], g, tolerance) << "green at " << x << "," << y;
  EXPECT_NEAR(c[2], b, tolerance) << "blue at " << x << "," << y;
}

std::string temp(const std::string& name) { return processTempDir() + "tesmira_draw_" + name; }

TEST_F(DrawGlTest, SvgOwnColoursAndSilhouette) {
  const std::string path = temp("halves.svg");
  std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                         "<rect width='20' height='20' fill='#ff0000'/>"
                         "<rect x='20' width='20' height='20' fill='#0000ff' fill-opacity='0.5'/></svg>";
  ofxSvg svg;
  ASSERT_TRUE(svg.load(path));
  ofPixels own = ofRenderToPixels(40, 20, [&] {
    ofEnableAlphaBlending();
    ofSetColor(10, 10, 10, 255);  // its own colours ignore the current colour
    svg.draw();
  });
  ASSERT_TRUE(own.isAllocated());
  expectRgb(own, 5, 10, 255, 0, 0);
  expectRgb(own, 30, 10, 0, 0, 128);  // half blue over black
  ofPixels one = ofRenderToPixels(40, 20, [&] {
    ofEnableAlphaBlending();
    svg.drawInColor(ofColor(0, 255, 0, 255));
  });
  expectRgb(one, 5, 10, 0, 255, 0);
  expectRgb(one, 30, 10, 0, 128, 0);
}

TEST_F(DrawGlTest, MoviePictureAndGreyImage) {
  const std::string path = temp("clip.mov");
  ASSERT_TRUE(clip::write(path, 64, 48, 10, 6));
  ofVideoPlayer movie;
  ASSERT_TRUE(movie.load(path));
  movie.setPosition(0.5f);  // picture 3
  clip::Rgb want = clip::colourOf(3);
  ofPixels px = ofRenderToPixels(64, 48, [&] {
    ofSetColor(255);
    movie.draw(0, 0);
  });
  expectRgb(px, 32, 24, want[0], want[1], want[2], 10);

  ofxCvGrayscaleImage grey;
  grey.allocate(16, 16);
  grey.set(90);
  ofPixels g = ofRenderToPixels(32, 32, [&] {
    ofSetColor(255);
    grey.draw(8, 8);
  });
  expectRgb(g, 15, 15, 90, 90, 90);
  expectRgb(g, 2, 2, 0, 0, 0);
}

TEST_F(DrawGlTest, ModelFacesInMaterialColourAndPhysicsOutline) {
  std::ofstream(temp("flat.mtl")) << "newmtl red\nKd 1 0 0\n";
  std::ofstream(temp("flat.obj")) << "mtllib tesmira_draw_flat.mtl\nusemtl red\n"
                                     "v 0 0 0\nv 2 0 0\nv 2 2 0\nv 0 2 0\nf 1 2 3 4\n";
  ofxAssimpModelLoader model;
  ASSERT_TRUE(model.loadModel(temp("flat.obj")));
  model.setNormalizationFactor(20);  // a 20 x 20 square
  model.setPosition(32, 32, 0);
  model.update();
  ofPixels px = ofRenderToPixels(64, 64, [&] {
    ofSetColor(255);
    model.drawFaces();
  });
  expectRgb(px, 32, 32, 255, 0, 0);
  expectRgb(px, 25, 25, 255, 0, 0);
  expectRgb(px, 45, 32, 0, 0, 0);

  ofxBox2d world;
  world.init();
  ofxBox2dCircle circle;
  circle.setPhysics(1, 0, 0);
  circle.setup(world, 32, 32, 20);
  ofPixels outline = ofRenderToPixels(64, 64, [&] {
    ofSetColor(255, 255, 0);
    circle.draw();
  });
  int lit = 0;
  for (int dy = -2; dy <= 2; ++dy) lit += at(outline, 32, 12 + dy)[0] > 128 ? 1 : 0;
  EXPECT_GT(lit, 0);                    // the rim is drawn ...
  expectRgb(outline, 20, 44, 0, 0, 0);  // ... and the inside left empty
}

}  // namespace
