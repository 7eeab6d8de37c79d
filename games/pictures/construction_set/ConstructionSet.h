#pragma once
// The construction set's screen: the child builds a picture out of coloured
// shapes dragged from a ring around a barrel (the game: ConstructionSetCore).
//
// The screen loads "ConstructionSet/load.xml" and behind it
// "ConstructionSet/game.xml", reads "ConstructionSet/animations.xml", and
// draws the scene's layers (the barrel, its picture and the ring scaled by
// their own grow-in about the barrel's centre) and then the placed shapes
// into the frame buffer. Input arrives mapped into the scene's frame; a
// touch carries its blob id, the mouse the id 0; a pointer held when the
// game begins or the start menu comes back acts no more. "exit" from the application
// during the game returns to the start menu; in the start menu it closes the
// game. At rest the screen prints "ConstructionSet: start menu at rest" or
// "ConstructionSet: game at rest".

#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/pictures/construction_set/ConstructionSetCore.h"

namespace pictures::construction_set {

class ConstructionSet : public tesmira::SceneGameScreen {
 public:
  ConstructionSet();
  ~ConstructionSet() override;

  bool handlesExit() override;

  const ConstructionSetCore& game() const { return game_; }

 protected:
  bool finishLoading() override;
  void updateGame() override;
  void drawGame() override;
  bool gameMoving() const override { return game_.moving(); }
  bool controlsMoving() const override { return game_.busy(); }
  std::string restingState() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

 private:
  static int idOf(const tesmira::ScreenPointer& pointer) { return pointer.touchIdOr(0); }
  void onLetGo(const tesmira::ScreenPointer& pointer) override;

  ConstructionSetCore game_;
};

}  // namespace pictures::construction_set
