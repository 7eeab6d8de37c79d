// Which boxes a clipped draw leaves out (scene/DrawClip.h), against what a
// clipped draw of each box really changes: the pixels of a frame buffer in a
// real GL context (Mesa under Xvfb), under the screen set-up's perspective
// projection and the transforms a game adds (a move, a scale, a turn).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "scene/DrawClip.h"

namespace {

constexpr int kWidth = 160, kHeight = 96;
// The clip box, in the buffer's rows (they run with y, ofRenderTarget.h).
constexpr int kClipX = 50, kClipY = 30, kClipW = 40, kClipH = 24;

struct Transform {
  std::string name;
  std::function<void()> apply;
};

// For one box under one transform: what the clip said, and how many pixels a
// clipped draw of the box changed.
struct Seen {
  bool outside = false;
  int changed = 0;
};

Seen drawClipped(const Transform& transform, const ofRectangle& box, bool scissor) {
  Seen seen;
  const ofPixels px = ofRenderToPixels(kWidth, kHeight, [&] {
    if (scissor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(kClipX, kClipY, kClipW, kClipH);
    }
    ofPushMatrix();
    transform.apply();
    seen.outside = scene::DrawClip::current().outside(box);
    ofSetColor(255);
    ofDrawRectangle(box);
    ofPopMatrix();
    glDisable(GL_SCISSOR_TEST);
  });
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) seen.changed += px.getColor(x, y).a != 0;
  }
  return seen;
}

class DrawClipGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
  }
};

const std::vector<Transform> kTransforms = {
    {"none", [] {}},
    {"moved and scaled", [] {
       ofTranslate(-12, 9);
       ofScale(1.5f, 0.75f);
     }},
    {"turned", [] {
       ofTranslate(80, 48);
       ofRotateZ(25);
       ofTranslate(-80, -48);
     }},
};

// Boxes of 9 x 7 over the whole buffer and beyond it.
std::vector<ofRectangle> grid() {
  std::vector<ofRectangle> boxes;
  for (int y = -10; y < kHeight + 10; y += 5) {
    for (int x = -10; x < kWidth + 10; x += 6) boxes.emplace_back(float(x), float(y), 9.0f, 7.0f);
  }
  return boxes;
}

TEST_F(DrawClipGLTest, ABoxLeftOutChangesNoPixelOfAClippedDraw) {
  for (const Transform& transform : kTransforms) {
    int leftOut = 0, drawingNothing = 0;
    for (const ofRectangle& box : grid()) {
      const Seen seen = drawClipped(transform, box, true);
      drawingNothing += seen.changed == 0;
      if (!seen.outside) continue;
      ++leftOut;
      EXPECT_EQ(seen.changed, 0) << transform.name << ": box at " << box.x << "," << box.y;
    }
    // Most boxes lie far from the small clip box: they are left out.
    EXPECT_GT(leftOut, drawingNothing * 3 / 4) << transform.name;
  }
}

TEST_F(DrawClipGLTest, WithoutAScissorNothingIsLeftOut) {
  for (const Transform& transform : kTransforms) {
    for (const ofRectangle& box : {ofRectangle(0, 0, 9, 7), ofRectangle(140, 80, 9, 7), ofRectangle(-40, -40, 9, 7)}) {
      EXPECT_FALSE(drawClipped(transform, box, false).outside) << transform.name;
    }
  }
}

TEST_F(DrawClipGLTest, AnEmptyBoxIsLeftOutWhileClipping) {
  const Seen seen = drawClipped(kTransforms[0], ofRectangle(60, 40, 0, 5), true);
  EXPECT_TRUE(seen.outside);
  EXPECT_EQ(seen.changed, 0);
  // Boxes on and around the clip's edges are kept.
  for (const ofRectangle& box : {ofRectangle(kClipX - 5, kClipY - 5, 6, 6), ofRectangle(kClipX + kClipW - 1, kClipY, 4, 4),
                                 ofRectangle(kClipX + 10, kClipY + kClipH + 1, 4, 4)}) {
    EXPECT_FALSE(drawClipped(kTransforms[0], box, true).outside) << box.x << "," << box.y;
  }
}

}  // namespace
