// Without a GL context ("null mode": unit tests, loader threads, tools) every
// GL call of the toolkit is a safe no-op, while sizes, pixels, styles and
// measures still work. This program never makes a context.

#include "ofAppRunner.h"
#include "ofCamera.h"
#include "ofFbo.h"
#include "ofGLContext.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofInputState.h"
#include "ofLight.h"
#include "ofMainThreadQueue.h"
#include "ofMesh.h"
#include "ofRenderTarget.h"
#include "ofShader.h"
#include "ofTexture.h"
#include "ofTrueTypeFont.h"
#include "ofVboMesh.h"
#include "ofxFTGLFont.h"
#include "ofxFTGLSimpleLayout.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <thread>

namespace {

const char* const kNullModeSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(NullModeTest, NoContextMeansNotReady) { EXPECT_FALSE(ofIsGLReady()); }

TEST(NullModeTest, TexturesKeepTheirSizesOnly) {
  ofTexture tex;
  tex.allocate(100, 50, GL_RGBA);
  EXPECT_FALSE(tex.isAllocated());
  EXPECT_EQ(tex.getWidth(), 100);
  EXPECT_EQ(tex.getHeight(), 50);
  unsigned char data[4 * 4 * 3] = {};
  tex.loadData(data, 4, 4, GL_RGB);
  EXPECT_EQ(tex.getWidth(), 4);
  tex.draw(0, 0);
  tex.drawSubsection(0, 0, 2, 2, 1, 1);
  tex.bind();
  tex.unbind();
  ofPixels px;
  tex.readToPixels(px);
  EXPECT_EQ(px.getWidth(), 4);
  EXPECT_EQ(px.getColor(1, 1), ofColor(0, 0, 0, 0));
}

TEST(NullModeTest, FrameBuffersKeepSizesAndBookkeeping) {
  ofFbo fbo;
  fbo.allocate(320, 200, GL_RGBA);
  EXPECT_FALSE(fbo.isAllocated());
  EXPECT_EQ(fbo.getWidth(), 320);
  EXPECT_EQ(fbo.getTexture().getWidth(), 320);
  fbo.begin();
  EXPECT_TRUE(ofIsRenderingToFbo());
  EXPECT_EQ(ofGetCurrentViewport(), ofRectangle(0, 0, 320, 200));
  ofClear(0, 0, 0, 0);
  ofDrawRectangle(0, 0, 10, 10);
  fbo.end();
  EXPECT_FALSE(ofIsRenderingToFbo());
  fbo.draw(0, 0);
  ofPixels px;
  fbo.readToPixels(px);
  ASSERT_EQ(px.getWidth(), 320);
  ASSERT_EQ(px.getHeight(), 200);
  EXPECT_EQ(px.getColor(10, 10).a, 0);
}

TEST(NullModeTest, ShadersDoNotLoad) {
  ofShader shader;
  EXPECT_FALSE(shader.load("shaders/none"));
  EXPECT_FALSE(shader.setupShaderFromSource(GL_FRAGMENT_SHADER, "void main() {}"));
  shader.begin();
  shader.setUniform1f("x", 1);
  shader.setUniformMatrix4f("m", ofMatrix4x4());
  shader.end();
  EXPECT_EQ(shader.getUniformLocation("x"), -1);
}

TEST(NullModeTest, DrawingRecordsTheStyle) {
  ofPushStyle();
  ofSetColor(1, 2, 3, 4);
  ofNoFill();
  ofEnableBlendMode(OF_BLENDMODE_SCREEN);
  EXPECT_EQ(ofGetStyle().color, ofColor(1, 2, 3, 4));
  EXPECT_FALSE(ofGetFill());
  EXPECT_EQ(ofGetStyle().blendingMode, OF_BLENDMODE_SCREEN);
  ofPushMatrix();
  ofTranslate(5, 5);
  ofRotateZ(30);
  ofScale(2, 2, 0);
  ofDrawRectangle(0, 0, 1, 1);
  ofDrawCircle(0, 0, 3);
  ofDrawLine(0, 0, 1, 1);
  ofDrawTriangle(0, 0, 1, 0, 0, 1);
  ofBeginShape();
  ofVertex(0, 0);
  ofVertex(1, 0);
  ofVertex(0, 1);
  ofEndShape(true);
  ofDrawBitmapString("fps: 90", 50, 50);
  ofPopMatrix();
  ofPopStyle();
  EXPECT_TRUE(ofGetFill());
  EXPECT_EQ(ofGetCurrentModelViewMatrix(), ofMatrix4x4());
}

TEST(NullModeTest, ImagesKeepPixelsAndSizes) {
  ofPixels px;
  px.allocate(6, 4, 4);
  px.set(200);
  ofImage image(px);
  image.update();
  EXPECT_EQ(image.getTexture(), nullptr);
  image.draw(0, 0);
  image.drawSubsection(0, 0, 2, 2, 1, 1);
  EXPECT_EQ(image.getWidth(), 6);
  EXPECT_EQ(image.getPixelsRef().getColor(3, 2), ofColor(200, 200, 200, 200));
  // Without a texture an image only drawn keeps its pixels: they are all it has.
  EXPECT_FALSE(image.keepOnlyTexture());
  EXPECT_EQ(image.getPixelsRef().getColor(3, 2), ofColor(200, 200, 200, 200));
}

TEST(NullModeTest, MeshesCamerasAndLightsDoNothing) {
  ofVboMesh mesh;
  mesh.addVertex(ofVec3f(0, 0));
  mesh.addVertex(ofVec3f(1, 0));
  mesh.addVertex(ofVec3f(0, 1));
  mesh.draw();
  mesh.drawWireframe();
  ofMesh plain(mesh);
  plain.draw();
  ofCamera cam;
  cam.setPosition(0, 0, 10);
  cam.begin();
  cam.end();
  ofLight light;
  light.enable();
  light.setPosition(1, 2, 3);
  light.disable();
  ofDisableLighting();
  ofEnableDepthTest();
  EXPECT_TRUE(ofGetDepthTestEnabled());
  ofDisableDepthTest();
}

TEST(NullModeTest, FontsMeasureWithoutDrawing) {
  ofxFTGLFont ftgl;
  ASSERT_TRUE(ftgl.loadFont(kNullModeSans, 20));
  EXPECT_GT(ftgl.getStringBoundingBox(L"Шахматы", 0, 0).width, 50);
  ftgl.drawString(L"Шахматы", 0, 0);
  ofxFTGLSimpleLayout layout;
  ASSERT_TRUE(layout.loadFont(kNullModeSans, 16));
  layout.setLineLength(100);
  EXPECT_GT(layout.getStringBoundingBox(L"один два три четыре пять шесть", 0, 0).height, 2 * layout.getLineHeight());
  ofTrueTypeFont tt;
  ASSERT_TRUE(tt.load(kNullModeSans, 32));
  EXPECT_GT(tt.stringWidth("Microbes"), 100);
  tt.drawString("Microbes", 0, 0);
}

TEST(NullModeTest, WindowFunctionsAnswerFromTheRecordedState) {
  EXPECT_EQ(ofGetWidth(), 1920);
  EXPECT_EQ(ofGetHeight(), 1080);
  EXPECT_EQ(ofGetScreenWidth(), 1920);
  ofSetWindowShape(800, 600);
  EXPECT_EQ(ofGetWidth(), 800);
  EXPECT_EQ(ofGetWindowHeight(), 600);
  EXPECT_EQ(ofGetCurrentViewport().width, 1920);  // until the next ofViewport
  ofViewport();
  EXPECT_EQ(ofGetCurrentViewport(), ofRectangle(0, 0, 800, 600));
  ofSetWindowShape(1920, 1080);
  ofViewport();
  ofSetWindowTitle("Korvani");
  ofHideCursor();
  ofShowCursor();
  ofSetEscapeQuitsApp(false);
  EXPECT_FALSE(ofGetEscapeQuitsApp());
  ofSetEscapeQuitsApp(true);
}

TEST(NullModeTest, InputStateAnswersWhatWasRecorded) {
  ofInputState& input = ofInputState::get();
  input.mouseMovedTo(10, 20);
  input.mouseMovedTo(30, 40);
  EXPECT_EQ(ofGetMouseX(), 30);
  EXPECT_EQ(ofGetPreviousMouseY(), 20);
  EXPECT_FALSE(ofGetMousePressed());
  input.mouseButton(2, true);
  EXPECT_TRUE(ofGetMousePressed());
  EXPECT_TRUE(ofGetMousePressed(2));
  EXPECT_FALSE(ofGetMousePressed(0));
  input.key(0x0416, true);  // Ж
  EXPECT_TRUE(ofGetKeyPressed(0x0416));
  EXPECT_TRUE(ofGetKeyPressed());
  input.releaseAll();
  EXPECT_FALSE(ofGetKeyPressed());
  EXPECT_FALSE(ofGetMousePressed());
}

// "rus" asks for the Russian UTF-8 locale and falls back to C.UTF-8; either
// way Cyrillic letters count as letters afterwards (name boxes rely on it).
TEST(NullModeTest, CharacterTypeLocale) {
  const std::string set = ofSetCharacterTypeLocale("rus");
  EXPECT_TRUE(set == "ru_RU.UTF-8" || set == "C.UTF-8") << set;
  EXPECT_TRUE(std::iswalpha(L'ж'));
  EXPECT_TRUE(std::iswalpha(L'Ё'));
  EXPECT_FALSE(std::iswalpha(L'7'));
  EXPECT_EQ(ofSetCharacterTypeLocale("no_SUCH.locale"), "C.UTF-8");
  std::setlocale(LC_CTYPE, "C");
}

TEST(NullModeTest, TasksPostedFromOtherThreadsRunOnTheMainLoop) {
  ofMarkMainThread();
  int ran = 0;
  std::thread worker([&] {
    EXPECT_FALSE(ofIsMainThread());
    ofRunOnMainThread([&] { ran += 1; });
    ofRunOnMainThread([&] { ran *= 10; });
  });
  worker.join();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(ofMainThreadQueueSize(), 2u);
  ofDrainMainThreadQueue();
  EXPECT_EQ(ran, 10);                   // in order
  ofRunOnMainThread([&] { ran = 7; });  // on the main thread: at once
  EXPECT_EQ(ran, 7);
  ofPostToMainThread([&] { throw std::runtime_error("boom"); });
  ofPostToMainThread([&] { ran = 8; });
  ofDrainMainThreadQueue();  // a failing task does not stop the others
  EXPECT_EQ(ran, 8);
}

}  // namespace
