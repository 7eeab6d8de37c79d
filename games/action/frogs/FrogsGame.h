#pragma once
// The frogs pond: a sequencing race for one to four children around one
// touch table. Each child drags a frog from leaf to leaf in the order of the
// labels (the steps of a task) until it reaches the last one; with several
// players the finishing order gives the places on the win screen.
//
// A thin screen over FrogsCore (the start menu, the match, their states and
// the touches), on the shared game screen: "Frogs\load.xml" shows while
// "Frogs\game.xml" loads; the screen draws the pond ("background"), the
// match's zones (while they show: FrogsCore::matchShown), the win layer and
// the menu layer over a white ground.
//
// Input arrives mapped into the native frame on both axes; each finger
// keeps its touch id and the mouse is touch id 10. A finger or the mouse
// still down when the menu takes input again or a match begins was pressed
// on the screen before: it is let go of (a flower it held lets go too) and
// acts on nothing until it is pressed again.
//
// The screen asks to be drawn while something moves: the menu's animations,
// the last match's leaves and flowers drifting (and finishing any fade)
// while the menu comes back over them. Once the menu stands over the whole
// pond they drift on unseen, and nothing is drawn. In a match it asks only
// where the picture changes: the zones are listed as they are drawn
// (FrogsPicture), and a frame is drawn in the boxes where the listing now
// differs from the last one drawn; the leaves and flowers show their drift
// in whole pixels a few times a second, so a match nobody touches is drawn
// only then, and only where something moved. The updates still run every
// frame while the drift shows: it takes its steps frame by frame.
//
// At-rest lines: "Frogs: menu at rest" once the menu stands still,
// "Frogs: match at rest" each time every frog waits for its child, "Frogs:
// aim at rest" once the guide of a frog being aimed has settled.

#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "games/action/frogs/FrogsCore.h"
#include "games/action/frogs/FrogsPicture.h"

namespace action::frogs {

class FrogsGame : public tesmira::SceneGameScreen {
 public:
  static constexpr int kMouseId = 10;

  FrogsGame();
  ~FrogsGame() override;

  bool handlesExit() override { return core_.exit(); }

  using InteractiveEffect::touchDown;
  // A touch went down at (x, y) in the native frame.
  void touchDown(int x, int y, int id) { core_.touchDown(x, y, id); }

  FrogsCore& core() { return core_; }
  FrogsGameState state() const { return core_.state(); }
  FrogsGameSession& session() { return core_.session(); }
  FrogsMenu& menu() { return core_.menu(); }
  const FrogsTouches& touches() const { return core_.touches(); }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool changedPartsInGame(std::vector<ofRectangle>& native) const override;
  uint64_t restWaitMillis() const override;
  bool controlsMoving() const override { return core_.controlsMoving(); }
  std::string restingState() const override { return core_.restingState(); }
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;
  void onHover(const tesmira::ScreenPointer& pointer) override;

  // The layers drawn whole, in this order: "background", "win", "menu".
  static constexpr std::size_t kDrawnLayerCount = 3;
  static constexpr const char* kDrawnLayers[kDrawnLayerCount] = {"background", "win", "menu"};
  void drawLayer(std::size_t index);
  static int touchId(const tesmira::ScreenPointer& pointer) { return pointer.touchIdOr(kMouseId); }

  FrogsCore core_;
  // The match as the last frame drew it, when every box of it was known.
  FrogsPicture drawn_{false};
  bool drawnKnown_ = false;
  // Whether each of kDrawnLayers showed anything in the last frame drawn.
  bool layerShown_[kDrawnLayerCount] = {false, false, false};
};

}  // namespace action::frogs
