#pragma once
// The amusing shapes screen: boxes ride in on a conveyor and the child drags
// covers (small pictures, some with blinking eyes) into the boxes they
// belong to, by shape, by colour or by item (the game: AmusingShapesCore).
//
// The screen loads "AmusingShapes\load.xml" and behind it
// "AmusingShapes\game.xml", reads "AmusingShapes\animations.xml" and the
// cover offsets, and draws into the frame buffer over a white field: every
// layer of the scene in file order, the layer "covers" through the game's
// cover records, a second copy of the belt after the layer "background"
// while it moves, and last the boxes and covers riding out.
//
// Input arrives mapped into the scene's frame (x like y); the game takes
// whole pixels. A touch carries its blob id, the mouse the id 0; a mouse
// press or drag is ignored while a finger is down, but the release of a
// mouse press the game took always reaches it, so whatever the mouse holds
// is let go. The count of fingers down never goes below zero (a finger
// already down when the game started lifts).
//
// At rest the screen prints "AmusingShapes: menu at rest" (the start menu
// ready for a press), "AmusingShapes: game at rest" (every cover of the
// level in place and free to take) or "AmusingShapes: cover held at rest"
// (a cover has been taken and the picture is still). The last is printed
// once while covers stay held: dragging one is no news, so after that
// first line the screen names no resting state until every cover is let
// go.

#include <map>
#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/shapes/amusing_shapes/AmusingShapesCore.h"

class ofxInteractiveLayer;

namespace shapes::amusing_shapes {

class AmusingShapes : public tesmira::SceneGameScreen {
 public:
  AmusingShapes();
  ~AmusingShapes() override;

  bool handlesExit() override { return game_.handlesExit(); }

  using InteractiveEffect::touchDown;
  using InteractiveEffect::touchUp;
  // A finger or the mouse at (x, y) of the native frame; a release carries
  // where it went down.
  void touchDown(int x, int y, int id) { game_.touchDown(static_cast<float>(x), static_cast<float>(y), id); }
  void touchMove(int x, int y, int id) { game_.touchMove(static_cast<float>(x), static_cast<float>(y), id); }
  void touchUp(int x, int y, int id, const ofVec2f& pressedAt) {
    game_.touchUp(static_cast<float>(x), static_cast<float>(y), id, pressedAt);
  }

  const AmusingShapesCore& game() const { return game_; }
  int activeTouches() const { return activeTouches_; }

 protected:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override { return game_.moving(); }
  bool controlsMoving() const override { return game_.busy(); }
  bool sceneAtRest() const override;
  std::string restingState() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

 private:
  void onLetGo(const tesmira::ScreenPointer& pointer) override;

  AmusingShapesCore game_;
  int activeTouches_ = 0;
  // The mouse's press reached the game: its release must too.
  bool mouseInGame_ = false;
  // "cover held at rest" has been printed since covers were last all free.
  bool heldReported_ = false;
  // Whether each layer showed anything in the last frame drawn.
  std::map<const ofxInteractiveLayer*, bool> layerShown_;
};

}  // namespace shapes::amusing_shapes
