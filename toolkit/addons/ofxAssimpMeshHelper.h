#pragma once
// One mesh of a loaded model with what drawing it needs: its triangles in
// model space (node transforms applied), its material colour and texture.

#include "ofColor.h"
#include "ofMesh.h"
#include "ofPixels.h"
#include "ofTexture.h"

#include <string>

struct ofxAssimpMeshHelper {
  ofMesh mesh;  // triangles, with normals and texture coordinates when present
  ofFloatColor diffuseColor = ofFloatColor(1, 1, 1, 1);
  std::string texturePath;  // the diffuse texture file, empty when none
  ofPixels texturePixels;   // decoded when the model loads
  ofTexture texture;        // uploaded at the first draw with a GL context
  bool textureUploaded = false;
  // Drawn from both sides (no back-face culling, both faces lit).
  bool twoSided = false;
};
