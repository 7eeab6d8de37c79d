// Conversions between the vector types and the out-of-line vector maths.
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "ofVec4f.h"

ofVec2f::ofVec2f(const ofVec3f& v) : x(v.x), y(v.y) {}
ofVec2f::ofVec2f(const ofVec4f& v) : x(v.x), y(v.y) {}
ofVec3f::ofVec3f(const ofVec4f& v) : x(v.x), y(v.y), z(v.z) {}

ofVec3f& ofVec3f::rotateRad(float angle, const ofVec3f& axis) {
  const ofVec3f k = axis.getNormalized();
  if (k.lengthSquared() == 0) return *this;
  const float c = std::cos(angle), s = std::sin(angle);
  // v' = v cos + (k x v) sin + k (k . v)(1 - cos)
  const ofVec3f v = *this;
  *this = v * c + k.getCrossed(v) * s + k * (k.dot(v) * (1 - c));
  return *this;
}
