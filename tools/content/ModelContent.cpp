/*
 * Builds box and sphere meshes as plain vertex and index lists and exports such lists as model
 * files. writeModel picks the format from the path, converts each mesh with toAssimp into a scene
 * that owns it, and lets assimp write the file. Collada output is then read back and rewritten
 * with fixed times. The mesh builders do no checking of their lists; index and size checks happen
 * at conversion.
 */
#include "tools/content/ModelContent.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

// Lowercases what follows the last dot, so "a/Ball.OBJ" gives "obj". A path without a dot leaves
// the extension empty and ends in the throw, as does any unlisted one.
std::string exportFormatFor(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "obj") return "obj";
  if (extension == "ply") return "ply";
  if (extension == "stl") return "stl";
  if (extension == "dae" || extension == "DAE") return "collada";
  throw std::runtime_error("no model format with fixed output for " + path + " (obj, ply, stl or dae)");
}

// All checks come before the first allocation, so a rejected mesh leaks nothing. The caller takes
// ownership of the result. The arrays are made with new[] because aiMesh's destructor releases
// them with delete[].
aiMesh* toAssimp(const MeshDesc& desc, unsigned materialIndex) {
  if (desc.triangles.size() % 3 != 0) throw std::runtime_error("mesh " + desc.name + ": indices are not triangles");
  for (unsigned index : desc.triangles) {
    if (index >= desc.vertices.size()) throw std::runtime_error("mesh " + desc.name + ": index out of range");
  }
  if ((!desc.normals.empty() && desc.normals.size() != desc.vertices.size()) ||
      (!desc.uvs.empty() && desc.uvs.size() != desc.vertices.size())) {
    throw std::runtime_error("mesh " + desc.name + ": normals or texture points do not match the vertices");
  }
  aiMesh* mesh = new aiMesh();
  mesh->mName = desc.name;
  mesh->mMaterialIndex = materialIndex;
  mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
  mesh->mNumVertices = static_cast<unsigned>(desc.vertices.size());
  mesh->mVertices = new aiVector3D[mesh->mNumVertices];
  for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
    mesh->mVertices[i] = aiVector3D(desc.vertices[i].x, desc.vertices[i].y, desc.vertices[i].z);
  }
  if (!desc.normals.empty()) {
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
      mesh->mNormals[i] = aiVector3D(desc.normals[i].x, desc.normals[i].y, desc.normals[i].z);
    }
  }
  if (!desc.uvs.empty()) {
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    // Texture points are stored as 3D vectors; the count of 2 marks only the first two components
    // as used.
    mesh->mNumUVComponents[0] = 2;
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
      mesh->mTextureCoords[0][i] = aiVector3D(desc.uvs[i][0], desc.uvs[i][1], 0);
    }
  }
  mesh->mNumFaces = static_cast<unsigned>(desc.triangles.size() / 3);
  mesh->mFaces = new aiFace[mesh->mNumFaces];
  for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
    aiFace& face = mesh->mFaces[f];
    face.mNumIndices = 3;
    // Face f takes three consecutive indices: face 2 reads entries 6, 7 and 8. The size check
    // above keeps the last face inside the list.
    face.mIndices = new unsigned[3]{desc.triangles[3 * f], desc.triangles[3 * f + 1], desc.triangles[3 * f + 2]};
  }
  return mesh;
}

// Collada files carry the time they were written ("created", "modified");
// a fixed time keeps the generated files the same from run to run.
void fixColladaTimes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Closed before the same file is opened again below, which truncates it; the whole text is
  // already in memory.
  in.close();
  // [^<]* stops at the next tag, so only the element's own text is replaced; $1 and $2 put the tag
  // names back.
  static const std::regex stamp("<(created|modified)>[^<]*</(created|modified)>");
  const std::string fixed = std::regex_replace(text.str(), stamp, "<$1>2000-01-01T00:00:00</$2>");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << fixed;
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

// Corners are not shared between faces, since each needs its own face's normal for flat shading.
MeshDesc boxMesh(const std::string& name, Vec3 centre, Vec3 size) {
  MeshDesc mesh;
  mesh.name = name;
  const float hx = size.x / 2, hy = size.y / 2, hz = size.z / 2;
  // Each face: its normal and two axes spanning it (right-handed, outward).
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const Face& f : faces) {
    const unsigned first = static_cast<unsigned>(mesh.vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      // The sum gives a corner of a cube from -1 to 1, which the half sizes then stretch. For size
      // (2, 4, 6) about the origin, the first corner of the first face is (1, -2, 3).
      mesh.vertices.push_back({centre.x + (f.n.x + c[0] * f.u.x + c[1] * f.v.x) * hx,
                               centre.y + (f.n.y + c[0] * f.u.y + c[1] * f.v.y) * hy,
                               centre.z + (f.n.z + c[0] * f.u.z + c[1] * f.v.z) * hz});
      mesh.normals.push_back(f.n);
      mesh.uvs.push_back({(c[0] + 1) / 2, (c[1] + 1) / 2});
    }
    // Splits the face along the diagonal from corner 0 to corner 2. Because u x v equals n for
    // each face, this order is counter-clockwise seen from outside. The second face starts at 4
    // and adds 4, 5, 6, 4, 6, 7.
    for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.triangles.push_back(first + i);
  }
  return mesh;
}

void writeModel(const ContentFolder& folder, const std::string& path, const std::vector<MeshDesc>& meshes) {
  const std::string format = exportFormatFor(path);
  if (meshes.empty()) throw std::runtime_error("no meshes for " + path);
  aiScene scene;  // owns everything below and frees it
  scene.mRootNode = new aiNode();
  scene.mRootNode->mName = "root";
  scene.mNumMaterials = static_cast<unsigned>(meshes.size());
  // The trailing () sets every pointer to null. If toAssimp throws halfway, the scene's destructor
  // meets null in the unfilled slots instead of garbage.
  scene.mMaterials = new aiMaterial*[scene.mNumMaterials]();
  scene.mNumMeshes = static_cast<unsigned>(meshes.size());
  scene.mMeshes = new aiMesh*[scene.mNumMeshes]();
  scene.mRootNode->mNumMeshes = scene.mNumMeshes;
  scene.mRootNode->mMeshes = new unsigned[scene.mNumMeshes];
  for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
    aiMaterial* material = new aiMaterial();
    const aiString materialName(meshes[i].name + "_material");
    material->AddProperty(&materialName, AI_MATKEY_NAME);
    const aiColor3D diffuse(meshes[i].diffuse[0], meshes[i].diffuse[1], meshes[i].diffuse[2]);
    material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    // Stored before toAssimp runs, so the scene already owns the material if the conversion
    // throws.
    scene.mMaterials[i] = material;
    scene.mMeshes[i] = toAssimp(meshes[i], i);
    // The node lists meshes by index; a mesh no node refers to is not placed in the scene.
    scene.mRootNode->mMeshes[i] = i;
  }
  Assimp::Exporter exporter;
  // Reached only after every mesh has passed its checks, so a bad mesh throws before the path is
  // prepared or written.
  const std::string file = folder.prepare(path);
  if (exporter.Export(&scene, format, file) != AI_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + exporter.GetErrorString());
  }
  if (format == "collada") fixColladaTimes(file);
}

// Fewer than 2 rings or 3 segments are raised to those minimums, which also keeps the divisions
// below from dividing by zero. The defaults give 17 x 25 = 425 vertices and 720 triangles.
MeshDesc sphereMesh(const std::string& name, Vec3 centre, float radius, int rings, int segments) {
  MeshDesc mesh;
  mesh.name = name;
  if (rings < 2) rings = 2;
  if (segments < 3) segments = 3;
  const float pi = 3.14159265358979f;
  for (int r = 0; r <= rings; ++r) {
    const float theta = pi * static_cast<float>(r) / static_cast<float>(rings);  // from the top pole
    // Runs through s == segments, repeating the position of s == 0, so the texture can reach 1 at
    // the seam instead of running backwards across the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      mesh.vertices.push_back({centre.x + n.x * radius, centre.y + n.y * radius, centre.z + n.z * radius});
      mesh.normals.push_back(n);
      mesh.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                          1 - static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const unsigned row = static_cast<unsigned>(segments + 1);
  for (unsigned r = 0; r < static_cast<unsigned>(rings); ++r) {
    for (unsigned s = 0; s < static_cast<unsigned>(segments); ++s) {
      // a and d are neighbours on the upper ring, b and c lie below them. With 24 segments a row
      // is 25 long, so r = 1, s = 2 gives a = 27, b = 52, c = 53, d = 28.
      const unsigned a = r * row + s, b = a + row, c = b + 1, d = a + 1;
      // Counter-clockwise seen from outside; the triangles that would shrink
      // to a line at the poles are left out.
      if (r != 0) {
        for (unsigned i : {a, d, b}) mesh.triangles.push_back(i);
      }
      if (r + 1 != static_cast<unsigned>(rings)) {
        for (unsigned i : {d, c, b}) mesh.triangles.push_back(i);
      }
    }
  }
  return mesh;
}
