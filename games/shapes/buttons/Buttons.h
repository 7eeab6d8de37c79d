#pragma once
// The buttons game: plates on a table, each marked by a coloured rug, a size
// or shape pattern, or both, and loose buttons (tokens) the child drags onto
// the plate they match, stage after stage of the game type and level chosen
// in the game's own start menu; "free" is an unscored play table.
//
// A thin screen on the shared game screen: "Buttons\load.xml" shows while
// "Buttons\game.xml" loads; then the menu (ButtonsMenu) fades in over the
// table (ButtonsCore). Drawn over a white ground: the table's "background",
// rugs, plates and tokens, the win layer and the menu layer.
//
// Input arrives mapped into the native frame; fingers keep their blob ids
// and the mouse is touch id 0. A press goes to the menu and then to the
// pieces; a move too (the menu's sliders follow it); a release lets go. A
// pointer held when a stage begins (the first from the menu, each next one
// after the stage before was won) or the menu comes back acts no more, and
// the table takes no new touch once the menu is coming back.
//
// Messages: "show_pause" when a stage starts from the menu, "hide_pause" when
// the menu comes back. "exit" while the menu stands (or while loading) closes
// the game; during play it brings the menu back, and the stage is cleared
// once the menu has fully appeared.
//
// At-rest lines: "Buttons: menu at rest" once the standing menu is still and
// no finger holds a knob, "Buttons: play at rest" once every token of a stage
// (or the free table) lies still and waits for the child.

#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/shapes/buttons/ButtonsCore.h"
#include "games/shapes/buttons/ButtonsMenu.h"
#include "ofVec2f.h"

namespace shapes::buttons {

class Buttons : public tesmira::SceneGameScreen {
 public:
  static constexpr int kMouseId = 0;

  Buttons();
  ~Buttons() override;

  bool handlesExit() override;

  using InteractiveEffect::touchDown;
  using InteractiveEffect::touchUp;
  // Touches in the native frame; a release carries where it went down.
  void touchDown(int x, int y, int id);
  void touchMove(int x, int y, int id);
  void touchUp(int x, int y, int id, const ofVec2f& pressedAt);

  ButtonsMenu& menu() { return menu_; }
  ButtonsCore& game() { return game_; }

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

  void onLetGo(const tesmira::ScreenPointer& pointer) override;
  void onMenuPlay();
  void onMenuShown();
  void onStagesDone();
  void onNextStage();
  static int touchId(const tesmira::ScreenPointer& pointer) { return pointer.touchIdOr(kMouseId); }

  ButtonsMenu menu_;
  ButtonsCore game_;
};

}  // namespace shapes::buttons
