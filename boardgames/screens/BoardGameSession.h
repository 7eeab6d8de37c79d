#pragma once
// The game core of the chess and checkers screens, without any GL of its
// own: one class for both games over a rules adapter (the process-wide chess
// engine, or the checkers engine).
//
// It owns the loading scene and the game scene, the menus (start, players,
// parameters, the two in-game menus, the two history panels, the yes/no
// dialog), the lesson chooser of the game, the two player panels, the board
// model over the 3D scene (BoardScene: plain maths apart from its set-up and
// drawing), the file dialog thread, and the search thread that runs one
// engine search per computer move. It plays a game: start from the
// parameters menu, human moves from picks, the computer's moves (chess whole,
// checkers landing by landing), clocks, the end-of-move pass (promotion or
// crowning, check, mate, stalemate, bare kings, a checkers side that cannot
// move), resignation, draw offers, undo, replay of a history entry, restart,
// leaving with a saved game, continuing a saved game, and the history text
// export.
//
// It is made of parts that each keep their own state and can be read and
// tested alone: the states and the table of steps between them
// (BoardGameFlow), the menus, lesson chooser, panels and dialog
// (BoardGameOverlays), the computer player with its search thread and
// weak-move schedule (ComputerPlayer), the clocks and time-out (GameClocks),
// the saved-game file (SavedGameStore) and the routing of action words
// (MenuRouter). BoardGameSessionImpl.h ties them together.
//
// The screen around it (ChessGame, CheckersGame) keeps the GL objects: the
// renderer, the pick, the frame buffer and the fitted frame. How a screen
// drives it:
//
//   Construction (data path root = the program's "data/" folder):
//     session.boardScene() is set up first by the screen's renderer with the
//     data root at "<Game>/" (BoardRenderer::setup), then, root back at
//     "data/":
//     session.setup();            // engine, model, loading scene (blocks until
//                                 // it is loaded), game scene load started,
//                                 // file dialog thread, save path
//   Every frame:
//     session.update();           // scene, menus, view, glow, blackout,
//                                 // computer move, clocks, end-of-move pass
//     draw: if isReady(): renderer.drawScene(boardScene(), inputs) with
//       fillFrameInputs(inputs); then setPiecesMoving(renderer.piecesMoving());
//       the black overlay (checkers, screenState() != 0) with blackoutValue();
//       drawOverlays(). Else drawLoadingScreen().
//   Input (nothing happens before isReady()), in scene coordinates (the game
//   scene's 1920 x 1080 frame, mapped by the screen from the window):
//     keyPressed(key);
//     mousePressed(x, y, button): first, when button is 0 and
//       canBoardPress(), boardPress(the pick under the point);
//       then mousePressed(x, y, button);
//     mouseDragged / mouseReleased (x, y, button).
//   Destruction: the search thread is joined first, the file dialog thread
//   closes any open dialog.
//
// Threads: everything runs on the main thread except the search thread (it
// reads only what was copied for it at its start and writes the found move)
// and the file dialog thread (it hands the chosen path over; the main loop
// writes the export in update()). The main thread never calls an engine
// while a search runs: every reset, replay or query first joins the search.

#include "boardgames/scene3d/BoardScene.h"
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

class StartMenu;
class PlayerMenu;
class ParamsMenu;
class GameMenu;
class HistoryMenu;
class HistoryList;
class DialogWindow;
class BoardHud;
class ChessFsUtils;
class BoardGameModel;
class GameRules;
struct PickResult;
struct BoardFrameInputs;
class PictureValues;

// The window calls around the save dialog. Defaults: ofIconifyWindow and
// ofRestoreWindow. Tests record them instead.
struct SessionWindowCalls {
  std::function<void()> iconify;
  std::function<void()> restore;
};

class BoardGameSession {
 public:
  enum ScreenState { kMenus = 0, kPlaying = 1, kGameOver = 2 };

  explicit BoardGameSession(BoardGameKind kind);
  // The same over a given rules adapter (tests: another start position, a
  // scripted computer).
  BoardGameSession(BoardGameKind kind, std::unique_ptr<GameRules> rules);
  // Joins a running search first; then the members go, the dialog thread
  // (closing an open dialog) before the scenes.
  ~BoardGameSession();
  BoardGameSession(const BoardGameSession&) = delete;
  BoardGameSession& operator=(const BoardGameSession&) = delete;

  BoardGameKind kind() const;
  // "Chess" or "Checkers": the game's folder under the data folder.
  std::string gameFolder() const;

  // --- Set-up ---------------------------------------------------------------
  // The 3D scene; the screen's renderer sets it up before setup().
  BoardScene& boardScene();
  const BoardScene& boardScene() const;
  // With the data root at the program's data folder: the impulse (and the
  // blackout) sequences of "<Game>/animations.xml", the model's start
  // position, the engine, the loading scene "<Game>/load.xml" (waited for),
  // the game scene "<Game>/game.xml" (loading behind it), the file dialog
  // thread, the save path (work folder + "chess_saved_game.xml" or
  // "checkers_saved_game.xml").
  void setup();
  // Replaces the window calls (before setup or at any time on the main thread).
  void setWindowCalls(SessionWindowCalls calls);

  // --- Frame ----------------------------------------------------------------
  void update();
  // After each main render pass: whether any piece mesh moved in it
  // (BoardRenderer::piecesMoving()).
  void setPiecesMoving(bool moving);

  // --- Drawing ----------------------------------------------------------------
  bool isReady() const;
  int screenState() const;
  int playerCount() const;
  // Glow levels 0..1 (red alone: checkmate or a checkers win; red and green:
  // check), the impulse value, the move-help switch.
  float glowRed() const;
  float glowGreen() const;
  float impulseValue() const;
  bool moveHelpEnabled() const;
  // Switches, sky powers (impulse x 0.5 x glow), the selection light
  // (impulse when move help is on) and the move-help cells of the selected
  // piece (made when the selection changed; never an engine call here).
  void fillFrameInputs(BoardFrameInputs& inputs) const;
  // The move-help cells alone: index (rank - 1) x 8 + file.
  const std::vector<bool>& moveHelpCells() const;
  // Checkers: the black overlay's opacity 0..1, drawn over the scene in
  // screenState 1 and 2 (always 0 for chess).
  float blackoutValue() const;
  // The 2D layer in order: screenState 0 start menu, lesson chooser, player
  // menu, parameters menu, dialog; otherwise the panels, the game menus and
  // history panels (left ones in two-player games only), the dialog. Call
  // after the render passes (and the black overlay).
  void drawOverlays();
  // Before isReady(): the loading scene.
  void drawLoadingScreen();

  // --- Drawing only what changed ------------------------------------------------
  // Whether something moves now that the picture's values (below) do not
  // show, so the next frame must be drawn: a menu's, the dialog's or the
  // lesson chooser's animations, a running lesson (LessonBase::isMoving), a
  // name box's cursor, a panel's zoom, status fade or clock (its shown second
  // turns), a piece mesh in a slide or jump (motions advance in the render
  // pass), the board turning or tilting, the checkers black overlay playing.
  bool pictureMoving() const;
  // The values the picture is drawn from (PictureValues): the game scene's
  // objects and layers, the screen state, the selection, the panels' small
  // boards, the render passes' inputs (the sky's glow, the move-help cells, and the impulse while it
  // lights one of them), the black overlay, and the camera while the board
  // can be seen (the start menu's black covers its orbit).
  // With `leftOut`, that layer of the game scene is not among them.
  void pictureValues(PictureValues& out, const ofxInteractiveLayer* leftOut = nullptr) const;
  // While a running lesson's tutor is all that moves (it hovers and blinks
  // without end) and the board stands: the tutor's changed part in the game
  // scene's frame (an empty box while it stands still) and its layer. False
  // when anything else moves. The scene's other values are the caller's to
  // compare (pictureValues with the tutor's layer left out).
  bool tutorAloneMoves(ofRectangle& inScene, const ofxInteractiveLayer*& tutorLayer) const;
  // The running lesson's tutor layer, or null.
  const ofxInteractiveLayer* tutorLayer() const;
  // In a game, while nothing but the board's meshes and the clocks' texts
  // may change the picture: no menu, dialog or lesson moves, no panel zooms
  // or fades (a clock's text alone may turn: `clockBoxes` are where it
  // stands and stood, in the game scene's frame), the view does not turn
  // and the black overlay does not play. Which meshes changed, and whether
  // the other values of the picture stand (pictureValues), is the caller's
  // to tell.
  bool meshesAloneMove(std::vector<ofRectangle>& clockBoxes) const;
  // Whether the start menu's opaque black covers the whole board (in the
  // menus, where the lessons run too): drawing the board changes no pixel.
  bool boardCovered() const;

  // --- Waiting for a touch ---------------------------------------------------------
  // What the screen waits on, for the at-rest line: "start menu", "player
  // menu", "parameters", "learn menu" (the lesson chooser waits for a card:
  // LessonChooser::waitsForACard), "dialog" (the yes/no question), "game"
  // (the board takes a move: canBoardPress()), "game menu" (an in-game menu
  // is open, no history panel over it), "game over"; empty while loading,
  // while a lesson runs (it says itself when its controls take touches:
  // LessonBase) and between these.
  std::string restingState() const;
  // Whether something that takes touches moves now: a menu, the dialog, the
  // lesson chooser or a lesson, a piece, the board turning, the checkers
  // black overlay. (Not the panels' clocks, fades and zooms, nor a name
  // box's cursor.)
  bool controlsMoving() const;

  // --- Input -----------------------------------------------------------------
  void keyPressed(int key);
  // Scene coordinates; the board press is not part of it (see boardPress).
  void mousePressed(int x, int y, int button);
  void mouseDragged(int x, int y, int button);
  // A tap made in place; the release of a pointer that went down at
  // (downX, downY): every control acts only for a tap made on it, so a
  // piece picked on the board and lifted on a menu button presses nothing.
  void mouseReleased(int x, int y, int button) { mouseReleased(x, y, button, x, y); }
  void mouseReleased(int x, int y, int button, int downX, int downY);
  // What takes touches now, as one number that changes whenever a screen
  // gives way to another (the flow's state and the menus', the dialog's and
  // the lesson chooser's: BoardGameOverlays::inputScreen).
  uint64_t inputScreen() const;
  // The pointers down now belong to another screen: what follows a held
  // pointer lets go of it (BoardGameOverlays::letGoOfPointers).
  void letGoOfPointers();
  // Whether a board press may be taken now: ready, dialog hidden, a game
  // running, both game menus hidden and neither about to open (its button's
  // click runs: the board gives way to it), no computer move pending, no piece
  // moving, the view not turning (checkers: no piece moved in the previous
  // update either). The screen picks only then.
  bool canBoardPress() const;
  // The decoded pick under a button-0 press (a piece or a cell); ignored
  // unless canBoardPress().
  void boardPress(const PickResult& hit);

  // --- Listeners (public so tests can speak the words) ------------------------
  // The action words of every menu, the lesson chooser and the dialog.
  void onMenuEvent(std::string& word);
  // The history list's selection: the position after half-moves 0..index.
  void onMoveSelected(int& index);
  // The file dialog thread's answer (runs on that thread): handed over to
  // update(), which restores the window and writes the text export there.
  void onDialogPath(std::wstring& path);

  // --- What the screen and the tests read ---------------------------------------
  ofxInteractive& gameScene();
  const ofxInteractive& gameScene() const;
  ofxInteractive& loadingScene();
  StartMenu& startMenu();
  PlayerMenu& playerMenu();
  ParamsMenu& paramsMenu();
  // The lesson chooser of the game: LearnMenu for chess (null for checkers)
  // and LearnMenuCheckers for checkers (null for chess).
  lessons::LearnMenu* chessLearnMenu();
  lessons::LearnMenuCheckers* checkersLearnMenu();
  GameMenu& gameMenuLeft();
  GameMenu& gameMenuRight();
  HistoryMenu& historyMenuLeft();
  HistoryMenu& historyMenuRight();
  HistoryList& moveList();
  DialogWindow& dialog();
  BoardHud& hudPlayer1();
  BoardHud& hudPlayer2();
  ChessFsUtils& fileDialog();

  // The board model (which piece stands where, whose turn it is on the board).
  const BoardGameModel& model() const;
  // The moves of the game in playing order, as the engine spells them.
  const std::vector<std::string>& moves() const;
  const std::string& savePath() const;
  // A search is running (the thread has not ended).
  bool isSearching() const;
  // Waits until a running search has ended (no-op otherwise).
  void waitForSearch();
  // No computer move is pending.
  bool aiMoveApplied() const;
  // The weak-move schedule of the current one-player game (five entries,
  // 1 = the next search plays weak) and the entry the next search uses.
  const std::vector<int>& weakMoveFlags() const;
  int weakMoveIndex() const;
  // Checkers: a listed move is being shown landing by landing (human or
  // computer) and its last landing is still ahead.
  bool landingPending() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace boardgames
