/*
 * Creates GL textures, fills them from pixel data, reads them back and draws them as quads with
 * the fixed-function pipeline. The allocate overloads lead to the one taking ofTextureData, and
 * the loadData overloads to upload, which calls allocate when the present storage cannot take the
 * data. data_ records two sizes: the logical one that callers see and draw, and the storage one
 * that 2D texture coordinates are divided by. Sizes are recorded even without a context, while
 * bAllocated tells whether there is storage to use.
 */
#include "ofTexture.h"

#include "ofGLContext.h"
#include "ofGLFormats.h"
#include "ofGLNames.h"
#include "ofLog.h"
#include "ofPixels.h"

#include <algorithm>

#include <atomic>

namespace {

std::atomic<bool> useArbTex{true};

// Deletes the GL texture when the last copy lets go, if a context is still
// there to delete it in (at process end there may be none; the driver frees it).
std::shared_ptr<GLuint> makeHandle(GLuint id) {
  return std::shared_ptr<GLuint>(new GLuint(id), [](GLuint* name) {
    if (*name != 0) {
      // Asked once, so that the delete and the note agree. Name 0 is skipped just as allocate
      // skips noting it, which keeps made and gone in balance.
      const bool ready = ofIsGLReady();
      if (ready) glDeleteTextures(1, name);
      ofNoteGLNameGone(ofGLNameKind::Texture, ready);
    }
    delete name;
  });
}

// Storage that keeps the precision of the data: 16-bit and float data get
// storage of their own depth.
int internalFormatFor(int glFormat, GLenum glType) {
  if (glType == GL_FLOAT) {
    switch (glFormat) {
      case GL_RGBA:
        return GL_RGBA32F;
      case GL_RGB:
        return GL_RGB32F;
      case GL_LUMINANCE:
        return GL_LUMINANCE32F_ARB;
      case GL_LUMINANCE_ALPHA:
        return GL_LUMINANCE_ALPHA32F_ARB;
      default:
        break;
    }
  } else if (glType == GL_UNSIGNED_SHORT) {
    switch (glFormat) {
      case GL_RGBA:
        return GL_RGBA16;
      case GL_RGB:
        return GL_RGB16;
      case GL_LUMINANCE:
        return GL_LUMINANCE16;
      case GL_LUMINANCE_ALPHA:
        return GL_LUMINANCE16_ALPHA16;
      default:
        break;
    }
  }
  return ofGetGLInternalFormat(glFormat);
}

}  // namespace

bool ofGetUsingArbTex() { return useArbTex; }

int ofGetGLMaxTextureSize() {
  if (!ofIsGLReady()) return 0;
  // A failed query leaves its variable untouched, so without rectangle textures the 2D limit alone
  // counts. With 16384 and 8192 the answer is 8192.
  GLint square = 0, rectangle = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &square);
  glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB, &rectangle);
  return rectangle > 0 ? std::min(square, rectangle) : square;
}
void ofEnableArbTex() { useArbTex = true; }
void ofDisableArbTex() { useArbTex = false; }

ofTexture::ofTexture() = default;

void ofTexture::allocate(int width, int height, int glFormat) { allocate(width, height, glFormat, ofGetUsingArbTex()); }

void ofTexture::allocate(int width, int height, int glFormat, bool arb) {
  // Starting from data_ carries the wrap modes, filters and bgraStorage over to the new storage;
  // target, format and size are replaced.
  ofTextureData settings = data_;
  settings.textureTarget = arb ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
  settings.glInternalFormat = ofGetGLInternalFormat(glFormat);
  settings.width = static_cast<float>(width);
  settings.height = static_cast<float>(height);
  allocate(settings);
}

void ofTexture::allocate(const ofTextureData& settings) {
  // Lets go of the old GL texture first. Other copies that share it keep it alive and go on using
  // it, so from here on this object is separate from them.
  clear();
  data_ = settings;
  // The description may come from another texture and carry its name and flag. Both are reset, so
  // that an early return below leaves this one unallocated.
  data_.textureID = 0;
  data_.bAllocated = false;
  data_.glInternalFormat = ofGetGLInternalFormat(settings.glInternalFormat);
  int w = static_cast<int>(settings.width);
  int h = static_cast<int>(settings.height);
  data_.tex_w = static_cast<float>(w);
  data_.tex_h = static_cast<float>(h);
  bool rect = data_.textureTarget == GL_TEXTURE_RECTANGLE_ARB;
  data_.tex_t = rect ? data_.tex_w : 1.0f;
  data_.tex_u = rect ? data_.tex_h : 1.0f;
  if (w <= 0 || h <= 0) {
    if (w < 0 || h < 0) ofLogError("ofTexture") << "allocate: negative size " << w << "x" << h;
    return;
  }
  if (!ofIsGLReady()) return;  // null mode: sizes only
  const int most = ofGetGLMaxTextureSize();
  // A limit of 0 means unknown and skips the test. On refusal the sizes stay recorded with
  // bAllocated false, so a later upload tries the allocation again.
  if (most > 0 && (w > most || h > most)) {
    ofLogError("ofTexture") << "allocate: " << w << "x" << h << " is larger than this GL takes (" << most << ")";
    return;
  }

  GLuint id = 0;
  glGenTextures(1, &id);
  if (id != 0) ofNoteGLNameMade(ofGLNameKind::Texture);
  handle_ = makeHandle(id);
  data_.textureID = id;
  glBindTexture(data_.textureTarget, id);
  GLenum format = ofGetGLFormatFromInternal(data_.glInternalFormat);
  GLenum type = ofGetGLTypeFromInternal(data_.glInternalFormat);
  GLint storage = data_.glInternalFormat;
  if (data_.bgraStorage && storage == GL_RGBA8) {
    // Unsized, so that the renderer may match the storage to the data's
    // order; still 8 bits a channel.
    storage = GL_RGBA;
    format = GL_BGRA;
  }
  // The null pointer reserves storage without filling it; the contents are undefined until
  // something is loaded or drawn into it.
  glTexImage2D(data_.textureTarget, 0, storage, w, h, 0, format, type, nullptr);
  glBindTexture(data_.textureTarget, 0);
  // Rectangle textures accept no mipmaps and no repeat: keep them legal.
  if (rect) {
    if (data_.wrapModeHorizontal == GL_REPEAT) data_.wrapModeHorizontal = GL_CLAMP_TO_EDGE;
    if (data_.wrapModeVertical == GL_REPEAT) data_.wrapModeVertical = GL_CLAMP_TO_EDGE;
    // Mipmap filters such as GL_LINEAR_MIPMAP_LINEAR become GL_LINEAR; GL_NEAREST stays. The
    // corrected values remain in data_ and carry over to later allocations.
    if (data_.minFilter != GL_NEAREST) data_.minFilter = GL_LINEAR;
  }
  applyParameters();
  data_.bAllocated = true;
}

void ofTexture::clear() {
  handle_.reset();
  data_.textureID = 0;
  data_.bAllocated = false;
}

bool ofTexture::isAllocated() const { return data_.bAllocated; }

void ofTexture::setUseExternalTexture(const ofTextureData& data) {
  // Dropping handle_ leaves this object without ownership, so neither it nor a copy made from it
  // deletes the external name.
  clear();
  data_ = data;
}

// Wrap and filters belong to the GL texture object, so copies sharing the name draw with whatever
// was set last.
void ofTexture::applyParameters() const {
  if (data_.textureID == 0 || !ofIsGLReady()) return;
  glBindTexture(data_.textureTarget, data_.textureID);
  glTexParameteri(data_.textureTarget, GL_TEXTURE_WRAP_S, data_.wrapModeHorizontal);
  glTexParameteri(data_.textureTarget, GL_TEXTURE_WRAP_T, data_.wrapModeVertical);
  glTexParameteri(data_.textureTarget, GL_TEXTURE_MIN_FILTER, data_.minFilter);
  glTexParameteri(data_.textureTarget, GL_TEXTURE_MAG_FILTER, data_.magFilter);
  glBindTexture(data_.textureTarget, 0);
}

void ofTexture::setTextureWrap(GLint horizontal, GLint vertical) {
  data_.wrapModeHorizontal = horizontal;
  data_.wrapModeVertical = vertical;
  applyParameters();
}

void ofTexture::setTextureMinMagFilter(GLint minFilter, GLint magFilter) {
  data_.minFilter = minFilter;
  data_.magFilter = magFilter;
  applyParameters();
}

void ofTexture::upload(const void* pixels, int width, int height, GLenum glFormat, GLenum glType) {
  if (width <= 0 || height <= 0) return;
  // Larger storage is reused: 100x50 pixels loaded into 256x128 keep it and become the logical
  // size. The bit depth of the data is not tested.
  bool fits =
      width <= data_.tex_w && height <= data_.tex_h &&
      ofGetGLFormatFromInternal(data_.glInternalFormat) == ofGetGLFormatFromInternal(ofGetGLInternalFormat(glFormat));
  // Storage is made (again) when there is none yet, when it is too small or
  // of another kind, or when it was only recorded in null mode and a context
  // has appeared since.
  if (!fits || (!data_.bAllocated && ofIsGLReady())) {
    // A texture that has been given a size keeps its target, whatever the global default is now;
    // one without a size takes the default.
    bool arb = data_.tex_w > 0 ? data_.textureTarget == GL_TEXTURE_RECTANGLE_ARB : ofGetUsingArbTex();
    // The new storage has exactly the size of this data, so 300x10 loaded into 256x128 gives
    // 300x10. It is a new GL texture, which earlier copies do not share.
    allocate(width, height, internalFormatFor(glFormat, glType), arb);
  }
  data_.width = static_cast<float>(width);
  data_.height = static_cast<float>(height);
  bool rect = data_.textureTarget == GL_TEXTURE_RECTANGLE_ARB;
  // With 100x50 in 256x128 storage, a rectangle texture gets (100, 50) and a 2D one (0.39, 0.39).
  // The divisors are above zero, as the data either fitted or went through allocate with a
  // positive size.
  data_.tex_t = rect ? data_.width : data_.width / data_.tex_w;
  data_.tex_u = rect ? data_.height : data_.height / data_.tex_h;
  if (!data_.bAllocated || !ofIsGLReady()) return;

  int rowBytes = width * ofGetNumChannelsFromGLFormat(glFormat) * ofGetBytesPerChannelFromGLType(glType);
  // Rows are tightly packed, while GL's default alignment of 4 would expect padding: 5 RGB pixels
  // of bytes take 15, and the second row would be looked for at byte 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, ofGetGLRowAlignment(rowBytes));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(data_.textureTarget, data_.textureID);
  glTexSubImage2D(data_.textureTarget, 0, 0, 0, width, height, glFormat, glType, pixels);
  glBindTexture(data_.textureTarget, 0);
}

void ofTexture::loadData(const unsigned char* data, int width, int height, int glFormat) {
  upload(data, width, height, glFormat, GL_UNSIGNED_BYTE);
}

void ofTexture::loadData(const unsigned short* data, int width, int height, int glFormat) {
  upload(data, width, height, glFormat, GL_UNSIGNED_SHORT);
}

void ofTexture::loadData(const float* data, int width, int height, int glFormat) {
  upload(data, width, height, glFormat, GL_FLOAT);
}

bool ofTexture::readToRGBA(unsigned char* out) const {
  if (!data_.bAllocated || !ofIsGLReady() || out == nullptr) return false;
  int w = static_cast<int>(data_.tex_w);
  int h = static_cast<int>(data_.tex_h);
  if (data_.width == data_.tex_w && data_.height == data_.tex_h) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(data_.textureTarget, data_.textureID);
    glGetTexImage(data_.textureTarget, 0, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindTexture(data_.textureTarget, 0);
    return true;
  }
  // Only part of the storage is in use: read all of it and keep the part.
  std::unique_ptr<unsigned char[]> all(new unsigned char[static_cast<size_t>(w) * h * 4]);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glBindTexture(data_.textureTarget, data_.textureID);
  glGetTexImage(data_.textureTarget, 0, GL_RGBA, GL_UNSIGNED_BYTE, all.get());
  glBindTexture(data_.textureTarget, 0);
  int lw = static_cast<int>(data_.width), lh = static_cast<int>(data_.height);
  for (int row = 0; row < lh; ++row) {
    // With 256 storage columns and a logical width of 100, row 2 is read from byte 2048 and
    // written at byte 800, so out is packed to the logical width.
    std::copy(all.get() + static_cast<size_t>(row) * w * 4,
              all.get() + static_cast<size_t>(row) * w * 4 + static_cast<size_t>(lw) * 4,
              out + static_cast<size_t>(row) * lw * 4);
  }
  return true;
}

// Divides by the storage size, not the logical one: x = 64 in 256-wide 2D storage gives 0.25 even
// when just 100 columns are in use.
void ofTexture::getCoordFromPoint(float x, float y, float& s, float& t) const {
  if (data_.textureTarget == GL_TEXTURE_RECTANGLE_ARB || data_.tex_w <= 0 || data_.tex_h <= 0) {
    s = x;
    t = y;
  } else {
    s = x / data_.tex_w;
    t = y / data_.tex_h;
  }
}

// Unit 0 is made active again afterwards, since uploads and parameter changes here bind without
// choosing a unit.
void ofTexture::bind(int textureUnit) const {
  if (!data_.bAllocated || !ofIsGLReady()) return;
  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glEnable(data_.textureTarget);
  glBindTexture(data_.textureTarget, data_.textureID);
  glActiveTexture(GL_TEXTURE0);
}

void ofTexture::unbind(int textureUnit) const {
  if (!data_.bAllocated || !ofIsGLReady()) return;
  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glBindTexture(data_.textureTarget, 0);
  glDisable(data_.textureTarget);
  glActiveTexture(GL_TEXTURE0);
}

void ofTexture::draw(float x, float y) const { draw(x, y, 0, data_.width, data_.height); }

void ofTexture::draw(float x, float y, float width, float height) const { draw(x, y, 0, width, height); }

// The source is the logical rectangle, so unused columns and rows of larger storage stay out of
// the picture.
void ofTexture::draw(float x, float y, float z, float width, float height) const {
  drawSubsection(x, y, z, width, height, 0, 0, data_.width, data_.height);
}

void ofTexture::drawSubsection(float x, float y, float width, float height, float sx, float sy) const {
  drawSubsection(x, y, 0, width, height, sx, sy, width, height);
}

void ofTexture::drawSubsection(float x, float y, float width, float height, float sx, float sy, float sw,
                               float sh) const {
  drawSubsection(x, y, 0, width, height, sx, sy, sw, sh);
}

void ofTexture::drawSubsection(float x, float y, float z, float width, float height, float sx, float sy, float sw,
                               float sh) const {
  if (!data_.bAllocated || !ofIsGLReady()) return;
  float s0, t0, s1, t1;
  getCoordFromPoint(sx, sy, s0, t0);
  getCoordFromPoint(sx + sw, sy + sh, s1, t1);
  // Has to come before glBegin, as GL refuses texture binding between glBegin and glEnd.
  bind();
  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex3f(x, y, z);
  glTexCoord2f(s1, t0);
  glVertex3f(x + width, y, z);
  glTexCoord2f(s1, t1);
  glVertex3f(x + width, y + height, z);
  glTexCoord2f(s0, t1);
  glVertex3f(x, y + height, z);
  glEnd();
  unbind();
}

namespace {

int glFormatForChannels(int channels) {
  switch (channels) {
    case 1:
      return GL_LUMINANCE;
    case 2:
      return GL_LUMINANCE_ALPHA;
    case 3:
      return GL_RGB;
    default:
      return GL_RGBA;
  }
}

}  // namespace

void ofTexture::allocate(const ofPixels& pixels) { allocate(pixels, ofGetUsingArbTex()); }

void ofTexture::allocate(const ofPixels& pixels, bool useArbTex) {
  allocate(pixels.getWidth(), pixels.getHeight(), glFormatForChannels(pixels.getNumChannels()), useArbTex);
  // After a successful allocation this finds storage of matching size and format, so it fills that
  // instead of allocating again.
  loadData(pixels);
}

void ofTexture::loadData(const ofPixels& pixels) {
  if (pixels.getWidth() <= 0 || pixels.getHeight() <= 0) return;
  loadData(pixels.getData(), pixels.getWidth(), pixels.getHeight(), glFormatForChannels(pixels.getNumChannels()));
}

void ofTexture::readToPixels(ofPixels& pixels) const {
  int w = static_cast<int>(data_.width), h = static_cast<int>(data_.height);
  pixels.allocate(w, h, 4);  // zero-filled: what null mode returns
  if (w <= 0 || h <= 0) return;
  readToRGBA(pixels.getData());
}

void ofTexture::loadSubData(const unsigned char* data, int x, int y, int width, int height, int glFormat) {
  if (!data_.bAllocated || !ofIsGLReady() || width <= 0 || height <= 0) return;
  // Measured against the storage, not the logical size, and refused whole instead of cropped: in
  // 256-wide storage, x = 240 with width 32 ends at 272 and uploads nothing.
  if (x < 0 || y < 0 || x + width > data_.tex_w || y + height > data_.tex_h) return;
  int rowBytes = width * ofGetNumChannelsFromGLFormat(glFormat);
  glPixelStorei(GL_UNPACK_ALIGNMENT, ofGetGLRowAlignment(rowBytes));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(data_.textureTarget, data_.textureID);
  glTexSubImage2D(data_.textureTarget, 0, x, y, width, height, glFormat, GL_UNSIGNED_BYTE, data);
  glBindTexture(data_.textureTarget, 0);
}
