#pragma once
// A scene of a fixed native size is shown fitted into the screen (aspect kept,
// centred, bars on the long side). Input arrives in window pixels and is
// mapped back into the native frame through that same rectangle on both
// axes, so a tap lands on what is drawn under the finger on any screen shape.

#include "ofRectangle.h"
#include "ofVec2f.h"

// The native frame (0, 0, width, height) fitted into (0, 0, screen size).
ofRectangle fitFrame(float nativeWidth, float nativeHeight, float screenWidth, float screenHeight);

// A window position in native coordinates, both truncated toward zero.
ofVec2f mapToFrame(const ofRectangle& fitted, float nativeWidth, float nativeHeight, int x, int y);
