#pragma once
// A GL test on the paint screen's sample content: an offscreen GL context
// (a test fails at once without an X display with GLX), the default style,
// and the data folder pointed at the sample content for the test, given
// back after it.

#include <gtest/gtest.h>

#include <string>

#include "ofDataPath.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "tests/effects/PaintContentFixture.h"

namespace paint_test {

class PaintContentGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    previousRoot_ = ofGetDataPathRoot();
    ofSetDataPathRoot(PaintContent::folder());
  }
  void TearDown() override { ofSetDataPathRoot(previousRoot_); }

 private:
  std::string previousRoot_;
};

}  // namespace paint_test
