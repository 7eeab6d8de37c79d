/*
 * Tracks the current drawing target and viewport in one process-wide record, next to the matching
 * GL state. A push saves both the record and the GL state on a stack before switching, and a pop
 * puts both back. Without a usable GL context only the record changes, so sizes, depth and
 * viewport can still be queried.
 */
#include "ofRenderTarget.h"

#include "ofGLContext.h"

#include <vector>

namespace {

// One stack entry. The GL fields, including the two matrices that have no initial value, mean
// something only when glSaved is true.
struct SavedTarget {
  ofRenderTarget target;
  ofViewportBox viewport;
  bool glSaved = false;
  GLint drawFramebuffer = 0;
  GLint readFramebuffer = 0;
  GLint glViewportBox[4] = {0, 0, 0, 0};
  GLfloat projection[16];
  GLfloat modelview[16];
  GLint frontFace = GL_CCW;
  GLboolean scissorOn = GL_FALSE;
  GLint scissorBox[4] = {0, 0, 0, 0};
};

// With an empty stack `current` equals `window`; otherwise the bottom entry's target holds the
// window, and `current` is the last target pushed.
struct TargetState {
  ofRenderTarget window{0, 1920, 1080, false};
  ofRenderTarget current{0, 1920, 1080, false};
  ofViewportBox viewport{0, 0, 1920, 1080};
  std::vector<SavedTarget> stack;
};

TargetState& state() {
  static TargetState s;
  return s;
}

}  // namespace

const ofRenderTarget& ofGetCurrentRenderTarget() { return state().current; }
bool ofIsRenderingToFbo() { return state().current.isFbo; }
int ofGetRenderTargetDepth() { return static_cast<int>(state().stack.size()); }

void ofSetWindowRenderTargetSize(int width, int height) {
  TargetState& s = state();
  s.window.width = width;
  s.window.height = height;
  if (s.stack.empty()) {
    s.current = s.window;
  } else {
    s.stack.front().target = s.window;  // what the outermost pop returns to
  }
}

ofViewportBox ofGetViewportBox() {
  // GL's own value wins when it can be read, so a direct glViewport call elsewhere is seen too.
  if (ofIsGLReady()) {
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    return {box[0], box[1], box[2], box[3]};
  }
  return state().viewport;
}

void ofSetViewportBox(const ofViewportBox& box) {
  state().viewport = box;
  if (ofIsGLReady()) glViewport(box.x, box.y, box.width, box.height);
}

// Everything is read before the bind, and the isFbo comparison needs s.current as it was, so
// s.current is replaced only afterwards. The matrices are saved but not changed here.
void ofPushRenderTarget(const ofRenderTarget& target) {
  TargetState& s = state();
  SavedTarget saved;
  saved.target = s.current;
  saved.viewport = s.viewport;
  if (ofIsGLReady()) {
    saved.glSaved = true;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &saved.drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &saved.readFramebuffer);
    glGetIntegerv(GL_VIEWPORT, saved.glViewportBox);
    glGetFloatv(GL_PROJECTION_MATRIX, saved.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, saved.modelview);
    glGetIntegerv(GL_FRONT_FACE, &saved.frontFace);
    // A clip set for the outer target (the window's changed part) is in its
    // pixels, not the new target's: the new target starts unclipped.
    saved.scissorOn = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, saved.scissorBox);
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Frame buffer rows run the other way from the window's, which mirrors
    // every face; swap the winding so front faces stay front faces.
    if (target.isFbo != s.current.isFbo) {
      // Going from the window to a frame buffer turns CCW into CW; a second frame buffer nested
      // inside has the same isFbo value, so CW stays.
      glFrontFace(saved.frontFace == GL_CCW ? GL_CW : GL_CCW);
    }
  }
  s.stack.push_back(saved);
  s.current = target;
  ofSetViewportBox({0, 0, target.width, target.height});
}

void ofPopRenderTarget() {
  TargetState& s = state();
  if (s.stack.empty()) return;
  SavedTarget saved = s.stack.back();
  s.stack.pop_back();
  s.current = saved.target;
  s.viewport = saved.viewport;
  // An entry pushed while GL was not ready has no GL state to put back.
  if (saved.glSaved && ofIsGLReady()) {
    // Draw and read bindings are restored separately because they may have differed before the
    // push.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, saved.drawFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, saved.readFramebuffer);
    glViewport(saved.glViewportBox[0], saved.glViewportBox[1], saved.glViewportBox[2], saved.glViewportBox[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(saved.projection);
    // The matrix mode is not saved: after a pop it is GL_MODELVIEW.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(saved.modelview);
    glFrontFace(saved.frontFace);
    glScissor(saved.scissorBox[0], saved.scissorBox[1], saved.scissorBox[2], saved.scissorBox[3]);
    if (saved.scissorOn) {
      glEnable(GL_SCISSOR_TEST);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
}
