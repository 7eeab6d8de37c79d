#pragma once
// Fixed-function lights.
//
//   ofLight light;
//   light.setPosition(960, 540, 700);   // world (or screen) coordinates
//   light.setDiffuseColor(ofFloatColor(0.4f));
//   light.setAmbientColor(ofFloatColor(0.5f));
//   light.enable();                       // also switches lighting on
//
// A light's position is kept in world coordinates and handed to GL under the
// view in force: again whenever the screen is set up (every frame) or a
// camera begins, so it stays put in the world while the view moves. With
// lighting on, ofSetColor still colours lit geometry (colour material).
// Up to eight lights can be enabled at once; null mode does nothing.

#include "ofColor.h"
#include "ofNode.h"

class ofLight : public ofNode {
 public:
  ofLight();
  ~ofLight() override;
  ofLight(const ofLight&) = delete;
  ofLight& operator=(const ofLight&) = delete;

  void enable();
  void disable();
  bool getIsEnabled() const { return enabled_; }

  void setPointLight();
  // Light from the node's -z direction (its orientation), from infinitely far.
  void setDirectional();
  void setSpotlight(float cutoffDegrees = 45, float exponent = 0);
  bool getIsDirectional() const { return type_ == Type::directional; }

  void setAmbientColor(const ofFloatColor& c);
  void setDiffuseColor(const ofFloatColor& c);
  void setSpecularColor(const ofFloatColor& c);
  ofFloatColor getAmbientColor() const { return ambient_; }
  ofFloatColor getDiffuseColor() const { return diffuse_; }
  ofFloatColor getSpecularColor() const { return specular_; }
  void setAttenuation(float constant = 1, float linear = 0, float quadratic = 0);

  // GL light number (0..7), or -1 while none is held.
  int getLightID() const { return glIndex_; }

  // Hands position and direction to GL under the current modelview.
  void applyPosition() const;

 protected:
  void onPositionChanged() override;
  void onOrientationChanged() override;

 private:
  enum class Type { point, directional, spot };
  void applyColors() const;

  Type type_ = Type::point;
  ofFloatColor ambient_{0, 0, 0, 1};
  ofFloatColor diffuse_{1, 1, 1, 1};
  ofFloatColor specular_{1, 1, 1, 1};
  float spotCutoff_ = 45, spotExponent_ = 0;
  float attenuation_[3] = {1, 0, 0};
  int glIndex_ = -1;
  bool enabled_ = false;
};

void ofEnableLighting();
void ofDisableLighting();
bool ofGetLightingEnabled();
// Specular highlights added after texturing (GL's separate specular colour).
void ofEnableSeparateSpecularLight();
void ofDisableSeparateSpecularLight();
void ofSetGlobalAmbientColor(const ofFloatColor& c);
// Re-sends every enabled light's position under the current modelview; the
// screen set-up and ofCamera::begin call it.
void ofUpdateLightPositions();
