#pragma once
// Shadows of one light by the two-pass shadow-map technique.
//
//   shadow.setup(1024);
//   shadow.setLightPosition(...); shadow.setLightTarget(...);
//   shadow.beginDepthPass();  ...draw the shadow casters...  shadow.endDepthPass();
//   shadow.beginShadowPass(camera);  ...draw the scene...    shadow.endShadowPass(camera);
//
// The depth pass renders the casters from the light into depthFbo; the shadow
// pass draws the scene through the game's camera with the shadow shader, which
// gets "shadowMap" (unit 1), "lightMatrix" (camera eye space to the depth
// map's texture space), "lightPos" (in eye space), "lightDir" (target minus
// position, not normalised), "sizeMap" and "shadowDensity". The four shader
// files are content of the games.

#include "ofCamera.h"
#include "ofFbo.h"
#include "ofShader.h"
#include "ofVec3f.h"
#include "scene/ShadowMapMath.h"

class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  void setup(int size);
  void setLightPosition(float x, float y, float z) { lightPosition.set(x, y, z); }
  void setLightPosition(const ofVec3f& p) { lightPosition = p; }
  void setLightTarget(float x, float y, float z) { lightTarget.set(x, y, z); }
  void setLightTarget(const ofVec3f& p) { lightTarget = p; }
  void setShadowDensity(float density) { shadowDensity = density; }

  void beginDepthPass();
  void endDepthPass();
  void beginShadowPass(ofCamera& camera);
  void endShadowPass(ofCamera& camera);

  ofVec3f getLightPosition() const { return lightPosition; }
  ofVec3f getLightTarget() const { return lightTarget; }
  ofVec3f getLightDirection() const { return lightTarget - lightPosition; }
  float getShadowDensity() const { return shadowDensity; }
  const GlMatrix& getLightMatrix() const { return lightMatrix; }
  ofFbo& getDepthFbo() { return depthFbo; }
  ofCamera& getLightCamera() { return lightCamera; }

 private:
  ofFbo depthFbo;
  ofCamera lightCamera;
  ofVec3f lightPosition;
  ofVec3f lightTarget;
  ofShader depthShader;
  ofShader shadowShader;
  GlMatrix lightProjection = glIdentityMatrix();
  GlMatrix lightModelview = glIdentityMatrix();
  GlMatrix cameraProjection = glIdentityMatrix();
  GlMatrix cameraModelview = glIdentityMatrix();
  GlMatrix cameraViewInverse = glIdentityMatrix();
  GlMatrix lightMatrix = glIdentityMatrix();
  ofVec3f lightPositionEye;
  ofVec3f lightDirection;
  float shadowDensity = 0.0f;
};
