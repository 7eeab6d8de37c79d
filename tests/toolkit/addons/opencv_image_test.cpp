// Vision images: pixels in and out, colour to grey by the BT.601 luminance
// weights, stretching, and empty images staying harmless.

#include "ofxCvColorImage.h"
#include "ofxCvGrayscaleImage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Red grows with x, green with y and blue falls with x, so swapped channels or shifted rows change
// the values. The ramps fit a byte up to 7 columns and 5 rows; beyond that red (7 * 40 = 280) or
// green (5 * 60 = 300) wraps.
ofPixels rgbaPicture(int w, int h) {
  ofPixels px;
  px.allocate(w, h, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = px.getData() + (y * w + x) * 4;
      p[0] = (unsigned char)(x * 40);
      p[1] = (unsigned char)(y * 60);
      p[2] = (unsigned char)(255 - x * 30);
      p[3] = (unsigned char)(x == 0 ? 0 : 255);  // alpha is dropped, not blended
    }
  }
  return px;
}

TEST(OpenCvImage, ColourTakesRgbFromAnyPixels) {
  ofPixels rgba = rgbaPicture(5, 3);
  ofxCvColorImage colour;
  colour.setFromPixels(rgba);
  ASSERT_TRUE(colour.isAllocated());
  EXPECT_EQ(colour.getWidth(), 5);
  EXPECT_EQ(colour.getHeight(), 3);
  const ofPixels& out = colour.getPixels();
  ASSERT_EQ(out.getNumChannels(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const unsigned char* want = rgba.getData() + (y * 5 + x) * 4;
      // Same pixel, different strides: 4 bytes in the source, 3 in the result. Column 0 has alpha
      // 0 yet must keep its colour, for example 0, 60, 255 at x 0, y 1.
      const unsigned char* got = out.getData() + (y * 5 + x) * 3;
      EXPECT_EQ(got[0], want[0]);
      EXPECT_EQ(got[1], want[1]);
      EXPECT_EQ(got[2], want[2]);
    }
  }
}

TEST(OpenCvImage, GreyIsTheLuminanceOfTheColours) {
  ofPixels rgba = rgbaPicture(5, 3);
  ofxCvColorImage colour;
  colour.setFromPixels(rgba);
  ofxCvGrayscaleImage grey;
  grey = colour;  // allocates to fit
  ASSERT_EQ(grey.getWidth(), 5);
  ASSERT_EQ(grey.getHeight(), 3);
  const ofPixels& g = grey.getPixels();
  ASSERT_EQ(g.getNumChannels(), 1);
  for (int i = 0; i < 15; ++i) {
    const unsigned char* c = rgba.getData() + i * 4;
    // For i = 7 (x 2, y 1) the colour 80, 60, 195 gives 23.92 + 35.22 + 22.23 = 81.37. The
    // tolerance of 1 accepts a result rounded either way.
    double y = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
    EXPECT_NEAR(g.getData()[i], y, 1.0) << i;
  }
  // And back: grey in all three channels.
  ofxCvColorImage again;
  again = grey;
  const unsigned char* p = again.getPixels().getData() + 7 * 3;
  EXPECT_EQ(p[0], g.getData()[7]);
  EXPECT_EQ(p[1], g.getData()[7]);
  EXPECT_EQ(p[2], g.getData()[7]);
}

TEST(OpenCvImage, ResizeAndScaleIntoMe) {
  ofxCvGrayscaleImage small;
  const unsigned char data[4] = {10, 20, 30, 40};
  small.setFromPixels(data, 2, 2);
  ofxCvGrayscaleImage big;
  big.allocate(4, 4);
  // Nearest-neighbour copies values unblended, so each source pixel becomes an exact 2x2 block.
  big.scaleIntoMe(small, CV_INTERP_NEAREST);
  const unsigned char* b = big.getPixels().getData();
  const unsigned char want[16] = {10, 10, 20, 20, 10, 10, 20, 20, 30, 30, 40, 40, 30, 30, 40, 40};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b[i], want[i]) << i;
  small.resize(6, 2, CV_INTERP_NEAREST);
  EXPECT_EQ(small.getWidth(), 6);
  // Each column is repeated three times, making the first row 10 10 10 20 20 20; index 5 is its
  // last pixel.
  EXPECT_EQ(small.getPixels().getData()[5], 20);
}

TEST(OpenCvImage, DirectMatrixChangesShowAfterFlagging) {
  ofxCvGrayscaleImage grey;
  grey.allocate(3, 2);
  // Reading before the matrix write matters: pixels kept from this read would still hold 0 at
  // index 5 unless flagging refreshes them.
  EXPECT_EQ(grey.getPixels().getData()[0], 0);
  // Row comes first, then column: 1 * 3 + 2 is index 5 below.
  grey.getCvMat().at<unsigned char>(1, 2) = 99;
  grey.flagImageChanged();
  EXPECT_EQ(grey.getPixels().getData()[5], 99);
  grey.set(7);
  EXPECT_EQ(grey.getPixels().getData()[0], 7);
}

TEST(OpenCvImage, EmptyImagesStayHarmless) {
  ofxCvColorImage colour;
  ofxCvGrayscaleImage grey;
  grey = colour;
  EXPECT_FALSE(grey.isAllocated());
  EXPECT_FALSE(grey.getPixels().isAllocated());
  grey.draw(0, 0);
  colour.setFromPixels(ofPixels());
  EXPECT_FALSE(colour.isAllocated());
  // One zero side is enough to leave the image unallocated.
  colour.allocate(0, 5);
  EXPECT_FALSE(colour.isAllocated());
  colour.allocate(4, 4);
  colour.draw(1, 2);  // no GL context: nothing drawn, nothing broken
  EXPECT_EQ(colour.getPixels().getNumChannels(), 3);
}

}  // namespace
