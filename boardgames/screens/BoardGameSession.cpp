#include "boardgames/screens/BoardGameSession.h"

#include "app/dialogs/DialogThread.h"
#include "boardgames/hud/BoardHud.h"
#include "boardgames/menus/ChessFsUtils.h"
#include "boardgames/menus/DialogWindow.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/HistoryMenu.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "boardgames/model/CheckersGameModel.h"
#include "boardgames/model/ChessGameModel.h"
#include "boardgames/scene3d/BoardPick.h"
#include "boardgames/scene3d/BoardRenderer.h"
#include "boardgames/screens/GameRules.h"
#include "boardgames/screens/MoveHistoryText.h"
#include "boardgames/screens/PictureValues.h"
#include "boardgames/screens/SavedGame.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/chess/ChessEngine.h"
#include "lessons/menu/LearnMenu.h"
#include "ofAppRunner.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofStringUtils.h"
#include "ofTextConversions.h"
#include "ofThread.h"
#include "platform/folders/WorkFolder.h"
#include "scene/AnimationSeq.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>

namespace boardgames {

namespace {

// One engine search per computer move, on its own thread.
class SearchThread : public ofThread {
 public:
  ~SearchThread() override { waitForThread(false); }
  std::function<void()> body;

 protected:
  void threadedFunction() override {
    if (body) body();
  }
};

const wchar_t* const kContinueQuestion = L"У ВАС ЕСТЬ НЕЗАКОНЧЕННАЯ ИГРА. ХОТИТЕ ПРОДОЛЖИТЬ?";
const wchar_t* const kExitQuestion = L"ВЫ УВЕРЕНЫ, ЧТО ХОТИТЕ ВЫЙТИ?";
const wchar_t* const kRestartQuestion = L"НАЧАТЬ ИГРУ СНАЧАЛА?";
const wchar_t* const kResignQuestion = L", ВЫ ХОТИТЕ СДАТЬСЯ?";
const wchar_t* const kResignQuestionAlone = L"   ВЫ ХОТИТЕ СДАТЬСЯ?   ";
const wchar_t* const kDrawQuestion = L", ВЫ СОГЛАСНЫ НА НИЧЬЮ?";

bool contains(const std::string& word, const char* part) { return word.find(part) != std::string::npos; }

// Board cell of a square text ("e2"): row 0 is rank 8, column 0 file a.
bool squareCell(const std::string& text, size_t at, int& row, int& column) {
  if (text.size() < at + 2) return false;
  const char file = text[at], rank = text[at + 1];
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return false;
  row = '8' - rank;
  column = file - 'a';
  return true;
}

// Index of the renderer's move-help cells: (rank - 1) x 8 + file.
int helpIndex(int row, int column) { return (7 - row) * 8 + column; }

}  // namespace

struct BoardGameSession::Impl {
  Impl(BoardGameSession& owner, BoardGameKind kind, std::unique_ptr<GameRules> givenRules)
      : owner(owner), kind(kind), rules(std::move(givenRules)), scene(kind) {
    if (!rules) rules = kind == BoardGameKind::Chess ? makeChessRules() : makeCheckersRules();
    if (kind == BoardGameKind::Chess) {
      auto chessModel = std::make_unique<ChessGameModel>();
      this->chessModel = chessModel.get();
      model = std::move(chessModel);
      learnChess = std::make_unique<lessons::LearnMenu>();
    } else {
      auto checkersModel = std::make_unique<CheckersGameModel>();
      this->checkersModel = checkersModel.get();
      model = std::move(checkersModel);
      learnCheckers = std::make_unique<lessons::LearnMenuCheckers>();
    }
    windowCalls.iconify = [] { ofIconifyWindow(); };
    windowCalls.restore = [] { ofRestoreWindow(); };
    moveHelpCells.assign(64, false);
  }

  bool isChess() const { return kind == BoardGameKind::Chess; }
  std::string folder() const { return isChess() ? "Chess" : "Checkers"; }
  int maxLevel() const { return isChess() ? 3 : 2; }
  int initialBoundary() const { return isChess() ? 17 : 13; }

  // --- Set-up ---------------------------------------------------------------
  void setup();
  void setupMenus();

  // --- Frame ----------------------------------------------------------------
  void update();
  void updateMenus();
  void updateBlackout();
  void showComputerMove();
  void updateClocks();
  void endOfMove();
  void chessEndOfMove();
  void checkersEndOfMove();
  void takeDialogPath();

  // --- Play -------------------------------------------------------------------
  void startGame(bool whiteToMove);
  bool endIfNoLegalMove();
  void startSearch();
  void makeMoveAi(const std::string& lastHumanMove);
  void cancelSearch();
  void showCheck();
  void endGame();
  void updateMenuTurn();
  void undoMove();
  void goToMove(int index);
  void resetBoard();
  void placeStartPosition();
  void restart();
  void backToStartMenu();
  void playAiMove(bool continuing);
  void boardPress(const PickResult& hit);
  void chessPress(const PickResult& hit);
  void checkersPress(const PickResult& hit);
  void selectPiece(int code);
  void chessMoveHelp(int id);
  void checkersMoveHelp();
  void clearMoveHelp() { std::fill(moveHelpCells.begin(), moveHelpCells.end(), false); }
  void acceptedMove(const std::string& text);
  void turnBoardAfterMove();
  void rebuildFromEngine(bool animate);

  // --- Words ------------------------------------------------------------------
  void onMenuEvent(const std::string& word);
  void askResign(const std::string& word);
  void resign(const std::string& word);
  void askDraw(const std::string& word);
  void agreeDraw();
  void selectPlay();
  void answerContinue(const std::string& word);
  void saveHistory();

  // --- Saved games ---------------------------------------------------------------
  void saveGame();
  bool loadGame();

  // --- Helpers ---------------------------------------------------------------------
  void playSound(const std::string& name);
  BoardHud& hudOfColourToMove();
  BoardHud& hudOfColour(bool white);
  void setStatusBoth(int code);
  void boardTextToHuds();
  bool bothGameMenusHidden() const;
  bool bothHistoryMenusHidden() const;
  bool searching() const { return search.isThreadAlive(); }
  bool canBoardPress() const;
  std::wstring player1Name() const;
  std::wstring player2Name() const;
  void learnUpdate();

  BoardGameSession& owner;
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

  StartMenu startMenu;
  PlayerMenu playerMenu;
  ParamsMenu paramsMenu;
  std::unique_ptr<lessons::LearnMenu> learnChess;
  std::unique_ptr<lessons::LearnMenuCheckers> learnCheckers;
  GameMenu gameMenuLeft, gameMenuRight;
  HistoryList moveList;
  HistoryMenu historyMenuLeft, historyMenuRight;
  DialogWindow dialog;
  BoardHud hudPlayer1, hudPlayer2;
  ofxInteractiveLayer* soundsLayer = nullptr;
  std::set<std::string> missingSounds;

  std::vector<int> weakMoveFlags;
  int weakMoveIndex = 0;
  int level = 0;
  float glowRed = 0, glowRedTarget = 0, glowGreen = 0, glowGreenTarget = 0;
  float blackoutValue = 0;
  bool blackoutTurnDone = false;
  bool captureSoundPlayed = false;
  int playerCount = 0;
  int screenState = kMenus;
  bool aiMoveApplied = true;
  bool piecesMoving = false, piecesMovingBefore = false;
  std::string aiMoveText;
  bool player1Black = false, verticalMode = false, viewSide = false, boardRotationMode = false;
  bool gameOnTime = false;
  std::vector<std::string> moves;
  int pieceCodeBoundary = 17;
  bool aiMustAnswer = false;
  bool ready = false;
  bool moveHelp = true;
  bool skipNextMoveEnd = false;
  std::optional<int> savedClock1, savedClock2;
  std::string savePath;
  std::vector<bool> moveHelpCells;
  // Checkers: a listed move played landing by landing.
  bool aiStepPending = false, aiHasMoreSteps = false;
  std::vector<CheckersListedMove> movePaths;

  tesmira::DialogPathSlot pathSlot;
  // Last members: they go first. The search thread is joined by the
  // session's destructor before anything else; the dialog thread closes an
  // open dialog.
  ChessFsUtils fileDialog;
  SearchThread search;
};

// --- Set-up -------------------------------------------------------------------

void BoardGameSession::Impl::setup() {
  const std::string animations = folder() + "/animations.xml";
  if (!warningLightImpulse.loadFromXml(animations, "warningLightImpulse")) {
    ofLogWarning("BoardGameSession") << "no sequence warningLightImpulse in " << animations;
  }
  warningLightImpulse.play();
  if (!isChess() && !animBlackout.loadFromXml(animations, "animBlackout")) {
    ofLogWarning("BoardGameSession") << "no sequence animBlackout in " << animations;
  }
  glowRed = glowRedTarget = glowGreen = glowGreenTarget = 0;
  moveHelp = true;
  skipNextMoveEnd = false;
  savedClock1.reset();
  savedClock2.reset();
  rules->setUp();
  placeStartPosition();
  aiMoveApplied = true;
  piecesMoving = piecesMovingBefore = false;
  playerCount = 0;
  screenState = kMenus;
  player1Black = verticalMode = viewSide = boardRotationMode = false;
  aiMustAnswer = false;
  captureSoundPlayed = false;
  blackoutValue = 0;
  blackoutTurnDone = false;

  loadingScene.load(folder() + "/load.xml");
  loadingScene.updateUntilLoaded();
  gameScene.setLoadingScreen(&loadingScene);
  gameScene.load(folder() + "/game.xml");
  ready = false;
  fileDialog.startThread();
  ofAddListener(fileDialog.pathEvent, &owner, &BoardGameSession::onDialogPath);
  savePath = getWorkFolderPath() + (isChess() ? "chess_saved_game.xml" : "checkers_saved_game.xml");
}

void BoardGameSession::Impl::setupMenus() {
  soundsLayer = gameScene.getLayer("sounds");
  startMenu.setup(&gameScene);
  ofAddListener(startMenu.actionEvent, &owner, &BoardGameSession::onMenuEvent);
  playerMenu.setup(&gameScene);
  ofAddListener(playerMenu.actionEvent, &owner, &BoardGameSession::onMenuEvent);
  paramsMenu.setup(&gameScene);
  ofAddListener(paramsMenu.actionEvent, &owner, &BoardGameSession::onMenuEvent);
  if (learnChess) {
    learnChess->setup(&gameScene);
    ofAddListener(learnChess->menuEvent, &owner, &BoardGameSession::onMenuEvent);
  } else {
    learnCheckers->setup(&gameScene);
    ofAddListener(learnCheckers->menuEvent, &owner, &BoardGameSession::onMenuEvent);
  }
  for (GameMenu* menu : {&gameMenuLeft, &gameMenuRight}) {
    menu->setup(&gameScene);
    ofAddListener(menu->actionEvent, &owner, &BoardGameSession::onMenuEvent);
  }
  gameMenuRight.left = false;
  gameMenuRight.rotated = false;
  moveList.setup(ofRectangle(63, 140, 520, 645));
  ofAddListener(moveList.moveSelected, &owner, &BoardGameSession::onMoveSelected);
  for (HistoryMenu* menu : {&historyMenuLeft, &historyMenuRight}) {
    menu->setup(&gameScene);
    ofAddListener(menu->actionEvent, &owner, &BoardGameSession::onMenuEvent);
    menu->list = &moveList;
  }
  historyMenuRight.left = false;
  historyMenuRight.rotated = false;
  dialog.setup(&gameScene);
  ofAddListener(dialog.actionEvent, &owner, &BoardGameSession::onMenuEvent);
  startMenu.show(true);
}

// --- Frame --------------------------------------------------------------------

void BoardGameSession::Impl::update() {
  gameScene.update();
  if (!ready) {
    ready = gameScene.updateLoadingScreen();
    if (!ready) return;
    setupMenus();
  }
  updateMenus();
  scene.updateView();
  warningLightImpulse.update();
  const float k = (30.0f / ofGetFrameRate()) * 0.1f;
  glowRed += (glowRedTarget - glowRed) * k;
  glowGreen += (glowGreenTarget - glowGreen) * k;
  if (!isChess()) updateBlackout();
  showComputerMove();
  updateClocks();
  endOfMove();
  piecesMovingBefore = piecesMoving;
  takeDialogPath();
}

void BoardGameSession::Impl::learnUpdate() {
  if (learnChess) learnChess->update();
  if (learnCheckers) learnCheckers->update();
}

void BoardGameSession::Impl::updateMenus() {
  paramsMenu.update();
  learnUpdate();
  playerMenu.update();
  startMenu.update();
  dialog.update();
  if (playerCount == 2) {
    gameMenuLeft.update();
    historyMenuLeft.update();
  }
  gameMenuRight.update();
  historyMenuRight.update();
}

void BoardGameSession::Impl::updateBlackout() {
  animBlackout.update();
  blackoutValue = animBlackout.getValue();
  // The board turns once per blackout, at the first value that reaches the
  // top: an eased value may stop a hair short of exactly 1.
  if (blackoutValue >= 0.9999f && !blackoutTurnDone) {
    blackoutTurnDone = true;
    scene.view().setBoardRotation(viewSide);
  }
}

void BoardGameSession::Impl::showComputerMove() {
  if (aiMoveApplied || piecesMoving || !search.waitForThread(false, 0)) return;
  if (!isChess()) {
    if (!aiStepPending) playAiMove(false);
    return;
  }
  std::cout << "pc: " << aiMoveText << std::endl;
  int fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
  if (!isChessMoveText(aiMoveText) || !squareCell(aiMoveText, 0, fromRow, fromColumn) ||
      !squareCell(aiMoveText, 2, toRow, toColumn)) {
    // An empty search result is never shown: the position had no move.
    aiMoveApplied = true;
    endIfNoLegalMove();
    return;
  }
  const int id = chessModel->getIdAt(fromRow, fromColumn);
  if (id == 0) {
    ofLogError("BoardGameSession") << "the computer's move " << aiMoveText << " starts on no piece of the board";
    aiMoveApplied = true;
    return;
  }
  moves.push_back(aiMoveText);
  scene.selectMesh(id - 1);
  clearMoveHelp();
  glowRedTarget = glowGreenTarget = 0;
  setStatusBoth(BoardHud::None);
  if (!chessModel->getOpponentNameAt(toRow, toColumn).empty()) {
    captureSoundPlayed = true;
    playSound("piece_capture");
  }
  chessModel->movePiece(id, toRow, toColumn);
  aiMoveApplied = true;
}

void BoardGameSession::Impl::updateClocks() {
  if (screenState != kPlaying || !gameOnTime) return;
  BoardHud* winner = nullptr;
  if (hudPlayer1.isTimeUp()) {
    winner = &hudPlayer2;
  } else if (playerCount == 2 && hudPlayer2.isTimeUp()) {
    winner = &hudPlayer1;
  }
  if (winner == nullptr) return;
  cancelSearch();
  winner->setStatus(BoardHud::Win);
  playSound("end_game");
  endGame();
}

void BoardGameSession::Impl::endOfMove() {
  if (piecesMoving || !piecesMovingBefore || searching()) return;
  if (isChess()) {
    chessEndOfMove();
  } else {
    checkersEndOfMove();
  }
  skipNextMoveEnd = false;
}

void BoardGameSession::Impl::chessEndOfMove() {
  boardTextToHuds();
  std::cout << "END MOVE" << std::endl;
  // The promotion letter of the move (the computer may choose a knight); a
  // move without one promotes to a queen.
  const char letter = !moves.empty() && moves.back().size() == 5 ? moves.back()[4] : 0;
  chessModel->applyPromotion(letter);
  if (screenState != kPlaying) return;
  if (endIfNoLegalMove()) return;
  if (skipNextMoveEnd) return;
  const std::string text = rules->boardText();
  if (text.find_first_of("qrbnpQRBNP") == std::string::npos) {
    setStatusBoth(BoardHud::Draw);
    playSound("end_game");
    endGame();
    return;
  }
  hudPlayer1.toggleClock();
  if (playerCount == 2) hudPlayer2.toggleClock();
  if (rules->sideToMoveInCheck()) showCheck();
  if (aiMustAnswer) {
    aiMustAnswer = false;
    makeMoveAi(moves.empty() ? std::string() : moves.back());
  }
  updateMenuTurn();
  if (captureSoundPlayed) {
    captureSoundPlayed = false;
  } else if (!moves.empty()) {
    int row = 0, column = 0;
    squareCell(moves.back(), 2, row, column);
    playSound(chessModel->getOpponentNameAt(row, column) == "Pawn" ? "move_pawn" : "move_piece");
  }
  turnBoardAfterMove();
}

void BoardGameSession::Impl::checkersEndOfMove() {
  boardTextToHuds();
  std::cout << "END MOVE" << std::endl;
  checkersModel->applyCrowning();
  if (screenState != kPlaying) return;
  if (aiHasMoreSteps) {
    // The next landing of the computer's move: the rest of the pass waits
    // for its last landing (clocks and the turn must change once per move).
    playAiMove(true);
    playSound("move_pawn");
    return;
  }
  if (skipNextMoveEnd) return;
  if (endIfNoLegalMove()) return;
  if (captureSoundPlayed) {
    captureSoundPlayed = false;
  } else if (!moves.empty()) {
    playSound("move_pawn");
  }
  if (aiStepPending) return;
  hudPlayer1.toggleClock();
  if (playerCount == 2) hudPlayer2.toggleClock();
  if (aiMustAnswer) {
    aiMustAnswer = false;
    makeMoveAi(moves.empty() ? std::string() : moves.back());
  }
  updateMenuTurn();
  turnBoardAfterMove();
}

void BoardGameSession::Impl::turnBoardAfterMove() {
  if (playerCount != 2) return;
  viewSide = !viewSide;
  if (verticalMode) {
    scene.view().tilt(viewSide);
  } else if (boardRotationMode) {
    scene.view().rotateBoard(viewSide);
  } else if (isChess()) {
    scene.view().setBoardRotation(viewSide);
  } else {
    blackoutTurnDone = false;
    animBlackout.play();
  }
}

void BoardGameSession::Impl::takeDialogPath() {
  std::optional<std::wstring> path = pathSlot.take();
  if (!path) return;
  if (windowCalls.restore) windowCalls.restore();
  // A cancelled dialog answers an empty path: nothing is written.
  if (path->empty()) return;
  const std::wstring white = player1Black ? hudPlayer2.getName() : hudPlayer1.getName();
  const std::wstring black = player1Black ? hudPlayer1.getName() : hudPlayer2.getName();
  MoveHistoryColumns columns;
  columns.white = moveList.leftMoves;
  columns.black = moveList.rightMoves;
  if (!writeHistoryText(*path, white, black, columns)) {
    ofLogWarning("BoardGameSession") << "the move history could not be written to " << wideToUtf8(*path);
  }
}

// --- Play ---------------------------------------------------------------------

void BoardGameSession::Impl::startGame(bool whiteToMove) {
  cancelSearch();
  screenState = kPlaying;
  scene.view().setMode(0);
  for (GameMenu* menu : {&gameMenuLeft, &gameMenuRight}) {
    menu->setDrawLineDimmed(false);
    menu->setResignLineDimmed(false);
  }
  const bool onePlayer = paramsMenu.onePlayer;
  player1Black = paramsMenu.player1Black;
  gameOnTime = paramsMenu.gameOnTime;
  if (onePlayer) {
    playerCount = 1;
    verticalMode = false;
    boardRotationMode = false;
    weakMoveFlags.assign(5, 0);
    level = paramsMenu.getLevel(isChess());
    if (level == 0) {
      std::fill(weakMoveFlags.begin(), weakMoveFlags.begin() + 4, 1);
    } else if (level == 1) {
      weakMoveFlags[0] = 1;
    }
    ofShuffle(weakMoveFlags.begin(), weakMoveFlags.end());
    if (isChess()) {
      for (int flag : weakMoveFlags) std::cout << "map stupid = " << flag << std::endl;
    }
    weakMoveIndex = 0;
    scene.view().rotateBoard(!player1Black);
    scene.view().tilt(true);
  } else {
    playerCount = 2;
    weakMoveFlags.clear();
    weakMoveIndex = 0;
    verticalMode = paramsMenu.isVerticalMode();
    boardRotationMode = paramsMenu.isBoardRotationMode();
    viewSide = whiteToMove;
    if (verticalMode) {
      bool side = !player1Black;
      if (!whiteToMove) side = !side;
      scene.view().rotateBoard(!player1Black);
      scene.view().tilt(side);
      viewSide = side;
    } else {
      scene.view().rotateBoard(whiteToMove);
      scene.view().tilt(true);
    }
  }

  // Player panels.
  ofxInteractiveLayer* small = gameScene.getLayer("small_board");
  const char* font = isChess() ? BoardHud::kChessNameFont : BoardHud::kCheckersNameFont;
  ofxInteractiveObject* board1 = gameScene.findObject("small_board", "board1");
  ofxInteractiveObject* board2 = gameScene.findObject("small_board", "board2");
  ofxInteractiveObject* own1 = player1Black ? board2 : board1;
  ofxInteractiveObject* own2 = player1Black ? board1 : board2;
  const ofRectangle smallBoard(28, 33, 431, 431);
  const std::string text = rules->boardText();
  hudPlayer1.setup(small, own1, smallBoard, onePlayer || verticalMode, 458, player1Black, font);
  hudPlayer1.setName(paramsMenu.getPlayer1Name());
  hudPlayer1.setBoardText(text);
  if (!onePlayer) {
    hudPlayer2.setup(small, own2, smallBoard, true, 458, !player1Black, font);
    hudPlayer2.setName(paramsMenu.getPlayer2Name());
    hudPlayer2.setBoardText(text);
    if (verticalMode) hudPlayer2.setFlipped(true);
  } else {
    hudPlayer2.setup(small, own2, smallBoard, false, 458, !player1Black, font);
    ofxInteractiveObject* robot = gameScene.findObject("params_menu", "robot_text");
    if (robot == nullptr) ofLogWarning("BoardGameSession") << "no object robot_text in params_menu";
    hudPlayer2.setName(robot ? robot->getText() : std::wstring());
    hudPlayer2.setComputerPlayer();
  }

  // Clocks: a clock read from a saved game (0 s included) is used once.
  if (gameOnTime) {
    int minutes = 60;
    switch (paramsMenu.getTimeMode()) {
      case 2:
        minutes = 15;
        break;
      case 3:
        minutes = 5;
        break;
      default:
        minutes = 60;
    }
    hudPlayer1.setClock(savedClock1 ? *savedClock1 : minutes * 60);
    if (!onePlayer) hudPlayer2.setClock(savedClock2 ? *savedClock2 : minutes * 60);
    const bool player1ToMove = whiteToMove != player1Black;
    if (player1ToMove) {
      hudPlayer1.toggleClock();
    } else if (!onePlayer) {
      hudPlayer2.toggleClock();
    }
  }
  savedClock1.reset();
  savedClock2.reset();

  if (!onePlayer) {
    gameMenuLeft.showMenuButton();
    gameMenuLeft.left = true;
    historyMenuLeft.left = true;
    gameMenuLeft.rotated = verticalMode;
    historyMenuLeft.rotated = verticalMode;
    gameMenuLeft.lockUndo(true);
  }
  gameMenuRight.setDrawLineDimmed(onePlayer);
  gameMenuRight.showMenuButton();
  gameMenuRight.lockUndo(true);
  if (isChess() && rules->sideToMoveInCheck()) {
    glowRedTarget = glowGreenTarget = 1;
    hudOfColourToMove().setStatus(BoardHud::Check);
  }
  playSound("start_game");

  // A saved game may stop where the side to move has no move: the game ends
  // as the end of that move would have ended it, before any search.
  if (endIfNoLegalMove()) return;
  const bool computerToMove = onePlayer && (player1Black == whiteToMove);
  if (computerToMove) {
    if (!isChess()) {
      aiHasMoreSteps = true;
      movePaths.clear();
      checkersListMoves(movePaths);
    }
    aiMoveApplied = false;
    startSearch();
  }
}

bool BoardGameSession::Impl::endIfNoLegalMove() {
  if (screenState != kPlaying || rules->legalMoveCount() > 0) return false;
  playSound("end_game");
  if (isChess()) {
    if (rules->sideToMoveInCheck()) {
      glowRedTarget = 1;
      glowGreenTarget = 0;
      BoardHud& mated = hudOfColourToMove();
      model->announceWinner(model->getPlayerToMove() == 1 ? 2 : 1);
      mated.setStatus(BoardHud::Checkmate);
      (&mated == &hudPlayer1 ? hudPlayer2 : hudPlayer1).setStatus(BoardHud::Win);
    } else {
      setStatusBoth(BoardHud::Stalemate);
    }
  } else {
    // Checkers: the side to move has no pieces or none that can move; it
    // loses either way (Russian draughts), and only the winner is marked.
    glowRedTarget = 1;
    glowGreenTarget = 0;
    const bool whiteWins = !rules->whiteToMove();
    model->announceWinner(model->getPlayerToMove() == 1 ? 2 : 1);
    hudOfColour(whiteWins).setStatus(BoardHud::Win);
  }
  endGame();
  return true;
}

void BoardGameSession::Impl::startSearch() {
  rules->prepareSearch();
  // What the search uses is copied now: the menus may change meanwhile.
  const bool weak = !weakMoveFlags.empty() && weakMoveFlags[weakMoveIndex % weakMoveFlags.size()] != 0;
  const bool topLevel = isChess() && level == 3;
  if (!weakMoveFlags.empty()) {
    ++weakMoveIndex;
    if (weakMoveIndex >= int(weakMoveFlags.size())) {
      weakMoveIndex = 0;
      ofShuffle(weakMoveFlags.begin(), weakMoveFlags.end());
    }
  }
  aiMoveText.clear();
  GameRules* engine = rules.get();
  std::string* result = &aiMoveText;
  search.body = [engine, result, weak, topLevel] {
    const uint64_t start = ofGetElapsedTimeMillis();
    *result = engine->think(weak, topLevel);
    std::cout << "threadedFunction time " << ofGetElapsedTimeMillis() - start << std::endl;
  };
  search.startThread();
}

void BoardGameSession::Impl::makeMoveAi(const std::string& lastHumanMove) {
  if (lastHumanMove.empty()) return;
  std::cout << "human: " << lastHumanMove << std::endl;
  if (!isChess()) {
    aiHasMoreSteps = true;
    movePaths.clear();
    checkersListMoves(movePaths);
  }
  aiMoveApplied = false;
  startSearch();
}

void BoardGameSession::Impl::cancelSearch() {
  search.waitForThread(false);
  // A move found but not shown yet belongs to the position being left.
  aiMoveApplied = true;
  aiMustAnswer = false;
  aiHasMoreSteps = false;
  aiStepPending = false;
  movePaths.clear();
}

void BoardGameSession::Impl::showCheck() {
  glowRedTarget = glowGreenTarget = 1;
  playSound("check");
  hudOfColourToMove().setStatus(BoardHud::Check);
}

void BoardGameSession::Impl::endGame() {
  cancelSearch();
  screenState = kGameOver;
  for (GameMenu* menu : {&gameMenuLeft, &gameMenuRight}) {
    menu->setDrawLineDimmed(true);
    menu->setResignLineDimmed(true);
  }
  scene.clearSelection();
  clearMoveHelp();
  if (gameOnTime) {
    hudPlayer1.stopClock();
    if (playerCount == 2) hudPlayer2.stopClock();
  }
  const MoveHistoryColumns columns = isChess() ? chessHistoryColumns(moves) : checkersHistoryColumns(moves);
  moveList.setMoves(columns.white, columns.black);
  // The history replay leaves the engine elsewhere; the game's position is
  // put back so later queries see the board that is shown.
  rules->replay(moves);
  if (playerCount == 2) historyMenuLeft.showMenuButton();
  historyMenuRight.showMenuButton();
  gameMenuLeft.lockUndo(true);
  gameMenuRight.lockUndo(true);
}

void BoardGameSession::Impl::updateMenuTurn() {
  const bool even = moves.size() % 2 == 0;
  const bool locked = even == (verticalMode == paramsMenu.player1Black);
  gameMenuLeft.lockUndo(locked);
  gameMenuRight.lockUndo(!locked);
}

void BoardGameSession::Impl::undoMove() {
  if (screenState != kPlaying) return;
  int target = 0;
  if (playerCount == 2) {
    target = int(moves.size()) - 1;
    viewSide = !viewSide;
    if (verticalMode) {
      scene.view().tilt(viewSide);
    } else {
      scene.view().rotateBoard(viewSide);
    }
  } else {
    // Nothing while the computer's move is searched or waits to be shown.
    if (searching() || !aiMoveApplied) return;
    target = int(moves.size()) - 2;
  }
  std::cout << "totalMoves after: " << target << std::endl;
  if (target >= 0) {
    moves.resize(size_t(target));
    goToMove(target - 1);
  }
  skipNextMoveEnd = false;
  boardTextToHuds();
  glowRedTarget = glowGreenTarget = 0;
  setStatusBoth(BoardHud::None);
  if (playerCount == 2) {
    hudPlayer1.toggleClock();
    hudPlayer2.toggleClock();
  }
  if (isChess() && rules->sideToMoveInCheck()) showCheck();
}

void BoardGameSession::Impl::goToMove(int index) {
  cancelSearch();
  std::vector<std::string> kept;
  for (int i = 0; i <= index && i < int(moves.size()); ++i) kept.push_back(moves[size_t(i)]);
  rules->replay(kept);
  rebuildFromEngine(false);
}

void BoardGameSession::Impl::rebuildFromEngine(bool animate) {
  const std::string text = rules->boardText();
  if (isChess()) chess::chessBoardToText(true);
  model->setupFromPosition(&scene, text, rules->whiteToMove() ? 1 : 2, animate);
  clearMoveHelp();
  if (scene.capturedCount(true) > 0 || scene.capturedCount(false) > 0) skipNextMoveEnd = true;
  pieceCodeBoundary = int(model->getPlayer(1).getPieces().size()) + 1;
}

void BoardGameSession::Impl::resetBoard() {
  cancelSearch();
  scene.clearSelection();
  clearMoveHelp();
  glowRedTarget = glowGreenTarget = 0;
  rules->newGame();
  placeStartPosition();
  moves.clear();
}

void BoardGameSession::Impl::placeStartPosition() {
  static const std::string kChessStart = "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR";
  const std::string text = rules->boardText();
  if (isChess() && text == kChessStart) {
    chessModel->setupInitial(&scene);
    pieceCodeBoundary = initialBoundary();
  } else {
    // Checkers, or a chess start other than the usual one.
    model->setupFromPosition(&scene, text, rules->whiteToMove() ? 1 : 2, false);
    pieceCodeBoundary = int(model->getPlayer(1).getPieces().size()) + 1;
  }
}

void BoardGameSession::Impl::restart() {
  resetBoard();
  historyMenuLeft.hideMenuButton();
  historyMenuRight.hideMenuButton();
  startGame(true);
}

void BoardGameSession::Impl::backToStartMenu() {
  search.waitForThread(false);
  if (!moves.empty() && screenState == kPlaying) saveGame();
  resetBoard();
  screenState = kMenus;
  startMenu.show(true);
  scene.view().setMode(1);
  historyMenuLeft.hideMenuButton();
  historyMenuRight.hideMenuButton();
}

// --- Human moves ------------------------------------------------------------------

bool BoardGameSession::Impl::canBoardPress() const {
  return ready && dialog.getState() == MENU_HIDDEN && screenState == kPlaying && bothGameMenusHidden() &&
         aiMoveApplied && !piecesMoving && !scene.view().isTurning() && (isChess() || !piecesMovingBefore);
}

void BoardGameSession::Impl::boardPress(const PickResult& hit) {
  if (!canBoardPress()) return;
  if (isChess()) {
    chessPress(hit);
  } else {
    checkersPress(hit);
  }
}

void BoardGameSession::Impl::acceptedMove(const std::string& text) {
  glowRedTarget = glowGreenTarget = 0;
  setStatusBoth(BoardHud::None);
  clearMoveHelp();
  if (playerCount == 1) aiMustAnswer = true;
  moves.push_back(text);
}

void BoardGameSession::Impl::selectPiece(int code) {
  scene.selectMesh(code);
  if (isChess()) {
    chessMoveHelp(code + 1);
  } else {
    checkersMoveHelp();
  }
}

void BoardGameSession::Impl::chessPress(const PickResult& hit) {
  const bool moverWhite = model->getPlayerToMove() == 1;
  if (hit.isPiece()) {
    const int code = hit.meshIndex;
    const bool moversPiece = moverWhite ? code <= pieceCodeBoundary : code > pieceCodeBoundary;
    if (scene.hasSelection() && !moversPiece) {
      const int selected = scene.selectedMesh() + 1;
      const std::string text = chessModel->getMoveTextOntoPiece(selected, code + 1);
      if (!rules->playMove(text)) return;
      chessModel->movePieceOntoPiece(selected, code + 1);
      captureSoundPlayed = true;
      playSound("piece_capture");
      acceptedMove(text);
    } else if (moversPiece && model->hasPiece(code + 1)) {
      selectPiece(code);
    }
    return;
  }
  if (!hit.isCell || !scene.hasSelection()) return;
  if (hit.row < 0 || hit.row > 7 || hit.column < 0 || hit.column > 7) return;
  const int selected = scene.selectedMesh() + 1;
  const std::string text = chessModel->getMoveText(selected, hit.row, hit.column);
  if (!rules->playMove(text)) return;
  chessModel->movePiece(selected, hit.row, hit.column);
  acceptedMove(text);
}

void BoardGameSession::Impl::chessMoveHelp(int id) {
  clearMoveHelp();
  // Only between searches: the press that selects needs no computer move
  // pending, so the engine is free.
  if (searching()) return;
  const std::string from = model->getSquareName(id);
  if (from.size() != 2) return;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const std::string text = from + BoardGameModel::squareName(row, column);
      if (chess::chessIsLegalMove(chess::chessParseMove(text))) moveHelpCells[size_t(helpIndex(row, column))] = true;
    }
  }
}

void BoardGameSession::Impl::checkersMoveHelp() {
  clearMoveHelp();
  if (aiHasMoreSteps) return;
  for (const CheckersListedMove& move : movePaths) {
    if (!move.candidate || move.step >= int(move.landings.size())) continue;
    int row = 0, column = 0;
    if (squareCell(move.landings[size_t(move.step)], 0, row, column)) {
      moveHelpCells[size_t(helpIndex(row, column))] = true;
    }
  }
}

void BoardGameSession::Impl::checkersPress(const PickResult& hit) {
  const bool moverWhite = model->getPlayerToMove() == 1;
  if (hit.isPiece()) {
    const int code = hit.meshIndex;
    const bool moversPiece = moverWhite ? code <= pieceCodeBoundary : code > pieceCodeBoundary;
    if (!moversPiece || !model->hasPiece(code + 1) || aiStepPending) return;
    scene.selectMesh(code);
    movePaths.clear();
    checkersListMoves(movePaths);
    const std::string from = model->getSquareName(code + 1);
    for (size_t i = 0; i < movePaths.size(); ++i) {
      CheckersListedMove& move = movePaths[i];
      if (move.text.compare(0, from.size(), from) != 0 || from.empty()) {
        move.candidate = false;
        continue;
      }
      std::cout << "fullPath[" << i << "]: " << move.text << " ";
      for (const std::string& landing : move.landings) std::cout << landing << ":";
      std::cout << std::endl;
    }
    checkersMoveHelp();
    return;
  }
  if (!hit.isCell || !scene.hasSelection()) return;
  if (hit.row < 0 || hit.row > 7 || hit.column < 0 || hit.column > 7) return;
  const std::string target = BoardGameModel::squareName(hit.row, hit.column);
  CheckersListedMove* taken = nullptr;
  for (CheckersListedMove& move : movePaths) {
    if (move.candidate && move.step < int(move.landings.size()) && move.landings[size_t(move.step)] == target) {
      taken = &move;
      break;
    }
  }
  if (taken == nullptr) return;
  const int selected = scene.selectedMesh() + 1;
  const std::string text = taken->text;
  if (taken->step + 1 < int(taken->landings.size())) {
    aiStepPending = true;
    std::cout << "clicked on pos: " << target << std::endl;
    for (CheckersListedMove& move : movePaths) {
      if (move.step >= int(move.landings.size()) || move.landings[size_t(move.step)] != target) move.candidate = false;
    }
    checkersModel->movePiece(selected, hit.row, hit.column, false, text);
    for (CheckersListedMove& move : movePaths) {
      if (move.candidate) ++move.step;
    }
    checkersMoveHelp();
    return;
  }
  aiStepPending = false;
  if (!rules->playMove(text)) {
    ofLogError("BoardGameSession") << "the engine refused the listed move " << text;
    return;
  }
  checkersModel->movePiece(selected, hit.row, hit.column, true, std::string());
  movePaths.clear();
  acceptedMove(text);
}

// --- The computer's checkers move, landing by landing ---------------------------------

void BoardGameSession::Impl::playAiMove(bool continuing) {
  std::cout << "pc: " << aiMoveText << std::endl;
  CheckersListedMove* move = nullptr;
  for (CheckersListedMove& listed : movePaths) {
    if (listed.candidate && listed.text == aiMoveText) {
      move = &listed;
      break;
    }
  }
  int row = 0, column = 0;
  if (move == nullptr || move->step >= int(move->landings.size()) ||
      !squareCell(move->landings[size_t(move->step)], 0, row, column)) {
    // An empty or unknown search result is never shown.
    aiMoveApplied = true;
    aiHasMoreSteps = false;
    aiStepPending = false;
    movePaths.clear();
    endIfNoLegalMove();
    return;
  }
  if (!continuing || !scene.hasSelection()) {
    int fromRow = 0, fromColumn = 0;
    squareCell(move->text, 0, fromRow, fromColumn);
    const int id = model->getIdAt(fromRow, fromColumn);
    if (id == 0) {
      ofLogError("BoardGameSession") << "the computer's move " << aiMoveText << " starts on no piece of the board";
      aiMoveApplied = true;
      aiHasMoreSteps = false;
      movePaths.clear();
      return;
    }
    scene.selectMesh(id - 1);
  }
  const int selected = scene.selectedMesh() + 1;
  const std::string landing = move->landings[size_t(move->step)];
  if (!continuing) moves.push_back(aiMoveText);
  if (move->step + 1 < int(move->landings.size())) {
    aiStepPending = true;
    std::cout << "clicked on pos: " << landing << std::endl;
    const std::string text = move->text;
    for (CheckersListedMove& listed : movePaths) {
      if (listed.step >= int(listed.landings.size()) || listed.landings[size_t(listed.step)] != landing) {
        listed.candidate = false;
      }
    }
    checkersModel->movePiece(selected, row, column, false, text);
    for (CheckersListedMove& listed : movePaths) {
      if (listed.candidate) ++listed.step;
    }
    return;
  }
  std::cout << "endMove! : " << aiMoveText << std::endl;
  aiStepPending = false;
  glowRedTarget = glowGreenTarget = 0;
  setStatusBoth(BoardHud::None);
  checkersModel->movePiece(selected, row, column, true, std::string());
  aiMoveApplied = true;
  aiHasMoreSteps = false;
  movePaths.clear();
}

// --- Words --------------------------------------------------------------------------

void BoardGameSession::Impl::onMenuEvent(const std::string& word) {
  std::cout << "message = " << word << std::endl;
  if (word == "select_play") selectPlay();
  if (contains(word, "_cont_dialog_window")) answerContinue(word);
  if (contains(word, "show_resign_dialog")) askResign(word);
  if (contains(word, "undo_move")) undoMove();
  if (word == "yes_exit_dialog_window") backToStartMenu();
  if (word == "yes_resign_dialog_window_left" || word == "yes_resign_dialog_window_right") resign(word);
  if (contains(word, "show_exit_dialog")) {
    dialog.open(DIALOG_EXIT, kExitQuestion, "");
    if (contains(word, "vertical")) dialog.rotated = true;
  }
  if (contains(word, "show_restart_dialog")) {
    dialog.open(DIALOG_RESTART, kRestartQuestion, "");
    if (contains(word, "vertical")) dialog.rotated = true;
  }
  if (contains(word, "show_draw_dialog")) askDraw(word);
  if (word == "yes_draw_dialog_window") agreeDraw();
  if (word == "yes_restart_dialog_window") restart();
  if (word == "enableMoveHelp") moveHelp = true;
  if (word == "disableMoveHelp") moveHelp = false;
  if (word == "select_learn") {
    if (learnChess) learnChess->showBackButton();
    if (learnCheckers) learnCheckers->showBackButton();
  }
  if (word == "select_back_start_menu") startMenu.show(false);
  if (word == "select_one_player") paramsMenu.show(true);
  if (word == "select_two_player") paramsMenu.show(false);
  if (word == "select_back_player_menu") playerMenu.show();
  if (word == "select_play_game") {
    startMenu.hide();
    // The engines are process-wide: start from a fresh start position.
    resetBoard();
    startGame(true);
  }
  if (word == "save_history") saveHistory();
}

std::wstring BoardGameSession::Impl::player1Name() const { return paramsMenu.getPlayer1Name(); }
std::wstring BoardGameSession::Impl::player2Name() const { return paramsMenu.getPlayer2Name(); }

void BoardGameSession::Impl::askResign(const std::string& word) {
  if (screenState != kPlaying) return;
  // The side of the asking menu travels with the answer: the left menu is
  // player 1's (player 2's in vertical mode), the right one the other's.
  const bool left = contains(word, "left");
  const bool resignerIsPlayer1 = left != verticalMode;
  const std::wstring name = resignerIsPlayer1 ? player1Name() : player2Name();
  const std::wstring text = playerCount == 1 ? std::wstring(kResignQuestionAlone) : name + kResignQuestion;
  dialog.open(DIALOG_RESIGN, text, left ? "left" : "right");
  if (left && gameMenuLeft.rotated) dialog.rotated = true;
}

void BoardGameSession::Impl::resign(const std::string& word) {
  if (screenState != kPlaying) return;
  cancelSearch();
  BoardHud* winner = &hudPlayer2;
  if (playerCount == 2) {
    const bool left = contains(word, "_left");
    const bool resignerIsPlayer1 = left != verticalMode;
    winner = resignerIsPlayer1 ? &hudPlayer2 : &hudPlayer1;
  }
  winner->setStatus(BoardHud::Win);
  playSound("end_game");
  endGame();
}

void BoardGameSession::Impl::askDraw(const std::string& word) {
  if (screenState != kPlaying || playerCount != 2) return;
  const bool left = contains(word, "left");
  // The one asked: the other side of the offering menu.
  const std::wstring name = left != verticalMode ? player2Name() : player1Name();
  dialog.open(DIALOG_DRAW, name + kDrawQuestion, "");
  if (contains(word, "right") && gameMenuLeft.rotated) dialog.rotated = true;
}

void BoardGameSession::Impl::agreeDraw() {
  if (screenState != kPlaying) return;
  cancelSearch();
  setStatusBoth(BoardHud::Draw);
  endGame();
  playSound("draw");
}

void BoardGameSession::Impl::selectPlay() {
  if (std::filesystem::exists(savePath)) {
    dialog.open(DIALOG_CONTINUE, kContinueQuestion, "");
  } else {
    playerMenu.show();
  }
}

void BoardGameSession::Impl::answerContinue(const std::string& word) {
  if (contains(word, "yes") && loadGame()) {
    startGame(rules->whiteToMove());
  } else {
    playerMenu.show();
  }
  std::error_code ignored;
  std::filesystem::remove(savePath, ignored);
}

void BoardGameSession::Impl::saveHistory() {
  if (windowCalls.iconify) windowCalls.iconify();
  fileDialog.openDialog();
}

// --- Saved games ------------------------------------------------------------------

void BoardGameSession::Impl::saveGame() {
  SavedGame game;
  game.moves = moves;
  game.player1 = paramsMenu.getPlayer1Name();
  game.player2 = paramsMenu.getPlayer2Name();
  game.onePlayer = paramsMenu.onePlayer;
  game.player1Black = paramsMenu.player1Black;
  game.verticalMode = paramsMenu.isVerticalMode();
  game.gameOnTime = paramsMenu.gameOnTime;
  game.boardRotationMode = paramsMenu.isBoardRotationMode();
  game.player1Time = int(hudPlayer1.getRemainingTime() / 1000000);
  game.player2Time = int(hudPlayer2.getRemainingTime() / 1000000);
  game.timeMode = paramsMenu.getTimeMode();
  game.aiLevel = paramsMenu.getLevel(isChess());
  if (!writeSavedGame(savePath, game)) {
    ofLogWarning("BoardGameSession") << "the game could not be saved to " << savePath;
    return;
  }
  // The file is complete and closed: a test reads it after this line.
  std::cout << "Saved game written: " << savePath << std::endl;
}

bool BoardGameSession::Impl::loadGame() {
  SavedGame game;
  if (!readSavedGame(savePath, maxLevel(), game)) return false;
  paramsMenu.nameBox1.setText(game.player1);
  paramsMenu.nameBox2.setText(game.player2);
  paramsMenu.onePlayer = game.onePlayer;
  paramsMenu.player1Black = game.player1Black;
  paramsMenu.gameOnTime = game.gameOnTime;
  paramsMenu.setMode(game.verticalMode);
  paramsMenu.setRotationAndBlackout(game.boardRotationMode);
  if (game.gameOnTime) {
    savedClock1 = game.player1Time;
    if (!game.onePlayer) savedClock2 = game.player2Time;
    paramsMenu.setTimeMode(game.timeMode);
  }
  if (game.onePlayer) paramsMenu.setLevel(game.aiLevel);
  // Every move is checked against the game's move form and played on the
  // engine; the replay stops at the first one refused.
  const size_t played = rules->replay(game.moves);
  if (played < game.moves.size()) {
    ofLogWarning("BoardGameSession") << "saved game: move " << played + 1 << " (\"" << game.moves[played]
                                     << "\") refused; the game continues after move " << played;
  }
  moves.assign(game.moves.begin(), game.moves.begin() + long(played));
  rebuildFromEngine(true);
  return true;
}

// --- Helpers --------------------------------------------------------------------------

void BoardGameSession::Impl::playSound(const std::string& name) {
  ofxInteractiveObject* sound = soundsLayer ? gameScene.findObject("sounds", name) : nullptr;
  if (sound == nullptr) {
    if (missingSounds.insert(name).second) ofLogWarning("BoardGameSession") << "no sound " << name << " in sounds";
    return;
  }
  sound->play();
}

BoardHud& BoardGameSession::Impl::hudOfColour(bool white) {
  if (white) return player1Black ? hudPlayer2 : hudPlayer1;
  return player1Black ? hudPlayer1 : hudPlayer2;
}

BoardHud& BoardGameSession::Impl::hudOfColourToMove() { return hudOfColour(rules->whiteToMove()); }

void BoardGameSession::Impl::setStatusBoth(int code) {
  hudPlayer1.setStatus(code);
  hudPlayer2.setStatus(code);
}

void BoardGameSession::Impl::boardTextToHuds() {
  const std::string text = rules->boardText();
  hudPlayer1.setBoardText(text);
  if (playerCount == 2) hudPlayer2.setBoardText(text);
}

bool BoardGameSession::Impl::bothGameMenusHidden() const {
  return gameMenuLeft.getState() == MENU_HIDDEN && gameMenuRight.getState() == MENU_HIDDEN;
}

bool BoardGameSession::Impl::bothHistoryMenusHidden() const {
  return historyMenuLeft.getState() == MENU_HIDDEN && historyMenuRight.getState() == MENU_HIDDEN;
}

// --- The session ------------------------------------------------------------------------

BoardGameSession::BoardGameSession(BoardGameKind kind) : impl_(std::make_unique<Impl>(*this, kind, nullptr)) {}

BoardGameSession::BoardGameSession(BoardGameKind kind, std::unique_ptr<GameRules> rules)
    : impl_(std::make_unique<Impl>(*this, kind, std::move(rules))) {}

BoardGameSession::~BoardGameSession() {
  impl_->search.waitForThread(false);
  ofRemoveListener(impl_->fileDialog.pathEvent, this, &BoardGameSession::onDialogPath);
}

BoardGameKind BoardGameSession::kind() const { return impl_->kind; }
std::string BoardGameSession::gameFolder() const { return impl_->folder(); }
BoardScene& BoardGameSession::boardScene() { return impl_->scene; }
void BoardGameSession::setup() { impl_->setup(); }
void BoardGameSession::setWindowCalls(SessionWindowCalls calls) { impl_->windowCalls = std::move(calls); }
void BoardGameSession::update() { impl_->update(); }
void BoardGameSession::setPiecesMoving(bool moving) { impl_->piecesMoving = moving; }
bool BoardGameSession::isReady() const { return impl_->ready; }
int BoardGameSession::screenState() const { return impl_->screenState; }
int BoardGameSession::playerCount() const { return impl_->playerCount; }
float BoardGameSession::glowRed() const { return impl_->glowRed; }
float BoardGameSession::glowGreen() const { return impl_->glowGreen; }
float BoardGameSession::impulseValue() const { return impl_->warningLightImpulse.getValue(); }
bool BoardGameSession::moveHelpEnabled() const { return impl_->moveHelp; }
const std::vector<bool>& BoardGameSession::moveHelpCells() const { return impl_->moveHelpCells; }
float BoardGameSession::blackoutValue() const { return impl_->isChess() ? 0.0f : impl_->blackoutValue; }

void BoardGameSession::fillFrameInputs(BoardFrameInputs& inputs) const {
  const Impl& s = *impl_;
  inputs.shadowEnabled = false;
  inputs.reflectionEnabled = true;
  inputs.lightEnabled = {{true, true}};
  const float impulse = s.warningLightImpulse.getValue();
  inputs.skyBoxPowerR = impulse * 0.5f * s.glowRed;
  inputs.skyBoxPowerG = impulse * 0.5f * s.glowGreen;
  inputs.impulseSelectionLight = s.moveHelp ? impulse : 0.0f;
  const bool show = s.moveHelp && s.scene.hasSelection() && (s.isChess() || !s.aiHasMoreSteps);
  for (size_t i = 0; i < 64; ++i) inputs.boardActive[i] = show && s.moveHelpCells[i];
}

void BoardGameSession::drawOverlays() {
  Impl& s = *impl_;
  if (!s.ready) return;
  if (s.screenState == kMenus) {
    s.startMenu.draw();
    if (s.learnChess) s.learnChess->draw();
    if (s.learnCheckers) s.learnCheckers->draw();
    s.playerMenu.draw();
    s.paramsMenu.draw();
    s.dialog.draw();
    return;
  }
  s.hudPlayer1.draw();
  s.hudPlayer2.draw();
  auto pair = [](GameMenu& menu, HistoryMenu& history) {
    if (menu.getState() == MENU_HIDDEN) {
      menu.draw();
      history.draw();
    } else {
      history.draw();
      menu.draw();
    }
  };
  if (s.playerCount == 2) pair(s.gameMenuLeft, s.historyMenuLeft);
  pair(s.gameMenuRight, s.historyMenuRight);
  s.dialog.draw();
}

void BoardGameSession::drawLoadingScreen() { impl_->gameScene.drawLoadingScreen(); }

bool BoardGameSession::pictureMoving() const {
  const Impl& s = *impl_;
  if (!s.ready) return true;
  const bool two = s.playerCount == 2;
  if (s.startMenu.isMoving() || s.playerMenu.isMoving() || s.paramsMenu.isMoving() || s.dialog.isMoving() ||
      s.gameMenuRight.isMoving() || s.historyMenuRight.isMoving() ||
      (two && (s.gameMenuLeft.isMoving() || s.historyMenuLeft.isMoving()))) {
    return true;
  }
  if (s.learnChess && s.learnChess->needsDraw()) return true;
  if (s.learnCheckers && s.learnCheckers->needsDraw()) return true;
  if (s.screenState == kMenus) {
    if (s.paramsMenu.cursorBlinks()) return true;
  } else if (s.hudPlayer1.changesWhenDrawn() || s.hudPlayer2.changesWhenDrawn()) {
    return true;
  }
  if (s.scene.anyPieceMoving() || s.piecesMoving || s.scene.view().isTurning()) return true;
  return !s.isChess() && s.animBlackout.isPlaying;
}

void BoardGameSession::pictureValues(PictureValues& out) const {
  Impl& s = *impl_;
  out.addScene(s.gameScene);
  out.add(static_cast<float>(s.screenState));
  out.add(static_cast<float>(s.playerCount));
  out.add(s.blackoutValue);
  out.add(s.scene.hasSelection() ? static_cast<float>(s.scene.selectedMesh()) : -1.0f);
  // What the render passes are given. The sky's glow eases toward its
  // target without end: in steps of a colour level it settles. The impulse
  // pulses without end too, but lights only the move-help cells.
  BoardFrameInputs inputs;
  fillFrameInputs(inputs);
  out.add(std::round(inputs.skyBoxPowerR * 255));
  out.add(std::round(inputs.skyBoxPowerG * 255));
  bool anyCellLit = false;
  for (bool cell : inputs.boardActive) {
    out.add(cell ? 1.0f : 0.0f);
    anyCellLit = anyCellLit || cell;
  }
  out.add(anyCellLit ? inputs.impulseSelectionLight : 0.0f);
  // In the menus the start menu's black lies over the board; once it is
  // opaque the orbit behind it changes nothing on screen.
  const bool boardSeen = s.screenState != kMenus || s.startMenu.backgroundAlpha < 255;
  if (boardSeen) {
    const BoardView& view = s.scene.view();
    out.add(view.getCameraPosition());
    out.add(view.getBoardTurn());
    out.add(view.getTilt());
    out.add(s.scene.boardRotationDegrees());
  }
}

void BoardGameSession::keyPressed(int key) {
  Impl& s = *impl_;
  if (!s.ready) return;
  if (s.learnChess) s.learnChess->keyPressed(key);
  s.paramsMenu.keyPressed(key);
}

void BoardGameSession::mousePressed(int x, int y, int button) {
  Impl& s = *impl_;
  if (!s.ready || s.dialog.getState() != MENU_HIDDEN) return;
  if (s.learnChess) s.learnChess->mousePressed(x, y, button);
  if (s.learnCheckers) s.learnCheckers->mousePressed(x, y, button);
  if (s.screenState == kGameOver && s.bothGameMenusHidden()) {
    if (s.playerCount == 2) s.historyMenuLeft.mousePressed(x, y);
    s.historyMenuRight.mousePressed(x, y);
  }
}

void BoardGameSession::mouseDragged(int x, int y, int button) {
  Impl& s = *impl_;
  if (!s.ready) return;
  s.paramsMenu.mouseDragged(x, y);
  if (s.learnChess) s.learnChess->mouseDragged(x, y, button);
  if (s.learnCheckers) s.learnCheckers->mouseDragged(x, y, button);
  if (s.screenState == kGameOver && s.bothGameMenusHidden()) {
    if (s.playerCount == 2) s.historyMenuLeft.mouseDragged(x, y);
    s.historyMenuRight.mouseDragged(x, y);
  }
}

void BoardGameSession::mouseReleased(int x, int y, int button) {
  Impl& s = *impl_;
  if (!s.ready) return;
  s.dialog.mouseReleased(x, y);
  if (s.dialog.getState() != MENU_HIDDEN) return;
  s.startMenu.mouseReleased(x, y);
  s.playerMenu.mouseReleased(x, y);
  s.paramsMenu.mouseReleased(x, y);
  if (s.learnChess) s.learnChess->mouseReleased(x, y, button);
  if (s.learnCheckers) s.learnCheckers->mouseReleased(x, y, button);
  if (s.screenState != kMenus && s.bothHistoryMenusHidden()) {
    if (s.playerCount == 2) s.gameMenuLeft.mouseReleased(x, y);
    s.gameMenuRight.mouseReleased(x, y);
  }
  if (s.screenState == kPlaying && s.bothGameMenusHidden()) {
    s.hudPlayer1.touch(float(x), float(y));
    if (s.playerCount == 2) s.hudPlayer2.touch(float(x), float(y));
  }
  if (s.screenState == kGameOver && s.bothGameMenusHidden()) {
    if (s.playerCount == 2) s.historyMenuLeft.mouseReleased(x, y);
    s.historyMenuRight.mouseReleased(x, y);
  }
}

bool BoardGameSession::canBoardPress() const { return impl_->canBoardPress(); }
void BoardGameSession::boardPress(const PickResult& hit) { impl_->boardPress(hit); }
void BoardGameSession::onMenuEvent(std::string& word) { impl_->onMenuEvent(word); }

void BoardGameSession::onMoveSelected(int& index) {
  // Replays a finished game's position; the game's moves stay as they are.
  if (impl_->screenState != kGameOver) return;
  impl_->goToMove(index);
}

void BoardGameSession::onDialogPath(std::wstring& path) { impl_->pathSlot.put(path); }

ofxInteractive& BoardGameSession::gameScene() { return impl_->gameScene; }
ofxInteractive& BoardGameSession::loadingScene() { return impl_->loadingScene; }
StartMenu& BoardGameSession::startMenu() { return impl_->startMenu; }
PlayerMenu& BoardGameSession::playerMenu() { return impl_->playerMenu; }
ParamsMenu& BoardGameSession::paramsMenu() { return impl_->paramsMenu; }
lessons::LearnMenu* BoardGameSession::chessLearnMenu() { return impl_->learnChess.get(); }
lessons::LearnMenuCheckers* BoardGameSession::checkersLearnMenu() { return impl_->learnCheckers.get(); }
GameMenu& BoardGameSession::gameMenuLeft() { return impl_->gameMenuLeft; }
GameMenu& BoardGameSession::gameMenuRight() { return impl_->gameMenuRight; }
HistoryMenu& BoardGameSession::historyMenuLeft() { return impl_->historyMenuLeft; }
HistoryMenu& BoardGameSession::historyMenuRight() { return impl_->historyMenuRight; }
HistoryList& BoardGameSession::moveList() { return impl_->moveList; }
DialogWindow& BoardGameSession::dialog() { return impl_->dialog; }
BoardHud& BoardGameSession::hudPlayer1() { return impl_->hudPlayer1; }
BoardHud& BoardGameSession::hudPlayer2() { return impl_->hudPlayer2; }
ChessFsUtils& BoardGameSession::fileDialog() { return impl_->fileDialog; }
const BoardGameModel& BoardGameSession::model() const { return *impl_->model; }
const std::vector<std::string>& BoardGameSession::moves() const { return impl_->moves; }
const std::string& BoardGameSession::savePath() const { return impl_->savePath; }
bool BoardGameSession::isSearching() const { return impl_->searching(); }
void BoardGameSession::waitForSearch() { impl_->search.waitForThread(false); }
bool BoardGameSession::aiMoveApplied() const { return impl_->aiMoveApplied; }
const std::vector<int>& BoardGameSession::weakMoveFlags() const { return impl_->weakMoveFlags; }
int BoardGameSession::weakMoveIndex() const { return impl_->weakMoveIndex; }
bool BoardGameSession::landingPending() const { return impl_->aiStepPending; }

}  // namespace boardgames
