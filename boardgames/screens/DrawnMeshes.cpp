/*
 * Compares the meshes of the last draw with the scene's present ones and collects the screen boxes
 * that need drawing again. remember() has to follow a draw before changedBoxes() can answer; until
 * then, and after forget(), it returns false.
 */
#include "boardgames/screens/DrawnMeshes.h"

#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/scene3d/BoardScene.h"

#include <algorithm>


namespace boardgames {

void DrawnMeshes::remember(const std::vector<BoardMesh>& movedInPass, const std::vector<BoardMesh>& meshes) {
  drawn_ = meshes;
  moved_.assign(meshes.size(), false);
  for (size_t i = 0; i < movedInPass.size() && i < moved_.size(); ++i) moved_[i] = movedInPass[i].isMoving();
  known_ = true;
}

bool DrawnMeshes::same(const BoardMesh& a, const BoardMesh& b) {
  return std::equal(a.model.m, a.model.m + 16, b.model.m) && a.colour == b.colour &&
         a.vertexArray == b.vertexArray && a.texture == b.texture && a.vertexCount == b.vertexCount &&
         a.textured == b.textured;
}

bool DrawnMeshes::changedBoxes(const BoardRenderer& renderer, const BoardScene& scene,
                               std::vector<ofRectangle>& boxes) const {
  boxes.clear();
  if (!known_) return false;
  const std::vector<BoardMesh>& now = scene.meshes();
  // The longer list sets the count: if 32 meshes become 31, index 31 has only a before, and its
  // old box is still added.
  const size_t count = std::max(now.size(), drawn_.size());
  for (size_t i = 0; i < count; ++i) {
    const BoardMesh* before = i < drawn_.size() ? &drawn_[i] : nullptr;
    const BoardMesh* after = i < now.size() ? &now[i] : nullptr;
    if (before && after && !after->isMoving() && !moved_[i] && same(*before, *after)) continue;
    ofRectangle box;
    if (before) {
      // The old box takes no shift or lift, as the mesh was drawn exactly there. On false, boxes
      // may be partly filled and must not be used.
      if (!renderer.targetBox(scene, *before, before->model, ofVec3f(0, 0, 0), 0, box)) return false;
      boxes.push_back(box);
    }
    if (after) {
      ofVec3f shift;
      float lift = 0;
      after->remainingPath(shift, lift);
      if (!renderer.targetBox(scene, *after, after->model, shift, lift, box)) return false;
      boxes.push_back(box);
    }
  }
  return true;
}

}  // namespace boardgames
