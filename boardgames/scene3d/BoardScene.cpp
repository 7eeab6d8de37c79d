/*
 * Holds the state a 3D board is drawn from: one list with the table, the board plane and the
 * pieces, plus lights, sky cube, camera and board turn. Setting up loads the models into a cache
 * that owns their GL names; the pieces in the list are coloured copies sharing those names. In a
 * frame the view advances first, then the view matrix is stored, and the normal matrices are
 * worked out from that stored copy. A piece's id is its list index plus one, so the table and the
 * plane must stay in front.
 */
#include "boardgames/scene3d/BoardScene.h"

#include "boardgames/scene3d/MeshLoading.h"
#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofMath.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace boardgames {

namespace {

constexpr float kScenePi = 3.14159265358979f;
const ofVec3f kSceneUp(0, 1, 0);
// The cube's corners lie 4000 x sqrt(3), about 6928, from the origin. That leaves some 3070 units
// for the camera's own distance before a corner could pass kFar and be cut off.
constexpr float kSkyboxHalfSize = 4000.0f;
constexpr float kNear = 10.0f, kFar = 10000.0f;
constexpr float kCapturedSpacing = 68.0f;

// The piece kinds in loading order; keys are the model paths the kinds report.
const char* const kPieceKeys[] = {"models/fou.obj",  "models/roi.obj",  "models/cavalier.obj",
                                  "models/pion.obj", "models/dame.obj", "models/tour.obj"};

// The 12 triangles of the sky cube, counter-clockwise seen from inside.
const float kSkyboxUnitCube[36 * 3] = {
    -1, 1,  -1, -1, -1, -1, 1,  -1, -1, 1,  -1, -1, 1,  1,  -1, -1, 1,  -1,  // -z
    -1, -1, 1,  -1, -1, -1, -1, 1,  -1, -1, 1,  -1, -1, 1,  1,  -1, -1, 1,   // -x
    1,  -1, -1, 1,  -1, 1,  1,  1,  1,  1,  1,  1,  1,  1,  -1, 1,  -1, -1,  // +x
    -1, -1, 1,  -1, 1,  1,  1,  1,  1,  1,  1,  1,  1,  -1, 1,  -1, -1, 1,   // +z
    -1, 1,  -1, 1,  1,  -1, 1,  1,  1,  1,  1,  1,  -1, 1,  1,  -1, 1,  -1,  // +y
    -1, -1, -1, -1, -1, 1,  1,  -1, -1, 1,  -1, -1, -1, -1, 1,  1,  -1, 1,   // -y
};

}  // namespace

const ofVec3f BoardScene::kPlayer1Colour(1.0f, 1.0f, 1.0f);
const ofVec3f BoardScene::kPlayer2Colour(0.2f, 0.2f, 0.2f);
const ofVec3f BoardScene::kHighlightColour(1.0f, 1.0f, 0.0f);

BoardScene::BoardScene(BoardGameKind kind) : kind_(kind) {}

BoardScene::~BoardScene() { releaseGl(); }

// Works on a scene that was never set up as well: the lists are then empty and the names 0.
void BoardScene::releaseGl() {
  // Piece meshes share the cache's names; only the owners are released.
  for (auto& entry : modelCache_) releaseMeshGl(entry.second);
  // The table and the plane are not in the cache, so their names are released through the list
  // itself.
  for (int i = 0; i < int(meshes_.size()) && i < kFirstPieceMesh; ++i) releaseMeshGl(meshes_[i]);
  if (ofIsGLReady()) {
    if (skyboxBuffer_) glDeleteBuffers(1, &skyboxBuffer_);
    if (skyboxVertexArray_) glDeleteVertexArrays(1, &skyboxVertexArray_);
    if (skyboxTexture_) glDeleteTextures(1, &skyboxTexture_);
  }
  // Zeroed even without a GL context, so that a later call cannot delete the same names again.
  skyboxBuffer_ = skyboxVertexArray_ = skyboxTexture_ = 0;
  modelCache_.clear();
  meshes_.clear();
}

void BoardScene::setup(int screenWidth, int screenHeight) {
  releaseGl();  // a second set-up starts over without leaking the first one's names
  boardRotationDegrees_ = 0;
  capturedA_ = capturedB_ = 0;
  hasSelection_ = false;
  setupLights();
  loadModels();
  highlightColour_ = kHighlightColour;
  // A placeholder until setProjection is called, which has to follow before anything is drawn or
  // projected.
  projectionMatrix_ = Matrix4::identity();
  // A fresh view also drops any turn under way, matching the rotation reset above.
  view_ = BoardView(screenWidth, screenHeight);
  loadSkybox();
}

void BoardScene::setupLights() {
  lights_.clear();
  for (const ofVec3f& position : {ofVec3f(400, 400, 400), ofVec3f(-400, 400, -400)}) {
    SceneLight light;
    light.position = position;
    light.diffuseColour = ofVec3f(0.2f, 0.2f, 0.2f);
    light.specularColour = ofVec3f(0.4f, 0.4f, 0.4f);
    // Each light looks from its position at the board's centre; the renderer multiplies this
    // matrix into "bias_matrix".
    light.viewMatrix = lookAtMatrix(position, ofVec3f(0, 0, 0), kSceneUp);
    lights_.push_back(light);
  }
}

std::string BoardScene::modelFileFor(const std::string& key) const {
  if (kind_ == BoardGameKind::Chess) return key;
  // Checkers: a man is a pawn and a crowned man a queen; the crowned man has
  // the checkers folder's "pion.obj", every other kind the plain man.
  return key == "models/dame.obj" ? "models/pion.obj" : "models/check.obj";
}

void BoardScene::loadModels() {
  // The cache key stays the path the kind reports, even where modelFileFor picks another file, so
  // lookups are the same for both games. The white given here is no piece's final colour:
  // copyForPiece sets that.
  for (const char* key : kPieceKeys) modelCache_[key] = loadModel(modelFileFor(key), kPlayer1Colour);
  BoardMesh plane = loadObjModel("models/plane.obj", ofVec3f(0, 0, 0), "textures/board.tga", ofVec3f(0, 0, 0));
  BoardMesh table = loadObjModel("models/table.obj", ofVec3f(0, 0, 0), "textures/board.tga", ofVec3f(0, 10, 0));
  // The order fixes the indices: table 0, plane 1, pieces from 2. It relies on the list being
  // empty, as releaseGl leaves it.
  meshes_.push_back(table);
  meshes_.push_back(plane);
}

void BoardScene::loadSkybox() {
  if (!ofIsGLReady()) return;
  float vertices[36 * 3];
  for (int i = 0; i < 36 * 3; ++i) vertices[i] = kSkyboxUnitCube[i] * kSkyboxHalfSize;
  GLint previousArrayBuffer = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previousArrayBuffer);
  glGenVertexArrays(1, &skyboxVertexArray_);
  glBindVertexArray(skyboxVertexArray_);
  glGenBuffers(1, &skyboxBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, skyboxBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
  // The vertex array remembers the buffer bound at this call, so the array buffer binding can be
  // given back to its former owner below.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, GLuint(previousArrayBuffer));

  std::vector<std::string> faces;
  // The order must match the targets in loadCubeMap, which pairs by position: "back" goes to
  // negative z and "front" to positive z.
  for (const char* face : {"right.jpg", "left.jpg", "top.jpg", "bottom.jpg", "back.jpg", "front.jpg"}) {
    faces.push_back(ofToDataPath(std::string("textures/") + "sky" + "_" + face, true));
  }
  loadCubeMap(faces);
}

void BoardScene::loadCubeMap(const std::vector<std::string>& facePaths) {
  GLint previousUnit = GL_TEXTURE0, previousAlignment = 4;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &previousUnit);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  // Unit 5 is the one the renderer's cube sampler reads; the caller's active unit is put back at
  // the end.
  glActiveTexture(GL_TEXTURE5);
  glGenTextures(1, &skyboxTexture_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, skyboxTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // RGBA rows are whole words
  const GLenum targets[6] = {GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_X,
                             GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y,
                             GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_Z};
  for (std::size_t i = 0; i < facePaths.size() && i < 6; ++i) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes the data fit GL_RGBA whatever the file holds.
    unsigned char* pixels = stbi_load(facePaths[i].c_str(), &w, &h, &channels, 4);
    if (!pixels) {
      ofLogError("BoardScene") << "ERROR: could not load " << facePaths[i];
      // The remaining faces are still loaded, and this face is left without an image.
      continue;
    }
    glTexImage2D(targets[i], 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
  }
  // Only level 0 is uploaded, and the default minifying filter would need mipmaps, so the linear
  // filter is required.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
  glActiveTexture(GLenum(previousUnit));
}

// Vertical angle in radians, wider for narrower screens and clamped at both ends: aspect 1.55 lies
// halfway and gives 0.9425, while a portrait 0.5 gives 1.1.
float BoardScene::fieldOfView(float aspect) { return ofMap(aspect, 1.33f, 1.77f, 1.1f, 0.785f, true); }

void BoardScene::setProjection(int width, int height) {
  // Keeps the previous matrix for an empty size, which would otherwise divide by zero.
  if (width <= 0 || height <= 0) {
    ofLogWarning("BoardScene") << "projection for a " << width << "x" << height << " screen ignored";
    return;
  }
  const float aspect = float(width) / float(height);
  projectionMatrix_ = perspectiveMatrix(fieldOfView(aspect), aspect, kNear, kFar);
}

void BoardScene::updateView() {
  view_.update();
  // The turn counts half turns: 0.5 gives 90 degrees, 1 shows the board from the other side.
  boardRotationDegrees_ = view_.getBoardTurn() * 180.0f;
}

Matrix4 BoardScene::currentViewMatrix() const {
  // With a negative elevation the up vector points down, so the picture's top is towards negative
  // y.
  const ofVec3f up = view_.getElevation() >= 0 ? kSceneUp : ofVec3f(0, -1, 0);
  return lookAtMatrix(view_.getCameraPosition(), ofVec3f(0, 0, 0), up);
}

void BoardScene::updateViewMatrix() { viewMatrix_ = currentViewMatrix(); }

Matrix4 BoardScene::boardRotationMatrix() const {
  return rotateMatrix(Matrix4::identity(), boardRotationDegrees_ * kScenePi / 180.0f, kSceneUp);
}

// The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling. Call
// updateViewMatrix first, since the stored view is used. The reference is to a single member that
// the next call overwrites; an index outside the list counts as an unmoved mesh.
const Matrix4& BoardScene::normalMatrix(int meshIndex) {
  const Matrix4 model =
      meshIndex >= 0 && meshIndex < int(meshes_.size()) ? meshes_[meshIndex].model : Matrix4::identity();
  normalMatrix_ = transposeMatrix(inverseMatrix(viewMatrix_ * boardRotationMatrix() * model));
  return normalMatrix_;
}

void BoardScene::selectMesh(int meshIndex) {
  selectedMesh_ = meshIndex;
  hasSelection_ = true;
}

// The old index stays in selectedMesh_, so hasSelection must be asked before it is used.
void BoardScene::clearSelection() { hasSelection_ = false; }

ofVec3f BoardScene::playerColour(int player) { return player == 2 ? kPlayer2Colour : kPlayer1Colour; }

// The colour matters only on a miss, when the path is loaded as given; callers colour their own
// copy anyway.
const BoardMesh& BoardScene::cachedModel(const std::string& modelPath, const ofVec3f& colour) {
  auto found = modelCache_.find(modelPath);
  if (found == modelCache_.end()) found = modelCache_.emplace(modelPath, loadModel(modelPath, colour)).first;
  return found->second;
}

// A second player's knights and bishops face the other way.
static bool isTurnedKind(const std::string& modelPath, int player) {
  return player == 2 && (modelPath == "models/cavalier.obj" || modelPath == "models/fou.obj");
}

// Replaces every piece on the board. The table and plane must already be loaded, or the pieces
// would take their indices.
std::vector<int> BoardScene::placePieceMeshes(const std::vector<std::string>& modelPaths,
                                              const std::vector<int>& players, const std::vector<ofVec3f>& positions) {
  if (meshes_.size() > std::size_t(kFirstPieceMesh)) meshes_.resize(kFirstPieceMesh);
  // Every captured piece went with the old meshes, so the spots start over.
  capturedA_ = capturedB_ = 0;
  std::vector<int> ids;
  // The shortest list decides: 32 paths, 32 players and 30 positions place 30 pieces.
  const std::size_t count = std::min({modelPaths.size(), players.size(), positions.size()});
  if (count != modelPaths.size() || count != players.size() || count != positions.size()) {
    ofLogError("BoardScene") << "placePieceMeshes: lists of different lengths (" << modelPaths.size() << ", "
                             << players.size() << ", " << positions.size() << "); " << count << " pieces placed";
  }
  for (std::size_t i = 0; i < count; ++i) {
    const ofVec3f colour = playerColour(players[i]);
    BoardMesh mesh = cachedModel(modelPaths[i], colour).copyForPiece(colour);
    mesh.setPosition(positions[i]);
    if (isTurnedKind(modelPaths[i], players[i])) mesh.turnAround();
    meshes_.push_back(mesh);
    // The size after the push is index + 1: the first piece has index 2 and id 3, as
    // PickResult::pieceId counts.
    ids.push_back(int(meshes_.size()));
  }
  return ids;
}

// Keeps the table and the plane, as well as indices past the end, out of reach of the piece
// operations.
bool BoardScene::isPieceMesh(int meshIndex, const char* caller) const {
  if (meshIndex >= kFirstPieceMesh && meshIndex < int(meshes_.size())) return true;
  ofLogError("BoardScene") << caller << ": no piece mesh " << meshIndex << " (" << meshes_.size() << " meshes)";
  return false;
}

// Takes an id, unlike the move methods below, which take a mesh index. The new mesh fills the same
// slot, so the other ids stay valid.
void BoardScene::replacePieceMesh(int id, const std::string& modelPath, int player, const ofVec3f& position) {
  const int index = id - 1;
  if (!isPieceMesh(index, "replacePieceMesh")) return;
  const ofVec3f colour = playerColour(player);
  BoardMesh mesh = cachedModel(modelPath, colour).copyForPiece(colour);
  mesh.setPosition(position);
  mesh.stopMotion();
  if (isTurnedKind(modelPath, player)) mesh.turnAround();
  meshes_[index] = mesh;
}

// Starts a motion; the renderer's passes advance it through updateMotion.
void BoardScene::slidePieceMesh(int meshIndex, float x, float y, float z) {
  if (isPieceMesh(meshIndex, "slidePieceMesh")) meshes_[meshIndex].slideTo(x, y, z);
}

void BoardScene::jumpPieceMesh(int meshIndex, float x, float y, float z) {
  if (isPieceMesh(meshIndex, "jumpPieceMesh")) meshes_[meshIndex].jumpTo(x, y, z, kJumpHeight);
}

// Captured pieces stand in rows of four beside the board, side B being side A mirrored through the
// centre. For side A, n = 0 stands at x -400, z -320; n = 5 has g = 1 and c = -68, giving x -468,
// z -252; n = 8 crosses over to x 400, z -320. From 12 on the last row simply runs on: n = 16
// gives x 468, z -48.
ofVec3f BoardScene::capturedSpot(int n, bool sideA) {
  const float e = sideA ? 1.0f : -1.0f;
  const float baseX = sideA ? -400.0f : 400.0f;
  const float baseZ = sideA ? -320.0f : 320.0f;
  int g = n;
  float c = 0, h = 1;
  if (n >= 12) {
    g = n - 12, c = -e * kCapturedSpacing, h = -1;
  } else if (n >= 8) {
    g = n - 8, c = 0, h = -1;
  } else if (n >= 4) {
    g = n - 4, c = -e * kCapturedSpacing, h = 1;
  }
  return ofVec3f(h * (c + baseX), kCapturedHeight, e * float(g) * kCapturedSpacing + baseZ);
}

void BoardScene::moveCapturedPiece(int meshIndex, bool sideA, bool animate) {
  if (!isPieceMesh(meshIndex, "moveCapturedPiece")) return;
  // The count is the number of the next free spot. It rises only after a valid move, so a refused
  // index uses up no spot.
  int& count = sideA ? capturedA_ : capturedB_;
  const ofVec3f spot = capturedSpot(count, sideA);
  BoardMesh& mesh = meshes_[meshIndex];
  if (animate) {
    mesh.jumpTo(spot.x, spot.y, spot.z, kCaptureJumpHeight);
  } else {
    mesh.setPosition(spot);
    mesh.stopMotion();
  }
  ++count;
}

// Reads the motions as they are now, whereas the renderer's piecesMoving reports its last pass.
bool BoardScene::anyPieceMoving() const {
  for (std::size_t i = kFirstPieceMesh; i < meshes_.size(); ++i)
    if (meshes_[i].isMoving()) return true;
  return false;
}

// The point is given in board coordinates, before the board's turn. The view is computed afresh,
// so the result is right even before updateViewMatrix has run. In an 800 x 600 viewport the centre
// maps to (400, 300) and the top edge to y = 0; z is the depth from 0 to 1.
ofVec3f BoardScene::worldToWindow(const ofVec3f& world, int viewportWidth, int viewportHeight) const {
  const ofVec4f clip =
      projectionMatrix_ * currentViewMatrix() * boardRotationMatrix() * ofVec4f(world.x, world.y, world.z, 1.0f);
  if (clip.w == 0) return ofVec3f(-1, -1, -1);
  const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w, ndcZ = clip.z / clip.w;
  const float x = (ndcX + 1) * 0.5f * float(viewportWidth);
  const float yFromBottom = (ndcY + 1) * 0.5f * float(viewportHeight);
  return ofVec3f(x, float(viewportHeight) - yFromBottom, (ndcZ + 1) * 0.5f);
}

}  // namespace boardgames
