/*
 * Turns a drawing rectangle into a GL scissor box and switches the scissor test on and off around
 * the clipped drawing.
 */
#include "scene/ScissorClip.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofRenderTarget.h"

namespace scene {
namespace ScissorClip {

void begin(const ofRectangle& area) {
  if (!ofIsGLReady()) return;
  int x = static_cast<int>(area.x), y = static_cast<int>(area.y);
  int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
  const ofRenderTarget& target = ofGetCurrentRenderTarget();
  if (!target.isFbo) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // GL counts window rows from the bottom: with height 600, y 100 and h 50 the box starts at
    // 450.
    y = viewport[3] - y - h;
  }
  glEnable(GL_SCISSOR_TEST);
  // glScissor raises an error for negative sizes, so they become 0.
  glScissor(x, y, w < 0 ? 0 : w, h < 0 ? 0 : h);
}

void end() {
  if (!ofIsGLReady()) return;
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace ScissorClip
}  // namespace scene
