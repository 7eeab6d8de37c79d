#pragma once
// What the chess and checkers screens share: the thin GL side around the
// game core (BoardGameSession), on the shared game screen
// (tesmira::SceneGameScreen: fitted frame, frame buffer, mapped input, the
// at-rest line "<Game>: <state> at rest" with the game's folder name).
//
// The screen keeps the GL objects: the renderer of the 3D board with its
// programmes and the one-pixel pick. The session keeps everything else,
// its scenes included: scenes, menus, panels, the dialog, the board
// model, the engines and the search thread. The base holds no scenes; its
// native frame is the session's game scene (1920 x 1080).
//
// Construction, in this order: the data root moves to "<root><Game>/" while
// the renderer sets up its programmes and the board scene (models, sky,
// "animations.xml") for the window's size, and comes back; the frame rate
// becomes 60; the session sets up (engine, loading scene waited for, game
// scene loading behind it, file dialog thread, save path); the frame is
// fitted into the window. A window resize before the game scene has loaded
// keeps that fit; the screen is fitted to the window once it is ready.
//
// Each frame: the session updates (while loading too); the draw, inside the
// base's frame buffer (with depth and stencil), runs the render passes (only
// their motions while the start menu's opaque black covers the frame) with
// the session's glow, impulse and move-help inputs, hands the renderer's "a
// piece moved" back to the session, draws the checkers black overlay while a
// game is shown, then the session's menus, panels and dialog. Before the game
// scene has loaded only the loading screen is drawn, and only where it
// changes by a whole pixel (the bar and its knob).
//
// Partial frames: while a lesson waits, its tutor hovers and blinks without
// end and is all that moves. Then only the tutor's part of the picture is
// drawn again (BoardGameSession::tutorAloneMoves, with every other value of
// the picture as at the last draw), at the tutor's own rate
// (kTutorFrameRate). In a game, while nothing but the board's meshes
// changes (a piece slides or jumps, a captured piece leaves:
// BoardGameSession::meshesAloneMove, with every other value of the picture
// as at the last draw), only the boxes of the meshes that changed
// (DrawnMeshes) are drawn again, and the render pass leaves out the meshes
// outside the part it draws. A running clock whose text alone turns adds
// the box of its old and new text (with meshes moving or without).
// Everything else draws whole frames.
//
// The 3D board is drawn as for the whole window: its projection takes the
// window's aspect, and its window-sized viewport is placed in the frame
// buffer so that the part inside the fitted rectangle fills the buffer. So
// the picture is the one the window showed of the board, on any window
// shape, and a pick reads the buffer's pixel under the touch's native point.
//
// Input, from the base, in the native frame: the first finger or mouse
// button down acts until it is lifted (a second finger meanwhile does
// nothing, as the window's one pointer did). A press of it, as button 0,
// first picks the board when the session takes a board press now; every
// press, drag and release then goes to the session at the whole native pixel
// (a touch as button 0). A pointer belongs to the screen it pressed: when
// what takes touches changes (BoardGameSession::inputScreen, looked at after
// each update and each input) the pointers down stop being the game's (the
// base forgets them, no pointer acts any more, the session's parts let go of
// them), so a slow press on a menu that gives way acts on nothing that
// came; the next press acts as always.
//
// Destruction: a running search is waited for before anything else goes;
// then the renderer's programmes, then the session (its dialog thread first,
// then its scenes).

#include "app/screens/SceneGameScreen.h"
#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/screens/BoardGameSession.h"
#include "boardgames/screens/DrawnMeshes.h"
#include "boardgames/screens/PictureValues.h"

#include <cstdint>
#include <optional>

namespace boardgames {

class BoardGameScreen : public tesmira::SceneGameScreen {
 public:
  ~BoardGameScreen() override;

  void keyPressed(int key) override;

  BoardGameSession& session() { return session_; }
  BoardRenderer& renderer() { return renderer_; }

  // A tutor that alone moves is drawn this many times a second: its hover
  // is slow, and each step costs a frame's fixed share (clears, the copy to
  // the window, the renderer's flush) however small its part.
  static constexpr int kTutorFrameRate = 12;

 protected:
  explicit BoardGameScreen(BoardGameKind kind);

 private:
  // Loading: the session updates until its game scene has loaded.
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  // The session's loading scene, a pixel at a time (loadingSceneParts).
  bool changedPartsWhileLoading(std::vector<ofRectangle>& native) const override;
  void drawGame() override;
  // Drawing only what changed: while the session says something moves
  // (BoardGameSession::pictureMoving) and while the picture's values differ
  // from those of the last draw (BoardGameSession::pictureValues). A screen
  // waiting for a touch draws nothing; a running clock draws once a second.
  bool gameMoving() const override;
  bool controlsMoving() const override;
  bool changedInGame(ofRectangle& native) const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  // The parts of a game in which only meshes change (see Partial frames
  // above).
  bool boardChangedParts(std::vector<ofRectangle>& native) const;
  // Under the start menu's opaque black the board is not drawn: only flat
  // layers are, with depth only where a layer asks for it.
  bool partsUseDepth() const override;
  bool holdsPicture() const override;
  uint64_t heldPictureWaitMillis() const override;
  static uint64_t tutorStep();
  std::string restingState() const override;
  bool refitsWhileLoading() const override { return false; }
  void onResized() override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

  // The window's size: the fit is centred in it.
  int windowWidth() const;
  int windowHeight() const;
  // Places the window-sized 3D viewport in the frame buffer.
  void placeBoard();
  PickResult pickAt(const ofVec2f& native);
  // One pick in the game's first frame, its answer dropped: the selection
  // pass is first drawn (and its shader built for this buffer by a software
  // renderer) and a pixel first read back as the game comes up, not at the
  // child's first touch of a piece. Inside the frame buffer.
  void preparePick();
  void drawBlackout();
  // Whether the pointer is the one that acts (see Input above).
  bool acts(const tesmira::ScreenPointer& pointer) const;
  // Lets go of the pointers down when what takes touches has changed.
  void noteInputScreen();
  static int buttonOf(const tesmira::ScreenPointer& pointer);

  BoardGameSession session_;
  BoardRenderer renderer_;
  bool updatedWhileLoading_ = false;
  bool pickPrepared_ = false;
  struct PointerId {
    bool touch;
    int id;
  };
  std::optional<PointerId> acting_;
  // BoardGameSession::inputScreen at the last look (none before the game).
  std::optional<uint64_t> inputScreen_;
  PictureValues drawnValues_;
  // Those of the last draw without the running lesson's tutor layer.
  const ofxInteractiveLayer* drawnTutorLayer_ = nullptr;
  PictureValues drawnBesideTutor_;
  uint64_t drawnTutorStep_ = 0;
  mutable PictureValues currentValues_;
  // The board's meshes as the buffer shows them.
  DrawnMeshes drawnMeshes_;
};

}  // namespace boardgames
