// The session's game flow: the words, starting a game, its end-of-move pass,
// ending, undoing, replaying, restarting and leaving it, and the saved game.

#include "boardgames/hud/BoardHud.h"
#include "boardgames/screens/BoardGameSessionImpl.h"
#include "boardgames/screens/MoveHistoryText.h"
#include "engines/chess/ChessEngine.h"
#include "ofLog.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace boardgames {

namespace {

const wchar_t* const kContinueQuestion = L"У ВАС ЕСТЬ НЕЗАКОНЧЕННАЯ ИГРА. ХОТИТЕ ПРОДОЛЖИТЬ?";
const wchar_t* const kExitQuestion = L"ВЫ УВЕРЕНЫ, ЧТО ХОТИТЕ ВЫЙТИ?";
const wchar_t* const kRestartQuestion = L"НАЧАТЬ ИГРУ СНАЧАЛА?";
// Starts with a comma because askResign joins it behind the resigning player's name. The
// one-player question stands without a name.
const wchar_t* const kResignQuestion = L", ВЫ ХОТИТЕ СДАТЬСЯ?";
const wchar_t* const kResignQuestionAlone = L"   ВЫ ХОТИТЕ СДАТЬСЯ?   ";
const wchar_t* const kDrawQuestion = L", ВЫ СОГЛАСНЫ НА НИЧЬЮ?";

// Words carry their details as parts: "yes_resign_dialog_window_left" holds both the answer and
// the side, so handlers look for a piece of the word instead of comparing it whole.
bool contains(const std::string& word, const char* part) { return word.find(part) != std::string::npos; }

}  // namespace

// --- Words ------------------------------------------------------------------------

// In the order the words were always taken: one word may make several calls.
void BoardGameSession::Impl::routeWords() {
  MenuRouter& r = router;
  r.onWord("select_play", [this](const std::string&) { selectPlay(); });
  r.onPart("_cont_dialog_window", [this](const std::string& w) { answerContinue(w); });
  r.onPart("show_resign_dialog", [this](const std::string& w) { askResign(w); });
  r.onPart("undo_move", [this](const std::string&) { undoMove(); });
  r.onWord("yes_exit_dialog_window", [this](const std::string&) { backToStartMenu(); });
  r.onWord("yes_resign_dialog_window_left", [this](const std::string& w) { resign(w); });
  r.onWord("yes_resign_dialog_window_right", [this](const std::string& w) { resign(w); });
  // Makes a handler for a question whose text needs no player name. The inner lambda copies the
  // kind and the text pointer, so it stays valid after this method returns; the pointers lead to
  // constants that live as long as the program.
  auto ask = [this](DialogKind type, const wchar_t* question) {
    return [this, type, question](const std::string& w) {
      overlays.dialog().open(type, question, "");
      if (contains(w, "vertical")) overlays.dialog().rotated = true;
    };
  };
  r.onPart("show_exit_dialog", ask(DIALOG_EXIT, kExitQuestion));
  r.onPart("show_restart_dialog", ask(DIALOG_RESTART, kRestartQuestion));
  r.onPart("show_draw_dialog", [this](const std::string& w) { askDraw(w); });
  r.onWord("yes_draw_dialog_window", [this](const std::string&) { agreeDraw(); });
  r.onWord("yes_restart_dialog_window", [this](const std::string&) { restart(); });
  r.onWord("enableMoveHelp", [this](const std::string&) { moveHelp = true; });
  r.onWord("disableMoveHelp", [this](const std::string&) { moveHelp = false; });
  r.onWord("select_learn", [this](const std::string&) { overlays.showLessons(); });
  r.onWord("select_back_start_menu", [this](const std::string&) { overlays.startMenu().show(false); });
  r.onWord("select_one_player", [this](const std::string&) { overlays.paramsMenu().show(true); });
  r.onWord("select_two_player", [this](const std::string&) { overlays.paramsMenu().show(false); });
  r.onWord("select_back_player_menu", [this](const std::string&) { overlays.playerMenu().show(); });
  r.onWord("select_play_game", [this](const std::string&) {
    overlays.startMenu().hide();
    // The engines are process-wide: start from a fresh start position.
    resetBoard();
    startGame(true);
  });
  r.onWord("save_history", [this](const std::string&) { saveHistory(); });
}

void BoardGameSession::Impl::onWord(const std::string& word) {
  std::cout << "message = " << word << std::endl;
  router.route(word);
}

void BoardGameSession::Impl::replayTo(int index) {
  // Replays a finished game's position; the game's moves stay as they are.
  if (flow.is(BoardGameState::GameOver)) goToMove(index);
}

void BoardGameSession::Impl::askResign(const std::string& word) {
  if (!playing()) return;
  // The side of the asking menu travels with the answer: the left menu is
  // player 1's (player 2's in vertical mode), the right one the other's.
  const bool left = contains(word, "left");
  // Traced for the right menu: left is false, so in vertical mode false != true makes player 1 the
  // resigner, and otherwise player 2.
  const bool resignerIsPlayer1 = left != verticalMode;
  const ParamsMenu& params = overlays.paramsMenu();
  const std::wstring name = resignerIsPlayer1 ? params.getPlayer1Name() : params.getPlayer2Name();
  const std::wstring text = playerCount == 1 ? std::wstring(kResignQuestionAlone) : name + kResignQuestion;
  overlays.dialog().open(DIALOG_RESIGN, text, left ? "left" : "right");
  if (left && overlays.gameMenuLeft().rotated) overlays.dialog().rotated = true;
}

void BoardGameSession::Impl::resign(const std::string& word) {
  if (!playing()) return;
  dropComputerMove();
  // Against the computer the resigner is player 1, so player 2's panel wins whatever side the word
  // names. With two players the side in the word decides.
  BoardHud* winner = &overlays.hudPlayer2();
  if (twoPlayers()) {
    const bool left = contains(word, "_left");
    const bool resignerIsPlayer1 = left != verticalMode;
    winner = resignerIsPlayer1 ? &overlays.hudPlayer2() : &overlays.hudPlayer1();
  }
  winner->setStatus(BoardHud::Win);
  playSound("end_game");
  endGame();
}

void BoardGameSession::Impl::askDraw(const std::string& word) {
  if (!playing() || !twoPlayers()) return;
  const bool left = contains(word, "left");
  // The one asked: the other side of the offering menu.
  const ParamsMenu& params = overlays.paramsMenu();
  // The test is the one in askResign, but the names are swapped: an offer from the left menu
  // outside vertical mode is player 1's, so player 2 is named in the question.
  const std::wstring name = left != verticalMode ? params.getPlayer2Name() : params.getPlayer1Name();
  overlays.dialog().open(DIALOG_DRAW, name + kDrawQuestion, "");
  // The dialog turns towards the player who answers. An offer from the right menu is answered on
  // the left, so it takes over the left menu's rotation; in askResign the asking side answers
  // itself.
  if (contains(word, "right") && overlays.gameMenuLeft().rotated) overlays.dialog().rotated = true;
}

void BoardGameSession::Impl::agreeDraw() {
  if (!playing()) return;
  dropComputerMove();
  setStatusBoth(BoardHud::Draw);
  endGame();
  playSound("draw");
}

void BoardGameSession::Impl::selectPlay() {
  // With a saved game the choice waits for the dialog, whose answer comes back as a word and
  // reaches answerContinue.
  if (store.exists()) {
    overlays.dialog().open(DIALOG_CONTINUE, kContinueQuestion, "");
  } else {
    overlays.playerMenu().show();
  }
}

void BoardGameSession::Impl::answerContinue(const std::string& word) {
  // A "no" never reads the save, and a save that can't be read leads to the player menu just as
  // "no" does.
  if (contains(word, "yes") && loadGame()) {
    // The side to move comes from the replayed position: after three moves from the usual start it
    // is black's turn, and false is passed.
    startGame(rules->whiteToMove());
  } else {
    overlays.playerMenu().show();
  }
  // Removed after either answer, so a save is offered once. It must come after loadGame, which
  // reads it; leaving an unfinished game writes a new one.
  store.remove();
}

void BoardGameSession::Impl::saveHistory() {
  if (windowCalls.iconify) windowCalls.iconify();
  fileDialog.openDialog();
}

// --- Saved games ------------------------------------------------------------------

void BoardGameSession::Impl::saveGame() {
  SavedGame game = savedOptions(overlays.paramsMenu(), isChess());
  game.moves = moves;
  // The cast keeps whole units: a remaining time of 90500000 is saved as 90.
  game.player1Time = int(overlays.hudPlayer1().getRemainingTime() / 1000000);
  game.player2Time = int(overlays.hudPlayer2().getRemainingTime() / 1000000);
  store.write(game);
}

bool BoardGameSession::Impl::loadGame() {
  SavedGame game;
  // A failed read returns before the options, the clocks, the move list or the board are touched.
  if (!store.read(maxLevel(), game)) return false;
  restoreOptions(game, overlays.paramsMenu());
  // In a one-player game no time is passed for the second clock, whatever the save holds.
  if (game.gameOnTime) clocks.restoreOnce(game.player1Time, game.onePlayer ? std::nullopt : game.player2Time);
  // Every move is checked against the game's move form and played on the
  // engine; the replay stops at the first one refused.
  const size_t played = rules->replay(game.moves);
  // The count of accepted moves is also the index of the refused one. With ten moves and the
  // seventh refused, played is 6: the log names move 7, moves[6], and six moves are kept.
  if (played < game.moves.size()) {
    ofLogWarning("BoardGameSession") << "saved game: move " << played + 1 << " (\"" << game.moves[played]
                                     << "\") refused; the game continues after move " << played;
  }
  // The list is cut to what the engine accepted, so it matches the engine's position when later
  // undos and replays count on it.
  moves.assign(game.moves.begin(), game.moves.begin() + long(played));
  rebuildFromEngine(true);
  return true;
}

// --- Ending, undoing, replaying, leaving ---------------------------------------------------

bool BoardGameSession::Impl::endIfNoLegalMove() {
  // Returns true only when this call ended the game. Having no legal move concerns the side to
  // move, so that side is the loser below, unless it is a chess stalemate.
  if (!playing() || rules->legalMoveCount() > 0) return false;
  playSound("end_game");
  if (isChess()) {
    if (rules->sideToMoveInCheck()) {
      glowRedTarget = 1;
      glowGreenTarget = 0;
      BoardHud& mated = hudOfColourToMove();
      // The player to move is the mated one, so the other number is announced: 1 to move announces
      // 2.
      model->announceWinner(model->getPlayerToMove() == 1 ? 2 : 1);
      mated.setStatus(BoardHud::Checkmate);
      (&mated == &overlays.hudPlayer1() ? overlays.hudPlayer2() : overlays.hudPlayer1()).setStatus(BoardHud::Win);
    } else {
      setStatusBoth(BoardHud::Stalemate);
    }
  } else {
    // Checkers: the side to move has no pieces or none that can move; it
    // loses either way (Russian draughts), and only the winner is marked.
    glowRedTarget = 1;
    glowGreenTarget = 0;
    // If black is to move and can't, whiteToMove is false and white's panel gets the win.
    const bool whiteWins = !rules->whiteToMove();
    model->announceWinner(model->getPlayerToMove() == 1 ? 2 : 1);
    hudOfColour(whiteWins).setStatus(BoardHud::Win);
  }
  endGame();
  return true;
}

void BoardGameSession::Impl::endOnTime() {
  if (!playing() || !gameOnTime) return;
  BoardHud* winner = clocks.winnerOnTime(twoPlayers());
  // Without a winner on time the game goes on untouched.
  if (winner == nullptr) return;
  dropComputerMove();
  winner->setStatus(BoardHud::Win);
  playSound("end_game");
  endGame();
}

// The common end for resignation, draw, time and lack of legal moves. The callers set the result
// on the panels themselves; this closes the game's controls and opens its history.
void BoardGameSession::Impl::endGame() {
  // endIfNoLegalMove comes here without having dropped the computer's move, so it is done here for
  // every caller.
  dropComputerMove();
  flow.take(BoardGameStep::End);
  for (GameMenu* menu : {&overlays.gameMenuLeft(), &overlays.gameMenuRight()}) {
    menu->setDrawLineDimmed(true);
    menu->setResignLineDimmed(true);
  }
  scene.clearSelection();
  clearMoveHelp();
  if (gameOnTime) clocks.stop(twoPlayers());
  const MoveHistoryColumns columns = isChess() ? chessHistoryColumns(moves) : checkersHistoryColumns(moves);
  overlays.moveList().setMoves(columns.white, columns.black);
  // The history replay leaves the engine elsewhere; the game's position is
  // put back so later queries see the board that is shown.
  rules->replay(moves);
  if (twoPlayers()) overlays.historyMenuLeft().showMenuButton();
  overlays.historyMenuRight().showMenuButton();
  // Both sides are locked, unlike in updateMenuTurn, which leaves one of them open.
  overlays.gameMenuLeft().lockUndo(true);
  overlays.gameMenuRight().lockUndo(true);
}

void BoardGameSession::Impl::updateMenuTurn() {
  const bool even = moves.size() % 2 == 0;
  // Undo belongs to the side that has just moved. With player 1 white and no vertical mode the
  // inner comparison is true: after one move even is false, so the left menu, player 1's, is open;
  // after two it is locked and the right one opens. Vertical mode swaps the menus' owners and
  // player1Black the colours, and each flips the result.
  const bool locked = even == (verticalMode == overlays.paramsMenu().player1Black);
  overlays.gameMenuLeft().lockUndo(locked);
  overlays.gameMenuRight().lockUndo(!locked);
}

void BoardGameSession::Impl::undoMove() {
  if (!playing()) return;
  int target = 0;
  if (twoPlayers()) {
    // The target is the number of moves to keep. Two players take back one move; against the
    // computer two go, its reply and the player's own, so the player is on turn again.
    target = int(moves.size()) - 1;
    viewSide = !viewSide;
    if (verticalMode) {
      scene.view().tilt(viewSide);
    } else {
      scene.view().rotateBoard(viewSide);
    }
  } else {
    // Nothing while the computer's move is searched or waits to be shown.
    if (computer.searching() || computer.pending()) return;
    target = int(moves.size()) - 2;
  }
  std::cout << "totalMoves after: " << target << std::endl;
  // Five moves with two players give 4: the list is cut to four and goToMove(3) replays indexes 0
  // to 3. A target of 0 passes -1, which gives the start position. A negative target leaves the
  // list and the board alone.
  if (target >= 0) {
    moves.resize(size_t(target));
    goToMove(target - 1);
  }
  // rebuildFromEngine may have set this flag for the captured pieces, so it has to be cleared
  // after goToMove.
  skipNextMoveEnd = false;
  boardTextToHuds();
  clearGlow();
  setStatusBoth(BoardHud::None);
  if (twoPlayers()) clocks.turnBoth();
  // The position gone back to may itself be a check. This follows clearGlow, which would otherwise
  // wipe the sign again.
  if (isChess() && rules->sideToMoveInCheck()) showCheck();
}

// The index is that of the last move shown: -1 gives the start position, and one past the end
// gives the whole game. The move list itself stays uncut, which lets replayTo step back and forth;
// undoMove shortens it beforehand.
void BoardGameSession::Impl::goToMove(int index) {
  // The search thread plays on the same engine, so the computer's move is dropped before the
  // replay changes the position.
  dropComputerMove();
  std::vector<std::string> kept;
  for (int i = 0; i <= index && i < int(moves.size()); ++i) kept.push_back(moves[size_t(i)]);
  rules->replay(kept);
  rebuildFromEngine(false);
}

// Builds the model and the scene from the position the engine holds, so the engine must already
// stand where the board should.
void BoardGameSession::Impl::rebuildFromEngine(bool animate) {
  const std::string text = rules->boardText();
  if (isChess()) chess::chessBoardToText(true);
  model->setupFromPosition(&scene, text, rules->whiteToMove() ? 1 : 2, animate);
  clearMoveHelp();
  if (scene.capturedCount(true) > 0 || scene.capturedCount(false) > 0) skipNextMoveEnd = true;
  // One past player 1's number of pieces: 16 pieces give 17, and 12 left after captures give 13.
  // It is counted after the model's set-up, which provides the pieces.
  pieceCodeBoundary = int(model->getPlayer(1).getPieces().size()) + 1;
}

void BoardGameSession::Impl::resetBoard() {
  dropComputerMove();
  scene.clearSelection();
  clearMoveHelp();
  clearGlow();
  // The engine goes back to its start first, because placeStartPosition reads the board from it.
  rules->newGame();
  placeStartPosition();
  moves.clear();
}

void BoardGameSession::Impl::placeStartPosition() {
  static const std::string kChessStart = "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR";
  const std::string text = rules->boardText();
  // The text is compared whole, so a chess start differing in a single square takes the general
  // set-up below.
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
  // Takes back the history buttons that endGame showed, since the new game has no finished moves
  // to replay.
  overlays.historyMenuLeft().hideMenuButton();
  overlays.historyMenuRight().hideMenuButton();
  startGame(true);
}

void BoardGameSession::Impl::backToStartMenu() {
  // The search has to end before the game is saved and the engine is reset under it.
  computer.wait();
  // Saved before resetBoard clears the moves and before the flow leaves the game. A finished game,
  // or one without a move, is not saved.
  if (!moves.empty() && playing()) saveGame();
  resetBoard();
  flow.take(BoardGameStep::Leave);
  overlays.startMenu().show(true);
  scene.view().setMode(1);
  overlays.historyMenuLeft().hideMenuButton();
  overlays.historyMenuRight().hideMenuButton();
}

}  // namespace boardgames
