#pragma once
// What the last draw showed of the board's meshes, to tell where the next
// one differs while nothing but meshes changed (a piece slides or jumps, a
// captured piece leaves the board).
//
// remember() keeps each mesh's model, colour and GL names after a draw,
// and which meshes moved in its pass. changedBoxes() then gives, for every
// mesh that differs from its record, still moves or moved in the last pass
// (whose end the renderer tells only in the next pass), the box it was drawn in and the box it may be drawn in
// by the end of its motion (BoardRenderer::targetBox with the mesh's
// remaining path), so a frame drawn a little later than asked still lands
// inside. Meshes are matched by their place in the list: a mesh taken out
// shifts the ones after it, and each of those counts as changed, which
// costs pixels but never misses one.

#include "boardgames/scene3d/BoardMesh.h"
#include "ofRectangle.h"

#include <vector>

namespace boardgames {

class BoardRenderer;
class BoardScene;

class DrawnMeshes {
 public:
  // `movedInPass`: the meshes as they were before the pass, for their
  // motion flags (the pass ends motions).
  void remember(const std::vector<BoardMesh>& movedInPass, const std::vector<BoardMesh>& meshes);
  void forget() { drawn_.clear(), moved_.clear(), known_ = false; }
  // Boxes in the bound target's pixels (none: no mesh changed); false when
  // nothing was remembered or a changed mesh's box cannot be told.
  bool changedBoxes(const BoardRenderer& renderer, const BoardScene& scene, std::vector<ofRectangle>& boxes) const;

 private:
  static bool same(const BoardMesh& a, const BoardMesh& b);

  std::vector<BoardMesh> drawn_;
  std::vector<bool> moved_;
  bool known_ = false;
};

}  // namespace boardgames
