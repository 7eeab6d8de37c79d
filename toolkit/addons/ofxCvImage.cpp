/*
 * Treats the matrix as the master copy and derives packed pixels and a texture from it on demand.
 * Writers change mat_ and raise changed_; getPixels turns that into two stale flags, and
 * uploadIfChanged calls it first so that the texture flag is current.
 */
#include "ofxCvImage.h"

#include "ofGLContext.h"

#include <opencv2/imgproc.hpp>

void ofxCvImage::allocate(int w, int h) {
  if (w <= 0 || h <= 0) {
    clear();
    return;
  }
  mat_ = cv::Mat::zeros(h, w, channels() == 1 ? CV_8UC1 : CV_8UC3);
  flagImageChanged();
}

void ofxCvImage::clear() {
  mat_.release();
  pixels_.clear();
  texture_.clear();
  flagImageChanged();
}

cv::Mat ofxCvImage::converted(const cv::Mat& source) const {
  const int from = source.channels();
  const int to = channels();
  // Cloning even when the channels match means the result never shares memory with the source.
  if (from == to) return source.clone();
  cv::Mat out;
  if (to == 1) {
    cv::cvtColor(source, out, from == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
  } else {
    cv::cvtColor(source, out, from == 4 ? cv::COLOR_RGBA2RGB : cv::COLOR_GRAY2RGB);
  }
  return out;
}

void ofxCvImage::setFromPixels(const ofPixels& pixels) {
  const int n = pixels.getNumChannels();
  if (!pixels.isAllocated() || (n != 1 && n != 3 && n != 4)) {
    clear();
    return;
  }
  // The view borrows the caller's memory and is only read; converted then makes the copy that mat_
  // keeps.
  cv::Mat view(pixels.getHeight(), pixels.getWidth(), CV_8UC(n), const_cast<unsigned char*>(pixels.getData()));
  mat_ = converted(view);
  flagImageChanged();
}

void ofxCvImage::setFromPixels(const unsigned char* data, int w, int h) {
  if (!data || w <= 0 || h <= 0) {
    clear();
    return;
  }
  cv::Mat view(h, w, CV_8UC(channels()), const_cast<unsigned char*>(data));
  mat_ = view.clone();
  flagImageChanged();
}

void ofxCvImage::set(int value) {
  if (mat_.empty()) return;
  mat_.setTo(cv::Scalar::all(value));
  flagImageChanged();
}

const ofPixels& ofxCvImage::getPixels() const {
  if (changed_) {
    // One change makes both copies stale, but they are refreshed separately: without a GL context
    // the pixels are rebuilt here while the texture flag waits for a later draw.
    pixelsStale_ = textureStale_ = true;
    changed_ = false;
  }
  if (pixelsStale_) {
    if (mat_.empty()) {
      pixels_.clear();
    } else {
      // A matrix set through getCvMat may have gaps between rows; cloning packs them.
      cv::Mat packed = mat_.isContinuous() ? mat_ : mat_.clone();
      pixels_.setFromPixels(packed.data, packed.cols, packed.rows, packed.channels());
    }
    pixelsStale_ = false;
  }
  return pixels_;
}

void ofxCvImage::resize(int w, int h, ofxCvInterpolation interpolation) {
  if (mat_.empty() || w <= 0 || h <= 0) return;
  cv::Mat out;
  cv::resize(mat_, out, cv::Size(w, h), 0, 0, int(interpolation));
  mat_ = out;
  flagImageChanged();
}

void ofxCvImage::scaleIntoMe(const ofxCvImage& other, ofxCvInterpolation interpolation) {
  if (mat_.empty() || other.mat_.empty()) return;
  cv::Mat source = converted(other.mat_);
  // converted always copies, so passing this image as its own source is fine.
  cv::resize(source, mat_, mat_.size(), 0, 0, int(interpolation));
  flagImageChanged();
}

void ofxCvImage::uploadIfChanged() const {
  const ofPixels& px = getPixels();
  if (!textureStale_ || !useTexture_ || !px.isAllocated() || !ofIsGLReady()) return;
  texture_.allocate(px);
  textureStale_ = false;
}

ofTexture& ofxCvImage::getTexture() {
  uploadIfChanged();
  return texture_;
}

void ofxCvImage::draw(float x, float y) const { draw(x, y, float(getWidth()), float(getHeight())); }

void ofxCvImage::draw(float x, float y, float w, float h) const {
  // An image emptied by assignment can still hold its old texture, as uploads skip empty pixels;
  // this test keeps that from being drawn.
  if (mat_.empty() || !useTexture_) return;
  uploadIfChanged();
  if (texture_.isAllocated()) texture_.draw(x, y, w, h);
}
