/*
 * Copies a mesh's vectors into GL buffer objects and draws from them through client-state arrays.
 * The draw methods all end in drawBuffers, which first calls upload, and that refills the buffers
 * only while dirty_ is set. A buffer name of 0 means the mesh has nothing for that attribute;
 * drawBuffers picks its optional arrays and its draw call by that.
 */
#include "ofVboMesh.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGLNames.h"
#include "ofGraphics.h"

namespace {

template <class T>
void fillBuffer(unsigned int& buffer, GLenum target, const std::vector<T>& data, bool wanted) {
  // An attribute that is no longer wanted has to lose its buffer, since drawBuffers would
  // otherwise keep reading old data through the nonzero name.
  if (!wanted) {
    if (buffer != 0) {
      glDeleteBuffers(1, &buffer);
      ofNoteGLNameDeleted(ofGLNameKind::Buffer);
    }
    buffer = 0;
    return;
  }
  if (buffer == 0) {
    glGenBuffers(1, &buffer);
    if (buffer != 0) ofNoteGLNameMade(ofGLNameKind::Buffer);
  }
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(target, 0);
}

}  // namespace

ofVboMesh::ofVboMesh(const ofMesh& mesh) : ofMesh(mesh) { dirty_ = true; }

// The buffer names are not copied, because two meshes holding the same names would both delete
// them. The copy starts with names of 0 and makes its own buffers at its first upload.
ofVboMesh::ofVboMesh(const ofVboMesh& other) : ofMesh(other) { dirty_ = true; }

ofVboMesh& ofVboMesh::operator=(const ofVboMesh& other) {
  if (this != &other) {
    ofMesh::operator=(other);
    // The target keeps its own buffer names and refills them at the next upload.
    dirty_ = true;
  }
  return *this;
}

ofVboMesh::~ofVboMesh() { releaseBuffers(); }

void ofVboMesh::releaseBuffers() {
  // Without a ready context no GL call is made; the names are only reported as gone and zeroed.
  const bool ready = ofIsGLReady();
  unsigned int* buffers[] = {&vertexBuffer_, &normalBuffer_, &texCoordBuffer_, &colorBuffer_, &indexBuffer_};
  for (unsigned int* b : buffers) {
    if (*b == 0) continue;
    if (ready) glDeleteBuffers(1, b);
    ofNoteGLNameGone(ofGLNameKind::Buffer, ready);
    *b = 0;
  }
}

bool ofVboMesh::upload() const {
  if (!ofIsGLReady()) return false;
  if (!dirty_) return true;
  fillBuffer(vertexBuffer_, GL_ARRAY_BUFFER, vertices_, !vertices_.empty());
  fillBuffer(normalBuffer_, GL_ARRAY_BUFFER, normals_, useNormals());
  fillBuffer(texCoordBuffer_, GL_ARRAY_BUFFER, texCoords_, useTexCoords());
  fillBuffer(colorBuffer_, GL_ARRAY_BUFFER, colors_, useColors());
  fillBuffer(indexBuffer_, GL_ELEMENT_ARRAY_BUFFER, indices_, !indices_.empty());
  dirty_ = false;
  return true;
}

void ofVboMesh::drawBuffers(unsigned int glMode) const {
  if (vertices_.empty() || !upload()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(ofVec3f), nullptr);
  if (normalBuffer_ != 0) {
    glBindBuffer(GL_ARRAY_BUFFER, normalBuffer_);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, sizeof(ofVec3f), nullptr);
  }
  if (texCoordBuffer_ != 0) {
    glBindBuffer(GL_ARRAY_BUFFER, texCoordBuffer_);
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, sizeof(ofVec2f), nullptr);
  }
  if (colorBuffer_ != 0) {
    glBindBuffer(GL_ARRAY_BUFFER, colorBuffer_);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, sizeof(ofFloatColor), nullptr);
  }
  // Each pointer call above has recorded the buffer bound at that moment, so unbinding here does
  // not disturb the arrays.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  if (indexBuffer_ != 0) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glDrawElements(glMode, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  } else {
    glDrawArrays(glMode, 0, static_cast<GLsizei>(vertices_.size()));
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if (colorBuffer_ != 0) {
    glDisableClientState(GL_COLOR_ARRAY);
    // Drawing with a colour array leaves GL's current colour undefined, so the style's colour is
    // set again for whatever is drawn next.
    ofSetColor(ofGetStyle().color);
  }
}

void ofVboMesh::draw() const { drawBuffers(ofGetGLPrimitiveMode(mode_)); }

void ofVboMesh::drawWireframe() const {
  if (!ofIsGLReady()) return;
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  draw();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void ofVboMesh::drawVertices() const { drawBuffers(GL_POINTS); }
