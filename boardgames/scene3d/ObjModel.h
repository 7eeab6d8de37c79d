#pragma once
// Reader of the Wavefront OBJ models of the board scene, apart from any GL
// upload: it turns the text into flat vertex arrays, one entry per face
// corner in file order, ready for a vertex buffer.
//
// Lines of two characters or fewer are skipped; the rest are split on spaces
// into a keyword and its values:
//   "v x y z"   a position (the offset is added to it)
//   "vn x y z"  a normal
//   "vt u v"    a texture coordinate
//   "f a b c"   a triangle; corners "p//n" or "p/t/n", 1-based; corners past
//               the third are ignored (a quad gives its first triangle)
// Every other line (comments, objects, groups, materials) is ignored.
//
// Faults in the text:
//   - a corner index of 0, a negative one or one past its list refuses that
//     face (and a face lacking a texture index while the model is textured);
//     the refusals are logged once per model with their count;
//   - a number that does not parse makes the whole model empty, with one log
//     line naming the line.

#include "ofVec3f.h"

#include <istream>
#include <string>
#include <vector>

namespace boardgames {

struct ObjModelData {
  std::vector<float> positions;  // 3 floats per corner
  std::vector<float> normals;    // 3 floats per corner
  std::vector<float> texCoords;  // 2 floats per corner, only when textured
  int vertexCount = 0;           // corners, three per triangle
  bool textured = false;
  int refusedFaces = 0;  // faces left out for bad indices
  bool parseError = false;
};

// `wantTexture`: the caller has a texture for the model. The model is then
// textured when it has "vt" lines and three-index faces.
ObjModelData parseObjModel(std::istream& text, const ofVec3f& offset, bool wantTexture, const std::string& nameForLog);
// The same from a file at a full path; a file that cannot be opened gives an
// empty model without a message.
ObjModelData readObjModelFile(const std::string& fullPath, const ofVec3f& offset, bool wantTexture);

}  // namespace boardgames
