// The umbrella header compiles as one unit and its parts work together.
#include "ofMain.h"

#include <gtest/gtest.h>

namespace {

TEST(UmbrellaTest, CorePartsWorkTogether) {
  struct Mover {
    ofPoint last;
    void onTarget(ofVec3f& p) { last = p; }
  } mover;
  ofEvent<ofVec3f> targetEvent;
  ofAddListener(targetEvent, &mover, &Mover::onTarget);
  ofVec3f target(1, 2, 3);
  ofNotifyEvent(targetEvent, target);
  EXPECT_EQ(mover.last, target);
  EXPECT_EQ(ofToString(target), "1, 2, 3");
  EXPECT_EQ(ofToString(ofRectangle(0, 0, 1920, 1080)), "0, 0, 1920, 1080");
  int red = 300;  // keeps its low 8 bits
  EXPECT_EQ(ofToString(ofColor(red, 2, 3)), "44, 2, 3, 255");
  EXPECT_FLOAT_EQ(float(PI), 3.14159265f);
}

}  // namespace
