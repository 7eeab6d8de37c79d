/*
 * Checks 8-bit, float and 16-bit colours: construction, conversion between channel ranges, hex and
 * HSB forms, and arithmetic. Each test builds its own values and compares whole colours or single
 * channels, so no test depends on another.
 */
#include "ofColor.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorTest, IntsKeepTheirLowEightBits) {
  // Each pair holds an input and the channel expected from its low eight bits: 300 is 256 + 44, so
  // 44 remains, and -1 has all bits set, so 255 remains.
  const int values[][2] = {{0, 0}, {255, 255}, {256, 0}, {300, 44}, {-1, 255}, {511, 255}, {-256, 0}};
  for (const auto& v : values) {
    const int in = v[0];
    const ofColor c(in, in, in, in);
    EXPECT_EQ(c.r, v[1]) << in;
    EXPECT_EQ(c.a, v[1]) << in;
  }
  const ofColor gray(128, 64);
  EXPECT_EQ(gray, ofColor(128, 128, 128, 64));
  EXPECT_EQ(ofColor(1, 2, 3).a, 255);
  EXPECT_EQ(ofColor().a, 255);
}

TEST(ColorTest, ConversionsBetweenRanges) {
  const ofFloatColor f(ofColor(255, 0, 51, 102));
  EXPECT_FLOAT_EQ(f.r, 1.0f);
  EXPECT_FLOAT_EQ(f.g, 0.0f);
  EXPECT_FLOAT_EQ(f.b, 0.2f);
  EXPECT_FLOAT_EQ(f.a, 0.4f);
  // Scaling rounds to nearest: 0.5 * 255 is 127.5 and must give 128.
  EXPECT_EQ(ofColor(ofFloatColor(0.4f, 0.5f, 1.0f, 0.6f)), ofColor(102, 128, 255, 153));
  EXPECT_EQ(ofColor(ofFloatColor(2.0f, -1.0f, 0.0f)), ofColor(255, 0, 0));  // clamped
  EXPECT_FLOAT_EQ(ofFloatColor(0.4f).a, 1.0f);
  EXPECT_EQ(ofShortColor(ofColor(255, 0, 0)).r, 65535);
}

TEST(ColorTest, HexAndHsb) {
  ofColor c;
  c.setHex(0x3366CC, 200);
  EXPECT_EQ(c, ofColor(0x33, 0x66, 0xCC, 200));
  EXPECT_EQ(c.getHex(), 0x3366CC);
  EXPECT_EQ(ofColor::fromHsb(0, 255, 255), ofColor(255, 0, 0));
  // Hue runs from 0 to 255, not in degrees, so green sits at 85.
  EXPECT_EQ(ofColor::fromHsb(255.0f / 3, 255, 255), ofColor(0, 255, 0));
  EXPECT_EQ(ofColor::fromHsb(0, 0, 128), ofColor(128, 128, 128));
  float h, s, b;
  ofColor(0, 0, 255).getHsb(h, s, b);
  EXPECT_NEAR(h, 255.0f * 2 / 3, 1e-3);
  EXPECT_EQ(s, 255);
  EXPECT_EQ(b, 255);
  const ofColor orange(255, 128, 0);
  EXPECT_EQ(ofColor::fromHsb(orange.getHue(), orange.getSaturation(), orange.getBrightness()), orange);
}

TEST(ColorTest, ArithmeticClampsAndKeepsAlpha) {
  const ofColor a(200, 100, 50, 77);
  EXPECT_EQ(a + ofColor(100, 100, 100), ofColor(255, 200, 150, 77));
  EXPECT_EQ(a - ofColor(250, 0, 0), ofColor(0, 100, 50, 77));
  EXPECT_EQ(a * 2.0f, ofColor(255, 200, 100, 77));
  EXPECT_EQ(a / 0.0f, a);  // no division by zero
  // Unlike the operators above, blending changes alpha as well.
  EXPECT_EQ(ofColor(0, 0, 0, 0).getLerped(ofColor(255, 255, 255, 255), 0.5f), ofColor(128, 128, 128, 128));
  EXPECT_EQ(ofColor(10, 20, 30).getInverted(), ofColor(245, 235, 225));
  EXPECT_EQ(ofColor::white, ofColor(255, 255, 255, 255));
  EXPECT_EQ(ofFloatColor::red, ofFloatColor(1, 0, 0, 1));
}

}  // namespace
