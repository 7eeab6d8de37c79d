// Pixels drawn by the toolkit's primitives and state, read back from a real
// GL context (Mesa under Xvfb).

#include "gl_test_support.h"

#include "ofFbo.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"

#include <GL/glx.h>

#include <thread>

namespace {

class DrawingTest : public GLTest {};

TEST_F(DrawingTest, ReadinessFollowsTheContextCurrentOnEachThread) {
  // GLX itself is the oracle: this thread has the context, another has none.
  EXPECT_NE(glXGetCurrentContext(), nullptr);
  EXPECT_TRUE(ofIsGLReady());
  bool otherReady = true, otherHasContext = true;
  std::thread other([&] {
    otherHasContext = glXGetCurrentContext() != nullptr;
    otherReady = ofIsGLReady();
    // Drawing there is a quiet no-op.
    ofDrawRectangle(0, 0, 4, 4);
  });
  other.join();
  EXPECT_FALSE(otherHasContext);
  EXPECT_FALSE(otherReady);
  // Asking again after a re-selection keeps the answer.
  ASSERT_TRUE(ofOffscreenContext::make());
  EXPECT_TRUE(ofIsGLReady());
}

TEST_F(DrawingTest, RectangleCoversExactlyItsPixels) {
  ofPixels px = ofRenderToPixels(40, 30, [] {
    ofSetColor(255, 0, 0);
    ofDrawRectangle(10, 5, 8, 6);  // columns 10..17, rows 5..10
  });
  ASSERT_EQ(px.getWidth(), 40);
  EXPECT_EQ(at(px, 10, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 17, 10), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 9, 5), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(at(px, 18, 5), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(at(px, 10, 4), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(at(px, 10, 11), (Rgba{0, 0, 0, 0}));
}

TEST_F(DrawingTest, CentreRectModeAndOutline) {
  ofPixels px = ofRenderToPixels(40, 40, [] {
    ofSetColor(0, 255, 0);
    ofSetRectMode(OF_RECTMODE_CENTER);
    ofDrawRectangle(20, 20, 10, 10);  // 15..24
    ofSetRectMode(OF_RECTMODE_CORNER);
  });
  EXPECT_EQ(at(px, 15, 15).g, 255);
  EXPECT_EQ(at(px, 24, 24).g, 255);
  EXPECT_EQ(at(px, 14, 20).a, 0);
  EXPECT_EQ(at(px, 25, 20).a, 0);
}

TEST_F(DrawingTest, ColourIntsKeepTheirLowEightBits) {
  ofPixels px = ofRenderToPixels(4, 4, [] {
    ofSetColor(300, -1, 128);  // 300 -> 44, -1 -> 255
    ofDrawRectangle(0, 0, 4, 4);
  });
  EXPECT_EQ(at(px, 1, 1), (Rgba{44, 255, 128, 255}));
}

// One half-transparent source colour over one destination colour, for each
// blend mode. Expected values from the blend equations of each mode.
struct BlendCase {
  int mode;
  Rgba expected;
};

class BlendModeTest : public GLTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModeTest, BlendsSourceOverDestination) {
  const BlendCase c = GetParam();
  // destination (40, 100, 200, 255); source (200, 100, 50) at alpha 128
  ofPixels px = ofRenderToPixels(8, 8, [&] {
    ofDisableBlendMode();
    ofSetColor(40, 100, 200, 255);
    ofDrawRectangle(0, 0, 8, 8);
    ofEnableBlendMode(c.mode);
    ofSetColor(200, 100, 50, 128);
    ofDrawRectangle(0, 0, 8, 8);
    ofDisableBlendMode();
  });
  EXPECT_TRUE(near(at(px, 4, 4), c.expected, 2)) << "blend mode " << c.mode;
}

// a = 128/255. alpha: s*a + d*(1-a); add: s*a + d; subtract: d - s*a;
// multiply: s*d + d*(1-a); screen: s*(1-d) + d. Alpha channels by the same
// factors applied to 128 and 255.
INSTANTIATE_TEST_SUITE_P(AllModes, BlendModeTest,
                         ::testing::Values(BlendCase{0, {200, 100, 50, 128}},     // disabled: the source as is
                                           BlendCase{1, {120, 100, 125, 191}},    // alpha
                                           BlendCase{2, {140, 150, 225, 255}},    // add
                                           BlendCase{3, {0, 50, 175, 191}},       // subtract
                                           BlendCase{4, {51, 89, 138, 255}},      // multiply
                                           BlendCase{5, {209, 161, 211, 255}}));  // screen

TEST_F(DrawingTest, AlphaBlendedRectangleOverBackground) {
  ofPixels px = ofRenderToPixels(10, 10, [] {
    ofClear(0, 0, 255, 255);
    ofEnableAlphaBlending();
    ofSetColor(255, 0, 0, 128);
    ofDrawRectangle(0, 0, 10, 10);
    ofDisableAlphaBlending();
  });
  EXPECT_TRUE(near(at(px, 5, 5), {128, 0, 127, 191}, 1));
}

TEST_F(DrawingTest, StyleStackRestoresColourFillAndBlending) {
  ofSetColor(10, 20, 30, 40);
  ofEnableAlphaBlending();
  ofPushStyle();
  ofSetColor(200);
  ofNoFill();
  ofDisableBlendMode();
  ofSetLineWidth(3);
  ofPopStyle();
  EXPECT_EQ(ofGetStyle().color, ofColor(10, 20, 30, 40));
  EXPECT_TRUE(ofGetStyle().bFill);
  EXPECT_EQ(ofGetStyle().blendingMode, OF_BLENDMODE_ALPHA);
  EXPECT_EQ(ofGetStyle().lineWidth, 1.0f);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLfloat current[4];
  glGetFloatv(GL_CURRENT_COLOR, current);
  EXPECT_NEAR(current[0] * 255, 10, 0.5);
  ofDisableBlendMode();
  ofPopStyle();  // unbalanced: ignored
}

TEST_F(DrawingTest, MatrixStackTranslatesScalesAndRotates) {
  ofPixels px = ofRenderToPixels(60, 60, [] {
    ofSetColor(255);
    ofPushMatrix();
    ofTranslate(30, 30);
    ofRotate(90);  // +x now points down (y runs down)
    ofScale(2, 1);
    ofDrawRectangle(0, 0, 10, 4);  // 20 along +x (down), 4 along +y (left)
    ofPopMatrix();
    ofSetColor(0, 0, 255);
    ofDrawRectangle(0, 0, 2, 2);  // the pop restored the identity
  });
  EXPECT_EQ(at(px, 28, 31).r, 255);
  EXPECT_EQ(at(px, 27, 48).r, 255);
  EXPECT_EQ(at(px, 31, 35).a, 0);  // right of the x = 30 line: empty
  EXPECT_EQ(at(px, 28, 51).a, 0);  // below 30 + 20
  EXPECT_EQ(at(px, 1, 1), (Rgba{0, 0, 255, 255}));
}

TEST_F(DrawingTest, ScaleByZeroZFlattensWithoutHarm) {
  ofPixels px = ofRenderToPixels(20, 20, [] {
    ofSetColor(255, 255, 0);
    ofScale(1, 1, 0);
    ofDrawRectangle(5, 5, 10, 10);
  });
  EXPECT_EQ(at(px, 10, 10), (Rgba{255, 255, 0, 255}));
}

TEST_F(DrawingTest, CircleAndLineAndTriangle) {
  ofPixels px = ofRenderToPixels(60, 60, [] {
    ofSetCircleResolution(64);
    ofSetColor(255, 0, 0);
    ofDrawCircle(20, 20, 10);
    ofSetColor(0, 255, 0);
    ofDrawLine(0, 50.5f, 60, 50.5f);
    ofSetColor(0, 0, 255);
    ofDrawTriangle(40, 30, 59, 30, 40, 49);
  });
  EXPECT_EQ(at(px, 20, 20).r, 255);
  EXPECT_EQ(at(px, 27, 20).r, 255);  // inside the radius
  EXPECT_EQ(at(px, 31, 20).a, 0);    // outside it
  EXPECT_EQ(at(px, 27, 27).a, 0);    // outside along the diagonal (7*sqrt2 < 10 is inside: 9.9)
  EXPECT_EQ(at(px, 30, 50).g, 255);
  EXPECT_EQ(at(px, 42, 32).b, 255);
  EXPECT_EQ(at(px, 57, 47).a, 0);
}

// A pentagram drawn in one stroke: its centre is covered twice. Non-zero
// winding fills it, even-odd leaves it empty.
TEST_F(DrawingTest, ShapeWindingRules) {
  auto star = [](ofPolyWindingMode mode) {
    return ofRenderToPixels(100, 100, [mode] {
      ofSetPolyMode(mode);
      ofSetColor(255);
      ofBeginShape();
      for (int i = 0; i < 5; ++i) {
        double a = -3.14159265358979 / 2 + i * 4 * 3.14159265358979 / 5;
        ofVertex(50 + 45 * static_cast<float>(std::cos(a)), 50 + 45 * static_cast<float>(std::sin(a)));
      }
      ofEndShape(true);
    });
  };
  ofPixels nonzero = star(OF_POLY_WINDING_NONZERO);
  ofPixels odd = star(OF_POLY_WINDING_ODD);
  EXPECT_EQ(at(nonzero, 50, 52).r, 255);
  EXPECT_EQ(at(odd, 50, 52).a, 0);
  // a point of the star is filled under both rules
  EXPECT_EQ(at(nonzero, 50, 10).r, 255);
  EXPECT_EQ(at(odd, 50, 10).r, 255);
}

TEST_F(DrawingTest, ConcaveShapeWithHoleContour) {
  ofPixels px = ofRenderToPixels(50, 50, [] {
    ofSetPolyMode(OF_POLY_WINDING_ODD);
    ofSetColor(255);
    ofBeginShape();
    ofVertex(5, 5);
    ofVertex(45, 5);
    ofVertex(45, 45);
    ofVertex(5, 45);
    ofNextContour(true);
    ofVertex(15, 15);
    ofVertex(35, 15);
    ofVertex(35, 35);
    ofVertex(15, 35);
    ofEndShape(true);
  });
  EXPECT_EQ(at(px, 8, 25).r, 255);
  EXPECT_EQ(at(px, 25, 25).a, 0);
}

TEST_F(DrawingTest, ClearAndBackground) {
  ofPixels px = ofRenderToPixels(4, 4, [] {
    ofBackground(10, 20, 30);
    EXPECT_EQ(ofGetBackgroundColor(), ofColor(10, 20, 30));
  });
  EXPECT_EQ(at(px, 0, 0), (Rgba{10, 20, 30, 255}));
}

TEST_F(DrawingTest, DepthTestKeepsTheNearerSurface) {
  ofFbo fbo;
  ofFbo::Settings s;
  s.width = 20;
  s.height = 20;
  s.useDepth = true;
  fbo.allocate(s);
  fbo.begin();
  ofClear(0, 0, 0, 0);
  ofEnableDepthTest();
  ofSetColor(255, 0, 0);
  ofDrawRectangle(0, 0, 10, 20, 20);  // nearer (z towards the eye)
  ofSetColor(0, 255, 0);
  ofDrawRectangle(0, 0, -10, 20, 20);  // farther, drawn later
  ofDisableDepthTest();
  fbo.end();
  ofPixels px;
  fbo.readToPixels(px);
  EXPECT_EQ(at(px, 10, 10).r, 255);
  EXPECT_EQ(at(px, 10, 10).g, 0);
}

TEST_F(DrawingTest, ViewportIsInDrawingCoordinates) {
  ofPixels px = ofRenderToPixels(40, 40, [] {
    ofViewport(10, 0, 20, 10);
    ofSetupScreen();
    ofSetColor(255);
    ofDrawRectangle(0, 0, 20, 10);  // fills the viewport
    ofRectangle vp = ofGetCurrentViewport();
    EXPECT_EQ(vp, ofRectangle(10, 0, 20, 10));
  });
  EXPECT_EQ(at(px, 10, 0).r, 255);
  EXPECT_EQ(at(px, 29, 9).r, 255);
  EXPECT_EQ(at(px, 9, 0).a, 0);
  EXPECT_EQ(at(px, 10, 10).a, 0);
}

TEST_F(DrawingTest, OrthoSetupWithAndWithoutFlip) {
  ofPixels down = ofRenderToPixels(20, 20, [] {
    ofSetupScreenOrtho(20, 20, true);
    ofSetColor(255);
    ofDrawRectangle(0, 0, 20, 5);
  });
  ofPixels up = ofRenderToPixels(20, 20, [] {
    ofSetupScreenOrtho(20, 20, false);
    ofSetColor(255);
    ofDrawRectangle(0, 0, 20, 5);
  });
  EXPECT_EQ(at(down, 10, 2).r, 255);  // y down: the band is at the top
  EXPECT_EQ(at(down, 10, 17).a, 0);
  EXPECT_EQ(at(up, 10, 17).r, 255);  // y up: the band is at the bottom
  EXPECT_EQ(at(up, 10, 2).a, 0);
}

}  // namespace
