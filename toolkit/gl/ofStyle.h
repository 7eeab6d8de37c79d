#pragma once
// The drawing style: what ofPushStyle saves and ofPopStyle brings back.

#include "ofColor.h"
#include "ofGLConstants.h"

struct ofStyle {
  ofColor color = ofColor(255, 255, 255, 255);
  ofColor bgColor = ofColor(60, 60, 60, 255);
  bool bFill = true;
  float lineWidth = 1.0f;
  ofBlendMode blendingMode = OF_BLENDMODE_DISABLED;
  ofPolyWindingMode polyMode = OF_POLY_WINDING_ODD;
  ofRectMode rectMode = OF_RECTMODE_CORNER;
  int circleResolution = 32;
  bool smoothing = false;
};
