/*
 * Turns a node's transform and the lens settings into view and projection matrices, which serve
 * both drawing and the conversion of points between world and screen. begin saves GL's viewport,
 * matrices and front-face winding on a stack and loads the camera's own; end pops one entry and
 * puts it back, so the calls must pair up and may be nested. Matrices are computed afresh on each
 * request, so moving the camera after begin does not alter what is already loaded.
 */
#include "ofCamera.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLight.h"
#include "ofRenderTarget.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

}  // namespace

void ofCamera::setAspectRatio(float aspect) {
  aspect_ = aspect;
  forceAspect_ = true;
}

void ofCamera::clipDistances(const ofRectangle& viewport, float& nearDist, float& farDist) const {
  nearDist = nearClip_;
  farDist = farClip_;
  // Each distance is filled in separately, so a near distance set by the caller survives an
  // automatic far one. With a 60 degree field and height 1080, the eye distance is 540 / tan(30°),
  // about 935, giving near 93.5 and far 9353.
  if (nearDist > 0 && farDist > 0) return;
  // A height of 0 would make both automatic distances 0 and the projection unusable.
  double height = viewport.height > 0 ? viewport.height : 1080;
  double eye = (height / 2.0) / std::tan(fov_ * kPi / 360.0);
  if (nearDist <= 0) nearDist = static_cast<float>(eye / 10.0);
  if (farDist <= 0) farDist = static_cast<float>(eye * 10.0);
}

void ofCamera::setupPerspective(float fovDegrees, float nearDist, float farDist) {
  ofRectangle viewport = ofGetCurrentViewport();
  fov_ = fovDegrees;
  // A 0 is stored as it is and resolved per viewport in clipDistances.
  nearClip_ = nearDist;
  farClip_ = farDist;
  float w = viewport.width, h = viewport.height;
  // The distance at which the viewport's height exactly fills the field of view: about 519.6 for
  // height 600 at 60 degrees.
  double eye = (h / 2.0) / std::tan(fov_ * kPi / 360.0);
  setPosition(w / 2, h / 2, static_cast<float>(eye));
  // y down: look at the centre with the up direction pointing to -y.
  lookAt(ofVec3f(w / 2, h / 2, 0), ofVec3f(0, -1, 0));
}

ofMatrix4x4 ofCamera::getProjectionMatrix(const ofRectangle& viewport) const {
  float nearDist, farDist;
  clipDistances(viewport, nearDist, farDist);
  // The stored aspect also serves an empty viewport, which avoids dividing by zero.
  float aspect = forceAspect_ || viewport.height <= 0 ? aspect_ : viewport.width / viewport.height;
  ofMatrix4x4 m;
  if (ortho_) {
    // One unit is one viewport pixel, centred on the view axis: a width of 800 spans -400 to 400.
    // The aspect ratio plays no part.
    m.makeOrthoMatrix(-viewport.width / 2, viewport.width / 2, -viewport.height / 2, viewport.height / 2, nearDist,
                      farDist);
  } else {
    m.makePerspectiveMatrix(fov_, aspect, nearDist, farDist);
  }
  if (vFlip_) {
    // Clip y turned after the projection.
    ofMatrix4x4 flip;
    flip.makeScaleMatrix(1, -1, 1);
    m = m * flip;
  }
  return m;
}

ofMatrix4x4 ofCamera::getModelViewMatrix() const { return getGlobalTransformMatrix().getInverse(); }

ofMatrix4x4 ofCamera::getModelViewProjectionMatrix(const ofRectangle& viewport) const {
  // "A * B": the view first, then the projection.
  return getModelViewMatrix() * getProjectionMatrix(viewport);
}

ofVec3f ofCamera::worldToScreen(const ofVec3f& world, const ofRectangle& viewport) const {
  ofVec3f clip = getModelViewProjectionMatrix(viewport).transformPoint(world);
  // Maps -1..1 to the viewport, with y turned over: in 800x600 at the origin, (0, 0, 0) becomes
  // (400, 300, 0.5).
  return ofVec3f(viewport.x + (clip.x + 1.0f) / 2.0f * viewport.width,
                 viewport.y + (1.0f - clip.y) / 2.0f * viewport.height, (clip.z + 1.0f) / 2.0f);
}

ofVec3f ofCamera::screenToWorld(const ofVec3f& screen, const ofRectangle& viewport) const {
  // Undoes worldToScreen step by step, so the viewport must be the same one and have a non-zero
  // width and height.
  ofVec3f clip((screen.x - viewport.x) / viewport.width * 2.0f - 1.0f,
               1.0f - (screen.y - viewport.y) / viewport.height * 2.0f, screen.z * 2.0f - 1.0f);
  return getModelViewProjectionMatrix(viewport).getInverse().transformPoint(clip);
}

ofVec3f ofCamera::worldToCamera(const ofVec3f& world) const { return getModelViewMatrix().transformPoint(world); }

ofVec3f ofCamera::cameraToWorld(const ofVec3f& camera) const {
  return getGlobalTransformMatrix().transformPoint(camera);
}

void ofCamera::begin() { begin(ofGetCurrentViewport()); }

void ofCamera::begin(const ofRectangle& viewport) {
  if (!ofIsGLReady()) return;
  SavedView saved;
  glGetIntegerv(GL_VIEWPORT, saved.viewport);
  glGetFloatv(GL_PROJECTION_MATRIX, saved.projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, saved.modelview);
  glGetIntegerv(GL_FRONT_FACE, &saved.frontFace);
  saved_.push_back(saved);
  // The flip mirrors every face on the screen; swap the winding back.
  if (vFlip_) glFrontFace(saved.frontFace == GL_CCW ? GL_CW : GL_CCW);

  ofViewport(viewport);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Frame buffer rows run top-down; turn GL's y so the picture stays upright.
  if (ofIsRenderingToFbo()) glScalef(1, -1, 1);
  // GL multiplies on the right, so a scale already loaded acts after the projection. Loading the
  // matrix here would discard it.
  glMultMatrixf(getProjectionMatrix(viewport).getPtr());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(getModelViewMatrix().getPtr());
  // GL transforms a light's position by the modelview matrix current when it is given, so the view
  // must be loaded first.
  ofUpdateLightPositions();
}

void ofCamera::end() {
  if (saved_.empty() || !ofIsGLReady()) return;
  SavedView saved = saved_.back();
  saved_.pop_back();
  // The saved numbers came straight from GL, so they go back through glViewport and not through
  // ofViewport, which takes drawing coordinates.
  glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(saved.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(saved.modelview);
  glFrontFace(saved.frontFace);
}
