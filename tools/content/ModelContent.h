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

// A sphere of `radius` about `centre`, outward normals, counter-clockwise
// faces seen from outside: `rings` bands from pole to pole, `segments`
// around.
MeshDesc sphereMesh(const std::string& name, Vec3 centre, float radius, int rings = 16, int segments = 24);

// Writes the meshes as one model at the data-relative `path`, in the format its
// extension names: ".obj" (with its ".mtl"), ".ply", ".stl" or Collada ".dae"
// (also ".DAE"). Runs are byte-identical (Collada's time stamps are fixed). Throws on another
// extension, on a mesh with an index out of range and when assimp fails.
void writeModel(const ContentFolder& folder, const std::string& path, const std::vector<MeshDesc>& meshes);
