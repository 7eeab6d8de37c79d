#pragma once
// The frogs pond without its screen: the pond's state along its table
// (FrogsGameState.h), the start menu (FrogsMenu), the match
// (FrogsGameSession) and the touches that are down, stepped once per frame
// over the loaded game scene. No GL: the screen (FrogsGame) draws and hands
// over its input, already mapped into the native frame.
//
// Every touch that is down is kept by id (touches()); a new touch reaches
// the match's zones in every state and the menu in the menu state.
//
// Messages: "show_pause" when a match starts, "hide_pause" when the menu
// comes back, "exit" from the menu's exit button. "exit" arriving outside
// the menu brings the menu back (exit() answers true); in the menu the
// application closes the game.
//
// The zones float on wherever they are: also behind the menu after a match,
// until the next match replaces them. Where the menu's backdrop covers the
// whole pond the match is hidden (matchShown), and its drifting asks for no
// frames.

#include <string>

#include "games/action/frogs/FrogsGameSession.h"
#include "games/action/frogs/FrogsGameState.h"
#include "games/action/frogs/FrogsMenu.h"

class ofxInteractive;

namespace action::frogs {

class FrogsCore {
 public:
  // Takes the loaded scene: the menu comes up, the pond's sound starts.
  void attach(ofxInteractive& scene);
  // One frame of the ready game.
  void update();
  // "exit" from the application: true when the game takes it (the menu
  // comes back), false in the menu and while loading.
  bool exit();

  // A touch `id` went down, moved, or was let go at (x, y) of the native
  // frame.
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int id);
  // Every touch down now is forgotten (the menu's flowers let go of theirs):
  // the screen let go of them as the menu or a match took over.
  void forgetTouches();

  FrogsGameState state() const { return state_; }
  FrogsGameSession& session() { return session_; }
  const FrogsGameSession& session() const { return session_; }
  FrogsMenu& menu() { return menu_; }
  const FrogsTouches& touches() const { return touches_; }

  // Whether the match's zones show: not while the menu hides (before the
  // next match is set up) nor while the menu's backdrop covers the pond.
  bool matchShown() const;
  // Whether something the screen draws beside the scene changes: the
  // menu's animations, a match that shows.
  bool moving() const;
  // Whether something that takes input still moves.
  bool controlsMoving() const;
  // The state named in the at-rest lines: "menu", "match", "aim", or none.
  std::string restingState() const;

 private:
  void apply(FrogsGameEvent event);
  bool menuCoversPond() const;

  ofxInteractive* scene_ = nullptr;
  FrogsGameState state_ = FrogsGameState::Loading;
  FrogsMenu menu_;
  FrogsGameSession session_;
  FrogsTouches touches_;
};

}  // namespace action::frogs
