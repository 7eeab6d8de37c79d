// ofBeginShape / ofVertex / ofNextContour / ofEndShape: free shapes filled by
// GLU's tessellator under the style's winding rule, or outlined.

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <vector>

namespace {

struct Contour {
  std::vector<std::array<GLdouble, 3>> points;
  bool closed = true;
};

struct ShapeBuffer {
  bool open = false;
  std::vector<Contour> contours;
};

ShapeBuffer& shape() {
  static ShapeBuffer s;
  return s;
}

// Vertices the tessellator creates where edges cross; they must outlive the
// tessellation of one shape, so they live in a deque (stable addresses).
std::deque<std::array<GLdouble, 3>>& combined() {
  static std::deque<std::array<GLdouble, 3>> points;
  return points;
}

void GLAPIENTRY tessBegin(GLenum type) { glBegin(type); }
void GLAPIENTRY tessVertex(void* data) { glVertex3dv(static_cast<GLdouble*>(data)); }
void GLAPIENTRY tessEnd() { glEnd(); }
void GLAPIENTRY tessCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** out) {
  combined().push_back({coords[0], coords[1], coords[2]});
  *out = combined().back().data();
}
void GLAPIENTRY tessError(GLenum /*error*/) {}

GLenum windingRule(ofPolyWindingMode mode) {
  switch (mode) {
    case OF_POLY_WINDING_NONZERO:
      return GLU_TESS_WINDING_NONZERO;
    case OF_POLY_WINDING_POSITIVE:
      return GLU_TESS_WINDING_POSITIVE;
    case OF_POLY_WINDING_NEGATIVE:
      return GLU_TESS_WINDING_NEGATIVE;
    case OF_POLY_WINDING_ABS_GEQ_TWO:
      return GLU_TESS_WINDING_ABS_GEQ_TWO;
    case OF_POLY_WINDING_ODD:
    default:
      return GLU_TESS_WINDING_ODD;
  }
}

void fillContours(std::vector<Contour>& contours) {
  static GLUtesselator* tess = nullptr;
  if (tess == nullptr) {
    tess = gluNewTess();
    if (tess == nullptr) return;
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(tessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(tessVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(tessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(tessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<_GLUfuncptr>(tessError));
  }
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, windingRule(ofGetStyle().polyMode));
  // Shapes are drawn in the x-y plane; telling the tessellator so keeps the
  // sign of the winding the same as the order in which vertices were given.
  gluTessNormal(tess, 0, 0, 1);
  gluTessBeginPolygon(tess, nullptr);
  for (Contour& contour : contours) {
    if (contour.points.size() < 3) continue;
    gluTessBeginContour(tess);
    for (auto& p : contour.points) gluTessVertex(tess, p.data(), p.data());
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  combined().clear();
}

void outlineContours(const std::vector<Contour>& contours) {
  for (const Contour& contour : contours) {
    if (contour.points.empty()) continue;
    glBegin(contour.closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const auto& p : contour.points) glVertex3dv(p.data());
    glEnd();
  }
}

}  // namespace

void ofBeginShape() {
  ShapeBuffer& s = shape();
  s.open = true;
  s.contours.assign(1, Contour());
}

void ofVertex(float x, float y, float z) {
  ShapeBuffer& s = shape();
  if (!s.open) return;
  s.contours.back().points.push_back({x, y, z});
}

void ofVertex(const ofVec3f& p) { ofVertex(p.x, p.y, p.z); }

void ofNextContour(bool close) {
  ShapeBuffer& s = shape();
  if (!s.open) return;
  s.contours.back().closed = close;
  s.contours.push_back(Contour());
}

void ofEndShape(bool close) {
  ShapeBuffer& s = shape();
  if (!s.open) return;
  s.open = false;
  s.contours.back().closed = close;
  if (!ofIsGLReady()) {
    s.contours.clear();
    return;
  }
  if (ofGetFill()) {
    fillContours(s.contours);
  } else {
    outlineContours(s.contours);
  }
  s.contours.clear();
}
