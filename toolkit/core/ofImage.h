#pragma once
// A picture: pixels on the CPU plus, when drawn, a GL texture.
//
// Loading and saving go through FreeImage and never touch GL, so a worker
// thread may load (the scene loader does, with setUseTexture(false)). The
// texture half lives behind ofImageTexture (see ofImageTexture.h): update()
// uploads the pixels, draw() uploads them first when they changed since the
// last upload. Headless, those calls do nothing.
//
// Only PNG, JPEG and BMP files are decoded, recognised by their first bytes
// whatever their name; any other is refused like a damaged file (see
// ofFreeImage.h: pictures come from outside).
//
// Decoded formats: RGBA for pictures with transparency (PNG with alpha or a
// transparent palette entry), RGB for colour pictures without it (JPEG), grey
// for greyscale ones; rows top-down.
//
// A failed load leaves an empty 0x0 image (and logs a warning). Pictures
// larger than the size limit (default 8192 x 8192) are refused the same way,
// after reading only their header: pictures from outside (map archives, the
// puzzle store) cannot make the program decode gigabytes.
// freePixels() drops the CPU copy but keeps the sizes, the type and the
// texture: images that are only drawn need no pixels once uploaded.

#include "ofBuffer.h"
#include "ofImageTexture.h"
#include "ofPixels.h"

#include <memory>
#include <string>

enum ofImageQualityType {
  OF_IMAGE_QUALITY_BEST,
  OF_IMAGE_QUALITY_HIGH,
  OF_IMAGE_QUALITY_MEDIUM,
  OF_IMAGE_QUALITY_LOW,
  OF_IMAGE_QUALITY_WORST
};

// The values are FreeImage's format ids.
enum ofImageFormat {
  OF_IMAGE_FORMAT_BMP = 0,
  OF_IMAGE_FORMAT_ICO = 1,
  OF_IMAGE_FORMAT_JPEG = 2,
  OF_IMAGE_FORMAT_PNG = 13,
  OF_IMAGE_FORMAT_TARGA = 17,
  OF_IMAGE_FORMAT_TIFF = 18,
  OF_IMAGE_FORMAT_GIF = 25
};

// Decoding and encoding without an ofImage. Paths are data-relative (through
// ofToDataPath) or absolute, UTF-8. The saved format follows the file name's
// extension (png, jpg/jpeg, bmp, tga, tif...); JPEG drops alpha.
bool ofLoadImage(ofPixels& pixels, const std::string& path);
bool ofLoadImage(ofPixels& pixels, const ofBuffer& buffer);
bool ofSaveImage(const ofPixels& pixels, const std::string& path, ofImageQualityType quality = OF_IMAGE_QUALITY_BEST);
bool ofSaveImage(const ofPixels& pixels, ofBuffer& buffer, ofImageFormat format = OF_IMAGE_FORMAT_PNG,
                 ofImageQualityType quality = OF_IMAGE_QUALITY_BEST);

// Whether the file begins like a picture the loader decodes (PNG, JPEG or
// BMP by its first bytes, whatever its name). Only regular files are opened:
// a folder, a pipe or a device is no picture. Reads a few bytes and logs
// nothing, so a folder that holds other files can be sorted quietly.
bool ofIsPictureFile(const std::string& path);

// The size limit for every picture the toolkit decodes (images, model
// textures). Values <= 0 lift that side's limit.
void ofSetImageSizeLimit(int maxWidth, int maxHeight);

class ofImage {
 public:
  ofImage();
  explicit ofImage(const std::string& path);
  explicit ofImage(const ofPixels& pixels);
  // Copies take the pixels, sizes, type and texture setting; the texture
  // itself is made again from the pixels when the copy is drawn.
  ofImage(const ofImage& other);
  ofImage& operator=(const ofImage& other);
  ofImage(ofImage&& other) noexcept;
  ofImage& operator=(ofImage&& other) noexcept;
  virtual ~ofImage();

  // ---- loading and saving (any thread) ----
  bool loadImage(const std::string& path);
  bool load(const std::string& path) { return loadImage(path); }
  // A whole encoded file held in memory (a zip entry, say).
  bool loadImage(const ofBuffer& buffer);
  bool load(const ofBuffer& buffer) { return loadImage(buffer); }
  bool saveImage(const std::string& path, ofImageQualityType quality = OF_IMAGE_QUALITY_BEST) const;
  bool save(const std::string& path, ofImageQualityType quality = OF_IMAGE_QUALITY_BEST) const {
    return saveImage(path, quality);
  }
  bool saveImage(ofBuffer& buffer, ofImageFormat format = OF_IMAGE_FORMAT_PNG,
                 ofImageQualityType quality = OF_IMAGE_QUALITY_BEST) const;

  // ---- pixels ----
  void allocate(int width, int height, ofImageType type);
  void setFromPixels(const ofPixels& pixels);
  // bOrderIsRGB false: the data is BGR(A) and is swapped on the way in.
  void setFromPixels(const unsigned char* data, int width, int height, ofImageType type, bool bOrderIsRGB = true);
  // After writing through these, call update() so the texture follows.
  ofPixels& getPixelsRef() { return pixels_; }
  const ofPixels& getPixelsRef() const { return pixels_; }
  ofPixels& getPixelsReference() { return pixels_; }
  unsigned char* getPixels() { return pixels_.getPixels(); }
  const unsigned char* getPixels() const { return pixels_.getPixels(); }

  // Sizes and type stay valid after freePixels().
  float getWidth() const { return static_cast<float>(width_); }
  float getHeight() const { return static_cast<float>(height_); }
  ofImageType getImageType() const { return type_; }
  // Pixels held, or a texture made from them.
  bool isAllocated() const;

  ofColor getColor(int x, int y) const { return pixels_.getColor(x, y); }
  void setColor(int x, int y, const ofColor& color);
  void setImageType(ofImageType type);
  void resize(int width, int height);
  void crop(int x, int y, int width, int height);
  void cropFrom(const ofImage& other, int x, int y, int width, int height);
  void mirror(bool vertically, bool horizontally);
  void clone(const ofImage& other);

  // Drops the CPU pixels, keeping sizes, type and texture.
  void freePixels();
  // For a picture that is only drawn: uploads the pixels now and drops them
  // once a texture holds them (on the drawing thread). Without a texture
  // (headless) the pixels stay, being all there is. True when dropped.
  bool keepOnlyTexture();
  // Drops everything: an empty 0x0 image.
  void clear();

  // ---- texture half (graphics layer; no-ops headless) ----
  void setUseTexture(bool useTexture) { useTexture_ = useTexture; }
  bool isUsingTexture() const { return useTexture_; }
  // Uploads the pixels to the texture (creating it) when texture use is on.
  // Call on the drawing thread.
  virtual void update();
  void draw(float x, float y);
  void draw(float x, float y, float width, float height);
  void drawSubsection(float x, float y, float width, float height, float sx, float sy);
  void drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw, float sh);
  void bind();
  void unbind();
  // The texture made by the graphics layer's factory; null before the first
  // upload and headless. The graphics layer casts it to its own class.
  ofImageTexture* getTexture() { return texture_.get(); }
  const ofImageTexture* getTexture() const { return texture_.get(); }

 private:
  // Takes new pixels: sizes and type follow, the texture goes stale.
  void adoptPixels();
  // Uploads when the texture is missing or stale and pixels are held.
  bool prepareTexture();

  ofPixels pixels_;
  int width_ = 0;
  int height_ = 0;
  ofImageType type_ = OF_IMAGE_UNDEFINED;
  bool useTexture_ = true;
  bool textureStale_ = true;
  std::unique_ptr<ofImageTexture> texture_;
};
