/*
 * Collects vertex data in separate arrays and draws it from client memory through GL's vertex
 * arrays. Edits call the changed() hook, which does nothing here but lets a subclass notice that
 * its copy is out of date. The drawing methods all end in drawWithMode, which uses an optional
 * array only if it has exactly one entry per vertex.
 */
#include "ofMesh.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"

unsigned int ofGetGLPrimitiveMode(ofPrimitiveMode mode) {
  switch (mode) {
    case OF_PRIMITIVE_TRIANGLE_STRIP:
      return GL_TRIANGLE_STRIP;
    case OF_PRIMITIVE_TRIANGLE_FAN:
      return GL_TRIANGLE_FAN;
    case OF_PRIMITIVE_LINES:
      return GL_LINES;
    case OF_PRIMITIVE_LINE_STRIP:
      return GL_LINE_STRIP;
    case OF_PRIMITIVE_LINE_LOOP:
      return GL_LINE_LOOP;
    case OF_PRIMITIVE_POINTS:
      return GL_POINTS;
    // Triangles share the default branch, so an unknown mode is drawn as triangles too.
    case OF_PRIMITIVE_TRIANGLES:
    default:
      return GL_TRIANGLES;
  }
}

ofMesh::ofMesh(ofPrimitiveMode mode, const std::vector<ofVec3f>& vertices) : mode_(mode), vertices_(vertices) {}

void ofMesh::setMode(ofPrimitiveMode mode) {
  changed();
  mode_ = mode;
}
void ofMesh::addVertex(const ofVec3f& v) {
  changed();
  vertices_.push_back(v);
}
void ofMesh::addVertices(const std::vector<ofVec3f>& vs) {
  changed();
  vertices_.insert(vertices_.end(), vs.begin(), vs.end());
}
void ofMesh::addNormal(const ofVec3f& n) {
  changed();
  normals_.push_back(n);
}
void ofMesh::addNormals(const std::vector<ofVec3f>& ns) {
  changed();
  normals_.insert(normals_.end(), ns.begin(), ns.end());
}
void ofMesh::addTexCoord(const ofVec2f& t) {
  changed();
  texCoords_.push_back(t);
}
void ofMesh::addTexCoords(const std::vector<ofVec2f>& ts) {
  changed();
  texCoords_.insert(texCoords_.end(), ts.begin(), ts.end());
}
void ofMesh::addColor(const ofFloatColor& c) {
  changed();
  colors_.push_back(c);
}
void ofMesh::addColors(const std::vector<ofFloatColor>& cs) {
  changed();
  colors_.insert(colors_.end(), cs.begin(), cs.end());
}
void ofMesh::addIndex(ofIndexType i) {
  changed();
  indices_.push_back(i);
}
void ofMesh::addIndices(const std::vector<ofIndexType>& is) {
  changed();
  indices_.insert(indices_.end(), is.begin(), is.end());
}
// The three numbers are positions in the vertex array. They are not checked here, so each must
// name an existing vertex by the time the mesh is drawn.
void ofMesh::addTriangle(ofIndexType a, ofIndexType b, ofIndexType c) {
  changed();
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void ofMesh::setVertex(size_t i, const ofVec3f& v) {
  // An index past the end is ignored before changed() runs, so it neither grows the array nor
  // marks the mesh as modified. The other setters do the same.
  if (i >= vertices_.size()) return;
  changed();
  vertices_[i] = v;
}
void ofMesh::setNormal(size_t i, const ofVec3f& n) {
  if (i >= normals_.size()) return;
  changed();
  normals_[i] = n;
}
void ofMesh::setTexCoord(size_t i, const ofVec2f& t) {
  if (i >= texCoords_.size()) return;
  changed();
  texCoords_[i] = t;
}
void ofMesh::setColor(size_t i, const ofFloatColor& c) {
  if (i >= colors_.size()) return;
  changed();
  colors_[i] = c;
}

ofVec3f ofMesh::getCentroid() const {
  // Avoids dividing by zero. Otherwise (0, 0, 0), (2, 0, 0) and (1, 3, 0) add up to (3, 3, 0) and
  // give (1, 1, 0).
  if (vertices_.empty()) return ofVec3f();
  ofVec3f sum;
  for (const ofVec3f& v : vertices_) sum += v;
  return sum / static_cast<float>(vertices_.size());
}

void ofMesh::clear() {
  changed();
  vertices_.clear();
  normals_.clear();
  texCoords_.clear();
  colors_.clear();
  indices_.clear();
}

void ofMesh::drawWithMode(unsigned int glMode) const {
  if (vertices_.empty() || !ofIsGLReady()) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  // GL reads straight from the vectors here, so they must not change before the draw call below.
  // The stride is the size of the whole element type.
  glVertexPointer(3, GL_FLOAT, sizeof(ofVec3f), vertices_.data());
  if (useNormals()) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, sizeof(ofVec3f), normals_.data());
  }
  if (useTexCoords()) {
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, sizeof(ofVec2f), texCoords_.data());
  }
  if (useColors()) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, sizeof(ofFloatColor), colors_.data());
  }
  // Indices let vertices be shared: a quad of two triangles needs 4 vertices and 6 indices.
  // GL_UNSIGNED_INT has to match ofIndexType. Without indices, the vertices are taken in stored
  // order.
  if (!indices_.empty()) {
    glDrawElements(glMode, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, indices_.data());
  } else {
    glDrawArrays(glMode, 0, static_cast<GLsizei>(vertices_.size()));
  }
  // Client state outlasts the call, so the arrays are switched off to keep later draws from
  // reading this mesh's memory. Disabling one that was never enabled is harmless.
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if (useColors()) {
    glDisableClientState(GL_COLOR_ARRAY);
    // The colour array leaves GL's current colour undefined.
    ofSetColor(ofGetStyle().color);
  }
}

void ofMesh::draw() const { drawWithMode(ofGetGLPrimitiveMode(mode_)); }

void ofMesh::drawWireframe() const {
  if (!ofIsGLReady()) return;
  // Polygon mode is global GL state, so it is set back to filled after drawing. The call to draw()
  // is virtual, so a subclass's own drawing is outlined as well.
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  draw();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// With indices present this draws one point per index, so a shared vertex is drawn repeatedly and
// an unreferenced one not at all.
void ofMesh::drawVertices() const { drawWithMode(GL_POINTS); }
