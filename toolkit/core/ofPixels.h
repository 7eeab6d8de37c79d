#pragma once
// A CPU picture of 8-bit channels: grey (1 channel), RGB (3) or RGBA (4),
// rows top-down, channels interleaved in that order, no row padding.

#include "ofColor.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

enum ofImageType { OF_IMAGE_GRAYSCALE = 0, OF_IMAGE_COLOR = 1, OF_IMAGE_COLOR_ALPHA = 2, OF_IMAGE_UNDEFINED = 3 };

enum ofInterpolationMethod {
  OF_INTERPOLATE_NEAREST_NEIGHBOR = 1,
  OF_INTERPOLATE_BILINEAR = 2,
  OF_INTERPOLATE_BICUBIC = 3
};

// 1, 3, 4 for the defined types, 0 for OF_IMAGE_UNDEFINED.
int ofGetNumChannelsFromImageType(ofImageType type);
// The type of 1, 3 or 4 channels; OF_IMAGE_UNDEFINED otherwise.
ofImageType ofGetImageTypeFromNumChannels(int channels);

class ofPixels {
 public:
  ofPixels() = default;

  // Zero-filled pixels. A size or channel count that is not positive (or
  // not 1, 3, 4) leaves the pixels empty.
  void allocate(int width, int height, int channels);
  void allocate(int width, int height, ofImageType type);
  // As allocate(), but the bytes are left as the memory held them: for a
  // caller that writes every byte next (a decoder). Zeroing a picture only to
  // overwrite it cost a pass over memory for each picture a scene loads.
  void allocateToOverwrite(int width, int height, int channels);
  // Copies tightly packed rows (width x channels bytes each).
  void setFromPixels(const unsigned char* data, int width, int height, int channels);
  void setFromPixels(const unsigned char* data, int width, int height, ofImageType type);
  // Every channel of every pixel set to `value`.
  void set(unsigned char value);
  void clear();

  bool isAllocated() const { return !data_.empty(); }
  unsigned char* getPixels() { return data_.empty() ? nullptr : data_.data(); }
  const unsigned char* getPixels() const { return data_.empty() ? nullptr : data_.data(); }
  unsigned char* getData() { return getPixels(); }
  const unsigned char* getData() const { return getPixels(); }
  unsigned char& operator[](std::size_t index) { return data_[index]; }
  const unsigned char& operator[](std::size_t index) const { return data_[index]; }

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getNumChannels() const { return channels_; }
  int getBytesPerPixel() const { return channels_; }
  // Bytes held (width x height x channels).
  std::size_t size() const { return data_.size(); }
  std::size_t getTotalBytes() const { return data_.size(); }
  ofImageType getImageType() const { return ofGetImageTypeFromNumChannels(channels_); }
  // Index of the first channel of pixel (x, y).
  std::size_t getPixelIndex(int x, int y) const;

  // Grey reads as (v, v, v, 255), RGB with alpha 255. A point outside the
  // picture reads as transparent black.
  ofColor getColor(int x, int y) const;
  // Grey pixels take the colour's luminance (0.299 R + 0.587 G + 0.114 B).
  // A point outside the picture is ignored.
  void setColor(int x, int y, const ofColor& color);
  void setColor(const ofColor& color);

  // Converts between grey, RGB and RGBA (grey from colour by luminance; alpha
  // 255 when added, dropped when removed).
  void setImageType(ofImageType type);
  void setNumChannels(int channels);

  // Scales to the new size; bicubic by default. False when the pixels are
  // empty or the size is not positive.
  bool resize(int width, int height, ofInterpolationMethod method = OF_INTERPOLATE_BICUBIC);
  bool resizeTo(ofPixels& destination, ofInterpolationMethod method = OF_INTERPOLATE_BICUBIC) const;
  // Keeps the part of the rectangle that lies inside the picture (possibly
  // nothing, which empties the pixels).
  void crop(int x, int y, int width, int height);
  void cropTo(ofPixels& destination, int x, int y, int width, int height) const;
  // vertically: rows upside down; horizontally: columns left-right.
  void mirror(bool vertically, bool horizontally);
  // Exchanges the first and third channels (RGB <-> BGR); only for 3 or 4.
  void swapRgb();
  // Copies these pixels into `destination` with the top-left corner at (x, y),
  // clipped to it; channel counts must match. False when they do not.
  bool pasteInto(ofPixels& destination, int x, int y) const;

  bool operator==(const ofPixels& other) const {
    return width_ == other.width_ && height_ == other.height_ && channels_ == other.channels_ && data_ == other.data_;
  }
  bool operator!=(const ofPixels& other) const { return !(*this == other); }

 private:
  // An allocator whose value-less construction leaves a byte unset, so that
  // growing the vector does not clear it; allocate() still fills with zeros.
  template <class T>
  struct LeftUnset : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = LeftUnset<U>;
    };
    LeftUnset() = default;
    template <class U>
    LeftUnset(const LeftUnset<U>&) noexcept {}
    template <class U>
    void construct(U* at) noexcept {
      ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  using Bytes = std::vector<unsigned char, LeftUnset<unsigned char>>;

  Bytes data_;
  int width_ = 0;
  int height_ = 0;
  int channels_ = 0;
};

// Luminance of a colour in 0..255 (0.299 R + 0.587 G + 0.114 B, rounded).
unsigned char ofPixelsLuminance(unsigned char r, unsigned char g, unsigned char b);
