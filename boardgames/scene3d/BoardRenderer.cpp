#include "boardgames/scene3d/BoardRenderer.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofLog.h"

#include <algorithm>
#include <string>

namespace boardgames {

namespace {

constexpr int kObjectTextureUnit = 3;
constexpr int kCubeTextureUnit = 5;
constexpr int kSkyboxVertices = 36;
constexpr float kRenderPi = 3.14159265358979f;
// Pixels added around a mesh's projected box against rounding.
constexpr float kBoxMargin = 2.0f;

bool overlaps(const ofRectangle& a, const ofRectangle& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string indexed(const char* prefix, int i, const char* suffix = "]") { return prefix + std::to_string(i) + suffix; }

void drawMeshArrays(const BoardMesh& mesh) {
  if (mesh.vertexArray == 0 || mesh.vertexCount <= 0) return;
  glBindVertexArray(mesh.vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
}

// Saves the state the selection pass changes and puts it back.
class SelectionStateGuard {
 public:
  SelectionStateGuard() {
    depthTest_ = glIsEnabled(GL_DEPTH_TEST);
    blend_ = glIsEnabled(GL_BLEND);
    dither_ = glIsEnabled(GL_DITHER);
    multisample_ = glIsEnabled(GL_MULTISAMPLE);
    scissor_ = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc_);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask_);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_MULTISAMPLE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
  }
  ~SelectionStateGuard() {
    set(GL_DEPTH_TEST, depthTest_);
    set(GL_BLEND, blend_);
    set(GL_DITHER, dither_);
    set(GL_MULTISAMPLE, multisample_);
    set(GL_SCISSOR_TEST, scissor_);
    glDepthFunc(GLenum(depthFunc_));
    glDepthMask(depthMask_);
    glColorMask(colourMask_[0], colourMask_[1], colourMask_[2], colourMask_[3]);
    glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], clearColour_[3]);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glScissor(scissorBox_[0], scissorBox_[1], scissorBox_[2], scissorBox_[3]);
  }

 private:
  static void set(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
  GLboolean depthTest_, blend_, dither_, multisample_, scissor_, depthMask_;
  GLboolean colourMask_[4];
  GLint depthFunc_ = GL_LESS;
  GLfloat clearColour_[4];
  GLint viewport_[4];
  GLint scissorBox_[4];
};

}  // namespace

Matrix4 BoardRenderer::biasMatrix() {
  Matrix4 bias;
  bias.at(0, 0) = bias.at(1, 1) = bias.at(2, 2) = 0.5f;
  bias.at(3, 0) = bias.at(3, 1) = bias.at(3, 2) = 0.5f;
  return bias;
}

Matrix4 BoardRenderer::lightProjection() { return perspectiveMatrix(kRenderPi / 3, 1.0f, 10.0f, 10000.0f); }

void BoardRenderer::setup(BoardScene& scene, int screenWidth, int screenHeight) {
  if (ofIsGLReady()) {
    ofLogNotice("BoardRenderer") << "OpenGL version supported by this platform: "
                                 << reinterpret_cast<const char*>(glGetString(GL_VERSION));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClearColor(0, 0, 0, 1);
  }
  programme_.setupProgramme();
  piecesProgramme_.setupProgrammePieces();
  shadowMapProgramme_.setupProgrammeShadowMap();
  selectionProgramme_.setupProgrammeSelection();
  skyboxProgramme_.setupProgrammeSkybox();
  keptSky_.forget();
  scene.setup(screenWidth, screenHeight);
  resize(scene, screenWidth, screenHeight);
  for (const ShaderProgram* lit : {&programme_, &piecesProgramme_}) {
    lit->use();
    setLightUniforms(*lit, scene);
  }
  // Both samplers get their own units now: two sampler types left on one
  // unit would make every draw of the programme invalid.
  for (const ShaderProgram* drawing : {&programme_, &piecesProgramme_, &skyboxProgramme_}) {
    drawing->use();
    drawing->setUniform("object_texture", kObjectTextureUnit);
    drawing->setUniform("cube_texture", kCubeTextureUnit);
  }
  ShaderProgram::useNone();
}

void BoardRenderer::resize(BoardScene& scene, int width, int height) {
  scene.setProjection(width, height);
  if (width > 0 && height > 0) {
    viewportWidth_ = width;
    viewportHeight_ = height;
  }
  placement_ = Placement{0, 0, viewportWidth_, viewportHeight_, false};
  for (const ShaderProgram* lit : {&programme_, &piecesProgramme_}) {
    lit->use();
    lit->setUniform("projection_matrix", scene.projectionMatrix());
  }
  ShaderProgram::useNone();
}

void BoardRenderer::placeViewport(int x, int y, int width, int height, bool rowsDown) {
  placement_ = Placement{x, y, width, height, rowsDown};
}

void BoardRenderer::applyViewport() const {
  glViewport(placement_.x, placement_.y, placement_.width, placement_.height);
}

// Rows that run downwards show GL's picture upside down; turning clip space
// over once more puts it the right way up. (No pass culls faces, so the
// turned winding changes nothing.)
Matrix4 BoardRenderer::projection(const BoardScene& scene) const {
  if (!placement_.rowsDown) return scene.projectionMatrix();
  Matrix4 turn;
  turn.at(1, 1) = -1;
  return turn * scene.projectionMatrix();
}

void BoardRenderer::setLightUniforms(const ShaderProgram& programme, const BoardScene& scene) {
  for (int i = 0; i < int(scene.lights().size()); ++i) {
    const SceneLight& light = scene.lights()[i];
    programme.setUniform(indexed("lights[", i, "].position"), light.position);
    programme.setUniform(indexed("lights[", i, "].diffuse_color"), light.diffuseColour);
    programme.setUniform(indexed("lights[", i, "].specular_color"), light.specularColour);
  }
}

void BoardRenderer::setFrameUniforms(const ShaderProgram& programme, const BoardScene& scene,
                                     const BoardFrameInputs& inputs) {
  programme.use();
  programme.setUniform("view_matrix", scene.viewMatrix());
  programme.setUniform("inv_view_matrix", inverseMatrix(scene.viewMatrix()));
  programme.setUniform("shadow_enabled", inputs.shadowEnabled ? 1 : 0);
  programme.setUniform("reflection_enabled", inputs.reflectionEnabled ? 1 : 0);
  for (int i = 0; i < int(scene.lights().size()) && i < int(inputs.lightEnabled.size()); ++i) {
    programme.setUniform(indexed("light_enabled[", i), inputs.lightEnabled[i] ? 1 : 0);
  }
  programme.setUniform("skybox_enabled", 0);
  setImpulseUniforms(programme, inputs);
}

void BoardRenderer::setImpulseUniforms(const ShaderProgram& programme, const BoardFrameInputs& inputs) {
  programme.setUniform("skyBoxPowerR", inputs.skyBoxPowerR);
  programme.setUniform("skyBoxPowerG", inputs.skyBoxPowerG);
  programme.setUniform("impulseSelectionLight", inputs.impulseSelectionLight);
}

void BoardRenderer::drawScene(BoardScene& scene, const BoardFrameInputs& inputs) {
  // Without a GL context the main pass still advances the pieces' motions:
  // a moved piece must come to stand (and its move end) whether or not
  // anything is drawn.
  if (!ofIsGLReady()) {
    drawMainPass(scene, inputs);
    return;
  }
  glEnable(GL_DEPTH_TEST);
  skyWasCopied_ = useKeptSky(scene, inputs);
  if (skyWasCopied_) {
    // The sky writes no depth: its copy first leaves the main pass the
    // cleared depth it would have found. Where the copy reaches every pixel
    // the colour needs no clear of its own.
    if (keptSky_.coversTarget()) {
      keptSky_.copyInto();
      glClear(GL_DEPTH_BUFFER_BIT);
    } else {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      keptSky_.copyInto();
    }
    drawMainPass(scene, inputs);
  } else {
    // The sky goes behind everything and writes no depth, so it may as well
    // come last, at the far plane: the depth test then spares the renderer
    // its pixels wherever the table, the board or a piece stands.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawMainPass(scene, inputs);
    drawSkyboxPass(scene, inputs, true);
  }
  finishFrame();
}

bool BoardRenderer::useKeptSky(BoardScene& scene, const BoardFrameInputs& inputs) {
  if (!skyboxProgramme_.isLinked() || !KeptSky::targetTakesCopy()) return false;
  scene.updateViewMatrix();
  SkyFrameKey key;
  key.projectionView = projection(scene) * scene.viewMatrix();
  key.viewport = {placement_.x, placement_.y, placement_.width, placement_.height};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, key.clearColour.data());
  key.powerR = inputs.skyBoxPowerR;
  key.powerG = inputs.skyBoxPowerG;
  key.texture = scene.skyboxTexture();
  key.vertexArray = scene.skyboxVertexArray();
  return keptSky_.prepare(key, [&] { drawSkyboxPass(scene, inputs); });
}

void BoardRenderer::drawSkyboxPass(BoardScene& scene, const BoardFrameInputs& inputs, bool behindDrawn) {
  scene.updateViewMatrix();
  // The sky has a programme of its own, built from the same files: the
  // main pass's programme then carries no cube-map lookup per pixel.
  const ShaderProgram& sky = skyboxProgramme_;
  if (!ofIsGLReady() || !sky.isLinked()) return;
  glDepthMask(GL_FALSE);
  GLint depthFunc = GL_LESS;
  if (behindDrawn) {
    // Every sky pixel lands at depth 1, the cleared depth: it shows only
    // where nothing was drawn, as if it had been drawn first.
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glDepthRange(1.0, 1.0);
    glDepthFunc(GL_LEQUAL);
  }
  sky.use();
  applyViewport();
  sky.setUniform("proj_view_model", projection(scene) * scene.viewMatrix());
  sky.setUniform("skybox_enabled", 1);
  setImpulseUniforms(sky, inputs);
  glActiveTexture(GL_TEXTURE0 + kCubeTextureUnit);
  glBindTexture(GL_TEXTURE_CUBE_MAP, scene.skyboxTexture());
  sky.setUniform("cube_texture", kCubeTextureUnit);
  if (scene.skyboxVertexArray()) {
    glBindVertexArray(scene.skyboxVertexArray());
    glDrawArrays(GL_TRIANGLES, 0, kSkyboxVertices);
    glBindVertexArray(0);
  }
  if (behindDrawn) {
    glDepthRange(0.0, 1.0);
    glDepthFunc(GLenum(depthFunc));
  }
  glDepthMask(GL_TRUE);
}

void BoardRenderer::drawMainPass(BoardScene& scene, const BoardFrameInputs& inputs) {
  const Matrix4 rotation = scene.boardRotationMatrix();
  piecesMoving_ = false;
  scene.updateViewMatrix();
  std::vector<BoardMesh>& meshes = scene.meshes();
  const bool drawing = ofIsGLReady() && programme_.isLinked();
  // Pieces take the programme without the texture and the move help when
  // it was built; the uniforms of a frame go to both.
  const ShaderProgram& pieces = piecesProgramme_.isLinked() ? piecesProgramme_ : programme_;
  if (drawing) {
    if (&pieces != &programme_) setFrameUniforms(pieces, scene, inputs);
    setFrameUniforms(programme_, scene, inputs);
    applyViewport();
    for (int cell = 0; cell < 64; ++cell) {
      programme_.setUniform(indexed("boardActive[", cell), inputs.boardActive[cell] ? 1 : 0);
    }
    glActiveTexture(GL_TEXTURE0 + kCubeTextureUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, scene.skyboxTexture());
  }
  const Matrix4 bias = biasMatrix(), lightProj = lightProjection();
  // A part of a frame: what lies wholly outside it is left out.
  GLint scissor[4] = {0, 0, 0, 0};
  const bool clipped = drawing && glIsEnabled(GL_SCISSOR_TEST);
  if (clipped) glGetIntegerv(GL_SCISSOR_BOX, scissor);
  const ofRectangle clip{float(scissor[0]), float(scissor[1]), float(scissor[2]), float(scissor[3])};
  // The board first, then the table: the board lies on the table and
  // covers much of it, and drawn in this order the depth test spares the
  // renderer the table's pixels under it. (The board lies above the table
  // top, so no pixel of the two ties in depth and the order decides none.)
  // The pieces follow.
  const int count = int(meshes.size());
  const ShaderProgram* current = &programme_;
  for (int step = 0; step < count; ++step) {
    const int index = step <= BoardScene::kPlaneMesh && count > BoardScene::kPlaneMesh
                          ? BoardScene::kPlaneMesh - step
                          : step;
    BoardMesh& mesh = meshes[index];
    if (mesh.isMoving()) {
      mesh.updateMotion();
      piecesMoving_ = true;
    }
    if (!drawing) continue;
    const Matrix4& model = mesh.model;
    ofRectangle box;
    if (clipped && targetBox(scene, mesh, model, ofVec3f(0, 0, 0), 0, box) && !overlaps(box, clip)) continue;
    const ShaderProgram& programme = mesh.textured ? programme_ : pieces;
    if (&programme != current) {
      programme.use();
      current = &programme;
    }
    const bool selected = scene.hasSelection() && scene.selectedMesh() == index;
    programme.setUniform("diffuse_color", selected ? scene.highlightColour() : mesh.colour);
    for (int j = 0; j < int(scene.lights().size()); ++j) {
      programme.setUniform(indexed("bias_matrix[", j), bias * lightProj * scene.lights()[j].viewMatrix * model);
    }
    const Matrix4 viewModel = scene.viewMatrix() * rotation * model;
    programme.setUniform("proj_view_model", projection(scene) * viewModel);
    programme.setUniform("view_model", viewModel);
    programme.setUniform("texture_enabled", mesh.textured ? 1 : 0);
    programme.setUniform("normal_matrix", scene.normalMatrix(index));
    if (mesh.textured) {
      glActiveTexture(GL_TEXTURE0 + kObjectTextureUnit);
      glBindTexture(GL_TEXTURE_2D, mesh.texture);
      programme.setUniform("object_texture", kObjectTextureUnit);
    }
    drawMeshArrays(mesh);
  }
  if (drawing) glBindVertexArray(0);
}

bool BoardRenderer::targetBox(const BoardScene& scene, const BoardMesh& mesh, const Matrix4& model,
                              const ofVec3f& shift, float lift, ofRectangle& box) const {
  if (!mesh.hasBounds) return false;
  // The mesh's box on the board where it stands, then stretched along the
  // rest of its way.
  ofVec3f low, high;
  for (int corner = 0; corner < 8; ++corner) {
    const ofVec3f p = model.transformPoint(ofVec3f(corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                                                   corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                                                   corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z));
    if (corner == 0) low = high = p;
    low.set(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high.set(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
  low.set(std::min(low.x, low.x + shift.x), std::min(low.y, low.y + shift.y) - lift, std::min(low.z, low.z + shift.z));
  high.set(std::max(high.x, high.x + shift.x), std::max(high.y, high.y + shift.y) + lift,
           std::max(high.z, high.z + shift.z));
  const Matrix4 toClip = projection(scene) * scene.viewMatrix() * scene.boardRotationMatrix();
  float left = 0, right = 0, bottom = 0, top = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const ofVec4f clip = toClip * ofVec4f(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                          corner & 4 ? high.z : low.z, 1.0f);
    if (!(clip.w > 1e-3f)) return false;
    const float x = float(placement_.x) + (clip.x / clip.w + 1) * 0.5f * float(placement_.width);
    const float y = float(placement_.y) + (clip.y / clip.w + 1) * 0.5f * float(placement_.height);
    if (corner == 0) {
      left = right = x;
      bottom = top = y;
    }
    left = std::min(left, x), right = std::max(right, x);
    bottom = std::min(bottom, y), top = std::max(top, y);
  }
  // A pixel more on each side for the rasteriser's rounding.
  box = ofRectangle(left - kBoxMargin, bottom - kBoxMargin, right - left + 2 * kBoxMargin,
                    top - bottom + 2 * kBoxMargin);
  return true;
}

void BoardRenderer::advanceMotions(BoardScene& scene) {
  piecesMoving_ = false;
  scene.updateViewMatrix();
  for (BoardMesh& mesh : scene.meshes()) {
    if (!mesh.isMoving()) continue;
    mesh.updateMotion();
    piecesMoving_ = true;
  }
}

void BoardRenderer::finishFrame() {
  if (!ofIsGLReady()) return;
  ShaderProgram::useNone();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDisable(GL_DEPTH_TEST);
}

void BoardRenderer::drawSelectionPass(BoardScene& scene, const int* onlyPixel) {
  scene.updateViewMatrix();
  if (!ofIsGLReady()) return;
  SelectionStateGuard state;
  applyViewport();
  if (onlyPixel != nullptr) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(onlyPixel[0], onlyPixel[1], 1, 1);
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!selectionProgramme_.isLinked()) return;
  const Matrix4 viewRotation = scene.viewMatrix() * scene.boardRotationMatrix();
  selectionProgramme_.use();
  const std::vector<BoardMesh>& meshes = scene.meshes();
  for (int index = BoardScene::kPlaneMesh; index < int(meshes.size()); ++index) {
    const BoardMesh& mesh = meshes[index];
    selectionProgramme_.setUniform("proj_view_model", projection(scene) * viewRotation * mesh.model);
    selectionProgramme_.setUniform("code", index);
    selectionProgramme_.setUniform("texture_enabled", mesh.textured ? 1 : 0);
    drawMeshArrays(mesh);
  }
  glBindVertexArray(0);
  ShaderProgram::useNone();
}

bool BoardRenderer::canPick(const BoardScene& scene) const { return !piecesMoving_ && !scene.view().isTurning(); }

int BoardRenderer::readRed(int x, int y) {
  if (!ofIsGLReady()) return 0;
  GLint framebuffer = 0, previousReadBuffer = GL_BACK, previousPack = 4;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_READ_BUFFER, &previousReadBuffer);
  glGetIntegerv(GL_PACK_ALIGNMENT, &previousPack);
  glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  unsigned char pixel[4] = {0, 0, 0, 0};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glPixelStorei(GL_PACK_ALIGNMENT, previousPack);
  glReadBuffer(GLenum(previousReadBuffer));
  return pixel[0];
}

PickResult BoardRenderer::pick(BoardScene& scene, float x, float y, int screenWidth, int screenHeight) {
  if (!ofIsGLReady()) return decodePickValue(0);
  const PickPixel pixel = pickPixel(x, y, screenWidth, screenHeight, viewportWidth_, viewportHeight_);
  return pickAt(scene, pixel.x, pixel.y);
}

PickResult BoardRenderer::pickAt(BoardScene& scene, int pixelX, int pixelY) {
  if (!ofIsGLReady()) return decodePickValue(0);
  // Only the pixel read is cleared and drawn: the clip leaves every other
  // pixel of the target as it was and gives that one the value a whole
  // pass gives it.
  const int pixel[2] = {pixelX, pixelY};
  drawSelectionPass(scene, pixel);
  return decodePickValue(readRed(pixelX, pixelY));
}

}  // namespace boardgames
