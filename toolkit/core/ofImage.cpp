/*
 * Reads, decodes, encodes and writes pictures through the ofFreeImage functions, and keeps an
 * ofImage's pixels, cached sizes and texture in step. Both loaders turn their source into a byte
 * vector and meet in decodeBytes; both savers encode into a byte vector before they touch their
 * target. Inside ofImage, changes that may alter size or type end in adoptPixels, which refreshes
 * the cached values and marks the texture stale. The upload itself waits until update runs, either
 * called directly or through prepareTexture when the image is drawn or bound.
 */
#include "ofImage.h"

#include "ofDataPath.h"
#include "ofFreeImage.h"
#include "ofLog.h"

#include <FreeImage.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The buffer saver hands an ofImageFormat on as a plain int, so a differing id would pick another
// format at run time; this stops the build instead.
static_assert(int(OF_IMAGE_FORMAT_BMP) == int(FIF_BMP) && int(OF_IMAGE_FORMAT_ICO) == int(FIF_ICO) &&
                  int(OF_IMAGE_FORMAT_JPEG) == int(FIF_JPEG) && int(OF_IMAGE_FORMAT_PNG) == int(FIF_PNG) &&
                  int(OF_IMAGE_FORMAT_TARGA) == int(FIF_TARGA) && int(OF_IMAGE_FORMAT_TIFF) == int(FIF_TIFF) &&
                  int(OF_IMAGE_FORMAT_GIF) == int(FIF_GIF),
              "ofImageFormat mirrors FreeImage's format ids");

namespace {

int jpegFlagFor(ofImageQualityType quality) {
  switch (quality) {
    case OF_IMAGE_QUALITY_BEST:
      return JPEG_QUALITYSUPERB;
    case OF_IMAGE_QUALITY_HIGH:
      return JPEG_QUALITYGOOD;
    case OF_IMAGE_QUALITY_MEDIUM:
      return JPEG_QUALITYNORMAL;
    case OF_IMAGE_QUALITY_LOW:
      return JPEG_QUALITYAVERAGE;
    case OF_IMAGE_QUALITY_WORST:
      return JPEG_QUALITYBAD;
  }
  // Reached only by a value outside the enumerators, such as a cast integer, which then gets the
  // best quality.
  return JPEG_QUALITYSUPERB;
}

bool decodeBytes(const std::vector<unsigned char>& bytes, const std::string& name, ofPixels& pixels) {
  std::string error;
  if (ofFreeImageDecode(bytes.data(), bytes.size(), name, pixels, error)) return true;
  ofLogWarning("ofImage") << "cannot load " << (name.empty() ? std::string("image from memory") : "\"" + name + "\"")
                          << ": " << error;
  return false;
}

}  // namespace

void ofSetImageSizeLimit(int maxWidth, int maxHeight) { ofFreeImageSetSizeLimit(maxWidth, maxHeight); }

bool ofLoadImage(ofPixels& pixels, const std::string& path) {
  const std::string resolved = ofToDataPath(path);
  std::ifstream in(resolved, std::ios::binary);
  if (!in) {
    // Emptied so that a caller who ignores the result does not go on with the previous picture.
    pixels.clear();
    ofLogWarning("ofImage") << "cannot load \"" << resolved << "\": no such file";
    return false;
  }
  std::vector<unsigned char> bytes;
  try {
    // The iterators read the stream's buffer directly, so an error thrown there arrives as an
    // exception instead of setting the stream's bad bit.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // A folder opens as a file but its read fails (an empty path names the data folder).
    pixels.clear();
    ofLogWarning("ofImage") << "cannot load \"" << resolved << "\": not a readable file";
    return false;
  }
  return decodeBytes(bytes, resolved, pixels);
}

bool ofIsPictureFile(const std::string& path) {
  const std::string resolved = ofToDataPath(path);
  std::error_code error;
  // Tested before opening, because opening a named pipe for reading can block until a writer
  // appears. With the error_code overload a missing path gives false rather than an exception.
  if (!std::filesystem::is_regular_file(resolved, error)) return false;
  std::ifstream in(resolved, std::ios::binary);
  unsigned char head[8] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // A file shorter than the array fails the read, but gcount still tells how much arrived: a
  // 3-byte file passes 3, one that did not open passes 0.
  return ofFreeImageFormatFromBytes(head, static_cast<std::size_t>(in.gcount())) >= 0;
}

bool ofLoadImage(ofPixels& pixels, const ofBuffer& buffer) {
  const unsigned char* data = reinterpret_cast<const unsigned char*>(buffer.getData());
  // The empty name makes decodeBytes report "image from memory" in its warning.
  return decodeBytes(std::vector<unsigned char>(data, data + buffer.size()), std::string(), pixels);
}

bool ofSaveImage(const ofPixels& pixels, const std::string& path, ofImageQualityType quality) {
  const std::string resolved = ofToDataPath(path);
  const int format = ofFreeImageFormatFromFileName(resolved);
  std::vector<unsigned char> bytes;
  // Preset for a negative format, where the test below stops before the encoder is called and no
  // other reason gets filled in.
  std::string error = "unknown format for this file name";
  if (format < 0 || !ofFreeImageEncode(pixels, format, jpegFlagFor(quality), bytes, error)) {
    ofLogWarning("ofImage") << "cannot save \"" << resolved << "\": " << error;
    return false;
  }
  // Opened only after encoding succeeded, since trunc empties an existing file; a failed encode
  // leaves the old file as it was.
  std::ofstream out(resolved, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the one test below covers a failed open, write or
  // flush.
  out.close();
  if (!out) {
    ofLogWarning("ofImage") << "cannot write \"" << resolved << "\"";
    return false;
  }
  return true;
}

bool ofSaveImage(const ofPixels& pixels, ofBuffer& buffer, ofImageFormat format, ofImageQualityType quality) {
  std::vector<unsigned char> bytes;
  std::string error;
  if (!ofFreeImageEncode(pixels, static_cast<int>(format), jpegFlagFor(quality), bytes, error)) {
    ofLogWarning("ofImage") << "cannot encode the image: " << error;
    buffer.clear();
    return false;
  }
  buffer.set(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return true;
}

// ---- ofImage ----

ofImage::ofImage() = default;

// A constructor returns no result, so a failed load shows only as an empty 0x0 image;
// isAllocated() tells.
ofImage::ofImage(const std::string& path) { loadImage(path); }

ofImage::ofImage(const ofPixels& pixels) { setFromPixels(pixels); }

ofImage::ofImage(const ofImage& other) { clone(other); }

ofImage& ofImage::operator=(const ofImage& other) {
  // Without this test, assigning an image to itself would clear its texture, which is all it has
  // left after freePixels().
  if (this != &other) clone(other);
  return *this;
}

ofImage::ofImage(ofImage&& other) noexcept
    : pixels_(std::move(other.pixels_)),
      width_(other.width_),
      height_(other.height_),
      type_(other.type_),
      useTexture_(other.useTexture_),
      textureStale_(other.textureStale_),
      texture_(std::move(other.texture_)) {
  // Moving the plain members only copies them, so the source is reset to an empty image here. Its
  // texture_ is already null, so the texture just handed over is not cleared.
  other.clear();
}

ofImage& ofImage::operator=(ofImage&& other) noexcept {
  if (this != &other) {
    pixels_ = std::move(other.pixels_);
    width_ = other.width_;
    height_ = other.height_;
    type_ = other.type_;
    useTexture_ = other.useTexture_;
    textureStale_ = other.textureStale_;
    // Destroys the texture this image held before, if there was one.
    texture_ = std::move(other.texture_);
    other.clear();
  }
  return *this;
}

ofImage::~ofImage() = default;

// Sizes and type come from the other image's cached values, because its pixels may have been
// freed. The texture object is kept for the next upload but emptied, so the old picture cannot be
// drawn.
void ofImage::clone(const ofImage& other) {
  pixels_ = other.pixels_;
  width_ = other.width_;
  height_ = other.height_;
  type_ = other.type_;
  useTexture_ = other.useTexture_;
  textureStale_ = true;
  if (texture_) texture_->clear();
}

// Call this after every change that may alter size or type. It makes no texture calls, so it can
// run on a loading thread.
void ofImage::adoptPixels() {
  width_ = pixels_.getWidth();
  height_ = pixels_.getHeight();
  type_ = pixels_.isAllocated() ? pixels_.getImageType() : OF_IMAGE_UNDEFINED;
  textureStale_ = true;
}

bool ofImage::loadImage(const std::string& path) {
  if (!ofLoadImage(pixels_, path)) {
    // ofLoadImage knows only the pixels; this also resets the sizes, the type and the texture of
    // the previous picture.
    clear();
    return false;
  }
  adoptPixels();
  return true;
}

bool ofImage::loadImage(const ofBuffer& buffer) {
  if (!ofLoadImage(pixels_, buffer)) {
    clear();
    return false;
  }
  adoptPixels();
  return true;
}

bool ofImage::saveImage(const std::string& path, ofImageQualityType quality) const {
  // Asks the pixels, not isAllocated(), which is also true for an image that has only its texture
  // left.
  if (!pixels_.isAllocated()) {
    ofLogWarning("ofImage") << "cannot save \"" << path << "\": the image holds no pixels";
    return false;
  }
  return ofSaveImage(pixels_, path, quality);
}

bool ofImage::saveImage(ofBuffer& buffer, ofImageFormat format, ofImageQualityType quality) const {
  if (!pixels_.isAllocated()) {
    buffer.clear();
    return false;
  }
  return ofSaveImage(pixels_, buffer, format, quality);
}

void ofImage::allocate(int width, int height, ofImageType type) {
  pixels_.allocate(width, height, type);
  adoptPixels();
}

void ofImage::setFromPixels(const ofPixels& pixels) {
  pixels_ = pixels;
  adoptPixels();
}

void ofImage::setFromPixels(const unsigned char* data, int width, int height, ofImageType type, bool bOrderIsRGB) {
  pixels_.setFromPixels(data, width, height, type);
  if (!bOrderIsRGB) pixels_.swapRgb();
  adoptPixels();
}

// True does not mean that getPixels() has data: after freePixels() an uploaded texture alone is
// enough.
bool ofImage::isAllocated() const { return pixels_.isAllocated() || (texture_ != nullptr && texture_->isAllocated()); }

void ofImage::setColor(int x, int y, const ofColor& color) {
  pixels_.setColor(x, y, color);
  textureStale_ = true;
}

void ofImage::setImageType(ofImageType type) {
  // Returning early for the same type avoids a needless upload. Without pixels nothing is
  // converted, so the type keeps describing the texture.
  if (!pixels_.isAllocated() || type == OF_IMAGE_UNDEFINED || type == type_) return;
  pixels_.setImageType(type);
  adoptPixels();
}

void ofImage::resize(int width, int height) {
  if (!pixels_.isAllocated()) {
    ofLogWarning("ofImage") << "resize(): the image holds no pixels";
    return;
  }
  // A refused resize leaves the sizes and the texture state as they were.
  if (pixels_.resize(width, height)) adoptPixels();
}

void ofImage::crop(int x, int y, int width, int height) {
  pixels_.crop(x, y, width, height);
  // The sizes are read back from the pixels rather than taken from the arguments.
  adoptPixels();
}

void ofImage::cropFrom(const ofImage& other, int x, int y, int width, int height) {
  other.pixels_.cropTo(pixels_, x, y, width, height);
  adoptPixels();
}

void ofImage::mirror(bool vertically, bool horizontally) {
  pixels_.mirror(vertically, horizontally);
  textureStale_ = true;
}

// Does not go through adoptPixels(), which would overwrite the sizes and type and mark the texture
// stale.
void ofImage::freePixels() { pixels_.clear(); }

bool ofImage::keepOnlyTexture() {
  update();
  // update() returns without uploading when texture use is off or no texture can be made. The
  // stale flag catches an older texture that does not match the pixels, which must then stay.
  if (!texture_ || !texture_->isAllocated() || textureStale_) return false;
  freePixels();
  return true;
}

void ofImage::clear() {
  pixels_.clear();
  width_ = height_ = 0;
  type_ = OF_IMAGE_UNDEFINED;
  textureStale_ = true;
  if (texture_) texture_->clear();
}

void ofImage::update() {
  // Returning without pixels leaves the existing texture alone, so an image stays drawable after
  // freePixels().
  if (!useTexture_ || !pixels_.isAllocated()) return;
  if (!texture_) texture_ = ofCreateImageTexture();
  if (!texture_) return;
  texture_->loadData(pixels_);
  // loadData() returns no result, so this records only that an upload was made; prepareTexture()
  // and keepOnlyTexture() also ask the texture whether it is allocated.
  textureStale_ = false;
}

bool ofImage::prepareTexture() {
  if (useTexture_ && pixels_.isAllocated() && (textureStale_ || !texture_)) update();
  return texture_ != nullptr && texture_->isAllocated();
}

void ofImage::draw(float x, float y) { draw(x, y, getWidth(), getHeight()); }

void ofImage::draw(float x, float y, float width, float height) {
  if (prepareTexture()) texture_->draw(x, y, width, height);
}

void ofImage::drawSubsection(float x, float y, float width, float height, float sx, float sy) {
  // The source size equals the target size, so nothing is scaled: a width of 64 and height of 32
  // with sx 128 and sy 0 takes the 64 x 32 area starting at (128, 0).
  drawSubsection(x, y, width, height, sx, sy, width, height);
}

void ofImage::drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw, float sh) {
  if (prepareTexture()) texture_->drawSubsection(x, y, width, height, sx, sy, sw, sh);
}

void ofImage::bind() {
  if (prepareTexture()) texture_->bind();
}

void ofImage::unbind() {
  if (texture_ != nullptr) texture_->unbind();
}
