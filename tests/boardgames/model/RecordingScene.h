#pragma once
// A stand-in for the 3D board scene that records what the board model asks
// of it. Ids are handed out as the real scene does: mesh index + 1, the
// first piece's mesh being index 2.

#include "boardgames/scene3d/PieceMeshScene.h"

#include <string>
#include <utility>
#include <vector>

namespace model_test {

struct SceneCall {
  SceneCall(std::string what, int mesh = -1, ofVec3f position = {})
      : what(std::move(what)), mesh(mesh), position(position) {}

  std::string what;  // "slide", "jump", "captured", "replace", "clear"
  int mesh;          // mesh index (replace: the id)
  ofVec3f position;
  bool sideA = false, animate = false;
  std::string modelPath;
  int player = 0;
};

class RecordingScene : public boardgames::PieceMeshScene {
 public:
  std::vector<int> placePieceMeshes(const std::vector<std::string>& modelPaths, const std::vector<int>& players,
                                    const std::vector<ofVec3f>& positions) override {
    placedPaths = modelPaths;
    placedPlayers = players;
    placedPositions = positions;
    calls.clear();
    std::vector<int> ids;
    for (std::size_t i = 0; i < modelPaths.size(); ++i) ids.push_back(int(i) + 3);
    return ids;
  }
  void slidePieceMesh(int meshIndex, float x, float y, float z) override {
    calls.push_back({"slide", meshIndex, {x, y, z}});
  }
  void jumpPieceMesh(int meshIndex, float x, float y, float z) override {
    calls.push_back({"jump", meshIndex, {x, y, z}});
  }
  void moveCapturedPiece(int meshIndex, bool sideA, bool animate) override {
    SceneCall call{"captured", meshIndex};
    call.sideA = sideA;
    call.animate = animate;
    calls.push_back(call);
  }
  void replacePieceMesh(int id, const std::string& modelPath, int player, const ofVec3f& position) override {
    SceneCall call{"replace", id, position};
    call.modelPath = modelPath;
    call.player = player;
    calls.push_back(call);
  }
  void clearSelection() override { calls.push_back({"clear"}); }

  std::vector<SceneCall> callsOf(const std::string& what) const {
    std::vector<SceneCall> found;
    for (const SceneCall& c : calls) {
      if (c.what == what) found.push_back(c);
    }
    return found;
  }

  std::vector<std::string> placedPaths;
  std::vector<int> placedPlayers;
  std::vector<ofVec3f> placedPositions;
  std::vector<SceneCall> calls;
};

}  // namespace model_test
