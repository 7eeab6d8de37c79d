#pragma once
// A mesh whose data lives in GL buffers: uploaded at the first draw and again
// after any change, then drawn from GPU memory. Same interface as ofMesh.

#include "ofMesh.h"

class ofVboMesh : public ofMesh {
 public:
  ofVboMesh() = default;
  explicit ofVboMesh(const ofMesh& mesh);
  ~ofVboMesh() override;
  ofVboMesh(const ofVboMesh& other);
  ofVboMesh& operator=(const ofVboMesh& other);

  void draw() const override;
  void drawWireframe() const override;
  void drawVertices() const override;

 protected:
  void changed() override { dirty_ = true; }

 private:
  // Uploads when the data changed; false in null mode.
  bool upload() const;
  void drawBuffers(unsigned int glMode) const;
  void releaseBuffers();

  mutable bool dirty_ = true;
  mutable unsigned int vertexBuffer_ = 0;
  mutable unsigned int normalBuffer_ = 0;
  mutable unsigned int texCoordBuffer_ = 0;
  mutable unsigned int colorBuffer_ = 0;
  mutable unsigned int indexBuffer_ = 0;
};
