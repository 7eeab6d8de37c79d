// Frame buffers stored in the window's pixel order (blue, green, red, alpha
// in memory): what is drawn into them, read from them and copied from them
// into the window is exactly what a buffer stored as RGBA gives, upright and
// with every channel in its place; only the storage differs.

#include "gl_test_support.h"

#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofTexture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// An opaque picture where every pixel differs and no two channels agree
// along a row or a column: r = 10 + x * 7, g = 200 - y * 5, b = (x * 3 + y
// * 11) & 255. A copy flipped top to bottom, mirrored or with two channels
// swapped gives other values.
ofPixels asymmetricPicture(int w, int h) {
  ofPixels px;
  px.allocate(w, h, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = px.getData() + (static_cast<size_t>(y) * w + x) * 4;
      p[0] = static_cast<unsigned char>(10 + x * 7);
      p[1] = static_cast<unsigned char>(200 - y * 5);
      p[2] = static_cast<unsigned char>((x * 3 + y * 11) & 255);
      p[3] = 255;
    }
  }
  return px;
}

Rgba sourceAt(const ofPixels& src, int x, int y) {
  ofColor c = src.getColor(x, y);
  return {c.r, c.g, c.b, c.a};
}

// A buffer of the picture's size holding the picture.
void fillWithPicture(ofFbo& fbo, const ofPixels& picture, bool windowOrder) {
  ofFbo::Settings settings;
  settings.width = static_cast<int>(picture.getWidth());
  settings.height = static_cast<int>(picture.getHeight());
  settings.windowPixelOrder = windowOrder;
  fbo.allocate(settings);
  ofTexture texture;
  texture.allocate(picture, false);
  fbo.begin();
  ofClear(0, 0, 0, 0);
  ofDisableAlphaBlending();
  ofSetColor(255);
  texture.draw(0, 0);
  fbo.end();
}

const char* orderName(bool windowOrder) { return windowOrder ? "window order" : "RGBA order"; }

class FboWindowOrderTest : public GLTest {};

// Copied into the window unscaled, the picture lands upright, unmirrored and
// with its channels in place, whole and under a clip alike.
TEST_F(FboWindowOrderTest, CopiedIntoTheWindowUprightAndExact) {
  constexpr int kW = 30, kH = 20, kX = 11, kY = 6;
  const ofPixels src = asymmetricPicture(kW, kH);
  for (bool windowOrder : {false, true}) {
    SCOPED_TRACE(orderName(windowOrder));
    ofFbo picture;
    fillWithPicture(picture, src, windowOrder);
    for (bool clipped : {false, true}) {
      SCOPED_TRACE(clipped ? "clipped" : "whole");
      ofViewport();
      ofSetupScreen();
      ofClear(1, 2, 3, 255);
      ofDisableAlphaBlending();
      ofSetColor(255);
      GLint viewport[4];
      glGetIntegerv(GL_VIEWPORT, viewport);
      const int windowHeight = viewport[3];
      // The clip keeps picture columns 4..15 and rows 3..12 (the window's
      // rows count from the bottom).
      if (clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(kX + 4, windowHeight - (kY + 13), 12, 10);
      }
      EXPECT_TRUE(picture.drawCopied(kX, kY));
      glDisable(GL_SCISSOR_TEST);
      const ofPixels window = ofReadCurrentTargetPixels();
      ASSERT_EQ(static_cast<int>(window.getHeight()), windowHeight);
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          const bool inside = !clipped || (x >= 4 && x < 16 && y >= 3 && y < 13);
          const Rgba expected = inside ? sourceAt(src, x, y) : Rgba{1, 2, 3, 255};
          ASSERT_EQ(at(window, kX + x, kY + y), expected) << "picture pixel " << x << "," << y;
        }
      }
      EXPECT_EQ(at(window, kX - 1, kY), (Rgba{1, 2, 3, 255}));
      EXPECT_EQ(at(window, kX, kY - 1), (Rgba{1, 2, 3, 255}));
      EXPECT_EQ(at(window, kX + kW, kY + kH - 1), (Rgba{1, 2, 3, 255}));
      EXPECT_EQ(at(window, kX + kW - 1, kY + kH), (Rgba{1, 2, 3, 255}));
    }
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Read back, drawn elsewhere and drawn into in part, a buffer in the window's
// order gives what one in RGBA order gives, value for value.
TEST_F(FboWindowOrderTest, ReadDrawnAndDrawnIntoAsAnRgbaBuffer) {
  constexpr int kW = 26, kH = 18;
  const ofPixels src = asymmetricPicture(kW, kH);
  ofPixels read[2], drawn[2];
  std::vector<unsigned char> rgba[2];
  for (int windowOrder = 0; windowOrder < 2; ++windowOrder) {
    SCOPED_TRACE(orderName(windowOrder == 1));
    ofFbo fbo;
    fillWithPicture(fbo, src, windowOrder == 1);
    // A translucent square blended over a clipped part.
    fbo.begin();
    glEnable(GL_SCISSOR_TEST);
    glScissor(3, 4, 9, 7);
    ofEnableAlphaBlending();
    ofSetColor(250, 20, 90, 128);
    ofDrawRectangle(0, 0, kW, kH);
    ofDisableAlphaBlending();
    glDisable(GL_SCISSOR_TEST);
    fbo.end();
    fbo.readToPixels(read[windowOrder]);
    fbo.readToRGBA(rgba[windowOrder]);
    ofSetColor(255);
    drawn[windowOrder] = ofRenderToPixels(kW + 4, kH + 4, [&] { fbo.draw(2, 2); });
    // Outside the square the picture is as drawn.
    EXPECT_EQ(at(read[windowOrder], 0, 0), sourceAt(src, 0, 0));
    EXPECT_EQ(at(read[windowOrder], kW - 1, kH - 1), sourceAt(src, kW - 1, kH - 1));
    EXPECT_EQ(at(read[windowOrder], 12, 4), sourceAt(src, 12, 4));
    EXPECT_EQ(at(read[windowOrder], 3, 11), sourceAt(src, 3, 11));
    EXPECT_FALSE(at(read[windowOrder], 3, 4) == sourceAt(src, 3, 4)) << "the square shows";
  }
  ASSERT_EQ(read[0].size(), read[1].size());
  EXPECT_EQ(std::memcmp(read[0].getData(), read[1].getData(), read[0].size()), 0);
  EXPECT_EQ(rgba[0], rgba[1]);
  ASSERT_EQ(drawn[0].size(), drawn[1].size());
  EXPECT_EQ(std::memcmp(drawn[0].getData(), drawn[1].getData(), drawn[0].size()), 0);
}

// The storage keeps 8 bits a channel; other formats keep theirs, the order
// being asked for 8-bit RGBA only.
TEST_F(FboWindowOrderTest, StorageKeepsItsDepth) {
  struct Case {
    int internalformat;
    int bits;
  };
  for (const Case c : {Case{GL_RGBA, 8}, Case{GL_RGBA8, 8}, Case{GL_RGBA16, 16}}) {
    SCOPED_TRACE(c.internalformat);
    ofFbo::Settings settings;
    settings.width = 8;
    settings.height = 4;
    settings.internalformat = c.internalformat;
    settings.windowPixelOrder = true;
    ofFbo fbo;
    fbo.allocate(settings);
    ASSERT_TRUE(fbo.isAllocated());
    const ofTexture& texture = fbo.getTexture();
    glBindTexture(texture.getTextureTarget(), texture.getTextureId());
    for (GLenum channel : {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE}) {
      GLint size = 0;
      glGetTexLevelParameteriv(texture.getTextureTarget(), 0, channel, &size);
      EXPECT_EQ(size, c.bits);
    }
    glBindTexture(texture.getTextureTarget(), 0);
  }
}

// On the software renderer the tests and the program run on, the storage
// really is blue first (its preferred read format says so), which is what
// lets a copy into the window be one of memory; a buffer in RGBA order is not.
TEST_F(FboWindowOrderTest, StoredBlueFirstOnTheSoftwareRenderer) {
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer.find("llvmpipe") == std::string::npos) GTEST_SKIP() << "storage order is the renderer's choice";
  auto readFormat = [](const ofFbo& fbo) {
    GLint previous = 0, format = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo.getId());
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return format;
  };
  const ofPixels src = asymmetricPicture(4, 4);
  ofFbo windowOrdered, rgbaOrdered;
  fillWithPicture(windowOrdered, src, true);
  fillWithPicture(rgbaOrdered, src, false);
  EXPECT_EQ(readFormat(windowOrdered), GL_BGRA);
  EXPECT_EQ(readFormat(rgbaOrdered), GL_RGBA);
}

}  // namespace
