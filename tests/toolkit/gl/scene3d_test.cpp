// Nodes, cameras, meshes, lights and one-pixel picking: geometry checked by
// numbers, and pictures read back from the window and from frame buffers.

#include "gl_test_support.h"

#include <cmath>

#include "ofCamera.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLight.h"
#include "ofMesh.h"
#include "ofNode.h"
#include "ofRenderTarget.h"
#include "ofVboMesh.h"

namespace {

::testing::AssertionResult vecNear(const ofVec3f& a, const ofVec3f& b, float tolerance = 1e-4f) {
  if (a.distance(b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a << ") is not (" << b << ")";
}

TEST(NodeTest, AxesFollowTheOrientation) {
  ofNode node;
  EXPECT_TRUE(vecNear(node.getLookAtDir(), ofVec3f(0, 0, -1)));
  EXPECT_TRUE(vecNear(node.getUpDir(), ofVec3f(0, 1, 0)));
  EXPECT_TRUE(vecNear(node.getSideDir(), ofVec3f(1, 0, 0)));
  node.pan(90);  // about the local y axis: looking along -z turns to -x
  EXPECT_TRUE(vecNear(node.getLookAtDir(), ofVec3f(-1, 0, 0)));
  node.tilt(90);  // then about the (turned) local x axis: looking up
  EXPECT_TRUE(vecNear(node.getLookAtDir(), ofVec3f(0, 1, 0)));
}

TEST(NodeTest, TruckBoomDollyMoveAlongTheLocalAxes) {
  ofNode node;
  node.setPosition(1, 2, 3);
  node.pan(90);
  node.truck(10);  // local x is now world -z
  EXPECT_TRUE(vecNear(node.getPosition(), ofVec3f(1, 2, -7)));
  node.boom(5);
  EXPECT_TRUE(vecNear(node.getPosition(), ofVec3f(1, 7, -7)));
  node.dolly(-4);  // forward (along the look direction, world -x)
  EXPECT_TRUE(vecNear(node.getPosition(), ofVec3f(-3, 7, -7)));
}

TEST(NodeTest, LookAtPointsTheNodeAtItsTarget) {
  ofNode node;
  node.setPosition(100, 100, 100);
  node.lookAt(ofVec3f(0, 0, 0), ofVec3f(0, 1, 0));
  EXPECT_TRUE(vecNear(node.getLookAtDir(), ofVec3f(-1, -1, -1).getNormalized()));
  EXPECT_NEAR(node.getSideDir().y, 0, 1e-5);  // no roll: side stays level
  EXPECT_GT(node.getUpDir().y, 0);
}

// The one Euler convention: (ex, ey, ez) is the turn about X by ex, then
// about Y by ey, then about Z by ez (fixed axes); the node and the
// quaternion agree on it.
TEST(NodeTest, EulerAnglesUseTheToolkitConvention) {
  ofNode node;
  node.setOrientation(ofVec3f(90, 0, 90));
  ofVec3f v(0, 1, 0);
  v.rotate(90, ofVec3f(1, 0, 0));  // y -> z
  v.rotate(90, ofVec3f(0, 0, 1));  // z stays z
  EXPECT_TRUE(vecNear(node.getOrientationQuat() * ofVec3f(0, 1, 0), v));
  ofVec3f x(1, 0, 0);
  x.rotate(90, ofVec3f(1, 0, 0));  // x stays x
  x.rotate(90, ofVec3f(0, 0, 1));  // x -> y
  EXPECT_TRUE(vecNear(node.getXAxis(), x));
  EXPECT_TRUE(vecNear(node.getOrientationEuler(), ofVec3f(90, 0, 90), 1e-3f));
  const ofQuaternion q(30, ofVec3f(1, 0, 0), 20, ofVec3f(0, 1, 0), 10, ofVec3f(0, 0, 1));
  node.setOrientation(ofVec3f(30, 20, 10));
  EXPECT_TRUE(node.getOrientationQuat().sameRotation(q));
}

TEST(NodeTest, ParentTransformsCompose) {
  ofNode parent, child;
  parent.setPosition(10, 0, 0);
  parent.pan(90);
  child.setParent(parent);
  child.setPosition(0, 0, -5);  // 5 ahead of the parent
  EXPECT_TRUE(vecNear(child.getGlobalPosition(), ofVec3f(5, 0, 0)));
  child.clearParent(true);
  EXPECT_TRUE(vecNear(child.getPosition(), ofVec3f(5, 0, 0)));
}

TEST(CameraMathTest, WorldToScreenAndBack) {
  ofCamera cam;
  cam.setFov(60);
  cam.setPosition(0, 0, 500);
  cam.lookAt(ofVec3f(0, 0, 0));
  const ofRectangle viewport(0, 0, 800, 600);
  EXPECT_TRUE(vecNear(cam.worldToScreen(ofVec3f(0, 0, 0), viewport) * ofVec3f(1, 1, 0), ofVec3f(400, 300, 0), 1e-2f));
  const ofVec3f up = cam.worldToScreen(ofVec3f(0, 100, 0), viewport);
  EXPECT_LT(up.y, 300);  // world up is screen up (smaller y)
  const ofVec3f back = cam.screenToWorld(up, viewport);
  EXPECT_TRUE(vecNear(back, ofVec3f(0, 100, 0), 0.05f));
}

// A flipped camera over a y-down world: the world's origin at the top left
// of the screen, x to the right, y down; points nearer to the camera keep
// their smaller depth.
TEST(CameraMathTest, AFlippedCameraShowsAYDownWorldUpright) {
  ofCamera cam;
  cam.setFov(60);
  cam.setVFlip(true);
  const ofRectangle viewport(0, 0, 1920, 1080);
  cam.setPosition(960, 540, static_cast<float>(540 / std::tan(30 * 3.14159265358979 / 180)));
  EXPECT_TRUE(vecNear(cam.worldToScreen(ofVec3f(0, 0, 0), viewport) * ofVec3f(1, 1, 0), ofVec3f(0, 0, 0), 0.05f));
  EXPECT_TRUE(
      vecNear(cam.worldToScreen(ofVec3f(1920, 1080, 0), viewport) * ofVec3f(1, 1, 0), ofVec3f(1920, 1080, 0), 0.05f));
  EXPECT_LT(cam.worldToScreen(ofVec3f(960, 540, 70), viewport).z, cam.worldToScreen(ofVec3f(960, 540, 0), viewport).z);
  EXPECT_TRUE(vecNear(cam.screenToWorld(cam.worldToScreen(ofVec3f(300, 200, 0), viewport), viewport),
                      ofVec3f(300, 200, 0), 0.05f));
}

class Scene3DTest : public GLTest {};

// A red quad above the origin and a green one below, seen by a camera on
// +z: red must be in the upper half of the picture both in a frame buffer
// and in the window.
void drawMarkers() {
  ofSetColor(255, 0, 0);
  ofDrawRectangle(-50, 10, 0, 100, 40);
  ofSetColor(0, 255, 0);
  ofDrawRectangle(-50, -50, 0, 100, 40);
}

TEST_F(Scene3DTest, CameraPictureIsUprightInFrameBuffersAndTheWindow) {
  ofCamera cam;
  cam.setFov(60);
  cam.setPosition(0, 0, 200);
  cam.lookAt(ofVec3f(0, 0, 0));

  ofPixels fboPx = ofRenderToPixels(100, 100, [&] {
    cam.begin();
    drawMarkers();
    cam.end();
  });
  EXPECT_EQ(at(fboPx, 50, 35).r, 255);
  EXPECT_EQ(at(fboPx, 50, 65).g, 255);

  ofViewport();
  ofSetupScreen();
  ofClear(0, 0, 0, 255);
  cam.begin(ofRectangle(0, 0, 100, 100));
  drawMarkers();
  cam.end();
  ofPixels window = ofReadCurrentTargetPixels();
  EXPECT_EQ(at(window, 50, 35).r, 255);
  EXPECT_EQ(at(window, 50, 65).g, 255);
  // end() gave the viewport back
  EXPECT_EQ(ofGetCurrentViewport(), ofRectangle(0, 0, 256, 256));
}

TEST_F(Scene3DTest, FrontFacesAreTheSameInFrameBuffersAndTheWindow) {
  // A quad wound counter-clockwise as seen from the camera is a front face.
  auto drawCulled = [] {
    ofEnableCulling(GL_BACK);
    ofSetColor(255);
    glBegin(GL_QUADS);
    glVertex3f(-20, -20, 0);
    glVertex3f(20, -20, 0);
    glVertex3f(20, 20, 0);
    glVertex3f(-20, 20, 0);
    glEnd();
    ofDisableCulling();
  };
  ofCamera cam;
  cam.setPosition(0, 0, 100);
  cam.lookAt(ofVec3f(0, 0, 0));
  ofPixels fboPx = ofRenderToPixels(64, 64, [&] {
    cam.begin();
    drawCulled();
    cam.end();
  });
  ofViewport();
  ofSetupScreen();
  ofClear(0, 0, 0, 255);
  cam.begin(ofRectangle(0, 0, 64, 64));
  drawCulled();
  cam.end();
  ofPixels window = ofReadCurrentTargetPixels();
  EXPECT_EQ(at(fboPx, 32, 32).r, 255);
  EXPECT_EQ(at(window, 32, 32).r, 255);
  // A flipped camera shows the marker above the origin in the lower half,
  // and the same face as front, in a frame buffer and in the window.
  cam.setVFlip(true);
  ofPixels flipped = ofRenderToPixels(64, 64, [&] {
    cam.begin();
    drawCulled();
    ofSetColor(0, 255, 0);
    ofDrawRectangle(-5, 25, 0, 10, 10);
    cam.end();
  });
  EXPECT_EQ(at(flipped, 32, 32).r, 255);
  EXPECT_EQ(at(flipped, 32, 50).g, 255);
  EXPECT_EQ(at(flipped, 32, 14).g, 0);
  ofViewport();
  ofSetupScreen();
  ofClear(0, 0, 0, 255);
  cam.begin(ofRectangle(0, 0, 64, 64));
  drawCulled();
  cam.end();
  ofPixels flippedWindow = ofReadCurrentTargetPixels();
  EXPECT_EQ(at(flippedWindow, 32, 32).r, 255);
  GLint face = 0;
  glGetIntegerv(GL_FRONT_FACE, &face);
  EXPECT_EQ(face, GL_CCW) << "end() gives the winding back";
}

TEST_F(Scene3DTest, OnePixelPickingReadsTheWindowFromTheBottom) {
  ofViewport();
  ofSetupScreen();
  ofClear(0, 0, 0, 255);
  ofSetColor(10, 20, 30);
  ofDrawRectangle(0, 0, 256, 128);  // top half
  ofSetColor(40, 50, 60);
  ofDrawRectangle(0, 128, 256, 128);  // bottom half
  unsigned char pixel[4];
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(100, 256 - 1 - 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // drawing y 20
  EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], pixel[3]}), (Rgba{10, 20, 30, 255}));
  glReadPixels(100, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // near the bottom
  EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], pixel[3]}), (Rgba{40, 50, 60, 255}));
}

template <class Mesh>
void checkMesh() {
  Mesh mesh;
  mesh.setMode(OF_PRIMITIVE_TRIANGLES);
  mesh.addVertex(ofVec3f(0, 0));
  mesh.addVertex(ofVec3f(20, 0));
  mesh.addVertex(ofVec3f(20, 20));
  mesh.addVertex(ofVec3f(0, 20));
  for (int i = 0; i < 4; ++i) mesh.addColor(ofFloatColor(0, 0, 1, 1));
  mesh.addTriangle(0, 1, 2);
  mesh.addTriangle(0, 2, 3);
  ofPixels px = ofRenderToPixels(30, 30, [&] {
    mesh.draw();
    ofDrawRectangle(25, 25, 2, 2);  // the colour array did not stick
  });
  EXPECT_EQ(at(px, 5, 15), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(px, 25, 5).a, 0);
  EXPECT_EQ(at(px, 26, 26), (Rgba{255, 255, 255, 255}));
  // A change is drawn too (the buffer mesh uploads again).
  mesh.getVertices()[1].set(30, 0, 0);
  mesh.getVertices()[2].set(30, 20, 0);
  ofPixels changed = ofRenderToPixels(30, 30, [&] { mesh.draw(); });
  EXPECT_EQ(at(changed, 25, 5), (Rgba{0, 0, 255, 255}));
}

TEST_F(Scene3DTest, MeshDrawsIndexedColouredTriangles) { checkMesh<ofMesh>(); }
TEST_F(Scene3DTest, VboMeshDrawsIndexedColouredTriangles) { checkMesh<ofVboMesh>(); }

TEST_F(Scene3DTest, TexturedTriangleStripWithPixelCoordinates) {
  ofPixels src;
  src.allocate(2, 1, 3);
  src.getData()[0] = 255;  // left red
  src.getData()[4] = 255;  // right green
  ofTexture tex;
  tex.allocate(src);
  tex.setTextureMinMagFilter(GL_NEAREST, GL_NEAREST);
  ofMesh quad;
  quad.setMode(OF_PRIMITIVE_TRIANGLE_STRIP);
  const float w = 20, h = 10;
  quad.addVertex(ofVec3f(0, 0));
  quad.addTexCoord(0, 0);
  quad.addVertex(ofVec3f(0, h));
  quad.addTexCoord(0, 1);
  quad.addVertex(ofVec3f(w, 0));
  quad.addTexCoord(2, 0);
  quad.addVertex(ofVec3f(w, h));
  quad.addTexCoord(2, 1);
  ofPixels px = ofRenderToPixels(20, 10, [&] {
    tex.bind();
    quad.draw();
    tex.unbind();
  });
  EXPECT_EQ(at(px, 3, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 16, 5), (Rgba{0, 255, 0, 255}));
}

TEST_F(Scene3DTest, LightBrightensFacesTurnedToIt) {
  auto litQuad = [](float lightZ) {
    return ofRenderToPixels(20, 20, [lightZ] {
      ofLight light;
      light.setDiffuseColor(ofFloatColor(1, 1, 1, 1));
      light.setAmbientColor(ofFloatColor(0.1f, 0.1f, 0.1f, 1));
      light.setPosition(10, 10, lightZ);
      light.enable();
      ofEnableSeparateSpecularLight();
      ofSetColor(255);
      glBegin(GL_QUADS);
      glNormal3f(0, 0, 1);  // facing the eye (+z)
      glVertex3f(0, 0, 0);
      glVertex3f(20, 0, 0);
      glVertex3f(20, 20, 0);
      glVertex3f(0, 20, 0);
      glEnd();
      light.disable();
      ofDisableSeparateSpecularLight();
      ofDisableLighting();
    });
  };
  ofPixels front = litQuad(200);    // in front of the face
  ofPixels behind = litQuad(-200);  // behind it: only ambient
  EXPECT_GT(at(front, 10, 10).r, 200);
  // Behind: GL's global ambient (0.2) plus the light's ambient (0.1).
  EXPECT_NEAR(at(behind, 10, 10).r, 0.3 * 255, 2);
  EXPECT_FALSE(ofGetLightingEnabled());
}

}  // namespace
