// Scene drawing and the blur, read back as pixels from a real GL context
// (Mesa under Xvfb).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ofFbo.h"
#include "ofGLNames.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "scene/ofxBlurShader.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

class SceneGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
  }
};

int alphaAt(const ofPixels& pixels, int x, int y) { return pixels.getColor(x, y).a; }

// One-dimensional kernel weight of a tap d texels away (amount 1).
int weight(int d) { return std::abs(d) <= 4 ? 5 - std::abs(d) : 0; }

ofPixels blurredPoint(ofxBlurShader& blur, float amount, int iterations) {
  blur.begin(amount, iterations);
  ofClear(0, 0, 0, 0);
  ofSetColor(255);
  ofDrawRectangle(15, 15, 1, 1);  // one white pixel at (15, 15)
  blur.end();
  ofPixels pixels;
  blur.getResult().readToPixels(pixels);
  return pixels;
}

}  // namespace

TEST_F(SceneGLTest, BlurSpreadsOnePixelOverTheKernel) {
  ofxBlurShader blur;
  blur.setup(31, 31);
  ofPixels pixels = blurredPoint(blur, 1.0f, 1);
  ASSERT_EQ(pixels.getWidth(), 31);
  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 31; ++x) {
      // Products of the two one-dimensional kernels, over 25 x 25; two 8-bit
      // passes round twice.
      float expected = 255.0f * weight(x - 15) * weight(y - 15) / 625.0f;
      ASSERT_NEAR(alphaAt(pixels, x, y), expected, 2.0f) << "at " << x << "," << y;
    }
  }
  EXPECT_NEAR(alphaAt(pixels, 15, 15), 10, 1);  // 255 x 25 / 625
}

TEST_F(SceneGLTest, BlurOfAmountZeroLeavesThePicture) {
  ofxBlurShader blur;
  blur.setup(31, 31);
  ofPixels pixels = blurredPoint(blur, 0.0f, 3);
  EXPECT_EQ(alphaAt(pixels, 15, 15), 255);
  EXPECT_EQ(alphaAt(pixels, 16, 15), 0);
  EXPECT_EQ(alphaAt(pixels, 15, 14), 0);
}

TEST_F(SceneGLTest, BlurBeforeSetupOnlyLogs) {
  LogRecorder log;
  ofxBlurShader blur;
  blur.begin(1, 1);
  blur.end();
  blur.begin(1, 1);
  EXPECT_EQ(log.count("ofxBlurShader::setup(w,h) needs to be called first"), 2);
  EXPECT_FLOAT_EQ(ofxBlurShader::passAmount(1.0f, 0, 1), 1.0f);
  EXPECT_FLOAT_EQ(ofxBlurShader::passAmount(1.0f, 0, 2), 0.5f);
  EXPECT_FLOAT_EQ(ofxBlurShader::passAmount(1.0f, 1, 2), 0.75f);
}

TEST_F(SceneGLTest, SceneDrawsItsObjectsWithTheirTransformsAndColours) {
  TempDataFolder data("scene-gl");
  ofManualClock clock(0);
  clock.fixFrameRate(60);
  data.png("img\\red.png", 4, 4, 0xFF0000FF);
  data.png("img\\strip.png", 8, 2, 0x00FF00FF);
  data.write("o\\plain.xml",
             objectXml("plain", "image", "img\\red.png",
                       "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"10\" y=\"5\"/>"));
  data.write("o\\big.xml", objectXml("big", "image", "img\\red.png",
                                     "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"20\" y=\"20\"/>"
                                     "<currentScale x=\"2\" y=\"2\"/>"));
  data.write("o\\hidden.xml", objectXml("hidden", "image", "img\\red.png", "<currentPos x=\"40\" y=\"0\"/>"));
  data.write("o\\tinted.xml",
             objectXml("tinted", "image", "img\\red.png",
                       "<color r=\"128\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"0\" y=\"40\"/>"));
  data.write("o\\sprite.xml",
             objectXml("sprite", "animation_sprite", "img\\strip.png",
                       "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"40\" y=\"40\"/>"
                       "<frame_size>4</frame_size>"));
  data.write("l\\a.xml", layerXml("a", {"o\\plain.xml", "o\\big.xml", "o\\hidden.xml", "o\\tinted.xml"}));
  data.write("l\\b.xml", layerXml("b", {"o\\sprite.xml"}, "<currentPos x=\"3\" y=\"0\"/>"));
  data.write("s.xml",
             sceneXml({"l\\a.xml", "l\\b.xml"}, "<native_resolution w=\"64\" h=\"64\"/><currentPos x=\"1\" y=\"0\"/>"));

  ofxInteractive scene;
  scene.load("s.xml");
  for (int i = 0; i < 5000 && !scene.isLoaded(); ++i) scene.update();
  ASSERT_TRUE(scene.isLoaded());
  ofPixels px = ofRenderToPixels(64, 64, [&] { scene.draw(); });

  // The scene is offset by 1 in x.
  EXPECT_EQ(px.getColor(11, 5), ofColor(255, 0, 0, 255));
  EXPECT_EQ(px.getColor(14, 8), ofColor(255, 0, 0, 255));
  EXPECT_EQ(px.getColor(15, 5).a, 0);
  EXPECT_EQ(px.getColor(10, 5).a, 0);
  // Scaled by 2 about its centre (22, 22): covers 18..25, shifted by 1.
  EXPECT_EQ(px.getColor(19, 18), ofColor(255, 0, 0, 255));
  EXPECT_EQ(px.getColor(26, 25), ofColor(255, 0, 0, 255));
  EXPECT_EQ(px.getColor(18, 18).a, 0);
  EXPECT_EQ(px.getColor(27, 25).a, 0);
  // A missing colour element leaves the object fully transparent.
  EXPECT_EQ(px.getColor(42, 2).a, 0);
  // The object colour tints the picture.
  EXPECT_NEAR(px.getColor(2, 42).r, 128, 1);
  // A sprite shows one frame of its strip; the layer adds its own offset.
  EXPECT_EQ(px.getColor(44, 41), ofColor(0, 255, 0, 255));
  EXPECT_EQ(px.getColor(47, 41), ofColor(0, 255, 0, 255));
  EXPECT_EQ(px.getColor(48, 41).a, 0);

  // Fading through the target colour.
  ofxInteractiveObject* plain = scene.getObject("a", "plain");
  plain->setTargetColor(ofColor(255, 255, 255, 0), true);
  px = ofRenderToPixels(64, 64, [&] { scene.draw(); });
  EXPECT_EQ(px.getColor(11, 5).a, 0);
}

TEST_F(SceneGLTest, BlurRangeSoftensOnlyItsLayers) {
  TempDataFolder data("scene-blur");
  ofManualClock clock(0);
  data.png("img\\block.png", 8, 8, 0xFFFFFFFF);
  data.write("o\\left.xml",
             objectXml("left", "image", "img\\block.png",
                       "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"4\" y=\"12\"/>"));
  data.write("o\\right.xml",
             objectXml("right", "image", "img\\block.png",
                       "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"20\" y=\"12\"/>"));
  data.write("l\\sharp.xml", layerXml("sharp", {"o\\left.xml"}));
  data.write("l\\soft.xml", layerXml("soft", {"o\\right.xml"}));
  data.write("s.xml", sceneXml({"l\\sharp.xml", "l\\soft.xml"}, "<native_resolution w=\"32\" h=\"32\"/>"));
  ofxInteractive scene;
  scene.load("s.xml");
  for (int i = 0; i < 5000 && !scene.isLoaded(); ++i) scene.update();
  ASSERT_TRUE(scene.isLoaded());
  scene.blurStartLayer = 1;
  scene.blurEndLayer = 1;
  scene.blurAmount = 1.0f;
  scene.blurIterations = 1;
  ofPixels px = ofRenderToPixels(32, 32, [&] { scene.draw(); });
  EXPECT_EQ(px.getColor(3, 15).a, 0);  // the sharp layer's edge stays hard
  EXPECT_EQ(px.getColor(4, 15).a, 255);
  EXPECT_GT(px.getColor(19, 15).a, 0);  // the blurred layer bleeds past its edge
  EXPECT_LT(px.getColor(20, 15).a, 255);

  scene.blurStartLayer = scene.blurEndLayer = -1;
  px = ofRenderToPixels(32, 32, [&] { scene.draw(); });
  EXPECT_EQ(px.getColor(19, 15).a, 0);
  EXPECT_EQ(px.getColor(20, 15).a, 255);
}

// A camera manager's depth-of-field effect holds no frame buffer or texture
// until something draws through it: three buffers of the game's size are
// 32 MB at 1920 x 1080.
TEST_F(SceneGLTest, DepthOfFieldBuffersWaitUntilPrepared) {
  const ofGLNameCounts before = ofGetGLNameCounts();
  ofxInteractiveCameraManager manager(64, 48);
  const ofGLNameCounts made = ofGetGLNameCounts();
  for (ofGLNameKind kind : {ofGLNameKind::Texture, ofGLNameKind::Framebuffer, ofGLNameKind::Renderbuffer}) {
    EXPECT_EQ(made.liveOf(kind), before.liveOf(kind)) << ofGLNameKindName(kind);
  }
  DepthOfFieldEffect& dof = manager.getDepthOfField();
  EXPECT_FALSE(dof.isPrepared());
  EXPECT_FALSE(dof.getSceneFbo().isAllocated());
  EXPECT_EQ(dof.getQuad().getNumVertices(), 4u);
  dof.prepare();
  EXPECT_TRUE(dof.isPrepared());
  ASSERT_TRUE(dof.getSceneFbo().isAllocated());
  EXPECT_EQ(dof.getSceneFbo().getWidth(), 64);
  EXPECT_EQ(dof.getSceneFbo().getHeight(), 48);
  EXPECT_EQ(ofGetGLNameCounts().liveOf(ofGLNameKind::Framebuffer), before.liveOf(ofGLNameKind::Framebuffer) + 3);
}

// Opacity buttons and sprites are hit where their picture is opaque; once
// uploaded they keep only the alpha for that, not the picture's pixels.
TEST_F(SceneGLTest, ButtonsAndSpritesHitByAlphaWithoutTheirPixels) {
  TempDataFolder data("scene-gl-hit");
  // Left half opaque, right half transparent; the sprite's second frame the
  // other way round.
  ofPixels half;
  half.allocate(8, 4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) half.setColor(x, y, ofColor(200, 30, 30, x < 4 ? 255 : 0));
  }
  data.png("img\\half.png", 1, 1, 0);  // makes the folder
  ASSERT_TRUE(ofSaveImage(half, data.file("img\\half.png")));
  data.write("o\\button.xml", objectXml("button", "opacity_button", "img\\half.png",
                                        "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"10\" y=\"0\"/>"));
  data.write("o\\sprite.xml", objectXml("sprite", "animation_sprite", "img\\half.png",
                                        "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><currentPos x=\"30\" y=\"0\"/>"
                                        "<frame_size>4</frame_size>"));
  data.write("l\\a.xml", layerXml("a", {"o\\button.xml", "o\\sprite.xml"}));
  data.write("s.xml", sceneXml({"l\\a.xml"}, "<native_resolution w=\"64\" h=\"64\"/>"));
  ofxInteractive scene;
  scene.load("s.xml");
  for (int i = 0; i < 5000 && !scene.isLoaded(); ++i) scene.update();
  ASSERT_TRUE(scene.isLoaded());
  ofxInteractiveObject* button = scene.getObject("a", "button");
  ofxInteractiveObject* sprite = scene.getObject("a", "sprite");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(sprite, nullptr);
  for (ofxInteractiveObject* o : {button, sprite}) {
    ASSERT_NE(o->getImage(), nullptr);
    EXPECT_FALSE(o->getImage()->getPixelsRef().isAllocated()) << o->getName();
  }
  EXPECT_TRUE(button->hitTest(11, 1));
  EXPECT_FALSE(button->hitTest(16, 1));
  EXPECT_FALSE(button->hitTest(19, 1));  // beyond the picture
  EXPECT_TRUE(sprite->hitTest(31, 2));   // frame 0: the opaque half
  sprite->setCurrentFrame(1);
  EXPECT_FALSE(sprite->hitTest(31, 2));  // frame 1: the transparent half
  // Drawn from the texture as before.
  ofPixels px = ofRenderToPixels(64, 64, [&] { scene.draw(); });
  EXPECT_EQ(px.getColor(11, 1), ofColor(200, 30, 30, 255));
  EXPECT_EQ(px.getColor(15, 1).a, 0);
}
