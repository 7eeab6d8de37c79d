#pragma once
// The blob record: one finger on the screen, in the shape camera blob
// tracking gives (a contour with a centroid and a bounding box).

#include "ofRectangle.h"
#include "ofVec3f.h"

#include <vector>

struct ofxCvBlob {
  int id = 0;
  float area = 0;            // contour area; 0 for touch blobs
  float length = 0;          // contour length; 0 for touch blobs
  ofRectangle boundingRect;  // in a 640 x 480 camera frame
  ofPoint centroid;          // normalised to 0..1 of the screen, z = 0
  ofPoint displacement;      // change of centroid since the previous report
  bool hole = false;
  std::vector<ofPoint> pts;  // contour, normalised like centroid
  int nPts = 0;
};
