#pragma once
// The render passes of a board scene and the one-pixel pick.
//
// A screen owns one BoardScene and one BoardRenderer. Once, with the GL
// context current and the data folder pointing at the game's folder:
//
//   renderer.setup(scene, screenWidth, screenHeight);   // programmes + scene
//
// Every frame while the 3D board is shown (after scene.updateView()):
//
//   BoardFrameInputs in;             // switches, move help, glow, impulse
//   renderer.drawScene(scene, in);   // clear, main pass, sky behind, finish
//   ... the screen's 2D overlays ...
//
// On a touch, when canPick(scene) and no menu is open:
//
//   PickResult hit = renderer.pick(scene, x, y, ofGetWidth(), ofGetHeight());
//
// The passes draw into the viewport of the screen size at the origin of the
// bound target, unless the screen places them elsewhere (placeViewport): a
// screen that draws into a frame buffer shown fitted into the window places
// the window-sized viewport so that the part of it inside the fitted
// rectangle lands on the buffer, and picks the buffer's pixel (pickAt).
//
// The pick draws the selection pass into the target that is bound (the
// window's back buffer, which the window does not multisample, or a frame
// buffer), clipped to the one pixel it then reads before any swap. It fixes
// the state it needs for the pass (depth test on so the nearest mesh wins;
// blending, dithering and multisampling off, the scissor its own) and puts
// the previous state back.
//
// The renderer owns the programmes and deletes them once with itself: the
// three of the board scene, and two twins of "Programme" built from the same
// files (ShaderProgram.h): "ProgrammeSkybox", which the skybox pass draws
// with, and "ProgrammePieces", which the main pass draws the meshes without
// a texture with (falling back to "Programme" when it did not link).

#include "boardgames/scene3d/BoardPick.h"
#include "boardgames/scene3d/BoardScene.h"
#include "boardgames/scene3d/KeptSky.h"
#include "boardgames/scene3d/ShaderProgram.h"

#include "ofRectangle.h"

#include <array>

namespace boardgames {

// What the screen hands to each main pass.
struct BoardFrameInputs {
  bool shadowEnabled = false;                      // "shadow_enabled"; the screens keep it off
  bool reflectionEnabled = true;                   // "reflection_enabled"
  std::array<bool, 2> lightEnabled{{true, true}};  // "light_enabled[i]"
  // Move help: 64 cells, index (rank - 1) x 8 + file; true where the
  // selected piece may move.
  std::array<bool, 64> boardActive{};
  float skyBoxPowerR = 0;           // impulse x 0.5 x red warning level
  float skyBoxPowerG = 0;           // impulse x 0.5 x green warning level
  float impulseSelectionLight = 0;  // impulse x selection-light flag
};

class BoardRenderer {
 public:
  BoardRenderer() = default;
  BoardRenderer(const BoardRenderer&) = delete;
  BoardRenderer& operator=(const BoardRenderer&) = delete;

  // Depth test on, clear colour black, builds the programmes (the sky's
  // twin last), sets the scene up, then the projection, the viewport size
  // (the screen size) and the light and sampler uniforms.
  void setup(BoardScene& scene, int screenWidth, int screenHeight);
  // After a window resize: projection, its uniform and the viewport size;
  // no programme is current afterwards, ready for 2D drawing.
  void resize(BoardScene& scene, int width, int height);

  // Where the passes draw in the bound target, in GL pixels (rows as the
  // target's run; the box may reach beyond the target), and whether the
  // target's rows run downwards (a frame buffer: ofRenderTarget.h), in which
  // case the passes turn their projection upside down so that the picture
  // stands the right way up in it. setup and resize put back the default:
  // the viewport of the screen size at the origin, rows upwards.
  void placeViewport(int x, int y, int width, int height, bool rowsDown);

  // Depth test on, clear colour and depth, main pass, skybox pass behind
  // it, finishFrame. Without a GL context only the main pass's motions advance.
  // While the camera and the sky's inputs stand still (a board turn), the
  // sky is copied from the kept picture before the main pass instead
  // (KeptSky.h), giving the same pixels.
  void drawScene(BoardScene& scene, const BoardFrameInputs& inputs);
  // The sky, writing no depth: first into a cleared target, or, with
  // `behindDrawn`, after the main pass, showing only where it drew nothing
  // (the same picture, with fewer pixels to shade).
  void drawSkyboxPass(BoardScene& scene, const BoardFrameInputs& inputs, bool behindDrawn = false);
  // Advances running motions; records whether any piece was moving. While
  // the scissor test is on (a part of a frame), meshes whose box
  // (targetBox) lies wholly outside the scissor box are not drawn: they
  // could change no pixel there, and a software renderer would still set up
  // every triangle of them.
  void drawMainPass(BoardScene& scene, const BoardFrameInputs& inputs);
  // What the main pass does besides drawing, for a frame in which nothing
  // of the board shows: the view matrix, the motions and the flag.
  void advanceMotions(BoardScene& scene);
  // No programme, texture unit 0, no vertex array or array buffer, depth
  // test off: the state the 2D overlays expect.
  void finishFrame();
  // Clears and draws the plane and the pieces in their codes (the table is
  // not drawn) into the bound target, with the pass's own state (depth test
  // on, blending, dithering, multisampling and scissor off, clear colour
  // black); the previous state is put back afterwards. With `onlyPixel`
  // (x, y: a GL pixel of the target) just that pixel is cleared and drawn.
  void drawSelectionPass(BoardScene& scene, const int* onlyPixel = nullptr);

  // Whether a pick may be taken now: no piece moved in the last main pass
  // and the view is not turning. (The screen adds its own conditions.)
  bool canPick(const BoardScene& scene) const;
  // Selection pass, then the pixel under the screen point (y from the top)
  // of a screen of the given size, decoded.
  PickResult pick(BoardScene& scene, float x, float y, int screenWidth, int screenHeight);
  // Selection pass on the given pixel of the bound target alone (GL pixel
  // coordinates, rows as the target's run, inside it), then that pixel,
  // decoded.
  PickResult pickAt(BoardScene& scene, int pixelX, int pixelY);
  // The red byte at a GL pixel of the bound target (rows from the bottom).
  static int readRed(int x, int y);

  // The box in the bound target's pixels (rows as the target's run, as the
  // scissor box takes them) around every pixel `mesh` covers when drawn
  // with `model`, and wherever it may still go from there by `shift` and
  // `lift` (BoardMesh::remainingPath), in the view of the last pass and
  // the viewport placed now; false when no box can be told (a mesh without
  // bounds, a corner at or behind the eye).
  bool targetBox(const BoardScene& scene, const BoardMesh& mesh, const Matrix4& model, const ofVec3f& shift,
                 float lift, ofRectangle& box) const;

  bool piecesMoving() const { return piecesMoving_; }
  // Whether the last drawScene copied the kept sky rather than drawing it.
  bool skyWasCopied() const { return skyWasCopied_; }
  int viewportWidth() const { return viewportWidth_; }
  int viewportHeight() const { return viewportHeight_; }
  const ShaderProgram& programme() const { return programme_; }
  const ShaderProgram& shadowMapProgramme() const { return shadowMapProgramme_; }
  const ShaderProgram& selectionProgramme() const { return selectionProgramme_; }
  const ShaderProgram& skyboxProgramme() const { return skyboxProgramme_; }
  const ShaderProgram& piecesProgramme() const { return piecesProgramme_; }

  // What the (unused) shadow uniforms hold: the usual bias from clip space
  // to texture space, and a light projection covering the board.
  static Matrix4 biasMatrix();
  static Matrix4 lightProjection();

 private:
  static void setLightUniforms(const ShaderProgram& programme, const BoardScene& scene);
  // Makes `programme` current and gives it what every mesh of a main pass
  // shares: view, switches, lights on or off, the warning glow.
  static void setFrameUniforms(const ShaderProgram& programme, const BoardScene& scene,
                               const BoardFrameInputs& inputs);
  // The viewport placed for the passes, and the projection they draw with.
  void applyViewport() const;
  Matrix4 projection(const BoardScene& scene) const;
  static void setImpulseUniforms(const ShaderProgram& programme, const BoardFrameInputs& inputs);
  // Whether this frame may copy the kept sky (keeping it first if need be).
  bool useKeptSky(BoardScene& scene, const BoardFrameInputs& inputs);

  ShaderProgram programme_, shadowMapProgramme_, selectionProgramme_, skyboxProgramme_, piecesProgramme_;
  int viewportWidth_ = 0, viewportHeight_ = 0;
  struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    bool rowsDown = false;
  } placement_;
  bool piecesMoving_ = false;
  KeptSky keptSky_;
  bool skyWasCopied_ = false;
};

}  // namespace boardgames
