// Textures, images and frame buffers drawn and read back: 1:1 drawing of
// every format, sub-sections, the image's GL half, frame buffer row order
// and scissor boxes, nesting, and storage formats.

#include "gl_test_support.h"

#include "ofFbo.h"
#include "ofGLFormats.h"
#include "ofGLHeaders.h"
#include "ofGLImageTexture.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofRenderTarget.h"
#include "ofTexture.h"
#include "tests/support/LogRecorder.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A picture where every pixel differs: r = x * 17, g = y * 29, b = x ^ y, a
// = 255 (or 200 + x for an alpha picture).
ofPixels pattern(int w, int h, int channels) {
  ofPixels px;
  px.allocate(w, h, channels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = px.getData() + (static_cast<size_t>(y) * w + x) * channels;
      if (channels == 1) {
        p[0] = static_cast<unsigned char>(x * 17 + y * 3);
        continue;
      }
      p[0] = static_cast<unsigned char>(x * 17);
      p[1] = static_cast<unsigned char>(y * 29);
      p[2] = static_cast<unsigned char>(x ^ y);
      if (channels == 4) p[3] = static_cast<unsigned char>(200 + x);
    }
  }
  return px;
}

Rgba expectedAt(const ofPixels& src, int x, int y) {
  ofColor c = src.getColor(x, y);
  if (src.getNumChannels() == 1) return {c.r, c.r, c.r, 255};
  return {c.r, c.g, c.b, c.a};
}

class TextureTest : public GLTest {};

struct FormatCase {
  int channels;
  bool arb;
};

class TextureFormatTest : public GLTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(TextureFormatTest, DrawnOneToOne) {
  const FormatCase c = GetParam();
  const ofPixels src = pattern(13, 7, c.channels);  // odd row lengths: alignment
  ofTexture tex;
  tex.allocate(src, c.arb);
  ASSERT_TRUE(tex.isAllocated());
  EXPECT_EQ(tex.getTextureTarget(), c.arb ? GLenum(GL_TEXTURE_RECTANGLE_ARB) : GLenum(GL_TEXTURE_2D));
  EXPECT_EQ(tex.getWidth(), 13);
  ofPixels px = ofRenderToPixels(30, 20, [&] {
    ofSetColor(255);
    tex.draw(5, 3);
  });
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 13; ++x) {
      ASSERT_EQ(at(px, x + 5, y + 3), expectedAt(src, x, y)) << "pixel " << x << "," << y;
    }
  }
  EXPECT_EQ(at(px, 4, 3).a, 0);
  EXPECT_EQ(at(px, 18, 3).a, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureFormatTest,
                         ::testing::Values(FormatCase{4, true}, FormatCase{3, true}, FormatCase{1, true},
                                           FormatCase{4, false}, FormatCase{3, false}));

TEST_F(TextureTest, SubsectionDrawsThePartStartingAtTheSourcePixel) {
  const ofPixels src = pattern(16, 8, 4);
  ofTexture tex;
  tex.allocate(src);
  ofPixels px = ofRenderToPixels(20, 20, [&] {
    tex.drawSubsection(2, 2, 4, 3, 9, 5);  // the 4x3 part at (9, 5)
  });
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(px, 2 + x, 2 + y), expectedAt(src, 9 + x, 5 + y));
  }
  EXPECT_EQ(at(px, 6, 2).a, 0);
}

TEST_F(TextureTest, StretchedSubsection) {
  const ofPixels src = pattern(8, 8, 4);
  ofTexture tex;
  tex.allocate(src);
  tex.setTextureMinMagFilter(GL_NEAREST, GL_NEAREST);
  ofPixels px = ofRenderToPixels(20, 20, [&] {
    tex.drawSubsection(0, 0, 8, 8, 2, 2, 2, 2);  // 2x2 source pixels to 8x8
  });
  EXPECT_EQ(at(px, 1, 1), expectedAt(src, 2, 2));
  EXPECT_EQ(at(px, 6, 6), expectedAt(src, 3, 3));
  EXPECT_EQ(at(px, 6, 1), expectedAt(src, 3, 2));
}

TEST_F(TextureTest, TintedByTheColour) {
  ofPixels white;
  white.allocate(4, 4, 4);
  white.set(255);
  ofTexture tex;
  tex.allocate(white);
  ofPixels px = ofRenderToPixels(4, 4, [&] {
    ofSetColor(255, 128, 0, 255);
    tex.draw(0, 0);
  });
  EXPECT_TRUE(near(at(px, 2, 2), {255, 128, 0, 255}));
}

TEST_F(TextureTest, ReadBackAndReload) {
  const ofPixels src = pattern(9, 5, 4);
  ofTexture tex;
  tex.allocate(src);
  ofPixels back;
  tex.readToPixels(back);
  ASSERT_EQ(back.getWidth(), 9);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(at(back, x, y), expectedAt(src, x, y));
  // Loading a larger picture grows the storage.
  const ofPixels bigger = pattern(12, 6, 4);
  tex.loadData(bigger);
  EXPECT_EQ(tex.getWidth(), 12);
  tex.readToPixels(back);
  EXPECT_EQ(at(back, 11, 5), expectedAt(bigger, 11, 5));
}

TEST_F(TextureTest, CopiesShareOneTexture) {
  ofTexture a;
  a.allocate(4, 4, GL_RGBA);
  GLuint id = a.getTextureId();
  {
    ofTexture b = a;
    EXPECT_EQ(b.getTextureId(), id);
  }
  EXPECT_TRUE(glIsTexture(id));  // still held by a
  a.clear();
  EXPECT_FALSE(glIsTexture(id));
}

TEST_F(TextureTest, ImageUploadsDrawsAndKeepsTheTextureWithoutPixels) {
  ofImage image(pattern(10, 6, 4));
  image.update();
  ASSERT_NE(image.getTexture(), nullptr);
  ASSERT_NE(ofGetImageTexture(image), nullptr);
  image.freePixels();
  EXPECT_EQ(image.getWidth(), 10);
  EXPECT_EQ(image.getHeight(), 6);
  const ofPixels src = pattern(10, 6, 4);
  ofPixels px = ofRenderToPixels(30, 20, [&] {
    image.draw(1, 2);
    image.drawSubsection(15, 2, 3, 2, 4, 1);
  });
  EXPECT_EQ(at(px, 1, 2), expectedAt(src, 0, 0));
  EXPECT_EQ(at(px, 10, 7), expectedAt(src, 9, 5));
  EXPECT_EQ(at(px, 15, 2), expectedAt(src, 4, 1));
  EXPECT_EQ(at(px, 17, 3), expectedAt(src, 6, 2));
  // keepOnlyTexture does both steps: the picture goes up, the pixels go.
  ofImage drawnOnly(src);
  EXPECT_TRUE(drawnOnly.keepOnlyTexture());
  EXPECT_FALSE(drawnOnly.getPixelsRef().isAllocated());
  EXPECT_TRUE(drawnOnly.isAllocated());
  px = ofRenderToPixels(30, 20, [&] { drawnOnly.draw(1, 2); });
  EXPECT_EQ(at(px, 10, 7), expectedAt(src, 9, 5));
}

// A grey picture is stored as luminance (and alpha) and draws exactly as
// the same pixels in an RGB(A) texture do: one to one, and tinted and
// blended over a colour. A picture with one coloured pixel keeps its
// colours, and a grey image that turns coloured is uploaded anew in colour.
TEST_F(TextureTest, GreyImagesTakeLessStorageAndDrawTheSame) {
  struct Case {
    int channels;
    bool grey;
    GLint stored;
  } cases[] = {{4, true, GL_LUMINANCE_ALPHA}, {3, true, GL_LUMINANCE}, {4, false, GL_RGBA}, {3, false, GL_RGB}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + (c.grey ? " grey" : " colour"));
    ofPixels src = pattern(13, 7, c.channels);
    for (size_t i = 0; i < src.size(); i += c.channels) src.getData()[i + 1] = src.getData()[i + 2] = src.getData()[i];
    if (!c.grey) src.getData()[src.size() - c.channels + 1] = 7;  // the last pixel's green
    ofImage image(src);
    image.update();
    ofTexture* texture = ofGetImageTexture(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(ofGetGLFormatFromInternal(texture->getTextureData().glInternalFormat), c.stored);
    ofTexture reference;
    reference.allocate(src);  // a plain texture keeps the pixels' own format
    auto drawn = [&](const std::function<void(float)>& draw) {
      return ofRenderToPixels(40, 20, [&] {
        ofClear(40, 90, 160, 255);
        ofEnableAlphaBlending();
        ofSetColor(255);
        draw(1);
        ofSetColor(200, 120, 60, 180);
        draw(20);
        ofDisableAlphaBlending();
      });
    };
    const ofPixels mine = drawn([&](float x) { image.draw(x, 2); });
    const ofPixels theirs = drawn([&](float x) { reference.draw(x, 2); });
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) ASSERT_EQ(at(mine, x, y), at(theirs, x, y)) << x << "," << y;
    }
    EXPECT_FALSE(at(mine, 21, 3) == at(mine, 2, 3));  // the tint shows
  }
  // Grey first, then coloured: the texture follows the pixels.
  ofPixels src = pattern(5, 3, 4);
  for (size_t i = 0; i < src.size(); i += 4) src.getData()[i + 1] = src.getData()[i + 2] = src.getData()[i];
  ofImage image(src);
  image.update();
  image.setColor(2, 1, ofColor(250, 10, 20, 255));
  image.update();
  ofPixels px = ofRenderToPixels(10, 10, [&] {
    ofSetColor(255);
    image.draw(0, 0);
  });
  EXPECT_EQ(at(px, 2, 1), (Rgba{250, 10, 20, 255}));
  EXPECT_EQ(at(px, 0, 0), expectedAt(src, 0, 0));
}

TEST_F(TextureTest, ImageDrawnAtAGivenSize) {
  ofPixels red;
  red.allocate(2, 2, 3);
  for (int i = 0; i < 4; ++i) red.getData()[i * 3] = 255;
  ofImage image(red);
  ofPixels px = ofRenderToPixels(20, 20, [&] { image.draw(0, 0, 10, 10); });
  EXPECT_EQ(at(px, 9, 9), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 10, 10).a, 0);
}

// A side longer than the driver takes is refused with an error instead of
// leaving a texture that draws empty; the longest one is taken, for both
// targets.
TEST_F(TextureTest, ASideLongerThanTheGLTakesIsRefused) {
  const int most = ofGetGLMaxTextureSize();
  ASSERT_GE(most, 1024) << "every GL takes 1024";
  LogRecorder log;
  for (bool arb : {true, false}) {
    SCOPED_TRACE(arb ? "rectangle" : "2D");
    ofTexture longest, wide, tall;
    longest.allocate(most, 1, GL_RGBA, arb);
    EXPECT_TRUE(longest.isAllocated());
    wide.allocate(most + 1, 1, GL_RGBA, arb);
    EXPECT_FALSE(wide.isAllocated());
    tall.allocate(1, most + 1, GL_RGBA, arb);
    EXPECT_FALSE(tall.isAllocated());
  }
  EXPECT_EQ(log.count("larger than this GL takes"), 4);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

class FboTest : public GLTest {};

// Row 0 of a frame buffer is the top of its picture: a band drawn at the top
// is at the start of the read-back rows, and a scissor box given in drawing
// coordinates clips exactly that rectangle.
TEST_F(FboTest, RowsRunTopDownAndScissorBoxesAreDrawingRectangles) {
  ofFbo fbo;
  fbo.allocate(64, 48, GL_RGBA);
  fbo.begin();
  ofClear(0, 0, 0, 0);
  ofSetColor(255, 0, 0);
  ofDrawRectangle(0, 0, 64, 4);  // a red band along the top
  glEnable(GL_SCISSOR_TEST);
  glScissor(10, 20, 30, 8);  // x 10..39, y 20..27 in drawing coordinates
  ofSetColor(0, 255, 0);
  ofDrawRectangle(0, 0, 64, 48);
  glDisable(GL_SCISSOR_TEST);
  fbo.end();
  ofPixels px;
  fbo.readToPixels(px);
  EXPECT_EQ(at(px, 30, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 30, 3), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 30, 4).a, 0);
  EXPECT_EQ(at(px, 10, 20), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(px, 39, 27), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(px, 9, 20).a, 0);
  EXPECT_EQ(at(px, 40, 27).a, 0);
  EXPECT_EQ(at(px, 10, 19).a, 0);
  EXPECT_EQ(at(px, 10, 28).a, 0);
}

// The window's rows run the other way (GL's own): a scissor box there counts
// from the bottom. Drawing the frame buffer into the window shows it the
// right way up.
TEST_F(FboTest, DrawnIntoTheWindowTheRightWayUp) {
  ofFbo fbo;
  fbo.allocate(32, 16, GL_RGBA);
  fbo.begin();
  ofClear(0, 0, 0, 255);
  ofSetColor(255, 0, 0);
  ofDrawRectangle(0, 0, 32, 4);  // top band
  fbo.end();

  ofViewport();
  ofSetupScreen();
  ofClear(0, 0, 255, 255);
  ofSetColor(255);
  fbo.draw(0, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 4, 4);  // the window's bottom-left corner
  ofClear(0, 255, 0, 255);
  glDisable(GL_SCISSOR_TEST);
  ofPixels window = ofReadCurrentTargetPixels();
  const int h = window.getHeight();
  ASSERT_GE(h, 20);
  EXPECT_EQ(at(window, 5, 1), (Rgba{255, 0, 0, 255}));      // band at the top
  EXPECT_EQ(at(window, 5, 10), (Rgba{0, 0, 0, 255}));       // rest of the buffer
  EXPECT_EQ(at(window, 5, 17), (Rgba{0, 0, 255, 255}));     // below it: background
  EXPECT_EQ(at(window, 1, h - 2), (Rgba{0, 255, 0, 255}));  // scissor: bottom-left
}

// drawCopied copies the buffer's pixels where the view places it unscaled
// and upright on whole pixels and the state would not change them, and the
// result is what draw shows, pixel for pixel: in the window (whose rows run
// the other way) and in a frame buffer, clipped by the scissor and the
// target's edges alike. A fraction of a pixel, a scale, a tint, blending or
// a colour mask leave it to drawing. The same holds for a buffer stored in
// the window's pixel order.
TEST_F(FboTest, DrawnCopiedShowsWhatDrawingShows) {
  constexpr int kW = 40, kH = 24;
  const ofPixels src = pattern(kW, kH, 4);
  ofTexture texture;
  texture.allocate(src, false);
  ofFbo pictures[2];
  for (int windowOrder = 0; windowOrder < 2; ++windowOrder) {
    ofFbo::Settings settings;
    settings.width = kW;
    settings.height = kH;
    settings.windowPixelOrder = windowOrder == 1;
    ofFbo& picture = pictures[windowOrder];
    picture.allocate(settings);
    picture.begin();
    ofClear(0, 0, 0, 0);
    ofDisableAlphaBlending();
    ofSetColor(255);
    texture.draw(0, 0);
    picture.end();
  }

  struct Case {
    const char* name;
    bool intoWindow;
    float x, y;
    std::function<void()> state;
    bool copied;
  };
  const std::function<void()> none = [] {};
  const Case cases[] = {
      {"window, at the origin", true, 0, 0, none, true},
      {"window, moved", true, 17, 9, none, true},
      {"frame buffer, moved", false, 7, 2, none, true},
      {"window, translated", true, 0, 0, [] { ofTranslate(3, 4); }, true},
      {"window, scissored", true, 5, 5, [] {
         glEnable(GL_SCISSOR_TEST);
         glScissor(12, 200, 20, 50);
       }, true},
      {"frame buffer, scissored", false, 5, 5, [] {
         glEnable(GL_SCISSOR_TEST);
         glScissor(12, 8, 20, 9);
       }, true},
      {"window, scissored across its corner", true, 20, 30, [] {
         glEnable(GL_SCISSOR_TEST);
         glScissor(0, 0, 31, 700);
       }, true},
      {"frame buffer, scissored across its bottom right corner", false, 5, 5, [] {
         glEnable(GL_SCISSOR_TEST);
         glScissor(30, 20, 30, 25);
       }, true},
      {"window, over the left and bottom edges", true, -7, 240, none, true},
      {"frame buffer, over the right edge", false, 50, 3, none, true},
      {"window, half a pixel", true, 2.5f, 1, none, false},
      {"window, scaled", true, 0, 0, [] { ofScale(2, 2); }, false},
      {"window, tinted", true, 3, 3, [] { ofSetColor(255, 128, 0); }, false},
      {"window, blended", true, 3, 3, [] { ofEnableAlphaBlending(); }, false},
      {"frame buffer, blended", false, 3, 3, [] { ofEnableAlphaBlending(); }, false},
      {"window, alpha masked", true, 3, 3, [] { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE); }, false},
  };
  ofFbo target;
  target.allocate(64, 48, GL_RGBA);
  for (int windowOrder = 0; windowOrder < 2; ++windowOrder) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(windowOrder ? "stored in the window's order" : "stored as RGBA");
      const ofFbo& picture = pictures[windowOrder];
      ofPixels shown[2];
      bool copied = false;
      for (int copying = 0; copying < 2; ++copying) {
        if (c.intoWindow) {
          ofViewport();
          ofSetupScreen();
        } else {
          target.begin();
        }
        ofClear(20, 40, 60, 255);
        ofSetColor(255);
        ofDisableAlphaBlending();
        ofPushMatrix();
        c.state();
        if (copying) {
          const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
          GLint box[4] = {0, 0, 0, 0}, boxAfter[4] = {0, 0, 0, 0};
          glGetIntegerv(GL_SCISSOR_BOX, box);
          copied = picture.drawCopied(c.x, c.y);
          // The clip is as it was.
          glGetIntegerv(GL_SCISSOR_BOX, boxAfter);
          EXPECT_EQ(bool(glIsEnabled(GL_SCISSOR_TEST)), clipped);
          for (int i = 0; i < 4; ++i) EXPECT_EQ(boxAfter[i], box[i]);
        } else {
          picture.draw(c.x, c.y);
        }
        ofPopMatrix();
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        ofDisableAlphaBlending();
        ofSetColor(255);
        if (c.intoWindow) {
          shown[copying] = ofReadCurrentTargetPixels();
        } else {
          target.end();
          target.readToPixels(shown[copying]);
        }
      }
      EXPECT_EQ(copied, c.copied);
      ASSERT_EQ(shown[0].size(), shown[1].size());
      std::size_t differing = 0, pictured = 0;
      for (int y = 0; y < int(shown[0].getHeight()); ++y) {
        for (int x = 0; x < int(shown[0].getWidth()); ++x) {
          differing += !(at(shown[0], x, y) == at(shown[1], x, y));
          pictured += !(at(shown[0], x, y) == (Rgba{20, 40, 60, 255}));
        }
      }
      EXPECT_EQ(differing, 0u);
      EXPECT_GT(pictured, 100u) << "the picture shows";
    }
  }
}

TEST_F(FboTest, BeginDoesNotClearAndNestedBuffersRestoreTheirParent) {
  ofFbo outer, inner;
  outer.allocate(64, 48, GL_RGBA);
  inner.allocate(16, 16, GL_RGBA);
  outer.begin();
  ofClear(0, 0, 0, 255);
  ofSetColor(255, 0, 0);
  ofDrawRectangle(0, 0, 8, 8);
  inner.begin();
  ofClear(0, 0, 255, 255);
  ofSetColor(0, 255, 0);
  ofDrawRectangle(8, 8, 8, 8);  // inner's own bottom-right quarter
  EXPECT_EQ(ofGetCurrentViewport(), ofRectangle(0, 0, 16, 16));
  inner.end();
  EXPECT_EQ(ofGetCurrentViewport(), ofRectangle(0, 0, 64, 48));
  ofSetColor(255, 255, 0);
  ofDrawRectangle(56, 40, 8, 8);  // outer's bottom-right corner: matrices are outer's again
  ofSetColor(255);
  inner.draw(20, 10);
  outer.end();
  // begin again without clearing keeps what is there
  outer.begin();
  outer.end();

  ofPixels px;
  outer.readToPixels(px);
  EXPECT_EQ(at(px, 2, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 60, 44), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(at(px, 22, 12), (Rgba{0, 0, 255, 255}));  // inner's top-left: blue
  EXPECT_EQ(at(px, 33, 23), (Rgba{0, 255, 0, 255}));  // inner's bottom-right: green
  EXPECT_EQ(at(px, 40, 5), (Rgba{0, 0, 0, 255}));
  ofPixels innerPx;
  inner.readToPixels(innerPx);
  EXPECT_EQ(at(innerPx, 12, 12), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(ofGetRenderTargetDepth(), 0);
}

// A clip set on the window (the loop's changed part) does not reach into a
// frame buffer drawn meanwhile, and is the window's again after it.
TEST_F(FboTest, AWindowClipStaysOutsideFrameBuffersAndComesBackAfter) {
  ofFbo fbo;
  fbo.allocate(32, 16, GL_RGBA);
  ofViewport();
  ofSetupScreen();
  ofClear(0, 0, 255, 255);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 8, 8);  // the window's bottom-left corner
  fbo.begin();
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  ofClear(255, 0, 0, 255);  // the whole buffer
  fbo.end();
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  GLint box[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{0, 0, 8, 8}));
  ofClear(0, 255, 0, 255);  // clipped to the corner
  glDisable(GL_SCISSOR_TEST);

  ofPixels px;
  fbo.readToPixels(px);
  EXPECT_EQ(at(px, 0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 31, 15), (Rgba{255, 0, 0, 255}));
  ofPixels window = ofReadCurrentTargetPixels();
  const int h = window.getHeight();
  EXPECT_EQ(at(window, 1, h - 2), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(window, 9, h - 2), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(window, 1, h - 9), (Rgba{0, 0, 255, 255}));
}

TEST_F(FboTest, DrawingIntoAnUnallocatedBufferChangesNothing) {
  ofFbo outer, broken;
  outer.allocate(8, 8, GL_RGBA);
  broken.allocate(0, 0, GL_RGBA);  // logged, not allocated
  EXPECT_FALSE(broken.isAllocated());
  outer.begin();
  ofClear(255, 0, 0, 255);
  broken.begin();
  ofClear(0, 255, 0, 255);
  ofSetColor(0, 0, 255);
  ofDrawRectangle(0, 0, 8, 8);
  broken.end();
  ofDrawRectangle(0, 0, 2, 2);  // writes work again after end
  outer.end();
  ofPixels px;
  outer.readToPixels(px);
  EXPECT_EQ(at(px, 5, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(px, 1, 1), (Rgba{0, 0, 255, 255}));
}

TEST_F(FboTest, AllocatedClearedAndRgbReadsThreeChannels) {
  ofFbo fbo;
  fbo.allocate(8, 8, GL_RGB);
  ofPixels px;
  fbo.readToPixels(px);
  EXPECT_EQ(px.getNumChannels(), 3);
  EXPECT_EQ(at(px, 4, 4), (Rgba{0, 0, 0, 255}));
  ofFbo rgba;
  rgba.allocate(8, 8);
  rgba.readToPixels(px);
  EXPECT_EQ(at(px, 4, 4), (Rgba{0, 0, 0, 0}));
}

TEST_F(FboTest, StorageFormatsAndDepthStencil) {
  struct Case {
    GLint internal;
    bool depth, stencil, depthAsTexture;
    GLenum target;
  };
  const Case cases[] = {
      {GL_RGBA16, true, true, false, GL_TEXTURE_RECTANGLE_ARB},
      {GL_RGBA32F, false, false, false, GL_TEXTURE_RECTANGLE_ARB},
      {GL_RGBA16F, true, false, true, GL_TEXTURE_2D},
      {GL_RGB, true, true, true, GL_TEXTURE_2D},
  };
  for (const Case& c : cases) {
    ofFbo::Settings s;
    s.width = 20;
    s.height = 10;
    s.internalformat = c.internal;
    s.useDepth = c.depth;
    s.useStencil = c.stencil;
    s.depthStencilAsTexture = c.depthAsTexture;
    s.textureTarget = c.target;
    ofFbo fbo;
    fbo.allocate(s);
    ASSERT_TRUE(fbo.isAllocated()) << std::hex << c.internal;
    EXPECT_EQ(fbo.getTexture().getTextureTarget(), c.target);
    if (c.depthAsTexture) {
      EXPECT_TRUE(fbo.getDepthTexture().isAllocated());
    }
  }
}

TEST_F(FboTest, FloatStorageKeepsValuesAboveOne) {
  ofFbo fbo;
  fbo.allocate(4, 4, GL_RGBA32F);
  fbo.begin();
  glClearColor(2.5f, -1.0f, 0.25f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  GLfloat value[4];
  glReadPixels(1, 1, 1, 1, GL_RGBA, GL_FLOAT, value);
  fbo.end();
  EXPECT_FLOAT_EQ(value[0], 2.5f);
  EXPECT_FLOAT_EQ(value[1], -1.0f);
}

TEST_F(FboTest, StencilTestMasksDrawing) {
  ofFbo::Settings s;
  s.width = 20;
  s.height = 20;
  s.useDepth = true;
  s.useStencil = true;
  ofFbo fbo;
  fbo.allocate(s);
  fbo.begin();
  ofClear(0, 0, 0, 0);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  ofDrawRectangle(0, 0, 10, 20);  // mark the left half
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_EQUAL, 1, 0xff);
  ofSetColor(255);
  ofDrawRectangle(0, 0, 20, 20);
  glDisable(GL_STENCIL_TEST);
  fbo.end();
  ofPixels px;
  fbo.readToPixels(px);
  EXPECT_EQ(at(px, 5, 10).r, 255);
  EXPECT_EQ(at(px, 15, 10).a, 0);
}

}  // namespace
