#pragma once
// 3D models read with assimp (Collada ".DAE", OBJ, ...), placed and drawn.
//
//   ofxAssimpModelLoader ball;
//   ball.loadModel("FootBall\\content\\ball.DAE", true);  // true: optimise meshes
//   ball.setNormalizationFactor(640);   // largest extent becomes 640 units
//   ball.calculateDimensions();
//   ball.setPosition(960, 540, 70);
//   ball.setScale(0.2f, 0.2f, 0.2f);
//   ball.setRotation(0, 90, 1, 0, 0);    // slot 0: 90 degrees about x
//   ball.update();
//   ball.drawFaces();
//
// Placement: the model is centred on its bounding box, scaled so its largest
// extent measures the normalisation factor (when normalisation is on), then
// scaled by setScale, turned by the rotation slots in slot order and moved to
// the position. getDimensions() gives the resulting extents.
//
// Copies share the loaded meshes and textures (loading is done once, for a
// template); each copy has its own position, scale and rotations.
// Drawing without a GL context does nothing; everything else works.

#include "ofMatrix4x4.h"
#include "ofVec3f.h"
#include "ofxAssimpMeshHelper.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ofxAssimpModelLoader {
 public:
  // False, and an empty model, when the file cannot be read or holds no mesh.
  bool loadModel(const std::string& path, bool optimize = false);
  void clear();
  bool isLoaded() const { return data_ != nullptr; }

  void setScaleNormalization(bool normalize);
  void setNormalizationFactor(float factor);
  float getNormalizationFactor() const { return normalizationFactor_; }
  // Works out the bounding box and the normalising scale again.
  void calculateDimensions();
  float getNormalizedScale() const { return normalizedScale_; }

  void setPosition(float x, float y, float z);
  ofVec3f getPosition() const { return position_; }
  void setScale(float x, float y, float z);
  ofVec3f getScale() const { return scale_; }
  // Rotation slot `which` (0, 1, ...): angle in degrees about the axis.
  void setRotation(int which, float angle, float rx, float ry, float rz);
  int getNumRotations() const { return int(rotations_.size()); }

  // Applies the placement; call once per frame before drawing.
  void update();
  const ofMatrix4x4& getModelMatrix() const { return modelMatrix_; }

  void drawFaces() const;
  void drawWireframe() const;

  // Bounding box of the loaded meshes, in the file's own units.
  ofVec3f getSceneMin() const { return sceneMin_; }
  ofVec3f getSceneMax() const { return sceneMax_; }
  ofVec3f getSceneCenter() const { return (sceneMin_ + sceneMax_) * 0.5f; }
  // Extents as drawn: box size x normalising scale x scale.
  ofVec3f getDimensions() const;

  int getMeshCount() const;
  ofxAssimpMeshHelper& getMeshHelper(int index);
  const ofMesh& getMesh(int index) const;
  std::vector<std::string> getMeshNames() const;
  // True when this model and `other` use the same loaded data.
  bool sharesDataWith(const ofxAssimpModelLoader& other) const { return data_ && data_ == other.data_; }

 private:
  struct Rotation {
    float angle = 0;
    ofVec3f axis{0, 0, 1};
  };
  struct ModelData {
    std::string path;
    std::vector<ofxAssimpMeshHelper> meshes;
    std::vector<std::string> names;
  };

  void drawMeshes(bool wireframe) const;

  std::shared_ptr<ModelData> data_;
  bool normalize_ = true;
  float normalizationFactor_ = 1.0f;
  float normalizedScale_ = 1.0f;
  ofVec3f sceneMin_, sceneMax_;
  ofVec3f position_;
  ofVec3f scale_{1, 1, 1};
  std::vector<Rotation> rotations_;
  ofMatrix4x4 modelMatrix_;
};
