#pragma once
// One touch that is down, as the blob tracker keeps it.

#include "app/input/ofxCvBlob.h"
#include "app/input/ofxKalman.h"

struct TrackedBlob {
  int id = 0;      // the touch id
  ofxCvBlob blob;  // the blob as last reported
  int reserved = 0;
  ofxKalman filterX, filterY;
};
