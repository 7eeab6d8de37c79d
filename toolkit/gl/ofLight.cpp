/*
 * Maps light objects onto the fixed-function GL lights and keeps GL's copy of their settings up to
 * date. A shared registry hands each enabled light one of eight slots, and the slot index is its
 * GL light number. Setters store their values in the object first and send them on only while the
 * light is enabled, so a light can be configured beforehand; enable() then sends everything.
 * Positions also have to be sent again whenever the view changes, which ofUpdateLightPositions
 * does for the registered lights.
 */
#include "ofLight.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofLog.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMaxLights = 8;

// Slot i belongs to GL_LIGHT0 + i, and null marks it free. The pointers are not owned; a light
// removes its own in disable().
struct LightRegistry {
  std::array<ofLight*, kMaxLights> slots{};
  bool lighting = false;
};

LightRegistry& registry() {
  static LightRegistry r;
  return r;
}

void setColor(GLenum light, GLenum what, const ofFloatColor& c) {
  GLfloat v[4] = {c.r, c.g, c.b, c.a};
  glLightfv(light, what, v);
}

}  // namespace

void ofEnableLighting() {
  // Recorded before the GL check, so ofGetLightingEnabled gives the requested state even without a
  // context.
  registry().lighting = true;
  if (!ofIsGLReady()) return;
  glEnable(GL_LIGHTING);
  // Let ofSetColor keep colouring lit geometry, and keep normals unit length
  // under ofScale.
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);
}

void ofDisableLighting() {
  registry().lighting = false;
  if (!ofIsGLReady()) return;
  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_MATERIAL);
}

bool ofGetLightingEnabled() { return registry().lighting; }

void ofEnableSeparateSpecularLight() {
  if (ofIsGLReady()) glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
}

void ofDisableSeparateSpecularLight() {
  if (ofIsGLReady()) glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
}

void ofSetGlobalAmbientColor(const ofFloatColor& c) {
  if (!ofIsGLReady()) return;
  GLfloat v[4] = {c.r, c.g, c.b, c.a};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, v);
}

void ofUpdateLightPositions() {
  if (!ofIsGLReady()) return;
  for (ofLight* light : registry().slots) {
    if (light != nullptr && light->getIsEnabled()) light->applyPosition();
  }
}

ofLight::ofLight() = default;

// Gives the slot back, so the registry does not keep a pointer to a destroyed light.
ofLight::~ofLight() { disable(); }

void ofLight::enable() {
  LightRegistry& r = registry();
  // A light that already holds a slot keeps it, and calling enable() again just re-sends its
  // state. Otherwise it takes the lowest free slot: with 0 and 2 in use, it becomes light 1.
  if (glIndex_ < 0) {
    auto free = std::find(r.slots.begin(), r.slots.end(), nullptr);
    // With all eight slots taken, the light stays disabled with index -1.
    if (free == r.slots.end()) {
      ofLogError("ofLight") << "more than " << kMaxLights << " lights enabled";
      return;
    }
    *free = this;
    glIndex_ = static_cast<int>(free - r.slots.begin());
  }
  enabled_ = true;
  if (!r.lighting) ofEnableLighting();
  if (!ofIsGLReady()) return;
  glEnable(GL_LIGHT0 + glIndex_);
  applyColors();
  applyPosition();
}

void ofLight::disable() {
  if (glIndex_ < 0) return;
  if (ofIsGLReady()) glDisable(GL_LIGHT0 + glIndex_);
  // The slot must be cleared while glIndex_ still names it.
  registry().slots[glIndex_] = nullptr;
  glIndex_ = -1;
  enabled_ = false;
}

void ofLight::setPointLight() {
  type_ = Type::point;
  if (enabled_) {
    applyColors();
    applyPosition();
  }
}

void ofLight::setDirectional() {
  type_ = Type::directional;
  if (enabled_) {
    applyColors();
    applyPosition();
  }
}

void ofLight::setSpotlight(float cutoffDegrees, float exponent) {
  type_ = Type::spot;
  spotCutoff_ = cutoffDegrees;
  spotExponent_ = exponent;
  if (enabled_) {
    applyColors();
    applyPosition();
  }
}

void ofLight::setAmbientColor(const ofFloatColor& c) {
  ambient_ = c;
  if (enabled_) applyColors();
}
void ofLight::setDiffuseColor(const ofFloatColor& c) {
  diffuse_ = c;
  if (enabled_) applyColors();
}
void ofLight::setSpecularColor(const ofFloatColor& c) {
  specular_ = c;
  if (enabled_) applyColors();
}

void ofLight::setAttenuation(float constant, float linear, float quadratic) {
  attenuation_[0] = constant;
  attenuation_[1] = linear;
  attenuation_[2] = quadratic;
  if (enabled_) applyColors();
}

void ofLight::applyColors() const {
  if (glIndex_ < 0 || !ofIsGLReady()) return;
  GLenum light = GL_LIGHT0 + glIndex_;
  setColor(light, GL_AMBIENT, ambient_);
  setColor(light, GL_DIFFUSE, diffuse_);
  setColor(light, GL_SPECULAR, specular_);
  glLightf(light, GL_CONSTANT_ATTENUATION, attenuation_[0]);
  glLightf(light, GL_LINEAR_ATTENUATION, attenuation_[1]);
  glLightf(light, GL_QUADRATIC_ATTENUATION, attenuation_[2]);
  // A cutoff of 180 makes GL shine in all directions. Sending it for the other types undoes the
  // cone left by an earlier spotlight setting or by the slot's previous holder.
  glLightf(light, GL_SPOT_CUTOFF, type_ == Type::spot ? spotCutoff_ : 180.0f);
  glLightf(light, GL_SPOT_EXPONENT, type_ == Type::spot ? spotExponent_ : 0.0f);
}

void ofLight::applyPosition() const {
  if (glIndex_ < 0 || !ofIsGLReady()) return;
  GLenum light = GL_LIGHT0 + glIndex_;
  if (type_ == Type::directional) {
    // GL's directional "position" points towards the light.
    ofVec3f towards = -getLookAtDir();
    // A w of 0 tells GL this is a direction, while the 1 used below marks a real position. GL
    // transforms either by the modelview in force at the time of the call.
    GLfloat v[4] = {towards.x, towards.y, towards.z, 0};
    glLightfv(light, GL_POSITION, v);
  } else {
    ofVec3f p = getGlobalPosition();
    GLfloat v[4] = {p.x, p.y, p.z, 1};
    glLightfv(light, GL_POSITION, v);
    if (type_ == Type::spot) {
      ofVec3f d = getLookAtDir();
      GLfloat dir[3] = {d.x, d.y, d.z};
      glLightfv(light, GL_SPOT_DIRECTION, dir);
    }
  }
}

void ofLight::onPositionChanged() {
  if (enabled_) applyPosition();
}

void ofLight::onOrientationChanged() {
  if (enabled_) applyPosition();
}
