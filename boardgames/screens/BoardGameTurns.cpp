// The session's turns: a game's start (view, panels, clocks, menus, the
// computer's first move) and the pass at the end of each move.

#include "boardgames/hud/BoardHud.h"
#include "boardgames/screens/BoardGameSessionImpl.h"
#include "ofLog.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace boardgames {

// The old search has to be dropped first, because the rules are queried and possibly searched
// again below. The parameters are then read into the session's fields before the panels and the
// view use them. whiteToMove may be false when a saved game resumes with black to move.
void BoardGameSession::Impl::startGame(bool whiteToMove) {
  dropComputerMove();
  flow.take(BoardGameStep::Start);
  scene.view().setMode(0);
  for (GameMenu* menu : {&overlays.gameMenuLeft(), &overlays.gameMenuRight()}) {
    menu->setDrawLineDimmed(false);
    menu->setResignLineDimmed(false);
  }
  const ParamsMenu& params = overlays.paramsMenu();
  const bool onePlayer = params.onePlayer;
  player1Black = params.player1Black;
  gameOnTime = params.gameOnTime;
  if (onePlayer) {
    playerCount = 1;
    verticalMode = false;
    boardRotationMode = false;
    level = params.getLevel(isChess());
    computer.planWeakMoves(level, isChess());
    // Against the computer the board is turned to the child's colour once, and
    // turnBoardAfterMove() leaves it there.
    scene.view().rotateBoard(!player1Black);
    scene.view().tilt(true);
  } else {
    playerCount = 2;
    computer.clearWeakMoves();
    verticalMode = params.isVerticalMode();
    boardRotationMode = params.isBoardRotationMode();
    viewSide = whiteToMove;
    if (verticalMode) {
      // side comes out true exactly when player 1 is to move: with player 1 black and black to
      // move, !player1Black gives false and the second line flips it to true. The board's rotation
      // stays with player 1, and only the tilt follows the turn.
      bool side = !player1Black;
      if (!whiteToMove) side = !side;
      scene.view().rotateBoard(!player1Black);
      scene.view().tilt(side);
      // turnBoardAfterMove() flips viewSide before using it, so it has to match the tilt just set.
      viewSide = side;
    } else {
      scene.view().rotateBoard(whiteToMove);
      scene.view().tilt(true);
    }
  }
  // Reads player1Black and verticalMode, so both must hold the new game's values by now.
  setUpPanels(onePlayer);
  // The last argument tells whether player 1 moves first: white to move and player 1 white gives
  // true != false, which is true.
  clocks.start(gameOnTime, params.getTimeMode(), !onePlayer, whiteToMove != player1Black);

  GameMenu& left = overlays.gameMenuLeft();
  GameMenu& right = overlays.gameMenuRight();
  if (!onePlayer) {
    left.showMenuButton();
    left.left = true;
    overlays.historyMenuLeft().left = true;
    left.rotated = verticalMode;
    overlays.historyMenuLeft().rotated = verticalMode;
    left.lockUndo(true);
  }
  right.setDrawLineDimmed(onePlayer);
  right.showMenuButton();
  right.lockUndo(true);
  // A resumed position can already be in check. The glow and status are set here without
  // showCheck(), so only the start sound plays.
  if (isChess() && rules->sideToMoveInCheck()) {
    glowRedTarget = glowGreenTarget = 1;
    hudOfColourToMove().setStatus(BoardHud::Check);
  }
  playSound("start_game");

  // A saved game may stop where the side to move has no move: the game ends
  // as the end of that move would have ended it, before any search.
  if (endIfNoLegalMove()) return;
  // The computer has the colour player 1 does not: player 1 black with white to move gives true ==
  // true, so the computer opens.
  const bool computerToMove = onePlayer && (player1Black == whiteToMove);
  if (computerToMove) startComputerMove();
}

void BoardGameSession::Impl::setUpPanels(bool onePlayer) {
  ofxInteractiveLayer* small = gameScene.getLayer("small_board");
  const char* font = isChess() ? BoardHud::kChessNameFont : BoardHud::kCheckersNameFont;
  ofxInteractiveObject* board1 = gameScene.findObject("small_board", "board1");
  ofxInteractiveObject* board2 = gameScene.findObject("small_board", "board2");
  // board1 goes to whoever plays white and board2 to black, so the two swap when player 1 is
  // black.
  ofxInteractiveObject* own1 = player1Black ? board2 : board1;
  ofxInteractiveObject* own2 = player1Black ? board1 : board2;
  const ofRectangle smallBoard(28, 33, 431, 431);
  const std::string text = rules->boardText();
  const ParamsMenu& params = overlays.paramsMenu();
  BoardHud& hud1 = overlays.hudPlayer1();
  BoardHud& hud2 = overlays.hudPlayer2();
  hud1.setup(small, own1, smallBoard, onePlayer || verticalMode, 458, player1Black, font);
  hud1.setName(params.getPlayer1Name());
  hud1.setBoardText(text);
  if (!onePlayer) {
    hud2.setup(small, own2, smallBoard, true, 458, !player1Black, font);
    hud2.setName(params.getPlayer2Name());
    hud2.setBoardText(text);
    if (verticalMode) hud2.setFlipped(true);
  } else {
    hud2.setup(small, own2, smallBoard, false, 458, !player1Black, font);
    ofxInteractiveObject* robot = gameScene.findObject("params_menu", "robot_text");
    // A missing object costs only the name: the warning is logged and the panel gets an empty one.
    if (robot == nullptr) ofLogWarning("BoardGameSession") << "no object robot_text in params_menu";
    hud2.setName(robot ? robot->getText() : std::wstring());
    hud2.setComputerPlayer();
  }
}

// Call it only once the engine has the checked side to move, since the status goes to that side's
// panel.
void BoardGameSession::Impl::showCheck() {
  glowRedTarget = glowGreenTarget = 1;
  playSound("check");
  hudOfColourToMove().setStatus(BoardHud::Check);
}

// --- The end of each move ---------------------------------------------------------

void BoardGameSession::Impl::endOfMove() {
  // Lets the pass through only when pieces were moving before and now stand still. A running
  // search holds it back, because the pass queries the engine.
  if (piecesMoving || !piecesMovingBefore || computer.searching()) return;
  if (isChess()) {
    chessEndOfMove();
  } else {
    checkersEndOfMove();
  }
  // Cleared after the pass whichever way it returned, so the flag suppresses one move end at most.
  skipNextMoveEnd = false;
}

// Promotion comes first so that the later steps see the final piece. A finished game stops the
// pass before the clocks turn or the computer is asked to answer.
void BoardGameSession::Impl::chessEndOfMove() {
  boardTextToHuds();
  std::cout << "END MOVE" << std::endl;
  // The promotion letter of the move (the computer may choose a knight); a
  // move without one promotes to a queen.
  const char letter = !moves.empty() && moves.back().size() == 5 ? moves.back()[4] : 0;
  // For "e7e8n" the letter is n; for "e7e8" it is 0.
  chessModel->applyPromotion(letter);
  if (!playing()) return;
  if (endIfNoLegalMove()) return;
  if (skipNextMoveEnd) return;
  const std::string text = rules->boardText();
  // No queen, rook, bishop, knight or pawn of either colour is left, so only the kings remain and
  // the game is drawn. A king with one knight does not match.
  if (text.find_first_of("qrbnpQRBNP") == std::string::npos) {
    setStatusBoth(BoardHud::Draw);
    playSound("end_game");
    endGame();
    return;
  }
  clocks.turn(twoPlayers());
  // Must stay ahead of answerMove(), which may start a search; the engine must not be queried
  // while one runs.
  if (rules->sideToMoveInCheck()) showCheck();
  answerMove();
  if (captureSoundPlayed) {
    captureSoundPlayed = false;
  } else if (!moves.empty()) {
    int row = 0, column = 0;
    // Offset 2 is the target square: "e2e4" reads e4, which is row 4, column 4. The piece standing
    // there picks the sound.
    squareCell(moves.back(), 2, row, column);
    playSound(chessModel->getOpponentNameAt(row, column) == "Pawn" ? "move_pawn" : "move_piece");
  }
  turnBoardAfterMove();
}

// In checkers one move may take several landings, and this pass runs after each. Clocks, answer
// and board turn therefore sit at the end, behind the early returns for an unfinished move.
void BoardGameSession::Impl::checkersEndOfMove() {
  boardTextToHuds();
  std::cout << "END MOVE" << std::endl;
  checkersModel->applyCrowning();
  if (!playing()) return;
  if (aiHasMoreSteps) {
    // The next landing of the computer's move: the rest of the pass waits
    // for its last landing (clocks and the turn must change once per move).
    playAiMove(true);
    playSound("move_pawn");
    return;
  }
  // Unlike in chess, the skip comes before the test for a side without moves, so a skipped pass
  // cannot end the game.
  if (skipNextMoveEnd) return;
  if (endIfNoLegalMove()) return;
  if (captureSoundPlayed) {
    captureSoundPlayed = false;
  } else if (!moves.empty()) {
    playSound("move_pawn");
  }
  // While a step is still pending the move is not over, so the turn must not change hands yet.
  if (aiStepPending) return;
  clocks.turn(twoPlayers());
  answerMove();
  turnBoardAfterMove();
}

// The computer answers the child's move; the undo buttons follow the turn.
void BoardGameSession::Impl::answerMove() {
  // The flag is used up before the search starts, so a later pass starts no second search unless
  // it is set again.
  if (aiMustAnswer) {
    aiMustAnswer = false;
    if (!moves.empty()) {
      std::cout << "human: " << moves.back() << std::endl;
      startComputerMove();
    }
  }
  updateMenuTurn();
}

// viewSide flips once per finished move, even when no view change follows from it here. Vertical
// mode wins over board rotation mode.
void BoardGameSession::Impl::turnBoardAfterMove() {
  if (!twoPlayers()) return;
  viewSide = !viewSide;
  if (verticalMode) {
    scene.view().tilt(viewSide);
  } else if (boardRotationMode) {
    scene.view().rotateBoard(viewSide);
  } else if (isChess()) {
    scene.view().setBoardRotation(viewSide);
  } else {
    // Checkers does not turn the board here: the flag is reset and the blackout started, and the
    // turn happens behind it.
    blackoutTurnDone = false;
    animBlackout.play();
  }
}

}  // namespace boardgames
