#pragma once
// A scene of a fixed native size shown fitted into a screen: aspect kept,
// centred, bars on the long side. Window positions (touch and mouse) map back
// into the native frame through that same rectangle on both axes, so a tap
// lands on what is drawn under the finger on any screen shape.
//
// Every screen keeps one of these (a loaded ofxInteractive holds its own) and
// maps input through it rather than recomputing the rectangle.

#include "ofRectangle.h"
#include "ofVec2f.h"

namespace scene {

class FittedFrame {
 public:
  FittedFrame() = default;
  FittedFrame(float nativeWidth, float nativeHeight, float screenWidth, float screenHeight);

  // Fits the native frame into (0, 0, screenWidth, screenHeight) again.
  void fitInto(float screenWidth, float screenHeight);

  // The native frame's rectangle on the screen, in window pixels.
  const ofRectangle& getFitted() const { return fitted; }
  float getNativeWidth() const { return nativeWidth; }
  float getNativeHeight() const { return nativeHeight; }

  // A window position in native coordinates, each truncated toward zero (the
  // whole pixel under the finger). (0, 0) while nothing is fitted.
  ofVec2f mapToFrame(int x, int y) const;
  // The same without truncation, for drags and sub-pixel positions.
  ofVec2f mapToFrameExact(float x, float y) const;

 private:
  float nativeWidth = 0;
  float nativeHeight = 0;
  ofRectangle fitted;
};

}  // namespace scene
