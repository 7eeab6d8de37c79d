#pragma once
// The picture puzzles' screen: the child picks a picture in the image
// carousel and a level, and plays a square puzzle of 2x2 to 6x6 pieces cut
// from it; a second screen adds pictures from the disk and deletes them
// (the game: PuzzlesCore).
//
// The screen loads "Puzzles/load.xml" and behind it "Puzzles/game.xml",
// draws the scene's layers and then the carousel, the board and the crop
// window into the frame buffer. Input arrives mapped into the scene's frame;
// a touch carries its blob id, the mouse the id 0; a pointer held when the
// screen changes or the delete question opens or closes (also the press
// that opened it) acts no more. It owns the open-file
// dialog thread: the window is minimised while the dialog is open and comes
// back when the answer arrives. "exit" from the application during the game
// returns to the puzzles' menu; elsewhere it closes the game. At rest the
// screen prints "Puzzles: menu at rest", "Puzzles: game at rest" or
// "Puzzles: add image at rest".

#include <string>

#include "app/screens/SceneGameScreen.h"
#include "games/pictures/puzzles/FsUtils.h"
#include "games/pictures/puzzles/PuzzlesCore.h"

namespace pictures::puzzles {

class Puzzles : public tesmira::SceneGameScreen {
 public:
  Puzzles();
  ~Puzzles() override;

  bool handlesExit() override;

  const PuzzlesCore& game() const { return game_; }
  PuzzlesCore& game() { return game_; }
  FsUtils& fileDialog() { return fileDialog_; }

 protected:
  bool finishLoading() override;
  void updateGame() override;
  void drawGame() override;
  bool gameMoving() const override { return game_.moving(); }
  uint64_t restWaitMillis() const override;
  std::string restingState() const override;
  void onPress(const tesmira::ScreenPointer& pointer) override;
  void onDrag(const tesmira::ScreenPointer& pointer) override;
  void onRelease(const tesmira::ScreenPointer& pointer) override;

 private:
  static int idOf(const tesmira::ScreenPointer& pointer) { return pointer.touchIdOr(0); }
  // Runs a step of the game; when it changed what pointers act on (another
  // screen, the delete question opened or closed), the fingers and the
  // mouse down now stay with what they pressed, and what they hold is let
  // go. A press that opens the question is one of them.
  template <class Step>
  void whileInputViewKept(Step step);
  void onLetGo(const tesmira::ScreenPointer& pointer) override;

  PuzzlesCore game_;
  FsUtils fileDialog_;
};

}  // namespace pictures::puzzles
