/*
 * Keeps a drawn sky in an off-screen colour buffer and blits it into the frame's draw target while
 * the frame key stays the same. In a frame, prepare() decides whether the picture may be used and
 * draws it when needed, and copyInto() then transfers it; targetTakesCopy() and coversTarget()
 * inspect the bound draw target, so it must be bound before they are asked. The picture, its key
 * and its size change together through allocate() and release(). Frame buffer and renderbuffer
 * bindings changed here are put back before returning.
 */
#include "boardgames/scene3d/KeptSky.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"

#include <algorithm>
#include <cstring>

namespace boardgames {

// The matrix is compared bit by bit, so 0.0 and -0.0 count as different; such a mismatch costs
// only another sky drawing, not a wrong picture.
bool SkyFrameKey::operator==(const SkyFrameKey& other) const {
  return std::memcmp(projectionView.data(), other.projectionView.data(), sizeof(float) * 16) == 0 &&
         viewport == other.viewport && clearColour == other.clearColour && powerR == other.powerR &&
         powerG == other.powerG && texture == other.texture && vertexArray == other.vertexArray;
}

KeptSky::~KeptSky() { release(); }

namespace {

// The attachment the bound draw target draws into; GL_NONE when none.
GLenum drawnAttachment() {
  GLint framebuffer = 0, drawBuffer = GL_NONE;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
  GLenum attachment = GLenum(drawBuffer);
  // The window's frame buffer has no colour attachment points; its left buffers are the names the
  // attachment queries accept.
  if (framebuffer == 0) {
    if (attachment == GL_BACK) attachment = GL_BACK_LEFT;
    if (attachment == GL_FRONT) attachment = GL_FRONT_LEFT;
  }
  return attachment;
}

}  // namespace

bool KeptSky::coversTarget() const {
  if (!kept_) return false;
  const GLenum attachment = drawnAttachment();
  GLint type = GL_NONE, name = 0, level = 0, width = 0, height = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                        &type);
  if (type != GL_RENDERBUFFER && type != GL_TEXTURE) return false;  // the window's own buffer
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                        &name);
  if (type == GL_RENDERBUFFER) {
    // The size is read by object name, which leaves the target's bindings alone; where the driver
    // lacks these entry points the answer is no.
    if (glGetNamedRenderbufferParameteriv == nullptr) return false;
    glGetNamedRenderbufferParameteriv(GLuint(name), GL_RENDERBUFFER_WIDTH, &width);
    glGetNamedRenderbufferParameteriv(GLuint(name), GL_RENDERBUFFER_HEIGHT, &height);
  } else {
    if (glGetTextureLevelParameteriv == nullptr) return false;
    // A texture may be attached at a smaller mip level, whose size is the one that counts.
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL,
                                          &level);
    glGetTextureLevelParameteriv(GLuint(name), level, GL_TEXTURE_WIDTH, &width);
    glGetTextureLevelParameteriv(GLuint(name), level, GL_TEXTURE_HEIGHT, &height);
  }
  // The copy starts at the origin, so an 800x600 picture covers an 800x600 target but not one 1024
  // wide. A size still at 0 counts as unknown.
  return width > 0 && height > 0 && width <= width_ && height <= height_;
}

bool KeptSky::targetTakesCopy() {
  if (!ofIsGLReady()) return false;
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  if (sampleBuffers != 0) return false;
  const GLenum attachment = drawnAttachment();
  if (attachment == GL_NONE) return false;
  // Zero defaults make a query that writes nothing end in a refusal.
  GLint type = GL_NONE, bits[3] = {0, 0, 0};
  const GLenum sizes[3] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE};
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE,
                                        &type);
  for (int i = 0; i < 3; ++i) glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, sizes[i], &bits[i]);
  return type == GL_UNSIGNED_NORMALIZED && bits[0] == 8 && bits[1] == 8 && bits[2] == 8;
}

bool KeptSky::prepare(const SkyFrameKey& key, const std::function<void()>& drawSky) {
  // Compared before last_ is overwritten. With a new key K, the first frame returns false, the
  // second draws the picture and the third finds it kept. Another key seen for one frame leaves
  // K's picture intact, so K can be used again at once.
  const bool held = hasLast_ && key == last_;
  last_ = key;
  hasLast_ = true;
  if (kept_ && key == keptKey_) return true;
  if (!held) return false;
  // The picture covers the target from its origin to the viewport's far
  // corner, the same pixels at the same places: the sky is drawn with the
  // very viewport the frame uses, so it rasterises as it would there.
  const int width = std::max(1, key.viewport[0] + key.viewport[2]);
  const int height = std::max(1, key.viewport[1] + key.viewport[3]);
  if (!allocate(width, height)) return false;
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  // The scissor box is not part of the key, and it would clip both the clear and the sky, leaving
  // holes that later frames copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // Uses the clear colour and viewport currently set in GL, so the caller must have set them to
  // the values in the key.
  glClear(GL_COLOR_BUFFER_BIT);
  drawSky();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previous));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  keptKey_ = key;
  kept_ = true;
  return true;
}

void KeptSky::copyInto() const {
  if (!kept_) return;
  GLint previousRead = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Source and target rectangles are equal, so nothing is scaled; the viewport does not affect a
  // blit.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previousRead));
}

// Needed when content changes under the same GL names, since the key compares only names. The
// buffer stays allocated for reuse, and a key must hold for two frames again.
void KeptSky::forget() {
  kept_ = false;
  hasLast_ = false;
}

bool KeptSky::allocate(int width, int height) {
  if (framebuffer_ != 0 && width == width_ && height == height_) return true;
  release();
  GLint previousFramebuffer = 0, previousRenderbuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
  GLuint framebuffer = 0, colour = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Colour only: without a depth attachment the depth test passes for the whole sky.
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  // Must be asked while the new frame buffer is still bound.
  const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previousFramebuffer));
  glBindRenderbuffer(GL_RENDERBUFFER, GLuint(previousRenderbuffer));
  // Stored before the result is acted on, so that release() can delete an incomplete pair too.
  framebuffer_ = framebuffer;
  colour_ = colour;
  width_ = width;
  height_ = height;
  if (!complete) release();
  return complete;
}

void KeptSky::release() {
  kept_ = false;
  if (framebuffer_ != 0 && ofIsGLReady()) {
    GLuint framebuffer = framebuffer_, colour = colour_;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
  }
  // Cleared even when GL is gone and nothing was deleted, so a second call does nothing and
  // allocate() starts afresh.
  framebuffer_ = colour_ = 0;
  width_ = height_ = 0;
}

}  // namespace boardgames
