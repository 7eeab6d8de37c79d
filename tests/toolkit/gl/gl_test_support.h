#pragma once
// Shared by the GL tests: a fixture that makes the offscreen context current
// (failing clearly when there is no X display; ./test starts Xvfb) and
// helpers to look at pixels.

#include "ofColor.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

class GLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX (./test starts Xvfb): " << why;
    ofSetStyle(ofStyle());
    ofDisableDepthTest();
  }
};

// A colour that prints readably in failure messages.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline Rgba at(const ofPixels& px, int x, int y) {
  ofColor c = px.getColor(x, y);
  return {c.r, c.g, c.b, c.a};
}

// Channels equal within `tolerance` (rounding of blends differs by one step
// between drivers).
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 1) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}
