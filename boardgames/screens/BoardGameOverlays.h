#pragma once
// The 2D layer over a board game's 3D board: the start, player and
// parameters menus, the game's lesson chooser, the two game menus and the
// two history panels with their move list, the two player panels and the
// yes/no dialog. It sets them up on the game scene, advances them, draws
// them in order, hands them the input that is theirs and tells whether any
// of them moves.
//
// The left game menu and history panel belong to two-player games only.
// Every action word (menus, lesson chooser, dialog) and the history list's
// selection go to the calls given at set-up; the subscriptions end with
// this object.

#include "boardgames/hud/BoardHud.h"
#include "boardgames/menus/DialogWindow.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/HistoryMenu.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "boardgames/scene3d/BoardScene.h"
#include "ofEvent.h"
#include "ofRectangle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ofxInteractive;
class ofxInteractiveLayer;

namespace lessons {
class LearnMenu;
class LearnMenuCheckers;
}  // namespace lessons

namespace boardgames {

class BoardGameOverlays {
 public:
  explicit BoardGameOverlays(BoardGameKind kind);
  ~BoardGameOverlays();
  BoardGameOverlays(const BoardGameOverlays&) = delete;
  BoardGameOverlays& operator=(const BoardGameOverlays&) = delete;

  // Once the game scene has loaded; the start menu then shows.
  void setup(ofxInteractive& scene, std::function<void(std::string&)> onWord, std::function<void(int&)> onMoveSelected);

  // Each frame. While the yes/no question shows, the clicks under way in the
  // game menus and history panels end without acting.
  void update(bool twoPlayers);
  // In the menus: the start menu, the lesson chooser, the player and the
  // parameters menus, the dialog. In a game: the panels, each game menu with
  // its history panel (the open one over the other), the dialog.
  void draw(bool inMenus, bool twoPlayers);
  // Whether what they draw changes now: a menu's, the dialog's or the lesson
  // chooser's animations, a running lesson, in the menus a name box's
  // cursor, in a game a panel's zoom, status fade or clock.
  bool moving(bool inMenus, bool twoPlayers) const;
  // In a game: whether nothing of them changes but the clocks' texts, and
  // where those stand and stood, in the game scene's frame (none: nothing
  // changes).
  bool clocksAloneChange(bool twoPlayers, std::vector<ofRectangle>& boxes) const;
  // The part of that which takes touches: a menu's, the dialog's or the
  // lesson chooser's animations, a running lesson (not a name box's cursor
  // nor a panel).
  bool controlsMoving(bool twoPlayers) const;
  // While a running lesson's tutor is all that moves of them (the menus,
  // the dialog, the chooser and the lesson otherwise still; in the menus,
  // where lessons run): where its picture changes, in the game scene's
  // frame, and its layer (LessonChooser::tutorAloneMoves).
  bool tutorAloneMoves(bool twoPlayers, ofRectangle& bounds, const ofxInteractiveLayer*& tutorLayer) const;
  // The running lesson's tutor layer, or null.
  const ofxInteractiveLayer* tutorLayer() const;

  // Input in the scene's frame. `inGame`: a game is shown (playing or over);
  // `over`: it has ended. A release carries where its pointer went down
  // (downX, downY): a control acts only for a tap made on it.
  void keyPressed(int key);
  void mousePressed(int x, int y, int button, bool over, bool twoPlayers);
  void mouseDragged(int x, int y, int button, bool over, bool twoPlayers);
  void mouseReleased(int x, int y, int downX, int downY, int button, bool inGame, bool playing, bool over,
                     bool twoPlayers);

  // What takes touches now, as one number: the states of the start, player
  // and parameters menus, of the dialog, of the lesson chooser (whether a
  // lesson runs, the tape's state and whether it leaves), of each game menu
  // and history panel. It changes whenever one of them gives way to another
  // (or starts to), never while a finger drags on one of them.
  uint64_t inputScreen() const;
  // The pointers down now belong to another screen: the parts that follow
  // a held pointer (the colour switch, the lesson tape) let go of it.
  void letGoOfPointers();

  bool bothGameMenusHidden() const;
  bool bothHistoryMenusHidden() const;
  // Both hidden and neither about to open (its button's click runs).
  bool gameMenusQuiet() const;
  bool historyPanelsQuiet() const;
  // A game menu is open (shown) and takes taps: no history panel is open.
  bool gameMenuOpen() const;
  // The lesson chooser waits for a card (LessonChooser::waitsForACard).
  bool lessonsWaitForACard() const;
  bool dialogHidden() const { return dialog_.getState() == MENU_HIDDEN; }
  // Lets the lesson chooser show its cards.
  void showLessons();

  StartMenu& startMenu() { return startMenu_; }
  const StartMenu& startMenu() const { return startMenu_; }
  PlayerMenu& playerMenu() { return playerMenu_; }
  ParamsMenu& paramsMenu() { return paramsMenu_; }
  const ParamsMenu& paramsMenu() const { return paramsMenu_; }
  lessons::LearnMenu* chessLessons() { return learnChess_.get(); }
  lessons::LearnMenuCheckers* checkersLessons() { return learnCheckers_.get(); }
  GameMenu& gameMenuLeft() { return gameMenuLeft_; }
  GameMenu& gameMenuRight() { return gameMenuRight_; }
  HistoryMenu& historyMenuLeft() { return historyMenuLeft_; }
  HistoryMenu& historyMenuRight() { return historyMenuRight_; }
  HistoryList& moveList() { return moveList_; }
  DialogWindow& dialog() { return dialog_; }
  BoardHud& hudPlayer1() { return hudPlayer1_; }
  BoardHud& hudPlayer2() { return hudPlayer2_; }
  const BoardHud& hudPlayer1() const { return hudPlayer1_; }
  const BoardHud& hudPlayer2() const { return hudPlayer2_; }

 private:
  StartMenu startMenu_;
  PlayerMenu playerMenu_;
  ParamsMenu paramsMenu_;
  // A menu's or the dialog's animations, a name box's cursor: what of the
  // menus moves beside the lessons.
  bool menusMoving(bool twoPlayers) const;

  std::unique_ptr<lessons::LearnMenu> learnChess_;
  std::unique_ptr<lessons::LearnMenuCheckers> learnCheckers_;
  GameMenu gameMenuLeft_, gameMenuRight_;
  HistoryList moveList_;
  HistoryMenu historyMenuLeft_, historyMenuRight_;
  DialogWindow dialog_;
  BoardHud hudPlayer1_, hudPlayer2_;
  // Last: the subscriptions end before the menus they listen to.
  std::vector<ofEventListener> listeners_;
};

}  // namespace boardgames
