#pragma once
// The frogs pond: a sequencing race for one to four children around one
// touch table. Each child drags a frog from leaf to leaf in the order of the
// labels (the steps of a task) until it reaches the last one; with several
// players the finishing order gives the places on the win screen.
//
// A thin screen over the start menu (FrogsMenu) and the match
// (FrogsGameSession), on the shared game screen: "Frogs\load.xml" shows
// while "Frogs\game.xml" loads; the screen draws the pond ("background"),
// the match's zones (not while the menu hides), the win layer and the menu
// layer over a white ground. States and their order: FrogsGameState.h.
//
// Input arrives mapped into the native frame on both axes; each finger
// keeps its touch id and the mouse is touch id 10. Every touch that is down
// is kept by id (touches()); a new touch reaches the match's zones in every
// state and the menu in the menu state.
//
// Messages: "show_pause" when a match starts, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. "exit" arriving outside
// the menu brings the menu back (handlesExit answers true); in the menu the
// application closes the game.
//
// The screen asks to be drawn while something moves: the menu's animations,
// a match, and the last match's leaves and flowers, which go on drifting
// (and finish any fade) behind the menu.
//
// At-rest lines: "Frogs: menu at rest" once the menu stands still,
// "Frogs: match at rest" each time every frog waits for its child, "Frogs:
// aim at rest" once the guide of a frog being aimed has settled.

#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/action/frogs/FrogsGameSession.h"
#include "games/action/frogs/FrogsGameState.h"
#include "games/action/frogs/FrogsMenu.h"

namespace action {

class FrogsGame : public tesmira::SceneGameScreen {
 public:
  static constexpr int kMouseId = 10;

  FrogsGame();
  ~FrogsGame() override;

  bool handlesExit() override;

  using InteractiveEffect::touchDown;
  // A touch went down at (x, y) in the native frame.
  void touchDown(int x, int y, int id);

  FrogsGameState state() const { return state_; }
  FrogsGameSession& session() { return session_; }
  FrogsMenu& menu() { return menu_; }
  const FrogsTouches& touches() const { return touches_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  std::string restingState() const override;
  bool sceneAtRest() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;
  void onHover(const tesmira::ScreenPointer& pointer) override;

  void apply(FrogsGameEvent event);
  // The layers drawn whole, in this order: "background", "win", "menu".
  static constexpr std::size_t kDrawnLayerCount = 3;
  static constexpr const char* kDrawnLayers[kDrawnLayerCount] = {"background", "win", "menu"};
  void drawLayer(std::size_t index);
  static int touchId(const tesmira::ScreenPointer& pointer);

  FrogsGameState state_ = FrogsGameState::Loading;
  FrogsMenu menu_;
  FrogsGameSession session_;
  FrogsTouches touches_;
  // Whether each of kDrawnLayers showed anything in the last frame drawn.
  bool layerShown_[kDrawnLayerCount] = {false, false, false};
};

}  // namespace action
