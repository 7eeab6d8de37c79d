#include "ofFbo.h"

#include "ofGLContext.h"
#include "ofGLFormats.h"
#include "ofGLNames.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofRenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

ofFbo::ofFbo() = default;

ofFbo::~ofFbo() { release(); }

ofFbo::ofFbo(ofFbo&& other) noexcept { *this = std::move(other); }

ofFbo& ofFbo::operator=(ofFbo&& other) noexcept {
  if (this == &other) return *this;
  release();
  settings_ = other.settings_;
  framebuffer_ = std::exchange(other.framebuffer_, 0);
  depthStencilBuffer_ = std::exchange(other.depthStencilBuffer_, 0);
  colorTexture_ = other.colorTexture_;
  depthTexture_ = other.depthTexture_;
  other.colorTexture_.clear();
  other.depthTexture_.clear();
  allocated_ = std::exchange(other.allocated_, false);
  beginDepth_ = 0;
  return *this;
}

bool ofFbo::checkGLSupport() { return ofIsGLReady() && (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object); }

void ofFbo::release() {
  const bool ready = ofIsGLReady();
  if (framebuffer_ != 0) {
    if (ready) glDeleteFramebuffers(1, &framebuffer_);
    ofNoteGLNameGone(ofGLNameKind::Framebuffer, ready);
  }
  if (depthStencilBuffer_ != 0) {
    if (ready) glDeleteRenderbuffers(1, &depthStencilBuffer_);
    ofNoteGLNameGone(ofGLNameKind::Renderbuffer, ready);
  }
  framebuffer_ = 0;
  depthStencilBuffer_ = 0;
  colorTexture_.clear();
  depthTexture_.clear();
  allocated_ = false;
}

void ofFbo::clear() {
  release();
  settings_ = Settings();
}

bool ofFbo::isAllocated() const { return allocated_; }

void ofFbo::allocate(int width, int height, int internalformat, int numSamples) {
  Settings settings;
  settings.width = width;
  settings.height = height;
  settings.internalformat = internalformat;
  settings.numSamples = numSamples;
  allocate(settings);
}

void ofFbo::allocate(const Settings& settings) {
  release();
  settings_ = settings;
  if (settings.width <= 0 || settings.height <= 0) {
    ofLogError("ofFbo") << "allocate: bad size " << settings.width << "x" << settings.height;
    return;
  }
  if (settings.numSamples > 0) {
    ofLogVerbose("ofFbo") << "multisampling is not offered; drawing without";
  }

  // The colour texture records its size even in null mode, so getTexture()
  // answers sizes headless.
  ofTextureData colorData;
  colorData.textureTarget = settings.textureTarget;
  colorData.glInternalFormat = settings.internalformat;
  colorData.width = static_cast<float>(settings.width);
  colorData.height = static_cast<float>(settings.height);
  colorData.wrapModeHorizontal = settings.wrapModeHorizontal;
  colorData.wrapModeVertical = settings.wrapModeVertical;
  colorData.minFilter = settings.minFilter;
  colorData.magFilter = settings.maxFilter;
  colorData.bgraStorage = settings.windowPixelOrder;
  colorTexture_.allocate(colorData);
  if (!checkGLSupport()) return;

  glGenFramebuffers(1, &framebuffer_);
  if (framebuffer_ != 0) ofNoteGLNameMade(ofGLNameKind::Framebuffer);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, settings.textureTarget, colorTexture_.getTextureId(), 0);

  if (settings.useDepth || settings.useStencil) {
    // A stencil buffer has to share the packed 24+8 storage with depth:
    // separate stencil attachments are not reliably supported.
    const bool packed = settings.useStencil;
    const GLint format = packed ? GL_DEPTH24_STENCIL8 : ofGetGLInternalFormat(settings.depthStencilInternalFormat);
    const GLenum attachment = packed ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    if (settings.depthStencilAsTexture) {
      ofTextureData depthData;
      depthData.textureTarget = settings.textureTarget;
      depthData.glInternalFormat = format;
      depthData.width = static_cast<float>(settings.width);
      depthData.height = static_cast<float>(settings.height);
      depthData.wrapModeHorizontal = settings.wrapModeHorizontal;
      depthData.wrapModeVertical = settings.wrapModeVertical;
      depthData.minFilter = GL_NEAREST;
      depthData.magFilter = GL_NEAREST;
      depthTexture_.allocate(depthData);
      glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, settings.textureTarget, depthTexture_.getTextureId(), 0);
    } else {
      glGenRenderbuffers(1, &depthStencilBuffer_);
      if (depthStencilBuffer_ != 0) ofNoteGLNameMade(ofGLNameKind::Renderbuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
      glRenderbufferStorage(GL_RENDERBUFFER, format, settings.width, settings.height);
      glBindRenderbuffer(GL_RENDERBUFFER, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depthStencilBuffer_);
    }
  }

  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    ofLogError("ofFbo") << "frame buffer " << settings.width << "x" << settings.height << " is incomplete (status 0x"
                        << std::hex << status << ")";
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    release();
    return;
  }
  allocated_ = true;

  // Start from transparent black rather than whatever the memory held.
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  GLfloat clearColor[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glViewport(0, 0, settings.width, settings.height);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void ofFbo::begin(bool setupScreen) {
  ofRenderTarget target;
  target.framebuffer = framebuffer_;
  target.width = settings_.width;
  target.height = settings_.height;
  target.isFbo = true;
  // Drawing into a buffer that failed to allocate must not land anywhere:
  // the bookkeeping goes on, the bound buffer stays, and writes are masked.
  const bool masked = !allocated_ && ofIsGLReady();
  if (masked) {
    ofLogWarning("ofFbo") << "begin on a frame buffer that is not allocated";
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    target.framebuffer = static_cast<GLuint>(bound);
  }
  ofPushRenderTarget(target);
  ++beginDepth_;
  if (masked) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glStencilMask(0);
  }
  if (setupScreen) ofSetupScreen();
}

void ofFbo::end() {
  if (beginDepth_ == 0) {
    ofLogWarning("ofFbo") << "end without begin";
    return;
  }
  --beginDepth_;
  if (!allocated_ && ofIsGLReady()) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
  }
  ofPopRenderTarget();
}

void ofFbo::draw(float x, float y) const { draw(x, y, getWidth(), getHeight()); }

void ofFbo::draw(float x, float y, float width, float height) const {
  if (!allocated_) return;
  colorTexture_.draw(x, y, width, height);
}

namespace {

// Where a drawing point lands in the current target, in GL's pixel
// coordinates (window coordinates of the viewport); false when it lies
// outside the near and far planes or behind the eye.
bool targetPixel(const GLfloat* projection, const GLfloat* modelview, const GLint* viewport, float x, float y,
                 float& px, float& py) {
  float eye[4], clip[4];
  for (int row = 0; row < 4; ++row) eye[row] = modelview[row] * x + modelview[4 + row] * y + modelview[12 + row];
  for (int row = 0; row < 4; ++row) {
    clip[row] = projection[row] * eye[0] + projection[4 + row] * eye[1] + projection[8 + row] * eye[2] +
                projection[12 + row] * eye[3];
  }
  if (!(clip[3] > 0) || clip[2] < -clip[3] || clip[2] > clip[3]) return false;
  px = float(viewport[0]) + (clip[0] / clip[3] + 1) * 0.5f * float(viewport[2]);
  py = float(viewport[1]) + (clip[1] / clip[3] + 1) * 0.5f * float(viewport[3]);
  return true;
}

bool wholePixel(float v, int& out) {
  out = static_cast<int>(std::lround(v));
  return std::fabs(v - float(out)) < 1e-3f;
}

// Whether the textured quad of draw() would write the texture's own values
// with the current state, so that copying them gives the same pixels.
bool quadWritesTexels() {
  for (GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_ALPHA_TEST, GL_LIGHTING, GL_COLOR_LOGIC_OP}) {
    if (glIsEnabled(test)) return false;
  }
  GLint programme = 0, sampleBuffers = 0, mode = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &programme);
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  if (programme != 0 || sampleBuffers != 0 || (mode != GL_MODULATE && mode != GL_REPLACE)) return false;
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  GLboolean written[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, written);
  for (int i = 0; i < 4; ++i) {
    if (colour[i] != 1.0f || !written[i]) return false;
  }
  return true;
}

}  // namespace

bool ofFbo::drawCopied(float x, float y) const {
  if (!allocated_) return false;
  if (!ofIsGLReady() || !quadWritesTexels()) {
    draw(x, y);
    return false;
  }
  GLfloat projection[16], modelview[16];
  GLint viewport[4];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The picture's top left, its top right and bottom left corners: upright
  // and unscaled when the three land on whole pixels a picture's width apart
  // along one row and its height apart along one column.
  const float w = getWidth(), h = getHeight();
  float tlx, tly, trx, try_, blx, bly;
  int left, top, right, bottom, rowOfRight, columnOfBottom;
  if (!targetPixel(projection, modelview, viewport, x, y, tlx, tly) ||
      !targetPixel(projection, modelview, viewport, x + w, y, trx, try_) ||
      !targetPixel(projection, modelview, viewport, x, y + h, blx, bly) || !wholePixel(tlx, left) ||
      !wholePixel(tly, top) || !wholePixel(trx, right) || !wholePixel(try_, rowOfRight) ||
      !wholePixel(blx, columnOfBottom) || !wholePixel(bly, bottom) || rowOfRight != top || columnOfBottom != left ||
      right - left != settings_.width || std::abs(bottom - top) != settings_.height) {
    draw(x, y);
    return false;
  }
  // The buffer's row 0 is the picture's top: it goes to the target's row
  // at the top edge, whichever way the target's rows run.
  int srcX0 = 0, srcY0 = 0, srcX1 = settings_.width, srcY1 = settings_.height;
  const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
  if (clipped) {
    // Only the rows and columns inside the clip, copied with the clip off: a
    // software renderer copies an unclipped block of pixels as memory, a
    // clipped one pixel by pixel through its drawing path.
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const int x0 = std::max(left, box[0]), x1 = std::min(right, box[0] + box[2]);
    const bool flipped = top > bottom;
    const int lo = flipped ? bottom : top, hi = flipped ? top : bottom;
    const int y0 = std::max(lo, box[1]), y1 = std::min(hi, box[1] + box[3]);
    if (x0 >= x1 || y0 >= y1) return true;
    srcX0 = x0 - left;
    srcX1 = x1 - left;
    srcY0 = flipped ? top - y1 : y0 - top;
    srcY1 = flipped ? top - y0 : y1 - top;
    left = x0;
    right = x1;
    top = flipped ? y1 : y0;
    bottom = flipped ? y0 : y1;
    glDisable(GL_SCISSOR_TEST);
  }
  GLint previousRead = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, left, top, right, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
  if (clipped) glEnable(GL_SCISSOR_TEST);
  return true;
}

void ofFbo::readToRGBA(std::vector<unsigned char>& rgba) const {
  rgba.assign(static_cast<size_t>(settings_.width > 0 ? settings_.width : 0) *
                  (settings_.height > 0 ? settings_.height : 0) * 4,
              0);
  if (!allocated_ || !ofIsGLReady()) return;
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Rows come out from row 0 up, and row 0 is the picture's top. A buffer
  // stored in the window's order is read in that order, which the software
  // renderer copies as memory, and its red and blue are swapped here: a
  // fraction of what converting each pixel on the way out costs.
  const bool blueFirst =
      settings_.windowPixelOrder && ofGetGLInternalFormat(settings_.internalformat) == GL_RGBA8;
  glReadPixels(0, 0, settings_.width, settings_.height, blueFirst ? GL_BGRA : GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (blueFirst) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
  }
}

void ofFbo::readToPixels(ofPixels& pixels) const {
  std::vector<unsigned char> rgba;
  readToRGBA(rgba);
  const int w = settings_.width > 0 ? settings_.width : 0;
  const int h = settings_.height > 0 ? settings_.height : 0;
  const bool rgb = ofGetGLFormatFromInternal(ofGetGLInternalFormat(settings_.internalformat)) == GL_RGB;
  pixels.allocate(w, h, rgb ? 3 : 4);
  if (w == 0 || h == 0) return;
  unsigned char* out = pixels.getData();
  if (!rgb) {
    std::copy(rgba.begin(), rgba.end(), out);
    return;
  }
  for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
    out[i * 3 + 0] = rgba[i * 4 + 0];
    out[i * 3 + 1] = rgba[i * 4 + 1];
    out[i * 3 + 2] = rgba[i * 4 + 2];
  }
}
