#pragma once
// Building board meshes from their files: read the OBJ (and the TGA texture)
// and upload them into a vertex array with its buffers.
//
// Attribute slots: 0 position (3 floats), 1 normal (3 floats), 2 texture
// coordinate (2 floats), matching the names the shader programmes bind.
// Without a current GL context the files are still read (so sizes and
// counts are known) and every GL name stays 0.

#include "boardgames/scene3d/BoardMesh.h"
#include "boardgames/scene3d/ObjModel.h"
#include "boardgames/scene3d/TgaImage.h"

#include <string>

namespace boardgames {

// objPath and texturePath are data-folder names (texturePath may be empty);
// `offset` is added to every position. A missing OBJ gives an empty mesh
// (vertex count 0) without a message; a textured mesh whose TGA cannot be
// read ends the program (loadTgaImage).
BoardMesh loadObjModel(const std::string& objPath, const ofVec3f& colour, const std::string& texturePath,
                       const ofVec3f& offset);
// An untextured model at its own place (the piece kinds).
BoardMesh loadModel(const std::string& objPath, const ofVec3f& colour);

// Uploads parsed data into a new vertex array and buffers of `mesh`.
void uploadMeshData(const ObjModelData& data, BoardMesh& mesh);
// A 2D texture (repeat, linear, no mipmaps) from the image, uploaded in its
// own layout (RGB, RGBA or grey) with unpack alignment 1. 0 without GL.
uint32_t uploadTgaTexture(const TgaImage& image);
// Deletes the GL names of a mesh that owns them and zeroes them.
void releaseMeshGl(BoardMesh& mesh);

}  // namespace boardgames
