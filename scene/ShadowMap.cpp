/*
 * Renders a depth map from the light, then prepares the camera pass that samples it. setup comes
 * first, since it allocates the buffer and loads the shaders. The depth pass leaves the light's
 * projection and modelview in members, and the shadow pass combines them with the camera's inverse
 * view, so it relies on a depth pass having run for the current light. Each begin needs its
 * matching end, because both passes switch depth test and culling.
 */
#include "scene/ShadowMap.h"

#include "ofGLContext.h"
#include "ofGraphics.h"

namespace {

GlMatrix readGlMatrix(GLenum which) {
  // Without a GL context the identity is returned, so the matrix arithmetic still has defined
  // input.
  GlMatrix m = glIdentityMatrix();
  if (ofIsGLReady()) glGetFloatv(which, m.data());
  return m;
}

ofMatrix4x4 toMatrix(const GlMatrix& m) { return ofMatrix4x4(m.data()); }

}  // namespace

// Resets the density to 1 and both light points to the origin, so the setters have to be called
// after this.
void ShadowMap::setup(int size) {
  ofFbo::Settings settings;
  settings.width = size;
  settings.height = size;
  // The depth pass writes the depth as grey and the shadow pass reads only
  // the red channel: one 16-bit channel keeps every value it reads (8 MB at
  // 2048 x 2048 where four took 32 MB). No pass uses a stencil.
  settings.internalformat = GL_R16;
  settings.useDepth = true;
  settings.useStencil = false;
  settings.depthStencilInternalFormat = GL_DEPTH_COMPONENT24;
  settings.wrapModeHorizontal = GL_CLAMP_TO_EDGE;
  settings.wrapModeVertical = GL_CLAMP_TO_EDGE;
  depthFbo.allocate(settings);
  shadowDensity = 1.0f;
  depthShader.load("shaders/depth.vert", "shaders/depth.frag");
  shadowShader.load("shaders/shadow.vert", "shaders/shadow_tex2D.frag");
  lightPosition.set(0, 0, 0);
  lightTarget.set(0, 0, 0);
}

void ShadowMap::beginDepthPass() {
  ofEnableDepthTest();
  ofEnableCulling(GL_FRONT);
  lightCamera.setFov(120);
  depthFbo.begin();
  // White stands for the greatest depth and stays wherever no caster draws.
  ofClear(255, 255, 255, 255);
  lightCamera.setPosition(lightPosition);
  lightCamera.lookAt(lightTarget, ofVec3f(0, 1, 0));
  lightCamera.begin(ofRectangle(0, 0, depthFbo.getWidth(), depthFbo.getHeight()));
  // Has to follow lightCamera.begin, which puts the light's matrices in place.
  lightProjection = readGlMatrix(GL_PROJECTION_MATRIX);
  lightModelview = readGlMatrix(GL_MODELVIEW_MATRIX);
  depthShader.begin();
}

void ShadowMap::endDepthPass() {
  depthShader.end();
  lightCamera.end();
  depthFbo.end();
  ofDisableDepthTest();
  ofDisableCulling();
}

void ShadowMap::beginShadowPass(ofCamera& camera) {
  ofEnableDepthTest();
  ofEnableCulling(GL_BACK);
  camera.begin();
  cameraProjection = readGlMatrix(GL_PROJECTION_MATRIX);
  cameraModelview = readGlMatrix(GL_MODELVIEW_MATRIX);
  // Correct only while the camera's view is pure rotation and translation; a scaled camera would
  // need a general inverse.
  cameraViewInverse = glRigidInverse(cameraModelview);
  lightMatrix = shadowLightMatrix(lightProjection, lightModelview, cameraViewInverse);
  lightPositionEye = glTransformPoint(cameraModelview, lightPosition);
  lightDirection = lightTarget - lightPosition;

  shadowShader.begin();
  // Unit 1 leaves unit 0 free for the textures of the scene being drawn.
  shadowShader.setUniformTexture("shadowMap", depthFbo.getTexture(), 1);
  shadowShader.setUniformMatrix4f("lightMatrix", toMatrix(lightMatrix));
  shadowShader.setUniform3f("lightPos", lightPositionEye);
  shadowShader.setUniform3f("lightDir", lightDirection);
  shadowShader.setUniform1i("sizeMap", static_cast<int>(depthFbo.getWidth()));
  shadowShader.setUniform1f("shadowDensity", shadowDensity);
}

void ShadowMap::endShadowPass(ofCamera& camera) {
  shadowShader.end();
  camera.end();
  ofDisableDepthTest();
  ofDisableCulling();
}
