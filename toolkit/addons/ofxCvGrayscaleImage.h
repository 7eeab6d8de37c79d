#pragma once
// One-channel (luminance) vision image; see ofxCvImage.h.

#include "ofxCvImage.h"

class ofxCvColorImage;

class ofxCvGrayscaleImage : public ofxCvImage {
 public:
  ofxCvGrayscaleImage() = default;
  ofxCvGrayscaleImage& operator=(const ofxCvGrayscaleImage& other);
  ofxCvGrayscaleImage(const ofxCvGrayscaleImage& other) : ofxCvImage() { *this = other; }
  // Luminance of the colour image (0.299 R + 0.587 G + 0.114 B).
  ofxCvGrayscaleImage& operator=(const ofxCvColorImage& colour);
  ofxCvGrayscaleImage& operator=(const ofPixels& pixels);

 protected:
  int channels() const override { return 1; }
};
