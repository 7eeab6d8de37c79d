/*
 * Fits a native frame into the screen and maps window points back through the fitted rectangle.
 */
#include "app/menu/FrameMapping.h"

#include "ofMath.h"

ofRectangle fitFrame(float nativeWidth, float nativeHeight, float screenWidth, float screenHeight) {
  ofRectangle frame(0, 0, nativeWidth, nativeHeight);
  frame.scaleTo(ofRectangle(0, 0, screenWidth, screenHeight), OF_SCALEMODE_FIT);
  return frame;
}

ofVec2f mapToFrame(const ofRectangle& fitted, float nativeWidth, float nativeHeight, int x, int y) {
  if (fitted.width <= 0 || fitted.height <= 0) return ofVec2f(0, 0);
  float sx = ofMap(static_cast<float>(x), fitted.x, fitted.x + fitted.width, 0, nativeWidth);
  // Nothing is clamped: 1920 x 1080 on a 1024 x 768 screen fits at y 96 with height 576, so y 384
  // gives 540 and y 48, in the bar, gives -90.
  float sy = ofMap(static_cast<float>(y), fitted.y, fitted.y + fitted.height, 0, nativeHeight);
  return ofVec2f(static_cast<float>(static_cast<int>(sx)), static_cast<float>(static_cast<int>(sy)));
}
