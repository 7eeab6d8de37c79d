#pragma once
// Images for vision work, held as OpenCV matrices of 8-bit channels.
// ofxCvColorImage has three channels (RGB), ofxCvGrayscaleImage one.
//
//   ofxCvColorImage colour;
//   colour.setFromPixels(picture.getPixels());  // RGBA and grey are converted
//   ofxCvGrayscaleImage grey;
//   grey = colour;                              // luminance, allocated to fit
//   grey.draw(x, y);                            // tinted by the current colour
//
// Drawing uploads the pixels to a texture when they have changed; without a
// GL context drawing does nothing and the pixels stay usable.

#include "ofPixels.h"
#include "ofTexture.h"

#include <opencv2/core.hpp>

enum ofxCvInterpolation { CV_INTERP_NEAREST = 0, CV_INTERP_LINEAR = 1, CV_INTERP_CUBIC = 2, CV_INTERP_AREA = 3 };

class ofxCvImage {
 public:
  virtual ~ofxCvImage() = default;

  void allocate(int w, int h);
  void clear();
  bool isAllocated() const { return !mat_.empty(); }
  bool bAllocated() const { return isAllocated(); }
  int getWidth() const { return mat_.cols; }
  int getHeight() const { return mat_.rows; }
  int getNumChannels() const { return channels(); }

  // Takes pixels of any channel count, converting them to this image's kind;
  // allocates (or re-allocates) to their size.
  void setFromPixels(const ofPixels& pixels);
  void setFromPixels(const unsigned char* data, int w, int h);  // this image's channel count
  void set(int value);                                          // every channel of every pixel

  const ofPixels& getPixels() const;
  ofPixels& getPixelsRef() { return const_cast<ofPixels&>(getPixels()); }
  cv::Mat& getCvMat() { return mat_; }
  const cv::Mat& getCvMat() const { return mat_; }
  // Call after changing the matrix directly.
  void flagImageChanged() { changed_ = true; }

  // New size, content stretched to it.
  void resize(int w, int h, ofxCvInterpolation interpolation = CV_INTERP_LINEAR);
  // Stretches another image (of the same kind) into this one's size.
  void scaleIntoMe(const ofxCvImage& other, ofxCvInterpolation interpolation = CV_INTERP_LINEAR);

  void setUseTexture(bool use) { useTexture_ = use; }
  ofTexture& getTexture();
  void draw(float x, float y) const;
  void draw(float x, float y, float w, float h) const;

 protected:
  virtual int channels() const = 0;
  // Converts a matrix of 1, 3 or 4 channels (RGB order) to this kind.
  cv::Mat converted(const cv::Mat& source) const;

  cv::Mat mat_;
  mutable bool changed_ = true;

 private:
  void uploadIfChanged() const;

  mutable ofPixels pixels_;
  mutable bool pixelsStale_ = true;
  mutable ofTexture texture_;
  mutable bool textureStale_ = true;
  bool useTexture_ = true;
};
