/*
 * Gives the RGB image assignments that leave it with its own pixel buffer.
 */
#include "ofxCvColorImage.h"

#include "ofxCvGrayscaleImage.h"

ofxCvColorImage& ofxCvColorImage::operator=(const ofxCvColorImage& other) {
  if (this != &other) {
    // Plain cv::Mat assignment would share the buffer, so edits to one image would show in both.
    mat_ = other.mat_.clone();
    flagImageChanged();
  }
  return *this;
}

ofxCvColorImage& ofxCvColorImage::operator=(const ofxCvGrayscaleImage& grey) {
  mat_ = grey.getCvMat().empty() ? cv::Mat() : converted(grey.getCvMat());
  flagImageChanged();
  return *this;
}

ofxCvColorImage& ofxCvColorImage::operator=(const ofPixels& pixels) {
  setFromPixels(pixels);
  return *this;
}
