#pragma once
// The live piano: a toy piano with note keys and five coloured lights, and
// three characters (a cow, a pig and the piano itself) that sing the notes.
// It opens with a zoom onto the piano and an intro song in which the cow and
// the pig sing once; then every key sounds in the voice of the selected
// character, and touching a character's pad selects it and makes it sing
// the note the child is to find on the keys. The screen drives the GL-free
// core LivePianoCore, which holds the rules.
//
// A thin screen on the shared game screen: "LivePianoGame\load.xml" shows
// while "LivePianoGame\game.xml" loads. Each frame every finger and the
// pressed mouse (mapped into the native frame on both axes, truncated)
// counts as a point held on the piano, and so does each press in its own
// moment: a tap that goes down and up between two frames sounds once too.
// Releases do nothing by themselves, a key lets go in the first frame
// without a point on it. A finger or the mouse still down when the intro
// ends was pressed on the intro: it is let go of and plays nothing until it
// is pressed again. The game has no exit of its own: it sends "show_pause"
// and the application closes it.
//
// At-rest line: "LivePiano: play at rest" once the intro is over and
// nothing sings or moves.

#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "games/action/live_piano/LivePianoCore.h"

namespace action::live_piano {

class LivePianoGame : public tesmira::SceneGameScreen {
 public:
  LivePianoGame();
  ~LivePianoGame() override;

  LivePianoCore& core() { return core_; }

 private:
  bool finishLoading() override;
  void updateGame() override;
  void drawLoading() override;
  void drawGame() override;
  bool gameMoving() const override;
  bool controlsMoving() const override;
  std::string restingState() const override;
  void whilePointersHeld(const std::vector<tesmira::ScreenPointer>& held) override;
  void onPress(const tesmira::ScreenPointer& pointer) override;

  LivePianoCore core_;
};

}  // namespace action::live_piano
