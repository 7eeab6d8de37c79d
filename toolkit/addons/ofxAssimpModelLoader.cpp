/*
 * Reads a model file through Assimp and draws it with fixed-function OpenGL. loadModel() walks the
 * node tree, flattens each triangle mesh into model space with its material and decoded texture,
 * and then measures the result. The measured box, the normalisation settings, position, scale and
 * rotation slots meet in update(), which builds the one matrix that drawing applies. Textures are
 * decoded while loading but uploaded during drawing, so loading itself makes no GL calls here.
 */
#include "ofxAssimpModelLoader.h"

#include "ofBuffer.h"
#include "ofDataPath.h"
#include "ofFreeImage.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cfloat>

namespace {

// The slash stays on, so a texture name can be appended directly: "models/cat.obj" gives
// "models/". A path without a slash gives an empty folder.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Texture names in model files are often written on another machine:
// backslashes, absolute paths. Try the name beside the model, then its bare
// file name there.
bool loadTexture(const std::string& modelFolder, std::string name, ofPixels& out, std::string& usedPath) {
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.rfind("file://", 0) == 0) name = name.substr(7);
  std::vector<std::string> candidates;
  // A leading slash or a colon, as in a drive letter, marks a name that cannot be joined to the
  // folder. "tex\skin.png" is tried as tex/skin.png and then skin.png, while "C:\art\skin.png" is
  // tried just as skin.png.
  if (!name.empty() && name[0] != '/' && name.find(':') == std::string::npos) candidates.push_back(modelFolder + name);
  size_t slash = name.find_last_of('/');
  candidates.push_back(modelFolder + (slash == std::string::npos ? name : name.substr(slash + 1)));
  for (const std::string& candidate : candidates) {
    ofBuffer bytes = ofBufferFromFile(candidate, true);
    // A file that is absent, empty or undecodable moves the search on to the next candidate
    // instead of ending it.
    if (bytes.size() == 0) continue;
    std::string error;
    if (ofFreeImageDecode(reinterpret_cast<const unsigned char*>(bytes.getData()), bytes.size(), candidate, out,
                          error)) {
      usedPath = candidate;
      return true;
    }
  }
  return false;
}

void addMesh(const aiScene* scene, const aiMesh* mesh, const aiMatrix4x4& transform, const std::string& folder,
             std::vector<ofxAssimpMeshHelper>& meshes, std::vector<std::string>& names) {
  // The flags are a bit set, so this tests for the presence of triangles.
  if (!(mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || mesh->mNumVertices == 0) return;
  ofxAssimpMeshHelper helper;
  helper.mesh.setMode(OF_PRIMITIVE_TRIANGLES);
  // Normals need the inverse transpose to stay perpendicular to the surface when a node scales
  // unevenly. Stretching x by 2 turns the normal direction (1, 1, 0) into (0.5, 1, 0), which is
  // then brought back to length 1.
  aiMatrix3x3 normalMatrix = aiMatrix3x3(transform);
  normalMatrix.Inverse().Transpose();
  for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
    aiVector3D v = transform * mesh->mVertices[i];
    helper.mesh.addVertex(ofVec3f(v.x, v.y, v.z));
    if (mesh->HasNormals()) {
      aiVector3D n = normalMatrix * mesh->mNormals[i];
      n.Normalize();
      helper.mesh.addNormal(ofVec3f(n.x, n.y, n.z));
    }
    if (mesh->HasTextureCoords(0)) {
      helper.mesh.addTexCoord(ofVec2f(mesh->mTextureCoords[0][i].x, mesh->mTextureCoords[0][i].y));
    }
  }
  // All vertices were added above in their original order, so the face indices can be used
  // unchanged.
  for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
    const aiFace& face = mesh->mFaces[f];
    if (face.mNumIndices != 3) continue;  // points and lines are not drawn as faces
    helper.mesh.addTriangle(face.mIndices[0], face.mIndices[1], face.mIndices[2]);
  }
  if (helper.mesh.getNumIndices() == 0) return;

  if (mesh->mMaterialIndex < scene->mNumMaterials) {
    const aiMaterial* material = scene->mMaterials[mesh->mMaterialIndex];
    aiColor4D diffuse(1, 1, 1, 1);
    if (aiGetMaterialColor(material, AI_MATKEY_COLOR_DIFFUSE, &diffuse) == AI_SUCCESS) {
      helper.diffuseColor = ofFloatColor(diffuse.r, diffuse.g, diffuse.b, diffuse.a);
    }
    float opacity = 1;
    // Opacity multiplies the diffuse alpha rather than replacing it: alpha 0.5 with opacity 0.5
    // gives 0.25.
    if (aiGetMaterialFloat(material, AI_MATKEY_OPACITY, &opacity) == AI_SUCCESS) helper.diffuseColor.a *= opacity;
    int twoSided = 0;
    if (aiGetMaterialInteger(material, AI_MATKEY_TWOSIDED, &twoSided) == AI_SUCCESS) helper.twoSided = twoSided != 0;
    aiString texture;
    if (material->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS && texture.length > 0) {
      std::string used;
      if (loadTexture(folder, texture.C_Str(), helper.texturePixels, used)) {
        helper.texturePath = used;
        // Textured faces take the picture's colours, not the material's.
        helper.diffuseColor = ofFloatColor(1, 1, 1, helper.diffuseColor.a);
      } else {
        ofLogWarning("ofxAssimpModelLoader") << "texture " << texture.C_Str() << " not found beside the model";
      }
    }
  }
  // Both lists grow together, after the early returns, so a name and its mesh share the same
  // index.
  meshes.push_back(std::move(helper));
  names.push_back(mesh->mName.C_Str());
}

// Multiplying the parent on the left makes a node's own transform act on a vertex first, then
// those of its ancestors. A mesh referenced by several nodes becomes several helpers, each with
// its own transform applied.
void walk(const aiScene* scene, const aiNode* node, const aiMatrix4x4& parent, const std::string& folder,
          std::vector<ofxAssimpMeshHelper>& meshes, std::vector<std::string>& names) {
  aiMatrix4x4 transform = parent * node->mTransformation;
  for (unsigned i = 0; i < node->mNumMeshes; ++i) {
    addMesh(scene, scene->mMeshes[node->mMeshes[i]], transform, folder, meshes, names);
  }
  for (unsigned i = 0; i < node->mNumChildren; ++i) walk(scene, node->mChildren[i], transform, folder, meshes, names);
}

}  // namespace

bool ofxAssimpModelLoader::loadModel(const std::string& path, bool optimize) {
  clear();
  const std::string resolved = ofToDataPath(path);
  Assimp::Importer importer;
  // Triangulating and sorting by primitive type leave points and lines in meshes of their own,
  // which addMesh() drops. The texture coordinates are flipped to put their origin at the top of
  // the picture.
  unsigned flags = aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_JoinIdenticalVertices |
                   aiProcess_FlipUVs | aiProcess_SortByPType;
  // These steps may merge nodes and meshes, so mesh indices, names and counts can differ from a
  // load without them.
  if (optimize) {
    flags |= aiProcess_OptimizeGraph | aiProcess_OptimizeMeshes | aiProcess_ImproveCacheLocality |
             aiProcess_RemoveRedundantMaterials;
  }
  const aiScene* scene = importer.ReadFile(resolved, flags);
  if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
    ofLogError("ofxAssimpModelLoader") << "could not load model " << path << ": " << importer.GetErrorString();
    return false;
  }
  // The importer owns the scene and frees it on return, so everything needed later is copied into
  // this data.
  auto data = std::make_shared<ModelData>();
  data->path = resolved;
  walk(scene, scene->mRootNode, aiMatrix4x4(), folderOf(resolved), data->meshes, data->names);
  if (data->meshes.empty()) {
    ofLogError("ofxAssimpModelLoader") << "model " << path << " holds no faces";
    return false;
  }
  // The data must be in place before measuring, because calculateDimensions() returns at once
  // without it. A failed load leaves the loader empty, since clear() has already run.
  data_ = data;
  calculateDimensions();
  update();
  return true;
}

// Position, scale, rotations and the normalisation settings are kept, so they apply to the next
// model too.
void ofxAssimpModelLoader::clear() {
  data_.reset();
  sceneMin_ = sceneMax_ = ofVec3f();
  normalizedScale_ = 1;
}

void ofxAssimpModelLoader::setScaleNormalization(bool normalize) {
  normalize_ = normalize;
  calculateDimensions();
}

void ofxAssimpModelLoader::setNormalizationFactor(float factor) {
  normalizationFactor_ = factor;
  calculateDimensions();
}

void ofxAssimpModelLoader::calculateDimensions() {
  if (!data_) return;
  // The box starts inside out, so the first vertex sets both corners.
  ofVec3f lo(FLT_MAX, FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
  for (const ofxAssimpMeshHelper& m : data_->meshes) {
    for (const ofVec3f& v : m.mesh.getVertices()) {
      lo.set(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
      hi.set(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
    }
  }
  sceneMin_ = lo;
  sceneMax_ = hi;
  const ofVec3f size = hi - lo;
  const float largest = std::max(size.x, std::max(size.y, size.z));
  // The largest side is scaled to the factor: a 4 x 2 x 1 model with factor 700 gets 175. A model
  // without extent keeps 1, which avoids dividing by zero.
  normalizedScale_ = normalize_ && largest > 0 ? normalizationFactor_ / largest : 1.0f;
  update();
}

// Position, scale and rotation are just stored here; the matrix takes them up at the next
// update().
void ofxAssimpModelLoader::setPosition(float x, float y, float z) { position_.set(x, y, z); }

void ofxAssimpModelLoader::setScale(float x, float y, float z) { scale_.set(x, y, z); }

// Slots are created on demand, so setting slot 2 first makes three of them. A negative slot is
// ignored.
void ofxAssimpModelLoader::setRotation(int which, float angle, float rx, float ry, float rz) {
  if (which < 0) return;
  if (which >= int(rotations_.size())) rotations_.resize(size_t(which) + 1);
  rotations_[which].angle = angle;
  rotations_[which].axis.set(rx, ry, rz);
}

void ofxAssimpModelLoader::update() {
  // Steps in the order they act on a vertex: centre, normalise, scale, the
  // rotation slots as a GL matrix stack applies them (the last slot first),
  // then the position.
  ofMatrix4x4 m;
  m.translate(-getSceneCenter());
  m.scale(ofVec3f(normalizedScale_, normalizedScale_, normalizedScale_));
  m.scale(scale_);
  for (int i = int(rotations_.size()) - 1; i >= 0; --i) {
    // An axis of zero length gives no direction to turn about, so such a slot is skipped.
    if (rotations_[i].angle != 0 && rotations_[i].axis.length() > 0) m.rotate(rotations_[i].angle, rotations_[i].axis);
  }
  m.translate(position_);
  modelMatrix_ = m;
}

// The size along the model's own axes, with both scales applied but rotation left out.
ofVec3f ofxAssimpModelLoader::getDimensions() const {
  if (!data_) return ofVec3f();
  ofVec3f size = sceneMax_ - sceneMin_;
  return ofVec3f(size.x * normalizedScale_ * scale_.x, size.y * normalizedScale_ * scale_.y,
                 size.z * normalizedScale_ * scale_.z);
}

int ofxAssimpModelLoader::getMeshCount() const { return data_ ? int(data_->meshes.size()) : 0; }

ofxAssimpMeshHelper& ofxAssimpModelLoader::getMeshHelper(int index) {
  static ofxAssimpMeshHelper empty;
  if (!data_ || index < 0 || index >= int(data_->meshes.size())) return empty = ofxAssimpMeshHelper();
  return data_->meshes[index];
}

const ofMesh& ofxAssimpModelLoader::getMesh(int index) const {
  static const ofMesh empty;
  if (!data_ || index < 0 || index >= int(data_->meshes.size())) return empty;
  return data_->meshes[index].mesh;
}

std::vector<std::string> ofxAssimpModelLoader::getMeshNames() const {
  return data_ ? data_->names : std::vector<std::string>();
}

void ofxAssimpModelLoader::drawFaces() const { drawMeshes(false); }

void ofxAssimpModelLoader::drawWireframe() const { drawMeshes(true); }

void ofxAssimpModelLoader::drawMeshes(bool wireframe) const {
  if (!data_ || !ofIsGLReady()) return;
  // The caller's colour is read before the loop sets its own and tints every mesh: a diffuse red
  // of 0.5 under a tint red of 51 gives 0.1.
  const ofColor tint = ofGetStyle().color;
  ofPushStyle();
  ofPushMatrix();
  ofMultMatrix(modelMatrix_);
  // Saves the lighting, enable and polygon state changed below; the three pops at the end undo the
  // pushes in reverse order.
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT);
  glEnable(GL_NORMALIZE);  // the normalising scale would shrink the normals
  // With lighting on, this lets the colour set for each mesh act as its ambient and diffuse
  // material.
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  for (ofxAssimpMeshHelper& m : data_->meshes) {
    if (m.twoSided) {
      glDisable(GL_CULL_FACE);
      glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    } else {
      glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    }
    ofSetColor(ofFloatColor(m.diffuseColor.r * tint.r / 255.0f, m.diffuseColor.g * tint.g / 255.0f,
                            m.diffuseColor.b * tint.b / 255.0f, m.diffuseColor.a * tint.a / 255.0f));
    const bool textured = !wireframe && m.texturePixels.isAllocated() && m.mesh.getNumTexCoords() > 0;
    // The upload waits for this point because it needs a GL context, and the flag keeps it to one
    // per mesh.
    if (textured && !m.textureUploaded) {
      m.texture.allocate(m.texturePixels, false);  // 2D: model coordinates run 0..1
      m.textureUploaded = true;
    }
    if (textured) m.texture.bind();
    if (wireframe)
      m.mesh.drawWireframe();
    else
      m.mesh.draw();
    if (textured) m.texture.unbind();
  }
  glPopAttrib();
  ofPopMatrix();
  ofPopStyle();
}
