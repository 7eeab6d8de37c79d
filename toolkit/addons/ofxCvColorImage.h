/*
 * Fixes the vision image at three channels and declares its copying and converting assignments.
 */
#pragma once
// Three-channel (RGB) vision image; see ofxCvImage.h.

#include "ofxCvImage.h"

class ofxCvGrayscaleImage;

class ofxCvColorImage : public ofxCvImage {
 public:
  ofxCvColorImage() = default;
  ofxCvColorImage& operator=(const ofxCvColorImage& other);
  // Copies through the assignment, so the matrix is cloned and useTexture_ keeps its default.
  ofxCvColorImage(const ofxCvColorImage& other) : ofxCvImage() { *this = other; }
  ofxCvColorImage& operator=(const ofxCvGrayscaleImage& grey);
  ofxCvColorImage& operator=(const ofPixels& pixels);

 protected:
  int channels() const override { return 3; }
};
