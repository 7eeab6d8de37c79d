#pragma once
// The right-place game: objects lie scattered over a picture and the child
// drags each onto the place where it belongs (the place named by its type).
// Its own start menu (logo, play, sound, exit and a two-position level
// switch), two levels, the objects' appearance one by one, and a well-done
// screen after which the menu comes back.
//
// A thin screen on the shared game screen over RightPlaceCore: while
// "RightPlace\game.xml" loads, "RightPlace\load.xml" shows; then the whole
// scene is drawn over a white ground. Input arrives mapped into the native
// frame; fingers keep their blob ids, the mouse is touch id 0. A pointer
// held when a level begins or the menu comes back acts no more.
//
// Messages: "show_pause" when a level starts, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. "exit" in the waiting menu
// (or while loading) closes the game; otherwise it brings the menu back.
//
// At-rest lines: "RightPlace: menu at rest" once the menu waits and nothing
// moves, "RightPlace: play at rest" once every object of a level lies still.

#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/shapes/right_place/RightPlaceCore.h"

namespace shapes::right_place {

class RightPlace : public tesmira::SceneGameScreen {
 public:
  static constexpr int kMouseId = 0;

  RightPlace();
  ~RightPlace() override;

  bool handlesExit() override;
  RightPlaceCore& game() { return game_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override { return game_.moving(); }
  std::string restingState() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;
  static int touchId(const tesmira::ScreenPointer& pointer) { return pointer.touchIdOr(kMouseId); }
  void onLetGo(const tesmira::ScreenPointer& pointer) override;

  RightPlaceCore game_;
};

}  // namespace shapes::right_place
