// Blur mask and water surface on real pixels (Mesa under Xvfb), with the
// generated shaders: what the mask reveals and how it closes, the sources,
// and how the water spreads, dies away, is cut by its border and leaves the
// picture alone at rest.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/blur_mask/ofxBlurMask.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "tests/effects/PaintContentGLTest.h"
#include "tests/support/TempFolder.h"

using namespace effects;

namespace {

class EffectsGLTest : public paint_test::PaintContentGLTest {
 protected:
  std::string write(const std::string& name, const std::string& text) { return folder.write(name, text); }

  TempFolder folder;
};

std::vector<unsigned char> rgba(const ofFbo& fbo) {
  std::vector<unsigned char> pixels;
  fbo.readToRGBA(pixels);
  return pixels;
}

int alphaAt(const std::vector<unsigned char>& p, int width, int x, int y) { return p[(y * width + x) * 4 + 3]; }

// The red channel of a float buffer, top row first.
std::vector<float> heights(ofFbo& fbo) {
  const int w = int(fbo.getWidth()), h = int(fbo.getHeight());
  std::vector<float> out(std::size_t(w) * h);
  fbo.begin();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RED, GL_FLOAT, out.data());
  fbo.end();
  return out;
}

// Source A opaque red.
void redSource(ofxBlurMask& mask) {
  mask.beginSourceA();
  ofClear(255, 0, 0, 255);
  mask.endSourceA();
}

void paintDisc(ofxBlurMask& mask, float x, float y, float r) {
  mask.beginMask();
  ofFill();
  ofSetColor(255);
  ofDrawCircle(x, y, r);
  mask.endMask();
}

}  // namespace

TEST_F(EffectsGLTest, MaskRevealsSourceAAndClosesAgain) {
  // 240 x 240 pixels: a mask of 20 x 20.
  const std::string settings =
      write("mask.xml", "<ofxBlurMask><decay>100</decay><blur r=\"1\" it=\"1\"/></ofxBlurMask>");
  ofxBlurMask mask;
  mask.setup(settings, 240, 240);
  ASSERT_TRUE(mask.isReady());
  redSource(mask);

  // A black mask: nothing shows.
  mask.render(false);
  std::vector<unsigned char> result = rgba(mask.getResult());
  for (std::size_t i = 3; i < result.size(); i += 4) ASSERT_EQ(result[i], 0) << "pixel " << i / 4;

  // A white disc in the middle shows source A there and nothing in the corners.
  paintDisc(mask, 10, 10, 3);
  mask.render(false);
  result = rgba(mask.getResult());
  EXPECT_GT(alphaAt(result, 240, 120, 120), 150);
  EXPECT_EQ(result[(120 * 240 + 120) * 4], 255);  // red
  EXPECT_EQ(alphaAt(result, 240, 6, 6), 0);
  EXPECT_EQ(alphaAt(result, 240, 233, 233), 0);

  // Decay 0.1 a frame: the opacity falls every frame and is gone within 12.
  int last = alphaAt(result, 240, 120, 120);
  for (int frame = 0; frame < 12; ++frame) {
    mask.render(false);
    const int now = alphaAt(rgba(mask.getResult()), 240, 120, 120);
    EXPECT_LE(now, last) << "frame " << frame;
    last = now;
  }
  EXPECT_EQ(last, 0);
}

TEST_F(EffectsGLTest, SourcesAndTheColourMask) {
  // 480 x 120 pixels: a mask of 40 x 10, painted white all over.
  const std::string settings = write("mask.xml", "<ofxBlurMask><decay>0</decay></ofxBlurMask>");
  ofxBlurMask mask;
  mask.setup(settings, 480, 120);
  redSource(mask);
  // Binding source A again keeps it; binding source B clears it.
  mask.beginSourceA();
  mask.endSourceA();
  mask.beginSourceB();
  ofClear(0, 255, 0, 255);
  mask.endSourceB();
  mask.beginSourceB();
  mask.endSourceB();
  mask.beginMask();
  ofClear(255, 255, 255, 255);
  mask.endMask();
  mask.render(false);
  std::vector<unsigned char> result = rgba(mask.getResult());
  EXPECT_EQ(result[(60 * 480 + 60) * 4], 255);
  EXPECT_EQ(alphaAt(result, 480, 60, 60), 255);

  // Opaque B over the left half: the mask is wiped there, source A hides.
  mask.beginSourceB();
  ofSetColor(0, 0, 255, 255);
  ofDrawRectangle(0, 0, 240, 120);
  mask.endSourceB();
  for (int i = 0; i < 3; ++i) mask.render(false);
  result = rgba(mask.getResult());
  EXPECT_EQ(alphaAt(result, 480, 40, 60), 0);
  EXPECT_EQ(alphaAt(result, 480, 440, 60), 255);
}

TEST_F(EffectsGLTest, SecondTrackerBlobsPaintTheMask) {
  const std::string settings = write("mask.xml", "<ofxBlurMask><decay>0</decay></ofxBlurMask>");
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  tracker.touchDown(1, 960, 540);
  for (bool attached : {false, true}) {
    ofxBlurMask mask;
    mask.setup(settings, 1920, 1080);
    redSource(mask);
    if (attached) mask.setSecondTracker(&tracker);
    mask.updateInteraction();
    mask.render(false);
    const int alpha = alphaAt(rgba(mask.getResult()), 1920, 960, 540);
    if (attached)
      EXPECT_GT(alpha, 0);
    else
      EXPECT_EQ(alpha, 0);
  }
}

namespace {

std::string waterXml(int iterations, int border, float viscosity, int reflect = 0) {
  return "<ofxWaterSimulation><gridWidth>64</gridWidth><gridHeight>64</gridHeight><gridGeomW>8</gridGeomW>"
         "<gridGeomH>8</gridGeomH><surfaceWidth>64</surfaceWidth><surfaceHeight>64</surfaceHeight>"
         "<viscosity>" +
         std::to_string(viscosity) +
         "</viscosity><modeSimulation>0</modeSimulation><waveHeightScale>20</waveHeightScale>"
         "<reflectPower>" +
         std::to_string(reflect) + "</reflectPower><interactPower>50</interactPower><borderBlock>" +
         std::to_string(border) + "</borderBlock><iterationStep>" + std::to_string(iterations) +
         "</iterationStep><borderDistortion>1</borderDistortion></ofxWaterSimulation>";
}

float at(const std::vector<float>& h, int x, int y) { return h[std::size_t(y) * 64 + x]; }

}  // namespace

TEST_F(EffectsGLTest, AnImpulseSpreadsSymmetricallyAndDiesAway) {
  ofxWaterSimulation water;
  water.setup(write("water.xml", waterXml(1, 0, 0.03f)), 0, 0);
  ASSERT_TRUE(water.isReady());
  water.addImpulse(32, 32, 3);
  std::vector<float> h = heights(water.getCurrentField());
  EXPECT_FLOAT_EQ(at(h, 32, 32), 1.0f);
  EXPECT_FLOAT_EQ(at(h, 20, 20), 0.0f);
  for (int i = 0; i < 10; ++i) water.update();
  h = heights(water.getCurrentField());
  // Mirror images about the disc's centre (between texels 31 and 32).
  float moved = 0;
  for (int d = 0; d < 14; ++d) {
    EXPECT_NEAR(at(h, 32 + d, 32), at(h, 31 - d, 32), 1e-4) << d;
    EXPECT_NEAR(at(h, 32 + d, 32), at(h, 32, 32 + d), 1e-4) << d;
    moved = std::max(moved, std::fabs(at(h, 32 + d, 32)));
  }
  EXPECT_GT(std::fabs(at(h, 42, 32)), 1e-3);  // the ring has travelled out
  for (int i = 0; i < 400; ++i) water.update();
  h = heights(water.getCurrentField());
  float largest = 0;
  for (float v : h) largest = std::max(largest, std::fabs(v));
  EXPECT_LT(largest, 0.01f);
}

TEST_F(EffectsGLTest, BorderStripAndBorderMapHoldTheWaterStill) {
  // The strip: an impulse at the corner is cut off at 3 texels.
  ofxWaterSimulation strip;
  strip.setup(write("strip.xml", waterXml(0, 3, 0.0f)), 0, 0);
  strip.addImpulse(0, 0, 8);
  std::vector<float> h = heights(strip.getCurrentField());
  EXPECT_EQ(at(h, 1, 5), 0.0f);
  EXPECT_EQ(at(h, 5, 1), 0.0f);
  EXPECT_EQ(at(h, 4, 4), 1.0f);
  // With no simulation step the surface copy still follows the heights.
  strip.update();
  std::vector<float> surface = heights(strip.getPhysicalMap());
  EXPECT_NEAR(at(surface, 4, 4), 1.0f, 1e-3);
  EXPECT_EQ(at(surface, 40, 40), 0.0f);

  // A border map black on the right half: waves never get there.
  ofxWaterSimulation walled;
  walled.setup(write("walled.xml", waterXml(1, 0, 0.0f)), 0, 0);
  ofFbo wall;
  wall.allocate(64, 64, GL_RGBA);
  wall.begin();
  ofClear(255, 255, 255, 255);
  ofSetColor(0, 0, 0, 255);
  ofDrawRectangle(40, 0, 24, 64);
  wall.end();
  walled.setBorderMap(wall.getTexture());
  walled.addImpulse(20, 32, 4);
  for (int i = 0; i < 120; ++i) walled.update();
  h = heights(walled.getCurrentField());
  float left = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 40; x < 64; ++x) ASSERT_EQ(at(h, x, y), 0.0f) << x << "," << y;
    left = std::max(left, std::fabs(at(h, 30, y)));
  }
  EXPECT_GT(left, 1e-3);
}

TEST_F(EffectsGLTest, WaterAtRestShowsThePictureUnchanged) {
  for (int reflect : {0, 50}) {
    ofxWaterSimulation water;
    water.setup(write("rest.xml", waterXml(1, 0, 0.0f, reflect)), 0, 0);
    water.beginColorMap();
    ofClear(0, 0, 0, 255);
    for (int y = 0; y < 64; y += 8) {
      ofSetColor(y * 4, 255 - y * 4, 80, 255);
      ofDrawRectangle(0, float(y), 64, 8);
    }
    water.endColorMap();
    water.update();
    ofFbo out;
    out.allocate(64, 64, GL_RGBA);
    for (bool flip : {true, false}) {
      out.begin();
      water.render(flip);
      out.end();
      const std::vector<unsigned char> shown = rgba(out), source = rgba(water.getColorMap());
      for (int y = 0; y < 64; ++y) {
        const int from = flip ? y : 63 - y;
        for (int c = 0; c < 3; ++c) {
          ASSERT_NEAR(shown[(y * 64 + 10) * 4 + c], source[(from * 64 + 10) * 4 + c], 2)
              << "reflect " << reflect << " flip " << flip << " row " << y;
        }
      }
    }
  }
}

// A border map left white all over is not read in the steps: the water
// moves exactly as under a white map drawn in, to the last bit of every
// height and slope, out to the mirrored outer edge.
TEST_F(EffectsGLTest, UntouchedBorderMapStepsAsAWhiteOne) {
  ofFbo white;
  white.allocate(64, 64, GL_RGBA);
  white.begin();
  ofClear(255, 255, 255, 255);
  white.end();
  for (int mode : {0, 1}) {
    std::string xml = waterXml(2, 0, 0.01f);
    xml.replace(xml.find("<modeSimulation>0"), 17, "<modeSimulation>" + std::to_string(mode));
    ofxWaterSimulation untouched, drawnWhite;
    untouched.setup(write("open.xml", xml), 0, 0);
    drawnWhite.setup(write("open.xml", xml), 0, 0);
    drawnWhite.setBorderMap(white.getTexture());
    std::vector<float> a, b;
    for (ofxWaterSimulation* water : {&untouched, &drawnWhite}) {
      water->addImpulse(12, 50, 3);
      water->addImpulse(45, 20, 2);
      for (int i = 0; i < 60; ++i) water->update();
      ofFbo& field = water->getCurrentField();
      std::vector<float>& out = water == &untouched ? a : b;
      out.resize(64 * 64 * 3);
      field.begin();
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, 64, 64, GL_RGB, GL_FLOAT, out.data());
      field.end();
    }
    float edge = 0;
    for (int y = 0; y < 64; ++y) edge = std::max(edge, std::fabs(a[std::size_t(y * 64) * 3]));
    EXPECT_GT(edge, 1e-4f) << "mode " << mode << ": the waves did not reach the edge";
    EXPECT_EQ(a, b) << "mode " << mode;
  }
}
