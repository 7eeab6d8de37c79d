#pragma once
// Small 3D models for the sample content, exported through assimp.

#include "tools/content/ContentFolder.h"
#include "tools/content/SceneContent.h"

#include <array>
#include <string>
#include <vector>

struct MeshDesc {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;                       // one per vertex, or empty
  std::vector<std::array<float, 2>> uvs;           // one per vertex, or empty
  std::vector<unsigned> triangles;                 // three vertex indices per triangle
  std::array<float, 3> diffuse{0.8f, 0.8f, 0.8f};  // the mesh's material colour
};

// An axis-aligned box centred on `centre`, with flat normals and a 0..1
// texture square on every face (24 vertices, 12 triangles).
MeshDesc boxMesh(const std::string& name, Vec3 centre, Vec3 size);

// Writes the meshes as one model at the data-relative `path`, in the format its
// extension names: ".obj" (with its ".mtl"), ".ply", ".stl" or ".dae"
// (Collada, any letter case). Runs are byte-identical: the first three carry
// no time stamps and Collada's are written as a fixed time. Throws on another
// extension, on a mesh with an index out of range and when assimp fails.
void writeModel(const ContentFolder& folder, const std::string& path, const std::vector<MeshDesc>& meshes);
