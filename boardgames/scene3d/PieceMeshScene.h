#pragma once
// What the board model asks of the 3D scene: build one mesh per piece, move
// piece meshes, put captured pieces beside the board, swap a promoted piece's
// mesh and drop the selection. BoardScene implements it; the model's tests
// use a recording fake.
//
// Mesh indices: a piece's mesh index is its id - 1 (meshes 0 and 1 are the
// table and the board plane), except replacePieceMesh, which takes the id.

#include "ofVec3f.h"

#include <string>
#include <vector>

namespace boardgames {

class PieceMeshScene {
 public:
  virtual ~PieceMeshScene() = default;

  // Rebuilds every piece mesh from three parallel lists (model path, player
  // 1 or 2, position) and returns the pieces' ids in list order.
  virtual std::vector<int> placePieceMeshes(const std::vector<std::string>& modelPaths, const std::vector<int>& players,
                                            const std::vector<ofVec3f>& positions) = 0;
  virtual void slidePieceMesh(int meshIndex, float x, float y, float z) = 0;
  virtual void jumpPieceMesh(int meshIndex, float x, float y, float z) = 0;
  // The next free spot beside the board on side A (player 1's pieces) or B.
  virtual void moveCapturedPiece(int meshIndex, bool sideA, bool animate) = 0;
  virtual void replacePieceMesh(int id, const std::string& modelPath, int player, const ofVec3f& position) = 0;
  virtual void clearSelection() = 0;
};

}  // namespace boardgames
