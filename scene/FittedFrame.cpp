/*
 * Fits a native-sized rectangle into the screen, then maps window positions back through that
 * rectangle; the integer mapping truncates the result of the exact one.
 */
#include "scene/FittedFrame.h"

#include "ofMath.h"

namespace scene {

FittedFrame::FittedFrame(float nativeWidth, float nativeHeight, float screenWidth, float screenHeight)
    : nativeWidth(nativeWidth), nativeHeight(nativeHeight) {
  fitInto(screenWidth, screenHeight);
}

void FittedFrame::fitInto(float screenWidth, float screenHeight) {
  // Starting from the native size on every call keeps earlier fits from affecting the aspect
  // ratio.
  fitted = ofRectangle(0, 0, nativeWidth, nativeHeight);
  fitted.scaleTo(ofRectangle(0, 0, screenWidth, screenHeight), OF_SCALEMODE_FIT);
}

ofVec2f FittedFrame::mapToFrameExact(float x, float y) const {
  // The negated comparisons also catch NaN sizes.
  if (!(fitted.width > 0) || !(fitted.height > 0)) return ofVec2f(0, 0);
  return ofVec2f(ofMap(x, fitted.x, fitted.x + fitted.width, 0, nativeWidth),
                 ofMap(y, fitted.y, fitted.y + fitted.height, 0, nativeHeight));
}

ofVec2f FittedFrame::mapToFrame(int x, int y) const {
  ofVec2f exact = mapToFrameExact(static_cast<float>(x), static_cast<float>(y));
  return ofVec2f(static_cast<float>(static_cast<int>(exact.x)), static_cast<float>(static_cast<int>(exact.y)));
}

}  // namespace scene
