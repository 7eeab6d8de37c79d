#pragma once
// A filter state kept per tracked blob. Touch blobs never step it; it is kept
// so that tracked records have the layout the effects expect.

class ofxKalman {
 public:
  virtual ~ofxKalman() = default;
  float state[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
