#include "tools/content/ModelContent.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace {

std::string exportFormatFor(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "obj") return "obj";
  if (extension == "ply") return "ply";
  if (extension == "stl") return "stl";
  if (extension == "dae") return "collada";
  throw std::runtime_error("no model format with fixed output for " + path + " (obj, ply, stl or dae)");
}

// Collada files carry the time they were written ("created", "modified");
// a fixed time keeps two runs byte-identical.
void fixTimeStamps(std::string& text) {
  for (const std::string tag : {"created", "modified"}) {
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const std::size_t from = text.find(open);
    if (from == std::string::npos) continue;
    const std::size_t start = from + open.size();
    const std::size_t end = text.find(close, start);
    if (end == std::string::npos) continue;
    text.replace(start, end - start, "2000-01-01T00:00:00");
  }
}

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
    face.mIndices = new unsigned[3]{desc.triangles[3 * f], desc.triangles[3 * f + 1], desc.triangles[3 * f + 2]};
  }
  return mesh;
}

}  // namespace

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
      mesh.vertices.push_back({centre.x + (f.n.x + c[0] * f.u.x + c[1] * f.v.x) * hx,
                               centre.y + (f.n.y + c[0] * f.u.y + c[1] * f.v.y) * hy,
                               centre.z + (f.n.z + c[0] * f.u.z + c[1] * f.v.z) * hz});
      mesh.normals.push_back(f.n);
      mesh.uvs.push_back({(c[0] + 1) / 2, (c[1] + 1) / 2});
    }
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
    scene.mMaterials[i] = material;
    scene.mMeshes[i] = toAssimp(meshes[i], i);
    scene.mRootNode->mMeshes[i] = i;
  }
  Assimp::Exporter exporter;
  if (format != "collada") {
    if (exporter.Export(&scene, format, folder.prepare(path)) != AI_SUCCESS) {
      throw std::runtime_error("cannot write " + path + ": " + exporter.GetErrorString());
    }
    return;
  }
  const aiExportDataBlob* blob = exporter.ExportToBlob(&scene, format);
  if (blob == nullptr) throw std::runtime_error("cannot write " + path + ": " + exporter.GetErrorString());
  std::string text(static_cast<const char*>(blob->data), blob->size);
  fixTimeStamps(text);
  std::ofstream out(folder.prepare(path), std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}
