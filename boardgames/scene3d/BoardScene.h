#pragma once
// The 3D content of a chess or checkers screen: skybox, table, board plane,
// one mesh per piece, two lights, the projection and the view (BoardView).
//
// Meshes: index 0 the table, 1 the board plane, from 2 on one per piece. A
// piece's id, as the board model knows it, is its mesh index + 1, so the
// first piece placed gets id 3.
//
// Ownership of GL names: the model cache (one loaded mesh per piece kind),
// the table, the plane and the skybox belong to the scene, which deletes them
// once when it is destroyed (with the GL context current, as the screen's
// destructor has it). Piece meshes are copies that share their kind's names,
// so placing a new position uploads and deletes nothing. The scene is not
// copyable.
//
// Set-up reads its files relative to the data folder, which the screen points
// at "data/Chess/" or "data/Checkers/" first. Without a GL context (headless
// tests) set-up still reads every model, and all GL names stay 0.
//
// Everything apart from set-up, the skybox and destruction is plain maths and
// runs without GL: the view, the projection, placements, motions and the
// captured pieces' spots.

#include "boardgames/scene3d/BoardMesh.h"
#include "boardgames/scene3d/BoardView.h"
#include "boardgames/scene3d/Matrix4.h"
#include "boardgames/scene3d/PieceMeshScene.h"

#include <map>
#include <string>
#include <vector>

namespace boardgames {

enum class BoardGameKind { Chess, Checkers };

struct SceneLight {
  ofVec3f position;
  ofVec3f diffuseColour;
  ofVec3f specularColour;
  Matrix4 viewMatrix;  // look-at from the position to the origin, up (0, 1, 0)
};

class BoardScene : public PieceMeshScene {
 public:
  static const ofVec3f kPlayer1Colour;               // (1, 1, 1)
  static const ofVec3f kPlayer2Colour;               // (0.2, 0.2, 0.2)
  static const ofVec3f kHighlightColour;             // (1, 1, 0)
  static constexpr float kCapturedHeight = -34.63f;  // the table top beside the board
  static constexpr float kJumpHeight = 150.0f;       // knights' jumps
  static constexpr float kCaptureJumpHeight = 400.0f;
  static constexpr int kTableMesh = 0;
  static constexpr int kPlaneMesh = 1;
  static constexpr int kFirstPieceMesh = 2;

  explicit BoardScene(BoardGameKind kind = BoardGameKind::Chess);
  ~BoardScene() override;
  BoardScene(const BoardScene&) = delete;
  BoardScene& operator=(const BoardScene&) = delete;

  // The whole set-up: lights, models (piece kinds, plane, table), view
  // (reading "animations.xml"), skybox. Call once, after the data folder is
  // set; needs a current GL context for anything to be drawn.
  void setup(int screenWidth, int screenHeight);
  // Projection from the screen size (field of view by aspect, near 10,
  // far 10000); at set-up and on every resize. A zero size is ignored.
  void setProjection(int width, int height);
  // Vertical field of view in radians for an aspect ratio: 1.1 up to 1.33,
  // 0.785 from 1.77, linear in between.
  static float fieldOfView(float aspect);

  // Once per frame: advances the view; board rotation = turn x 180 degrees.
  void updateView();
  // View matrix = look-at from the camera to the origin (up flips below the
  // horizon); the render passes call it before drawing.
  void updateViewMatrix();
  // Transpose of the inverse of (view x board rotation x model of the mesh);
  // kept and returned.
  const Matrix4& normalMatrix(int meshIndex);

  void selectMesh(int meshIndex);
  void clearSelection() override;
  bool hasSelection() const { return hasSelection_; }
  int selectedMesh() const { return selectedMesh_; }
  const ofVec3f& highlightColour() const { return highlightColour_; }

  // Rebuilds every piece mesh from three parallel lists (the kind's model
  // path, player 1 or 2, position) and returns the pieces' ids in list order.
  // A second player's knight ("models/cavalier.obj") and bishop
  // ("models/fou.obj") are turned. No piece stands beside the board after it.
  std::vector<int> placePieceMeshes(const std::vector<std::string>& modelPaths, const std::vector<int>& players,
                                    const std::vector<ofVec3f>& positions) override;
  // The mesh of piece `id` becomes a fresh copy of the path's model in the
  // player's colour, standing at the position (promotion, crowning); a second
  // player's knight or bishop is turned, as placePieceMeshes turns them.
  void replacePieceMesh(int id, const std::string& modelPath, int player, const ofVec3f& position) override;
  void slidePieceMesh(int meshIndex, float x, float y, float z) override;
  // A jump of kJumpHeight.
  void jumpPieceMesh(int meshIndex, float x, float y, float z) override;
  // Moves a captured piece to the next free spot beside the board on side A
  // (x -400, then -468, then +400, +468; rows of four from z -320 towards +z)
  // or on side B (the mirror image); jumping there when `animate`.
  void moveCapturedPiece(int meshIndex, bool sideA, bool animate) override;
  // The spot of the n-th (0-based) captured piece of a side.
  static ofVec3f capturedSpot(int n, bool sideA);
  int capturedCount(bool sideA) const { return sideA ? capturedA_ : capturedB_; }
  // True when any piece mesh is in a slide or a jump.
  bool anyPieceMoving() const;

  // Rotation of the board by the current board rotation about (0, 1, 0).
  Matrix4 boardRotationMatrix() const;
  float boardRotationDegrees() const { return boardRotationDegrees_; }

  // A world point through projection x view x board rotation into a
  // viewport of the given size: x from the left, y from the TOP (as touches
  // come), z the window depth 0..1. Uses the view of the camera's current
  // position, whether or not updateViewMatrix has run.
  ofVec3f worldToWindow(const ofVec3f& world, int viewportWidth, int viewportHeight) const;

  BoardGameKind kind() const { return kind_; }
  BoardView& view() { return view_; }
  const BoardView& view() const { return view_; }
  std::vector<BoardMesh>& meshes() { return meshes_; }
  const std::vector<BoardMesh>& meshes() const { return meshes_; }
  const std::vector<SceneLight>& lights() const { return lights_; }
  const Matrix4& viewMatrix() const { return viewMatrix_; }
  const Matrix4& projectionMatrix() const { return projectionMatrix_; }
  // Model-cache key -> the loaded mesh of that piece kind.
  const std::map<std::string, BoardMesh>& modelCache() const { return modelCache_; }
  // The model file read for a piece kind's key in this game ("models/check.obj"
  // for every checkers kind but the crowned man, "models/pion.obj").
  std::string modelFileFor(const std::string& key) const;
  uint32_t skyboxVertexArray() const { return skyboxVertexArray_; }
  uint32_t skyboxTexture() const { return skyboxTexture_; }

 private:
  void setupLights();
  void loadModels();
  void loadSkybox();
  void loadCubeMap(const std::vector<std::string>& facePaths);
  const BoardMesh& cachedModel(const std::string& modelPath, const ofVec3f& colour);
  bool isPieceMesh(int meshIndex, const char* caller) const;
  static ofVec3f playerColour(int player);
  Matrix4 currentViewMatrix() const;
  void releaseGl();

  BoardGameKind kind_;
  int capturedA_ = 0, capturedB_ = 0;
  float boardRotationDegrees_ = 0;
  std::vector<BoardMesh> meshes_;
  Matrix4 viewMatrix_, projectionMatrix_, normalMatrix_;
  BoardView view_;
  std::vector<SceneLight> lights_;
  int selectedMesh_ = 0;
  ofVec3f highlightColour_{1, 1, 0};
  bool hasSelection_ = false;
  std::map<std::string, BoardMesh> modelCache_;
  uint32_t skyboxVertexArray_ = 0, skyboxTexture_ = 0, skyboxBuffer_ = 0;
};

}  // namespace boardgames
