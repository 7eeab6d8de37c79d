#include "ofGLContext.h"

#include "ofGLHeaders.h"
#include "ofGLImageTexture.h"
#include "ofLog.h"

#include <GL/glx.h>

#include <mutex>

namespace {

std::mutex loadMutex;
GLXContext loadedFor = nullptr;  // the context GLEW was last loaded under
bool loadFailed = false;

}  // namespace

bool ofIsGLReady() {
  GLXContext current = glXGetCurrentContext();
  if (current == nullptr) return false;
  // Every draw call asks; the answer for the context this thread saw last
  // is kept without taking the lock.
  thread_local GLXContext checked = nullptr;
  thread_local bool checkedReady = false;
  if (current == checked) return checkedReady;
  std::lock_guard<std::mutex> lock(loadMutex);
  checked = current;
  if (current == loadedFor) return checkedReady = !loadFailed;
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
    return checkedReady = false;
  }
  // Images can be drawn from now on.
  ofInstallImageTextureFactory();
  return checkedReady = true;
}

bool ofGLLoadFailed() {
  std::lock_guard<std::mutex> lock(loadMutex);
  return loadFailed;
}
