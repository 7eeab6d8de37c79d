#include "ofGLContext.h"

#include "ofGLHeaders.h"
#include "ofGLImageTexture.h"
#include "ofLog.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <mutex>

namespace {

std::mutex loadMutex;
GLXContext loadedFor = nullptr;  // the context GLEW was last loaded under
bool loadFailed = false;

// This thread's current context as the toolkit last recorded it, and whether
// it is usable. Read on every draw call, so no lock and no GLX call.
thread_local GLXContext recordedContext = nullptr;
thread_local bool recordedReady = false;

// Loads the GL entry points for `current`, which is current on this thread.
bool loadEntryPointsFor(GLXContext current) {
  std::lock_guard<std::mutex> lock(loadMutex);
  if (current == loadedFor) return !loadFailed;
  // The entry points GLEW loads are the same for every context of one
  // driver, but loading again for a new context is cheap and keeps the
  // extension flags right if the driver differs.
  glewExperimental = GL_TRUE;
  GLenum result = glewInit();
  // glewInit can leave a harmless GL_INVALID_ENUM behind on some drivers.
  while (glGetError() != GL_NO_ERROR) {}
  loadedFor = current;
  loadFailed = (result != GLEW_OK);
  if (loadFailed) {
    ofLogError("ofGL") << "cannot load the GL entry points: "
                       << reinterpret_cast<const char*>(glewGetErrorString(result));
    return false;
  }
  // Images can be drawn from now on.
  ofInstallImageTextureFactory();
  return true;
}

}  // namespace

bool ofIsGLReady() { return recordedReady; }

void ofNoteGLContextChanged() {
  GLXContext current = glXGetCurrentContext();
  if (current == recordedContext) return;
  recordedContext = current;
  recordedReady = current != nullptr && loadEntryPointsFor(current);
}

void ofMakeGlutWindowCurrent(int glutWindow) {
  glutSetWindow(glutWindow);
  ofNoteGLContextChanged();
}

bool ofGLLoadFailed() {
  std::lock_guard<std::mutex> lock(loadMutex);
  return loadFailed;
}
