// The board scene drawn by GL (Mesa under Xvfb) from the generated sample
// content: the programmes, a broken shader file, picks of every cell and of
// every piece read back through the scene's own matrices, the main pass's
// picture, the GL names the scene owns, and the window's picture and picks
// reproduced in a frame buffer that shows the part of the window fitted to
// it.
//
// Sizes beyond the 256x256 test window draw into a plain GL framebuffer,
// whose rows run from the bottom like the window's.

#include "Scene3dTestSupport.h"
#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/scene3d/MeshLoading.h"
#include "boardgames/scene3d/ObjModel.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace boardgames;

namespace {

// A framebuffer with a colour and a depth renderbuffer, bound while it lives.
class PlainFramebuffer {
 public:
  PlainFramebuffer(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~PlainFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    glDeleteRenderbuffers(2, renderbuffers_);
    glDeleteFramebuffers(1, &framebuffer_);
  }
  bool complete() const { return complete_; }

 private:
  GLuint framebuffer_ = 0, renderbuffers_[2] = {0, 0};
  int width_, height_;
  bool complete_ = false;
};

struct Rgb {
  int r, g, b;
};

// The colour at a point given from the top, in the bound target.
Rgb colourAt(int x, int yFromTop, int height) {
  unsigned char p[4] = {0, 0, 0, 0};
  glReadPixels(x, height - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

float modelHeight(const std::string& file) {
  const ObjModelData data = readObjModelFile(file, ofVec3f(0, 0, 0), false);
  float top = 0;
  for (std::size_t i = 1; i < data.positions.size(); i += 3) top = std::max(top, data.positions[i]);
  return top;
}

class BoardRenderGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
  }
  void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

  // Sets the scene up at the size and brings the view to the game position,
  // on the first or the second player's side.
  void setUpScene(int width, int height, bool firstSide = true) {
    renderer = std::make_unique<BoardRenderer>();
    scene = std::make_unique<BoardScene>();
    renderer->setup(*scene, width, height);
    scene->view().setMode(0);
    scene->view().setBoardRotation(firstSide);
    clock.stepFrames(150, 60, [&] { scene->updateView(); });
    ASSERT_FLOAT_EQ(scene->view().getViewBlend(), 1);
  }

  GeneratedBoardContent content;
  ofManualClock clock{1000};
  std::unique_ptr<BoardScene> scene;
  std::unique_ptr<BoardRenderer> renderer;
};

}  // namespace

TEST_F(BoardRenderGlTest, TheThreeProgrammesLink) {
  LogRecorder log;
  setUpScene(256, 256);
  EXPECT_TRUE(renderer->programme().isLinked());
  EXPECT_TRUE(renderer->shadowMapProgramme().isLinked());
  EXPECT_TRUE(renderer->selectionProgramme().isLinked());
  EXPECT_TRUE(renderer->skyboxProgramme().isLinked());
  EXPECT_TRUE(renderer->piecesProgramme().isLinked());
  EXPECT_EQ(renderer->programme().shaders().size(), 2u);
  EXPECT_EQ(renderer->programme().shaders()[0].name(), "Programme Vertex Shader");
  EXPECT_EQ(renderer->selectionProgramme().shaders()[1].name(), "ProgrammeSelection Fragment Shader");
  EXPECT_EQ(log.count("OpenGL version supported by this platform: "), 1);
  EXPECT_EQ(log.count("not compiled"), 0);
  EXPECT_NE(scene->skyboxTexture(), 0u);
  EXPECT_EQ(log.count("could not load"), 0);
  // A resize sets the projection without leaving the programme current for
  // the 2D drawing that follows.
  GLint current = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_EQ(current, 0);
  renderer->resize(*scene, 1280, 1024);
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(renderer->viewportWidth(), 1280);
  EXPECT_NEAR(scene->projectionMatrix().at(1, 1), 1.0f / std::tan(1.1f / 2), 1e-4f);
}

TEST_F(BoardRenderGlTest, ABrokenShaderFileIsLoggedAndDrawsNothing) {
  std::filesystem::remove(content.file("shaders/shader.frag"));
  {
    std::FILE* f = std::fopen(content.file("shaders/selection_shader.vert").c_str(), "w");
    std::fputs("#version 120\nvoid main() { this is not GLSL }\n", f);
    std::fclose(f);
  }
  LogRecorder log;
  setUpScene(256, 256);
  // "Programme" and its sky and pieces twins all read the missing file.
  EXPECT_EQ(log.count("Error loading shader source file"), 3);
  EXPECT_EQ(log.count("Error: shader not compiled. Programme Fragment Shader"), 1);
  EXPECT_EQ(log.count("Error: shader not compiled. ProgrammeSkybox Fragment Shader"), 1);
  EXPECT_EQ(log.count("Error: shader not compiled. ProgrammePieces Fragment Shader"), 1);
  EXPECT_EQ(log.count("Error: shader not compiled. ProgrammeSelection Vertex Shader"), 1);
  EXPECT_EQ(log.count("Shaders not linked"), 4);
  EXPECT_FALSE(renderer->programme().isLinked());
  EXPECT_TRUE(renderer->shadowMapProgramme().isLinked());
  const PieceLayout layout = chessStartLayout();
  scene->placePieceMeshes(layout.paths, layout.players, layout.positions);

  PlainFramebuffer target(320, 200);
  ASSERT_TRUE(target.complete());
  renderer->resize(*scene, 320, 200);
  glClearColor(0, 0, 0, 1);
  renderer->drawScene(*scene, BoardFrameInputs());
  std::vector<unsigned char> pixels(320 * 200 * 4);
  glReadPixels(0, 0, 320, 200, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int lit = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] || pixels[i + 1] || pixels[i + 2];
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(renderer->pick(*scene, 160, 100, 320, 200).value, 0);
}

TEST_F(BoardRenderGlTest, EveryCellCentrePicksItsCellOnBothSidesAndSizes) {
  const struct { int width, height; } sizes[] = {{1920, 1080}, {1280, 1024}};
  for (const auto& size : sizes) {
    for (bool firstSide : {true, false}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                   (firstSide ? " at 0 degrees" : " at 180 degrees"));
      PlainFramebuffer target(size.width, size.height);
      ASSERT_TRUE(target.complete());
      setUpScene(size.width, size.height, firstSide);
      ASSERT_FLOAT_EQ(scene->boardRotationDegrees(), firstSide ? 0 : 180);
      int right = 0;
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          const ofVec3f p = scene->worldToWindow(cellCentre(row, column), size.width, size.height);
          const PickResult hit = renderer->pick(*scene, p.x, p.y, size.width, size.height);
          EXPECT_TRUE(hit.isCell) << "cell " << row << "," << column << " read " << hit.value;
          right += hit.row == row && hit.column == column;
        }
      }
      EXPECT_EQ(right, 64);
      // The edge rows: a touch on the top row reads the target's top row and
      // one on the bottom row its bottom row (marked here after the pass).
      renderer->drawSelectionPass(*scene);
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, size.height - 1, size.width, 1);
      glClearColor(77 / 255.0f, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glScissor(0, 0, size.width, 1);
      glClearColor(88 / 255.0f, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      const PickPixel top = pickPixel(700, 0, size.width, size.height, size.width, size.height);
      const PickPixel bottom = pickPixel(700, size.height - 1, size.width, size.height, size.width, size.height);
      EXPECT_EQ(BoardRenderer::readRed(top.x, top.y), 77);
      EXPECT_EQ(BoardRenderer::readRed(bottom.x, bottom.y), 88);
    }
  }
}

TEST_F(BoardRenderGlTest, EdgeRowsOfTheWindowBackBufferReadInside) {
  setUpScene(256, 256);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDrawBuffer(GL_BACK);
  renderer->drawSelectionPass(*scene);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 255, 256, 1);
  glClearColor(77 / 255.0f, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(0, 0, 256, 1);
  glClearColor(88 / 255.0f, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  // The window is 256 pixels high: touches at y 0 and 255 (and a scaled
  // 512-pixel screen's 0 and 511).
  EXPECT_EQ(BoardRenderer::readRed(pickPixel(10, 0, 256, 256, 256, 256).x, pickPixel(10, 0, 256, 256, 256, 256).y), 77);
  const PickPixel bottom = pickPixel(20, 511, 512, 512, 256, 256);
  EXPECT_EQ(BoardRenderer::readRed(bottom.x, bottom.y), 88);
  // And a whole pick through the window: the centre of the board.
  const ofVec3f e4 = scene->worldToWindow(cellCentre(4, 4), 256, 256);
  const PickResult hit = renderer->pick(*scene, e4.x, e4.y, 256, 256);
  EXPECT_TRUE(hit.isCell);
  EXPECT_EQ(hit.row, 4);
  EXPECT_EQ(hit.column, 4);
}

TEST_F(BoardRenderGlTest, APointOnEachStartPiecePicksItsMeshAlsoTurned) {
  PlainFramebuffer target(1920, 1080);
  ASSERT_TRUE(target.complete());
  for (bool firstSide : {true, false}) {
    SCOPED_TRACE(firstSide ? "board at 0 degrees" : "board at 180 degrees");
    setUpScene(1920, 1080, firstSide);
    const PieceLayout layout = chessStartLayout();
    const std::vector<int> ids = scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
    int right = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // A point on the piece's axis, above the tallest piece in front of it
      // as the camera sees it (the game view looks down at about 60 degrees).
      const float height = modelHeight(content.file(layout.paths[i]));
      const ofVec3f point = layout.positions[i] + ofVec3f(0, height * 0.6f, 0);
      const ofVec3f p = scene->worldToWindow(point, 1920, 1080);
      const PickResult hit = renderer->pick(*scene, p.x, p.y, 1920, 1080);
      EXPECT_TRUE(hit.isPiece()) << layout.paths[i] << " read " << hit.value;
      EXPECT_EQ(hit.pieceId(), ids[i]) << layout.paths[i] << " of player " << layout.players[i];
      right += hit.pieceId() == ids[i];
    }
    EXPECT_EQ(right, 32);
    // The sky above the board: nothing.
    EXPECT_EQ(renderer->pick(*scene, 3, 3, 1920, 1080).value, 0);
    // Picking is refused while a piece moves.
    renderer->drawMainPass(*scene, BoardFrameInputs());
    EXPECT_TRUE(renderer->canPick(*scene));
    scene->slidePieceMesh(ids[8] - 1, 0, 0, 0);
    renderer->drawMainPass(*scene, BoardFrameInputs());
    EXPECT_FALSE(renderer->canPick(*scene));
  }
}

TEST_F(BoardRenderGlTest, MainPassShowsTheSceneTheHighlightAndTheMoveHelp) {
  PlainFramebuffer target(1920, 1080);
  ASSERT_TRUE(target.complete());
  setUpScene(1920, 1080);
  const PieceLayout layout = chessStartLayout();
  const std::vector<int> ids = scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
  const int queen = ids[3] - 1;  // player 1's queen on d1
  const ofVec3f onQueen = scene->worldToWindow(
      layout.positions[3] + ofVec3f(0, modelHeight(content.file("models/dame.obj")) * 0.6f, 0), 1920, 1080);
  const ofVec3f onD4 = scene->worldToWindow(cellCentre(4, 3), 1920, 1080);  // a dark square

  renderer->drawScene(*scene, BoardFrameInputs());
  std::vector<unsigned char> pixels(1920 * 1080 * 4);
  glReadPixels(0, 0, 1920, 1080, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::set<int> colours;
  for (std::size_t i = 0; i < pixels.size(); i += 4 * 97)
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "sky, table, board and pieces";
  const Rgb plainQueen = colourAt(int(onQueen.x), int(onQueen.y), 1080);
  const Rgb plainD4 = colourAt(int(onD4.x), int(onD4.y), 1080);
  EXPECT_GT(plainQueen.b, 120) << "a white piece";

  scene->selectMesh(queen);
  BoardFrameInputs help;
  help.boardActive[(4 - 1) * 8 + 3] = true;  // d4
  help.impulseSelectionLight = 1;
  renderer->drawScene(*scene, help);
  const Rgb yellow = colourAt(int(onQueen.x), int(onQueen.y), 1080);
  EXPECT_GT(yellow.r, 120);
  EXPECT_GT(yellow.g, 120);
  EXPECT_LT(yellow.b, plainQueen.b - 60) << "the highlight colour has no blue";
  EXPECT_GT(yellow.r, yellow.b + 60);
  const Rgb helpD4 = colourAt(int(onD4.x), int(onD4.y), 1080);
  EXPECT_GT(helpD4.g, plainD4.g + 30) << "the move-help glow on d4";

  scene->clearSelection();
  renderer->drawScene(*scene, BoardFrameInputs());
  const Rgb again = colourAt(int(onQueen.x), int(onQueen.y), 1080);
  EXPECT_NEAR(again.b, plainQueen.b, 2);
}

// The frame drawn in one go against the same frame built the plain way, a
// pass or a mesh at a time in the order the meshes are listed: the sky
// first into the cleared target, then the table, the board and the pieces,
// each drawn over what came before. Every pixel must agree, in the game
// view on either side and with a piece lifted above the board.
TEST_F(BoardRenderGlTest, AWholeFrameEqualsTheSkyAndTheMeshesDrawnInListOrder) {
  constexpr int kW = 960, kH = 540;
  PlainFramebuffer target(kW, kH);
  ASSERT_TRUE(target.complete());
  const auto picture = [] {
    std::vector<unsigned char> pixels(std::size_t(kW) * kH * 4);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  for (const bool firstSide : {true, false}) {
    SCOPED_TRACE(firstSide ? "first side" : "second side");
    setUpScene(kW, kH, firstSide);
    const PieceLayout layout = chessStartLayout();
    const std::vector<int> ids = scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
    scene->meshes()[ids[3] - 1].model.at(3, 1) += 60;  // the queen held up
    BoardFrameInputs inputs;
    inputs.boardActive[(4 - 1) * 8 + 3] = true;
    inputs.skyBoxPowerR = 0.2f;

    renderer->drawScene(*scene, inputs);
    const std::vector<unsigned char> whole = picture();

    std::vector<BoardMesh>& meshes = scene->meshes();
    std::vector<int> counts;
    for (const BoardMesh& mesh : meshes) counts.push_back(mesh.vertexCount);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer->drawSkyboxPass(*scene, inputs);
    for (std::size_t only = 0; only < meshes.size(); ++only) {
      for (std::size_t i = 0; i < meshes.size(); ++i) meshes[i].vertexCount = i == only ? counts[i] : 0;
      renderer->drawMainPass(*scene, inputs);
    }
    for (std::size_t i = 0; i < meshes.size(); ++i) meshes[i].vertexCount = counts[i];
    renderer->finishFrame();
    const std::vector<unsigned char> plain = picture();

    std::size_t differing = 0, first = whole.size();
    for (std::size_t i = 0; i < whole.size(); i += 4) {
      if (whole[i] != plain[i] || whole[i + 1] != plain[i + 1] || whole[i + 2] != plain[i + 2]) {
        ++differing;
        first = std::min(first, i / 4);
      }
    }
    EXPECT_EQ(differing, 0u) << "first at x " << first % kW << ", row " << first / kW;
    std::set<int> colours;
    for (std::size_t i = 0; i < whole.size(); i += 4 * 89) colours.insert(whole[i] << 16 | whole[i + 1] << 8 | whole[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "sky, table, board and pieces";
  }
}

// Each pass's programme leaves the other pass's code out (the linker drops
// the uniforms only that code reads), the pieces' programme the texture and
// move-help code too, and the frame they draw equals, pixel for pixel, the
// one drawn when all are built whole from files that do not know the names.
TEST_F(BoardRenderGlTest, EachPassLeavesTheOtherOutAndTheFrameEqualsTheWholeProgrammes) {
  constexpr int kW = 960, kH = 540;
  PlainFramebuffer target(kW, kH);
  ASSERT_TRUE(target.complete());
  const auto frame = [&](float skyRed, float skyGreen) {
    setUpScene(kW, kH);
    const PieceLayout layout = chessStartLayout();
    const std::vector<int> ids = scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
    scene->selectMesh(ids[3] - 1);
    BoardFrameInputs inputs;
    inputs.boardActive[(4 - 1) * 8 + 3] = true;
    inputs.skyBoxPowerR = skyRed;
    inputs.skyBoxPowerG = skyGreen;
    inputs.impulseSelectionLight = 0.5f;
    renderer->drawScene(*scene, inputs);
    std::vector<unsigned char> pixels(std::size_t(kW) * kH * 4);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  const auto active = [](const ShaderProgram& programme, const char* uniform) {
    return glGetUniformLocation(programme.id(), uniform) != -1;
  };
  const std::vector<unsigned char> split = frame(0.2f, 0.1f);
  // The warning glow lights the sky (the top-left corner, in the last row).
  const std::vector<unsigned char> calm = frame(0, 0);
  const std::size_t corner = (std::size_t(kH) - 1) * kW * 4;
  EXPECT_NEAR(split[corner] - calm[corner], 51, 2);
  EXPECT_NEAR(split[corner + 1] - calm[corner + 1], 26, 2);
  EXPECT_FALSE(active(renderer->programme(), "skyBoxPowerR"));
  EXPECT_TRUE(active(renderer->programme(), "boardActive[0]"));
  EXPECT_TRUE(active(renderer->skyboxProgramme(), "skyBoxPowerR"));
  EXPECT_FALSE(active(renderer->skyboxProgramme(), "boardActive[0]"));
  EXPECT_FALSE(active(renderer->skyboxProgramme(), "diffuse_color"));
  EXPECT_TRUE(active(renderer->piecesProgramme(), "diffuse_color"));
  EXPECT_FALSE(active(renderer->piecesProgramme(), "boardActive[0]"));
  EXPECT_FALSE(active(renderer->piecesProgramme(), "skyBoxPowerR"));

  for (const char* file : {"shaders/shader.vert", "shaders/shader.frag"}) {
    std::ifstream in(content.file(file));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string name : {"BOARD_MAIN_PASS", "BOARD_SKYBOX_PASS", "BOARD_UNTEXTURED"}) {
      for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 3 + name.size())) {
        text.replace(at, name.size(), "NO_" + name);
      }
    }
    std::ofstream(content.file(file)) << text;
  }
  const std::vector<unsigned char> whole = frame(0.2f, 0.1f);
  ASSERT_TRUE(active(renderer->programme(), "skyBoxPowerR")) << "the rewritten files build whole programmes";
  ASSERT_EQ(whole.size(), split.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != split[i];
  EXPECT_EQ(differing, 0u);
}

// A defined name goes after the "#version" line and keeps the file's line
// numbers in the compiler's messages.
TEST_F(BoardRenderGlTest, ADefinedNameKeepsTheVersionFirstAndTheLineNumbers) {
  struct Case {
    const char* text;
    const char* errorLine;  // where the compiler must place the error
  } cases[] = {
      {"#version 120\n#ifndef SHOWN\nthis is not GLSL\n#endif\nvoid main() { gl_FragColor = vec4(1.0); }\n", nullptr},
      {"#version 120\nvoid main() {\n#ifdef SHOWN\n  broken here\n#endif\n}\n", "0:4("},
      {"void main() {\n#ifdef SHOWN\n  broken here\n#endif\n}\n", "0:3("},
      {"#version 330\nout vec4 colour;\nvoid main() {\n#ifdef SHOWN\n  broken here\n#endif\n}\n", "0:5("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = content.file("shaders/probe.frag");
    std::ofstream(path) << c.text;
    Shader shader("Probe Fragment Shader", GL_FRAGMENT_SHADER);
    ASSERT_TRUE(shader.loadSource(path));
    shader.define("SHOWN");
    LogRecorder log;
    EXPECT_EQ(shader.compile(), c.errorLine == nullptr);
    if (c.errorLine != nullptr) {
      EXPECT_EQ(log.count(c.errorLine), 1) << ::testing::PrintToString(log.lines());
    }
    glDeleteShader(shader.id());
  }
}

TEST_F(BoardRenderGlTest, TheSceneDeletesItsGlNamesOnceAndPiecesShareThem) {
  setUpScene(256, 256);
  const PieceLayout layout = chessStartLayout();
  scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
  const GLuint pawnArray = scene->modelCache().at("models/pion.obj").vertexArray;
  const GLuint planeTexture = scene->meshes()[BoardScene::kPlaneMesh].texture;
  const GLuint skybox = scene->skyboxTexture();
  ASSERT_TRUE(glIsVertexArray(pawnArray));
  EXPECT_EQ(scene->meshes()[10].vertexArray, pawnArray) << "a pawn shares its kind's vertex array";
  // A new position copies again and deletes nothing.
  scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
  scene->placePieceMeshes({"models/pion.obj"}, {1}, {cellCentre(6, 0)});
  EXPECT_TRUE(glIsVertexArray(pawnArray));
  EXPECT_TRUE(glIsTexture(planeTexture));
  scene.reset();
  EXPECT_FALSE(glIsVertexArray(pawnArray));
  EXPECT_FALSE(glIsTexture(planeTexture));
  EXPECT_FALSE(glIsTexture(skybox));
  const GLuint programme = renderer->programme().id();
  ASSERT_TRUE(glIsProgram(programme));
  renderer.reset();
  EXPECT_FALSE(glIsProgram(programme));
}

TEST_F(BoardRenderGlTest, TexturesUploadInTheImagesOwnLayout) {
  struct Case {
    const char* what;
    int width, height, bits;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> rgba;  // what GL holds, read back as RGBA
  } cases[] = {
      // 3 pixels of 3 bytes: rows of 9 bytes, not a multiple of 4.
      {"24-bit",
       3,
       2,
       24,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
       {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255}},
      {"32-bit", 1, 2, 32, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
      // A grey texture reads back as (grey, 0, 0, 1); shaders sample it as grey.
      {"grey", 3, 2, 8, {10, 20, 30, 40, 50, 60}, {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255,
                                                   40, 0, 0, 255, 50, 0, 0, 255, 60, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TgaImage image;
    image.imageType = c.bits == 8 ? 3 : 2;
    image.width = int16_t(c.width);
    image.height = int16_t(c.height);
    image.bitsPerPixel = uint8_t(c.bits);
    image.pixels = c.pixels;
    const GLuint texture = uploadTgaTexture(image);
    ASSERT_NE(texture, 0u);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<uint8_t> back(c.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
    EXPECT_EQ(back, c.rgba);
  }
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4) << "the caller's unpack alignment is put back";
}

TEST_F(BoardRenderGlTest, ThePickDrawsItsPixelAloneWithItsOwnStateAndPutsTheCallersBack) {
  PlainFramebuffer target(640, 480);
  ASSERT_TRUE(target.complete());
  setUpScene(640, 480);
  // A king with a pawn close behind it, placed after it (so drawn later):
  // only the depth test shows the king in front.
  const std::vector<int> ids =
      scene->placePieceMeshes({"models/roi.obj", "models/pion.obj"}, {1, 2}, {ofVec3f(0, 0, 0), ofVec3f(0, 0, -30)});
  const ofVec3f onKing = scene->worldToWindow(ofVec3f(0, 20, 0), 640, 480);
  // A picture in the target, which the pick must leave as it is but for
  // the pixel it reads.
  glClearColor(0.25f, 0.5f, 0.75f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The state a 2D overlay may leave behind.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 4, 4);
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  const PickResult hit = renderer->pick(*scene, onKing.x, onKing.y, 640, 480);
  EXPECT_EQ(hit.pieceId(), ids[0]) << "read " << hit.value;
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  GLint box[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[0] + box[1], 0);
  EXPECT_EQ(box[2], 4);
  EXPECT_EQ(box[3], 4);
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_FLOAT_EQ(clear[0], 0.5f);
  std::vector<unsigned char> pixels(640 * 480 * 4);
  glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int changed = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    changed += pixels[i] != 64 || pixels[i + 1] != 128 || pixels[i + 2] != 191;
  }
  EXPECT_EQ(changed, 1) << "the picked pixel alone";
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
}

TEST(BoardRenderCheckersGlTest, EveryManOfTheStartPositionPicksItsMesh) {
  ASSERT_TRUE(ofOffscreenContext::make());
  GeneratedBoardContent content(true);
  ofManualClock clock(1000);
  PlainFramebuffer target(1280, 1024);
  ASSERT_TRUE(target.complete());
  BoardScene scene(BoardGameKind::Checkers);
  BoardRenderer renderer;
  renderer.setup(scene, 1280, 1024);
  scene.view().setMode(0);
  clock.stepFrames(150, 60, [&] { scene.updateView(); });
  std::vector<std::string> paths;
  std::vector<int> players;
  std::vector<ofVec3f> positions;
  for (int row = 0; row < 8; ++row) {
    if (row == 3 || row == 4) continue;
    for (int column = 0; column < 8; ++column) {
      if ((row + column) % 2 == 0) continue;  // men stand on the dark cells
      paths.push_back("models/pion.obj");     // a man is a pawn
      players.push_back(row < 3 ? 2 : 1);
      positions.push_back(cellCentre(row, column));
    }
  }
  const std::vector<int> ids = scene.placePieceMeshes(paths, players, positions);
  ASSERT_EQ(ids.size(), 24u);
  int right = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const ofVec3f p = scene.worldToWindow(positions[i] + ofVec3f(0, 7, 0), 1280, 1024);
    right += renderer.pick(scene, p.x, p.y, 1280, 1024).pieceId() == ids[i];
  }
  EXPECT_EQ(right, 24);
  const ofVec3f empty = scene.worldToWindow(cellCentre(4, 1), 1280, 1024);
  const PickResult cell = renderer.pick(scene, empty.x, empty.y, 1280, 1024);
  EXPECT_TRUE(cell.isCell);
  EXPECT_EQ(cell.value, cellCode(4, 1));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A screen that draws into a frame buffer shown fitted into the window places
// the window-sized viewport in the buffer: the buffer then holds the fitted
// part of the window's picture, the right way up (its rows run down), and a
// pick of its pixel reads what the window's pick read.
TEST_F(BoardRenderGlTest, AViewportPlacedInAFrameBufferShowsAndPicksTheWindowsFittedPart) {
  const struct {
    int width, height;  // the window
    int x, y;           // the fitted 320 x 180 rectangle in it
  } cases[] = {{400, 180, 40, 0}, {320, 240, 0, 30}};
  constexpr int kFitW = 320, kFitH = 180;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    setUpScene(c.width, c.height);
    const PieceLayout layout = chessStartLayout();
    scene->placePieceMeshes(layout.paths, layout.players, layout.positions);
    std::vector<ofVec3f> points;  // window points (y from the top): each piece, then each cell
    for (const ofVec3f& at : layout.positions) points.push_back(scene->worldToWindow(at + ofVec3f(0, 8, 0), c.width, c.height));
    for (int cell = 0; cell < 64; ++cell) points.push_back(scene->worldToWindow(cellCentre(cell / 8, cell % 8), c.width, c.height));

    // The window's way: rows from the bottom, the viewport the whole window.
    std::vector<unsigned char> window(c.width * c.height * 4);
    std::vector<int> windowPicks;
    {
      PlainFramebuffer target(c.width, c.height);
      ASSERT_TRUE(target.complete());
      renderer->drawScene(*scene, BoardFrameInputs());
      glReadPixels(0, 0, c.width, c.height, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
      for (const ofVec3f& p : points) windowPicks.push_back(renderer->pick(*scene, p.x, p.y, c.width, c.height).value);
    }

    ofFbo buffer;
    ofFbo::Settings settings;
    settings.width = kFitW;
    settings.height = kFitH;
    settings.useDepth = true;
    buffer.allocate(settings);
    buffer.begin();
    renderer->placeViewport(-c.x, -c.y, c.width, c.height, true);
    renderer->drawScene(*scene, BoardFrameInputs());
    buffer.end();
    ofPixels placed;
    buffer.readToPixels(placed);
    ASSERT_EQ(placed.getWidth(), size_t(kFitW));
    // Pixel by pixel against the window's picture, and against it upside
    // down (which must differ, or the comparison would prove nothing).
    int differ = 0, differTurned = 0, lit = 0;
    auto far = [](const ofColor& a, const unsigned char* b) {
      return std::abs(a.r - b[0]) > 8 || std::abs(a.g - b[1]) > 8 || std::abs(a.b - b[2]) > 8;
    };
    for (int y = 0; y < kFitH; ++y) {
      for (int x = 0; x < kFitW; ++x) {
        const ofColor got = placed.getColor(x, y);
        const int row = c.height - 1 - (y + c.y), turnedRow = c.height - 1 - (kFitH - 1 - y + c.y);
        differ += far(got, &window[(row * c.width + x + c.x) * 4]);
        differTurned += far(got, &window[(turnedRow * c.width + x + c.x) * 4]);
        lit += got.r + got.g + got.b > 0;
      }
    }
    EXPECT_GT(lit, kFitW * kFitH / 2);
    EXPECT_LT(differ, kFitW * kFitH / 200);
    EXPECT_GT(differTurned, kFitW * kFitH / 20);

    int same = 0, inside = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const int x = static_cast<int>(std::floor(points[i].x)) - c.x, y = static_cast<int>(std::floor(points[i].y)) - c.y;
      if (x < 0 || y < 0 || x >= kFitW || y >= kFitH) continue;
      ++inside;
      buffer.begin();
      same += renderer->pickAt(*scene, x, y).value == windowPicks[i];
      buffer.end();
    }
    EXPECT_GT(inside, 64);
    EXPECT_EQ(same, inside);
    renderer->resize(*scene, c.width, c.height);
  }
}
