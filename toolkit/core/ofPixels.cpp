/*
 * Keeps a picture in one contiguous byte buffer, data_, whose length is width_ x height_ x
 * channels_, and offers pixel access, format conversion, scaling, cropping and pasting on it.
 * Operations that change the size or channel count build a second buffer and move it in at the
 * end, so the source stays readable while they work. The allocate functions and clear() set buffer
 * and dimensions together, and the pixel functions rely on that agreement for their offsets.
 * Smooth scaling is handed to ofFreeImageRescale; nearest neighbour is done here.
 */
#include "ofPixels.h"

#include "ofFreeImage.h"

#include <algorithm>
#include <cstring>

int ofGetNumChannelsFromImageType(ofImageType type) {
  switch (type) {
    case OF_IMAGE_GRAYSCALE:
      return 1;
    case OF_IMAGE_COLOR:
      return 3;
    case OF_IMAGE_COLOR_ALPHA:
      return 4;
    default:
      return 0;
  }
}

ofImageType ofGetImageTypeFromNumChannels(int channels) {
  switch (channels) {
    case 1:
      return OF_IMAGE_GRAYSCALE;
    case 3:
      return OF_IMAGE_COLOR;
    case 4:
      return OF_IMAGE_COLOR_ALPHA;
    default:
      return OF_IMAGE_UNDEFINED;
  }
}

unsigned char ofPixelsLuminance(unsigned char r, unsigned char g, unsigned char b) {
  // The weights add up to 1000 and the 500 rounds to nearest, so the result fits a byte: white
  // gives 255500 / 1000 = 255, pure red 76745 / 1000 = 76. Equal channels come back unchanged.
  return static_cast<unsigned char>((299 * r + 587 * g + 114 * b + 500) / 1000);
}

void ofPixels::allocate(int width, int height, int channels) {
  // Clearing first means a rejected size leaves an empty picture, not the old one.
  clear();
  if (width <= 0 || height <= 0 || ofGetImageTypeFromNumChannels(channels) == OF_IMAGE_UNDEFINED) return;
  // Widening before the multiplication keeps the byte count of a large picture from overflowing
  // int.
  data_.assign(static_cast<std::size_t>(width) * height * channels, 0);
  width_ = width;
  height_ = height;
  channels_ = channels;
}

void ofPixels::allocateToOverwrite(int width, int height, int channels) {
  clear();
  if (width <= 0 || height <= 0 || ofGetImageTypeFromNumChannels(channels) == OF_IMAGE_UNDEFINED) return;
  // The buffer was just emptied, so resize() constructs every byte through the allocator's
  // value-less construct, which writes nothing.
  data_.resize(static_cast<std::size_t>(width) * height * channels);
  width_ = width;
  height_ = height;
  channels_ = channels;
}

void ofPixels::allocate(int width, int height, ofImageType type) {
  allocate(width, height, ofGetNumChannelsFromImageType(type));
}

void ofPixels::setFromPixels(const unsigned char* data, int width, int height, int channels) {
  // The old buffer is dropped before the copy, so data must not point into this object's own
  // pixels. A null data leaves a zero-filled picture of the requested size.
  allocate(width, height, channels);
  if (isAllocated() && data != nullptr) std::memcpy(data_.data(), data, data_.size());
}

void ofPixels::setFromPixels(const unsigned char* data, int width, int height, ofImageType type) {
  setFromPixels(data, width, height, ofGetNumChannelsFromImageType(type));
}

void ofPixels::set(unsigned char value) { std::fill(data_.begin(), data_.end(), value); }

void ofPixels::clear() {
  data_.clear();
  // clear() alone would keep the capacity; this asks for the memory back.
  data_.shrink_to_fit();
  width_ = height_ = channels_ = 0;
}

std::size_t ofPixels::getPixelIndex(int x, int y) const {
  // Unchecked, so callers must pass a point inside the picture. In an RGB picture 10 wide, (2, 1)
  // gives (1 * 10 + 2) * 3 = 36.
  return (static_cast<std::size_t>(y) * width_ + x) * channels_;
}

ofColor ofPixels::getColor(int x, int y) const {
  // An empty picture has width 0, so it also returns here before the buffer is touched.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return ofColor(0, 0, 0, 0);
  const unsigned char* p = data_.data() + getPixelIndex(x, y);
  switch (channels_) {
    case 1:
      return ofColor(p[0], p[0], p[0], 255);
    case 3:
      return ofColor(p[0], p[1], p[2], 255);
    default:
      return ofColor(p[0], p[1], p[2], p[3]);
  }
}

void ofPixels::setColor(int x, int y, const ofColor& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  unsigned char* p = data_.data() + getPixelIndex(x, y);
  if (channels_ == 1) {
    // Alpha has no place in a grey pixel and is dropped, as it is for RGB below.
    p[0] = ofPixelsLuminance(color.r, color.g, color.b);
    return;
  }
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  if (channels_ == 4) p[3] = color.a;
}

void ofPixels::setColor(const ofColor& color) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) setColor(x, y, color);
  }
}

void ofPixels::setNumChannels(int channels) {
  if (!isAllocated() || channels == channels_) return;
  // An unsupported count leaves the picture as it was, unlike allocate(), which empties it.
  if (ofGetImageTypeFromNumChannels(channels) == OF_IMAGE_UNDEFINED) return;
  Bytes converted(static_cast<std::size_t>(width_) * height_ * channels);  // every byte written below
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = data_.data() + i * channels_;
    unsigned char* q = converted.data() + i * channels;
    // Each pixel passes through RGBA, so one loop serves every pair of formats: grey 100 becomes
    // (100, 100, 100, 255).
    unsigned char r, g, b, a = 255;
    if (channels_ == 1) {
      r = g = b = p[0];
    } else {
      r = p[0];
      g = p[1];
      b = p[2];
      if (channels_ == 4) a = p[3];
    }
    if (channels == 1) {
      q[0] = ofPixelsLuminance(r, g, b);
    } else {
      q[0] = r;
      q[1] = g;
      q[2] = b;
      if (channels == 4) q[3] = a;
    }
  }
  // Only now may channels_ change, since the loop above steps through the old buffer with it.
  data_ = std::move(converted);
  channels_ = channels;
}

void ofPixels::setImageType(ofImageType type) { setNumChannels(ofGetNumChannelsFromImageType(type)); }

bool ofPixels::resizeTo(ofPixels& destination, ofInterpolationMethod method) const {
  // The destination's current dimensions are the requested size; its pixels are replaced.
  const int width = destination.getWidth(), height = destination.getHeight();
  if (!isAllocated() || width <= 0 || height <= 0) return false;
  if (method == OF_INTERPOLATE_NEAREST_NEIGHBOR) {
    ofPixels result;
    result.allocate(width, height, channels_);
    for (int y = 0; y < height; ++y) {
      // Samples at pixel centres: shrinking 4 rows to 2 takes rows 1 and 3, and enlarging 2 to 4
      // takes 0, 0, 1, 1. The min holds the index to the last row should rounding reach height_.
      const int sy = std::min(height_ - 1, static_cast<int>((y + 0.5) * height_ / height));
      for (int x = 0; x < width; ++x) {
        const int sx = std::min(width_ - 1, static_cast<int>((x + 0.5) * width_ / width));
        std::memcpy(result.data_.data() + result.getPixelIndex(x, y), data_.data() + getPixelIndex(sx, sy), channels_);
      }
    }
    destination = std::move(result);
    return true;
  }
  // Every method other than nearest neighbour and bicubic arrives here with the bicubic flag
  // false.
  return ofFreeImageRescale(*this, width, height, method == OF_INTERPOLATE_BICUBIC, destination);
}

bool ofPixels::resize(int width, int height, ofInterpolationMethod method) {
  if (!isAllocated() || width <= 0 || height <= 0) return false;
  if (width == width_ && height == height_) return true;
  ofPixels target;
  // Only the dimensions are set, without a buffer, because resizeTo() reads nothing else from its
  // destination. On failure this picture stays untouched.
  target.width_ = width;
  target.height_ = height;
  if (!resizeTo(target, method)) return false;
  *this = std::move(target);
  return true;
}

void ofPixels::cropTo(ofPixels& destination, int x, int y, int width, int height) const {
  const int left = std::max(0, x), top = std::max(0, y);
  // The right edge counts from the unclipped x: x = -2 with width 5 keeps columns 0 to 2, three of
  // them. A negative width or height counts as zero.
  const int right = std::min(width_, x + std::max(0, width));
  const int bottom = std::min(height_, y + std::max(0, height));
  ofPixels result;
  if (isAllocated() && right > left && bottom > top) {
    result.allocate(right - left, bottom - top, channels_);
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * channels_;
    for (int row = top; row < bottom; ++row) {
      std::memcpy(result.data_.data() + result.getPixelIndex(0, row - top), data_.data() + getPixelIndex(left, row),
                  rowBytes);
    }
  }
  // Assigned last, and also when nothing overlaps, so the destination never keeps its old pixels.
  destination = std::move(result);
}

void ofPixels::crop(int x, int y, int width, int height) {
  ofPixels result;
  cropTo(result, x, y, width, height);
  *this = std::move(result);
}

void ofPixels::mirror(bool vertically, bool horizontally) {
  if (!isAllocated()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * channels_;
  if (vertically) {
    // Stopping at half the height keeps rows from being swapped back; the middle row of an odd
    // height stays put.
    for (int y = 0; y < height_ / 2; ++y) {
      std::swap_ranges(data_.begin() + y * rowBytes, data_.begin() + (y + 1) * rowBytes,
                       data_.begin() + (height_ - 1 - y) * rowBytes);
    }
  }
  if (horizontally) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_ / 2; ++x) {
        // Swaps whole pixels of channels_ bytes, so the channel order within each one survives.
        std::swap_ranges(data_.begin() + getPixelIndex(x, y), data_.begin() + getPixelIndex(x, y) + channels_,
                         data_.begin() + getPixelIndex(width_ - 1 - x, y));
      }
    }
  }
}

void ofPixels::swapRgb() {
  if (channels_ < 3) return;
  for (std::size_t i = 0; i < data_.size(); i += channels_) std::swap(data_[i], data_[i + 2]);
}

bool ofPixels::pasteInto(ofPixels& destination, int x, int y) const {
  if (!isAllocated() || !destination.isAllocated() || destination.channels_ != channels_) return false;
  const int left = std::max(0, x), top = std::max(0, y);
  const int right = std::min(destination.width_, x + width_);
  const int bottom = std::min(destination.height_, y + height_);
  // No overlap still counts as success; false is kept for empty pictures and differing channel
  // counts.
  if (right <= left || bottom <= top) return true;
  const std::size_t rowBytes = static_cast<std::size_t>(right - left) * channels_;
  for (int row = top; row < bottom; ++row) {
    // Subtracting x and y maps back to the source: at x = -3, destination column 0 takes source
    // column 3. Bytes are copied as they are, alpha included, without blending.
    std::memcpy(destination.data_.data() + destination.getPixelIndex(left, row),
                data_.data() + getPixelIndex(left - x, row - y), rowBytes);
  }
  return true;
}
