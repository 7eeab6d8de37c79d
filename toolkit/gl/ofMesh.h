#pragma once
// Vertex data drawn as one primitive: positions, and optionally normals,
// texture coordinates, colours and indices.
//
//   ofMesh quad;
//   quad.setMode(OF_PRIMITIVE_TRIANGLE_STRIP);
//   quad.addVertex(ofVec3f(0, 0));      quad.addTexCoord(ofVec2f(0, 0));
//   quad.addVertex(ofVec3f(0, h));      quad.addTexCoord(ofVec2f(0, h));
//   quad.addVertex(ofVec3f(w, 0));      quad.addTexCoord(ofVec2f(w, 0));
//   quad.addVertex(ofVec3f(w, h));      quad.addTexCoord(ofVec2f(w, h));
//   tex.bind(); quad.draw(); tex.unbind();
//
// Texture coordinates are given for the bound texture's target: pixels for
// rectangle textures, 0..1 for 2D ones. Colours, when the mesh has as many as
// it has vertices, replace the current colour for the mesh. ofMesh draws from
// client memory every time; ofVboMesh keeps a copy in GL buffers.

#include "ofColor.h"
#include "ofGLConstants.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

#include <vector>

typedef unsigned int ofIndexType;

class ofMesh {
 public:
  ofMesh() = default;
  ofMesh(ofPrimitiveMode mode, const std::vector<ofVec3f>& vertices);
  virtual ~ofMesh() = default;

  void setMode(ofPrimitiveMode mode);
  ofPrimitiveMode getMode() const { return mode_; }

  void addVertex(const ofVec3f& v);
  void addVertices(const std::vector<ofVec3f>& vs);
  void addNormal(const ofVec3f& n);
  void addNormals(const std::vector<ofVec3f>& ns);
  void addTexCoord(const ofVec2f& t);
  void addTexCoord(float s, float t) { addTexCoord(ofVec2f(s, t)); }
  void addTexCoords(const std::vector<ofVec2f>& ts);
  void addColor(const ofFloatColor& c);
  void addColors(const std::vector<ofFloatColor>& cs);
  void addIndex(ofIndexType i);
  void addIndices(const std::vector<ofIndexType>& is);
  void addTriangle(ofIndexType a, ofIndexType b, ofIndexType c);

  void setVertex(size_t i, const ofVec3f& v);
  void setNormal(size_t i, const ofVec3f& n);
  void setTexCoord(size_t i, const ofVec2f& t);
  void setColor(size_t i, const ofFloatColor& c);

  ofVec3f getVertex(size_t i) const { return vertices_[i]; }
  size_t getNumVertices() const { return vertices_.size(); }
  size_t getNumNormals() const { return normals_.size(); }
  size_t getNumTexCoords() const { return texCoords_.size(); }
  size_t getNumColors() const { return colors_.size(); }
  size_t getNumIndices() const { return indices_.size(); }
  bool hasVertices() const { return !vertices_.empty(); }
  bool hasNormals() const { return !normals_.empty(); }
  bool hasTexCoords() const { return !texCoords_.empty(); }
  bool hasColors() const { return !colors_.empty(); }
  bool hasIndices() const { return !indices_.empty(); }

  // Writable access counts as a change (ofVboMesh uploads again).
  std::vector<ofVec3f>& getVertices() {
    changed();
    return vertices_;
  }
  std::vector<ofVec3f>& getNormals() {
    changed();
    return normals_;
  }
  std::vector<ofVec2f>& getTexCoords() {
    changed();
    return texCoords_;
  }
  std::vector<ofFloatColor>& getColors() {
    changed();
    return colors_;
  }
  std::vector<ofIndexType>& getIndices() {
    changed();
    return indices_;
  }
  const std::vector<ofVec3f>& getVertices() const { return vertices_; }
  const std::vector<ofVec3f>& getNormals() const { return normals_; }
  const std::vector<ofVec2f>& getTexCoords() const { return texCoords_; }
  const std::vector<ofFloatColor>& getColors() const { return colors_; }
  const std::vector<ofIndexType>& getIndices() const { return indices_; }

  // The mean of the vertices ((0, 0, 0) for an empty mesh).
  ofVec3f getCentroid() const;

  void clear();
  void clearVertices() {
    changed();
    vertices_.clear();
  }
  void clearNormals() {
    changed();
    normals_.clear();
  }
  void clearTexCoords() {
    changed();
    texCoords_.clear();
  }
  void clearColors() {
    changed();
    colors_.clear();
  }
  void clearIndices() {
    changed();
    indices_.clear();
  }

  virtual void draw() const;
  // The same data drawn as lines along the primitive's edges, or as points.
  virtual void drawWireframe() const;
  virtual void drawVertices() const;

 protected:
  virtual void changed() {}
  // Draws with the arrays as they are set up by the caller: `mode` as given.
  void drawWithMode(unsigned int glMode) const;
  // Whether each optional array has one entry per vertex (else it is left out).
  bool useNormals() const { return normals_.size() == vertices_.size() && !normals_.empty(); }
  bool useTexCoords() const { return texCoords_.size() == vertices_.size() && !texCoords_.empty(); }
  bool useColors() const { return colors_.size() == vertices_.size() && !colors_.empty(); }

  ofPrimitiveMode mode_ = OF_PRIMITIVE_TRIANGLES;
  std::vector<ofVec3f> vertices_;
  std::vector<ofVec3f> normals_;
  std::vector<ofVec2f> texCoords_;
  std::vector<ofFloatColor> colors_;
  std::vector<ofIndexType> indices_;
};

// GL enum of a primitive mode.
unsigned int ofGetGLPrimitiveMode(ofPrimitiveMode mode);
