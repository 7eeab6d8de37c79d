/*
 * Gives the one-channel image assignments that copy or convert into its own buffer.
 */
#include "ofxCvGrayscaleImage.h"

#include "ofxCvColorImage.h"

ofxCvGrayscaleImage& ofxCvGrayscaleImage::operator=(const ofxCvGrayscaleImage& other) {
  if (this != &other) {
    mat_ = other.mat_.clone();
    flagImageChanged();
  }
  return *this;
}

ofxCvGrayscaleImage& ofxCvGrayscaleImage::operator=(const ofxCvColorImage& colour) {
  // cvtColor throws on an empty matrix, so an empty source just empties this image.
  mat_ = colour.getCvMat().empty() ? cv::Mat() : converted(colour.getCvMat());
  flagImageChanged();
  return *this;
}

ofxCvGrayscaleImage& ofxCvGrayscaleImage::operator=(const ofPixels& pixels) {
  setFromPixels(pixels);
  return *this;
}
