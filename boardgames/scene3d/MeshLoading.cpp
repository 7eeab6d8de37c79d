/*
 * Turns parsed models and images into GL objects named in a BoardMesh, and deletes them again.
 * loadObjModel runs the whole path: it parses the OBJ, uploads the arrays, then reads and uploads
 * the image if the parser found the model textured. GL is touched only after ofIsGLReady() agrees.
 * The uploads put back the array buffer, 2D texture and unpack alignment they found.
 */
#include "boardgames/scene3d/MeshLoading.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"

#include <algorithm>

namespace boardgames {

namespace {

// The target vertex array must be bound first, because glVertexAttribPointer records the current
// array buffer in it for this slot. Stride 0 means tightly packed values. The new buffer stays
// bound; the caller restores the old one.
GLuint arrayBuffer(const std::vector<float>& values, GLuint slot, GLint components) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(values.size() * sizeof(float)), values.empty() ? nullptr : values.data(),
               GL_STATIC_DRAW);
  glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(slot);
  return buffer;
}

}  // namespace

void uploadMeshData(const ObjModelData& data, BoardMesh& mesh) {
  mesh.vertexCount = data.vertexCount;
  mesh.hasBounds = data.positions.size() >= 3;
  for (std::size_t i = 0; i + 2 < data.positions.size(); i += 3) {
    const ofVec3f p(data.positions[i], data.positions[i + 1], data.positions[i + 2]);
    // The first corner seeds both bounds, so a model lying wholly at x > 2 does not get a minimum
    // left over from earlier values.
    if (i == 0) mesh.boundsMin = mesh.boundsMax = p;
    mesh.boundsMin.set(std::min(mesh.boundsMin.x, p.x), std::min(mesh.boundsMin.y, p.y), std::min(mesh.boundsMin.z, p.z));
    mesh.boundsMax.set(std::max(mesh.boundsMax.x, p.x), std::max(mesh.boundsMax.y, p.y), std::max(mesh.boundsMax.z, p.z));
  }
  // The count and bounds are set before this exit, so they are filled in without a context too.
  if (!ofIsGLReady()) return;
  GLint previousArrayBuffer = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previousArrayBuffer);
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  // Old names are overwritten, not deleted, so a mesh that was uploaded before needs releaseMeshGl
  // first.
  mesh.vertexArray = vao;
  mesh.positionBuffer = arrayBuffer(data.positions, 0, 3);
  mesh.normalBuffer = arrayBuffer(data.normals, 1, 3);
  if (data.textured) mesh.texCoordBuffer = arrayBuffer(data.texCoords, 2, 2);
  // The vertex array binding goes to 0, not to its earlier value. The array buffer binding is not
  // part of a vertex array and is restored separately.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, GLuint(previousArrayBuffer));
}

uint32_t uploadTgaTexture(const TgaImage& image) {
  if (!ofIsGLReady() || image.pixels.empty()) return 0;
  GLenum format = GL_RGB;
  if (image.bytesPerPixel() == 4) format = GL_RGBA;
  if (image.bytesPerPixel() == 1) format = GL_LUMINANCE;
  GLint previousTexture = 0, previousAlignment = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Rows follow each other without padding: a row of 5 RGB pixels takes 15 bytes, where an
  // alignment of 4 would make GL step 16 and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
  glBindTexture(GL_TEXTURE_2D, GLuint(previousTexture));
  return texture;
}

BoardMesh loadObjModel(const std::string& objPath, const ofVec3f& colour, const std::string& texturePath,
                       const ofVec3f& offset) {
  BoardMesh mesh;
  mesh.colour = colour;
  const ObjModelData data = readObjModelFile(ofToDataPath(objPath, true), offset, !texturePath.empty());
  mesh.textured = data.textured;
  uploadMeshData(data, mesh);
  // The parser's verdict decides, not the path: a model without usable texture coordinates does
  // not get its image opened.
  if (mesh.textured) {
    const TgaImage image = loadTgaImage(ofToDataPath(texturePath, true));
    mesh.texture = uploadTgaTexture(image);
  }
  return mesh;
}

BoardMesh loadModel(const std::string& objPath, const ofVec3f& colour) {
  return loadObjModel(objPath, colour, "", ofVec3f(0, 0, 0));
}

void releaseMeshGl(BoardMesh& mesh) {
  if (ofIsGLReady()) {
    GLuint buffers[3] = {mesh.positionBuffer, mesh.normalBuffer, mesh.texCoordBuffer};
    glDeleteBuffers(3, buffers);  // zero names are ignored
    if (mesh.vertexArray) glDeleteVertexArrays(1, &mesh.vertexArray);
    if (mesh.texture) glDeleteTextures(1, &mesh.texture);
  }
  // The names are zeroed even when nothing was deleted, so a second release finds nothing to
  // delete.
  mesh.positionBuffer = mesh.normalBuffer = mesh.texCoordBuffer = mesh.vertexArray = mesh.texture = 0;
}

}  // namespace boardgames
