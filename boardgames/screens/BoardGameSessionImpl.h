#pragma once
// Inside BoardGameSession: the parts it ties together and the game's flow
// between them. Only the session's own sources include this.
//
// The parts, each with its own state: the flow's state machine
// (BoardGameFlow), the 2D layer (BoardGameOverlays), the computer player
// (ComputerPlayer), the clocks (GameClocks), the saved-game store
// (SavedGameStore) and the menu router (MenuRouter). What stays here is the
// play itself, in four sources: BoardGameSession.cpp (set-up, the frame,
// what the screen reads), BoardGamePlay.cpp (the words; ending, undoing,
// replaying and leaving a game; the saved game), BoardGameTurns.cpp (a
// game's start and the pass at the end of each move) and
// BoardGameMoves.cpp (the moves on the board: the child's presses, the
// move help, the computer's moves shown).

#include "app/dialogs/DialogThread.h"
#include "boardgames/menus/ChessFsUtils.h"
#include "boardgames/model/CheckersGameModel.h"
#include "boardgames/model/ChessGameModel.h"
#include "boardgames/screens/BoardGameFlow.h"
#include "boardgames/screens/BoardGameOverlays.h"
#include "boardgames/screens/BoardGameSession.h"
#include "boardgames/screens/ComputerPlayer.h"
#include "boardgames/screens/GameClocks.h"
#include "boardgames/screens/GameRules.h"
#include "boardgames/screens/MenuRouter.h"
#include "boardgames/screens/SavedGameStore.h"
#include "engines/checkers/CheckersListedMove.h"
#include "ofEvent.h"
#include "scene/AnimationSeq.h"
#include "scene/ofxInteractive.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class ofxInteractiveLayer;

namespace boardgames {

struct PickResult;

struct BoardGameSession::Impl {
  Impl(BoardGameKind kind, std::unique_ptr<GameRules> givenRules);

  bool isChess() const { return kind == BoardGameKind::Chess; }
  std::string folder() const { return isChess() ? "Chess" : "Checkers"; }
  int maxLevel() const { return isChess() ? 3 : 2; }
  int initialBoundary() const { return isChess() ? 17 : 13; }
  bool playing() const { return flow.is(BoardGameState::Playing); }
  bool twoPlayers() const { return playerCount == 2; }

  // --- BoardGameSession.cpp: set-up and the frame ----------------------------------
  void setup();
  void setupMenus();
  void update();
  void updateBlackout();
  void takeDialogPath();
  bool canBoardPress() const;
  // A piece moves, the board turns or the checkers black overlay plays.
  bool boardMoving() const;

  // --- BoardGamePlay.cpp: words, ending, undoing, replaying, leaving, saving ---------
  void routeWords();
  void onWord(const std::string& word);
  void replayTo(int index);
  bool endIfNoLegalMove();
  void endOnTime();
  void endGame();
  void updateMenuTurn();
  void undoMove();
  void goToMove(int index);
  void rebuildFromEngine(bool animate);
  void resetBoard();
  void placeStartPosition();
  void restart();
  void backToStartMenu();
  void askResign(const std::string& word);
  void resign(const std::string& word);
  void askDraw(const std::string& word);
  void agreeDraw();
  void selectPlay();
  void answerContinue(const std::string& word);
  void saveHistory();
  void saveGame();
  bool loadGame();

  // --- BoardGameTurns.cpp: a game's start and the end of each move --------------------
  void startGame(bool whiteToMove);
  void setUpPanels(bool onePlayer);
  void showCheck();
  void endOfMove();
  void chessEndOfMove();
  void checkersEndOfMove();
  void answerMove();
  void turnBoardAfterMove();

  // --- BoardGameMoves.cpp -----------------------------------------------------------
  void boardPress(const PickResult& hit);
  void chessPress(const PickResult& hit);
  void checkersPress(const PickResult& hit);
  void selectPiece(int code);
  void chessMoveHelp(int id);
  void checkersMoveHelp();
  void landOn(const std::string& landing, int selected, int row, int column, const std::string& text);
  void clearMoveHelp();
  void acceptedMove(const std::string& text);
  void startComputerMove();
  void showComputerMove();
  void playAiMove(bool continuing);
  void dropComputerMove();

  // --- Shared helpers (BoardGameSession.cpp) ---------------------------------------------
  void playSound(const std::string& name);
  BoardHud& hudOfColourToMove();
  BoardHud& hudOfColour(bool white);
  void setStatusBoth(int code);
  void boardTextToHuds();
  void clearGlow() { glowRedTarget = glowGreenTarget = 0; }

  BoardGameKind kind;
  std::unique_ptr<GameRules> rules;
  SessionWindowCalls windowCalls;

  // Scenes before everything drawn from them (menus, lessons, panels go first).
  ofxInteractive loadingScene, gameScene;
  BoardScene scene;
  std::unique_ptr<BoardGameModel> model;
  ChessGameModel* chessModel = nullptr;
  CheckersGameModel* checkersModel = nullptr;
  AnimationSeq warningLightImpulse, animBlackout;

  BoardGameOverlays overlays;
  GameClocks clocks;
  BoardGameFlow flow;
  MenuRouter router;
  SavedGameStore store;
  ofxInteractiveLayer* soundsLayer = nullptr;
  std::set<std::string> missingSounds;

  int level = 0;
  float glowRed = 0, glowRedTarget = 0, glowGreen = 0, glowGreenTarget = 0;
  float blackoutValue = 0;
  bool blackoutTurnDone = false;
  bool captureSoundPlayed = false;
  int playerCount = 0;
  bool piecesMoving = false, piecesMovingBefore = false;
  bool player1Black = false, verticalMode = false, viewSide = false, boardRotationMode = false;
  bool gameOnTime = false;
  std::vector<std::string> moves;
  int pieceCodeBoundary = 17;
  bool aiMustAnswer = false;
  bool ready = false;
  bool moveHelp = true;
  bool skipNextMoveEnd = false;
  std::vector<bool> moveHelpCells;
  // Checkers: a listed move played landing by landing.
  bool aiStepPending = false, aiHasMoreSteps = false;
  std::vector<CheckersListedMove> movePaths;

  tesmira::DialogPathSlot pathSlot;
  // Last members: they go first. The computer player joins its search
  // before anything else; the dialog thread closes an open dialog.
  ChessFsUtils fileDialog;
  ofEventListener dialogPathListener;
  ComputerPlayer computer;
};

// Board cell of a square text ("e2"): row 0 is rank 8, column 0 file a.
bool squareCell(const std::string& text, size_t at, int& row, int& column);

}  // namespace boardgames
