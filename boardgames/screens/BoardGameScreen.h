#pragma once
// What the chess and checkers screens share: the thin GL side around the
// game core (BoardGameSession).
//
// The screen keeps the GL objects, the renderer of the 3D board with its
// three programmes and the one-pixel pick, and the fitted frame that places
// the 1920 x 1080 game scene in the window. The session keeps everything
// else: scenes, menus, panels, the dialog, the board model, the engines and
// the search thread.
//
// Construction, in this order: the data root moves to "<root><Game>/" while
// the renderer sets up its programmes and the board scene (models, sky,
// "animations.xml"), and comes back; the frame rate becomes 60; the session
// sets up (engine, loading scene waited for, game scene loading behind it,
// file dialog thread, save path); the area is fitted into the window.
//
// Each frame: the session updates; the draw runs the render passes with the
// session's glow, impulse and move-help inputs, hands the renderer's "a piece
// moved" back to the session, draws the checkers black overlay while a game
// is shown, then the session's menus, panels and dialog, all inside the
// fitted area (translated, scaled, scissored). Before the game scene has
// loaded only the loading screen is drawn.
//
// Input: a button-0 press first picks the board with the raw window pixel
// (the 3D viewport is the whole window) when the session takes a board press
// now; every other input goes to the session in scene coordinates, mapped
// through the fitted frame, x like y.
//
// Destruction: a running search is waited for before anything else goes;
// then the renderer's programmes, then the session (its dialog thread first,
// then its scenes).

#include "app/effects/InteractiveEffect.h"
#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/screens/BoardGameSession.h"
#include "boardgames/screens/PictureValues.h"
#include "scene/FittedFrame.h"

namespace boardgames {

class BoardGameScreen : public InteractiveEffect {
 public:
  ~BoardGameScreen() override;

  void update() override;
  void draw() override;
  void keyPressed(int key) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  void windowResized(int width, int height) override;
  // Drawing only what changed: true while loading, after a resize or input,
  // while the session says something moves (BoardGameSession::pictureMoving)
  // and while the picture's values differ from those of the last draw
  // (BoardGameSession::pictureValues). A screen waiting for a touch draws
  // nothing; a running clock draws once a second.
  bool needsDraw() override;

  BoardGameSession& session() { return session_; }
  BoardRenderer& renderer() { return renderer_; }
  const scene::FittedFrame& frame() const { return frame_; }
  // A window position in the game scene's 1920 x 1080 frame.
  ofVec2f toScene(int x, int y) const { return frame_.mapToFrame(x, y); }

 protected:
  explicit BoardGameScreen(BoardGameKind kind);

 private:
  void fitArea(int width, int height);
  void drawBlackout();
  void requestDraw() { drawRequested_ = true; }

  BoardGameSession session_;
  BoardRenderer renderer_;
  scene::FittedFrame frame_;
  int windowWidth_ = 0, windowHeight_ = 0;
  bool drawRequested_ = true;
  PictureValues drawnValues_, currentValues_;
};

}  // namespace boardgames
