// The session's moves on the board: the child's presses (chess whole,
// checkers landing by landing), the move help, and the computer's moves
// shown once found.

#include "boardgames/hud/BoardHud.h"
#include "boardgames/scene3d/BoardPick.h"
#include "boardgames/screens/BoardGameSessionImpl.h"
#include "engines/chess/ChessEngine.h"
#include "ofLog.h"

#include <algorithm>
#include <iostream>

namespace boardgames {

namespace {

// Index of the renderer's move-help cells: (rank - 1) x 8 + file.
int helpIndex(int row, int column) { return (7 - row) * 8 + column; }

}  // namespace

// Mesh codes count from 0 while the model's piece ids count from 1, so the methods below add 1
// when they pass a picked mesh to the model, and take 1 off to select a piece by its id.
void BoardGameSession::Impl::boardPress(const PickResult& hit) {
  if (!canBoardPress()) return;
  if (isChess()) {
    chessPress(hit);
  } else {
    checkersPress(hit);
  }
}

// Follows a move of the child that the rules and the model have both taken. The computer's moves
// do not pass through here; they append to moves themselves, so they never raise aiMustAnswer.
void BoardGameSession::Impl::acceptedMove(const std::string& text) {
  clearGlow();
  setStatusBoth(BoardHud::None);
  clearMoveHelp();
  if (playerCount == 1) aiMustAnswer = true;
  moves.push_back(text);
}

// The checkers branch marks from movePaths as it stands; it does not list the moves again.
void BoardGameSession::Impl::selectPiece(int code) {
  scene.selectMesh(code);
  if (isChess()) {
    chessMoveHelp(code + 1);
  } else {
    checkersMoveHelp();
  }
}

void BoardGameSession::Impl::clearMoveHelp() { std::fill(moveHelpCells.begin(), moveHelpCells.end(), false); }

// A press on a piece of the side to move selects it, a press on an enemy piece with a selection
// tries a capture, and a press on a cell tries a plain move. A refused move returns before the
// model is touched.
void BoardGameSession::Impl::chessPress(const PickResult& hit) {
  const bool moverWhite = model->getPlayerToMove() == 1;
  if (hit.isPiece()) {
    const int code = hit.meshIndex;
    // Codes up to the boundary are white's, those above it black's.
    const bool moversPiece = moverWhite ? code <= pieceCodeBoundary : code > pieceCodeBoundary;
    if (scene.hasSelection() && !moversPiece) {
      const int selected = scene.selectedMesh() + 1;
      // The text is made while both pieces still stand on their squares; the rules judge it before
      // the model moves.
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

// Tries the 64 squares as targets and marks those the engine calls legal. Row 4, column 4 lands in
// cell (7 - 4) x 8 + 4 = 28.
void BoardGameSession::Impl::chessMoveHelp(int id) {
  clearMoveHelp();
  // Only between searches: the press that selects needs no computer move
  // pending, so the engine is free.
  if (computer.searching()) return;
  const std::string from = model->getSquareName(id);
  // Anything but a two-character square name cannot start a move text; the help then stays
  // cleared.
  if (from.size() != 2) return;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const std::string text = from + BoardGameModel::squareName(row, column);
      if (chess::chessIsLegalMove(chess::chessParseMove(text))) moveHelpCells[size_t(helpIndex(row, column))] = true;
    }
  }
}

// Marks only the next landing of each move still possible, so a multiple jump is shown one step at
// a time. While the computer has steps left, movePaths holds its moves and nothing is marked.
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

// The listed moves that land on `landing` now stay candidates and step on;
// the piece lands there, the move not finished yet.
void BoardGameSession::Impl::landOn(const std::string& landing, int selected, int row, int column,
                                    const std::string& text) {
  // Set for either side's unfinished move: it keeps checkersPress() from picking up another piece
  // and showComputerMove() from starting the move again.
  aiStepPending = true;
  std::cout << "clicked on pos: " << landing << std::endl;
  for (CheckersListedMove& move : movePaths) {
    // Compared at the present step, before the steps advance below. Of the landing lists c5-e7,
    // c5-a7 and e5, landing on c5 keeps the first two, both then at step 1.
    if (move.step >= int(move.landings.size()) || move.landings[size_t(move.step)] != landing) move.candidate = false;
  }
  checkersModel->movePiece(selected, row, column, false, text);
  for (CheckersListedMove& move : movePaths) {
    if (move.candidate) ++move.step;
  }
}

// A press on a piece lists the moves and keeps those that start there; presses on cells then walk
// through their landings. The rules engine hears of the move only at the last landing, as one
// whole text.
void BoardGameSession::Impl::checkersPress(const PickResult& hit) {
  const bool moverWhite = model->getPlayerToMove() == 1;
  if (hit.isPiece()) {
    const int code = hit.meshIndex;
    const bool moversPiece = moverWhite ? code <= pieceCodeBoundary : code > pieceCodeBoundary;
    // Once a jump is under way the piece is fixed, so no press on a piece counts until the move
    // ends.
    if (!moversPiece || !model->hasPiece(code + 1) || aiStepPending) return;
    scene.selectMesh(code);
    movePaths.clear();
    checkersListMoves(movePaths);
    const std::string from = model->getSquareName(code + 1);
    for (size_t i = 0; i < movePaths.size(); ++i) {
      CheckersListedMove& move = movePaths[i];
      // An empty square name would match the start of every text, so it is tested separately and
      // rules the move out.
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
    // Several candidates may share this landing. The first one found decides whether the move ends
    // here; if it goes on, landOn() keeps the others that share the square.
    if (move.candidate && move.step < int(move.landings.size()) && move.landings[size_t(move.step)] == target) {
      taken = &move;
      break;
    }
  }
  if (taken == nullptr) return;
  const int selected = scene.selectedMesh() + 1;
  // Copied, because movePaths is cleared before acceptedMove() uses the text.
  const std::string text = taken->text;
  // With two landings, step 0 gives 1 < 2 and the piece only lands; step 1 gives 2 < 2, which is
  // false, and the move is finished below.
  if (taken->step + 1 < int(taken->landings.size())) {
    landOn(target, selected, hit.row, hit.column, text);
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

// --- The computer's moves --------------------------------------------------------------

void BoardGameSession::Impl::startComputerMove() {
  // playAiMove() later looks the found text up in this list, so the list must be made for the
  // position being searched.
  if (!isChess()) {
    aiHasMoreSteps = true;
    movePaths.clear();
    checkersListMoves(movePaths);
  }
  computer.start(isChess() && level == 3);
}

// movePaths and aiStepPending also serve the child's jumps, so a half-made one is forgotten here
// too.
void BoardGameSession::Impl::dropComputerMove() {
  // A move found but not shown yet belongs to the position being left.
  computer.cancel();
  aiMustAnswer = false;
  aiHasMoreSteps = false;
  aiStepPending = false;
  movePaths.clear();
}

// Does nothing until a found move waits and the pieces stand still, so it can be called
// repeatedly. markShown() ends the wait, on the failure paths as well. For checkers it starts only
// the first landing.
void BoardGameSession::Impl::showComputerMove() {
  if (!computer.pending() || piecesMoving || !computer.moveFound()) return;
  if (!isChess()) {
    if (!aiStepPending) playAiMove(false);
    return;
  }
  const std::string& found = computer.move();
  std::cout << "pc: " << found << std::endl;
  int fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
  // The second argument is the offset of a square in the text: in "e7e5" offset 0 reads e7 and
  // offset 2 reads e5.
  if (!isChessMoveText(found) || !squareCell(found, 0, fromRow, fromColumn) || !squareCell(found, 2, toRow, toColumn)) {
    // An empty search result is never shown: the position had no move.
    computer.markShown();
    endIfNoLegalMove();
    return;
  }
  const int id = chessModel->getIdAt(fromRow, fromColumn);
  if (id == 0) {
    ofLogError("BoardGameSession") << "the computer's move " << found << " starts on no piece of the board";
    computer.markShown();
    return;
  }
  moves.push_back(found);
  scene.selectMesh(id - 1);
  clearMoveHelp();
  clearGlow();
  setStatusBoth(BoardHud::None);
  // Asked before the move, while the target square still holds the piece to be taken.
  if (!chessModel->getOpponentNameAt(toRow, toColumn).empty()) {
    captureSoundPlayed = true;
    playSound("piece_capture");
  }
  chessModel->movePiece(id, toRow, toColumn);
  computer.markShown();
}

// Checkers: the computer's move landing by landing; `continuing` for the
// landings after the first.
void BoardGameSession::Impl::playAiMove(bool continuing) {
  // The found text must match a listed candidate, whose landings and step then guide the piece.
  // Unlike the child's move, it is not handed to rules->playMove() here.
  const std::string found = computer.move();
  std::cout << "pc: " << found << std::endl;
  CheckersListedMove* move = nullptr;
  for (CheckersListedMove& listed : movePaths) {
    if (listed.candidate && listed.text == found) {
      move = &listed;
      break;
    }
  }
  int row = 0, column = 0;
  if (move == nullptr || move->step >= int(move->landings.size()) ||
      !squareCell(move->landings[size_t(move->step)], 0, row, column)) {
    // An empty or unknown search result is never shown.
    computer.markShown();
    aiHasMoreSteps = false;
    aiStepPending = false;
    movePaths.clear();
    endIfNoLegalMove();
    return;
  }
  // Later landings keep the selected piece: the text's first square is where the move began, and
  // the piece has already left it.
  if (!continuing || !scene.hasSelection()) {
    int fromRow = 0, fromColumn = 0;
    squareCell(move->text, 0, fromRow, fromColumn);
    const int id = model->getIdAt(fromRow, fromColumn);
    if (id == 0) {
      ofLogError("BoardGameSession") << "the computer's move " << found << " starts on no piece of the board";
      computer.markShown();
      aiHasMoreSteps = false;
      movePaths.clear();
      return;
    }
    scene.selectMesh(id - 1);
  }
  const int selected = scene.selectedMesh() + 1;
  const std::string landing = move->landings[size_t(move->step)];
  // Recorded at the first landing only, so a jump with three landings is one entry in moves.
  if (!continuing) moves.push_back(found);
  if (move->step + 1 < int(move->landings.size())) {
    landOn(landing, selected, row, column, move->text);
    return;
  }
  std::cout << "endMove! : " << found << std::endl;
  // The last landing closes the move: these flags and the emptied list let the child select a
  // piece and see move help again.
  aiStepPending = false;
  clearGlow();
  setStatusBoth(BoardHud::None);
  checkersModel->movePiece(selected, row, column, true, std::string());
  computer.markShown();
  aiHasMoreSteps = false;
  movePaths.clear();
}

}  // namespace boardgames
