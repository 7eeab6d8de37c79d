/*
 * Puts the chess and checkers engines behind one interface for setting up, replaying, querying and
 * searching a game. Move text is checked for its shape before an engine sees it, and the engine's
 * side then decides whether the move can be played. Both variants keep a start position that
 * newGame() returns to, falling back to the standard one if it cannot be used.
 */
#include "boardgames/screens/GameRules.h"

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/checkers/CheckersPosition.h"
#include "engines/chess/ChessEngine.h"
#include "ofRandom.h"


namespace boardgames {

// Stops at the first move that is malformed or refused, leaving the earlier ones played. A caller
// detects a cut by comparing the result with moves.size(): a bad third move of five returns 2.
size_t GameRules::replay(const std::vector<std::string>& moves) {
  newGame();
  size_t played = 0;
  for (const std::string& move : moves) {
    if (!isMoveText(move) || !playMove(move)) break;
    ++played;
  }
  return played;
}

namespace {

bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }
bool isSquareAt(const std::string& text, std::size_t at) {
  // The bound keeps a short text from being read past its end.
  return at + 1 < text.size() && isFile(text[at]) && isRank(text[at + 1]);
}

}  // namespace

// Tests the shape only: "e2e4" and "e7e8q" pass, while "e7e8Q" fails because the letter must be
// lower case. Whether the move is legal is left to playMove().
bool isChessMoveText(const std::string& text) {
  if (text.size() != 4 && text.size() != 5) return false;
  if (!isSquareAt(text, 0) || !isSquareAt(text, 2)) return false;
  return text.size() == 4 || std::string("qrbn").find(text[4]) != std::string::npos;
}

// A plain scan, bounded by the board: a capture chain takes at most the
// twelve men of the other side, so no move names more than twelve landings.
bool isCheckersMoveText(const std::string& text) {
  if (text.size() > kLongestCheckersMoveText || !isSquareAt(text, 0)) return false;
  if (text.size() == 4) return isSquareAt(text, 2);
  // A capture is a start square plus three characters per landing: "c3:e5:g7" has 8, and (8 - 2) %
  // 3 is 0.
  if (text.size() < 5 || (text.size() - 2) % 3 != 0) return false;
  for (std::size_t at = 2; at < text.size(); at += 3) {
    if (text[at] != ':' || !isSquareAt(text, at + 1)) return false;
  }
  return true;
}

namespace {

// The game itself lives in the process-wide chess engine; this object holds only its start
// position. Two instances therefore act on the same board.
class ChessRules : public GameRules {
 public:
  explicit ChessRules(std::string startFen) : startFen_(std::move(startFen)) {}
  void setUp() override {
    chess::chessStartUp();
    chess::chessLoadBookAndStart();
    chess::chessSetRandom(ofRand15);
    chess::chessSetInputSource(nullptr);
    newGame();
  }
  void newGame() override {
    // A result of 0 means the engine refused the text, so the standard start is set instead.
    if (startFen_.empty() || chess::chessSetFen(startFen_) == 0) chess::chessSetFen(chess::CHESS_START_FEN);
  }
  bool whiteToMove() const override { return chess::chessSideToMove() == chess::WHITE; }
  std::string boardText() const override { return chess::chessBoardToText(false); }
  bool isMoveText(const std::string& text) const override { return isChessMoveText(text); }
  bool playMove(const std::string& text) override {
    // The move list reader skips what is not a square and answers 1 for an
    // empty text: only one well-formed, legal move reaches it.
    if (!isChessMoveText(text)) return false;
    // Parsing relies on the shape test above having passed.
    if (!chess::chessIsLegalMove(chess::chessParseMove(text))) return false;
    return chess::chessPlayMoveList(text) == 1;
  }
  std::string think(bool weak, bool topLevel) override { return chess::chessThink(weak ? 1 : 0, topLevel ? 1 : 0); }
  int legalMoveCount() const override { return chess::chessCountLegalMoves(); }
  bool sideToMoveInCheck() const override {
    const int side = chess::chessSideToMove();
    // Check means that the other side attacks the square of the king whose turn it is.
    const int other = side == chess::WHITE ? chess::BLACK : chess::WHITE;
    return chess::chessIsAttacked(other, chess::chessKingSquare(side)) != 0;
  }
  void prepareSearch() override {
    // Other users of the process-wide engine (lessons, tests) may have
    // changed these.
    chess::chessSetRandom(ofRand15);
    chess::chessSetInputSource(nullptr);
    chess::chessResetStop();
  }

 private:
  std::string startFen_;
};

// Moves and searches go through engine_, but the position is set and read through free functions,
// so it is not a field of this object.
class CheckersRules : public GameRules {
 public:
  explicit CheckersRules(std::string startPosition) : startPosition_(std::move(startPosition)) {}
  void setUp() override {
    engine_.setRemainingTime(1000);
    newGame();
  }
  void newGame() override {
    // The text is validated first, so an unusable position never reaches checkersSetPosition().
    if (checkersIsPositionText(startPosition_)) {
      checkersSetPosition(startPosition_);
    } else {
      checkersSetStartPosition();
    }
  }
  bool whiteToMove() const override { return checkersSide == kCheckersWhite; }
  std::string boardText() const override { return checkersGetPosition(); }
  bool isMoveText(const std::string& text) const override { return isCheckersMoveText(text); }
  // The shape test short-circuits, so the engine gets only well-formed text.
  bool playMove(const std::string& text) override { return isCheckersMoveText(text) && engine_.makeMove(text); }
  std::string think(bool weak, bool) override {
    // The remaining time is set afresh before each search, so none starts with what an earlier one
    // left.
    engine_.setRemainingTime(1000);
    return engine_.thinkMove(weak);
  }
  int legalMoveCount() const override {
    std::vector<CheckersListedMove> listed;
    // Counts by building the full list; an empty one means the side to move is stuck.
    checkersListMoves(listed);
    return int(listed.size());
  }
  // Checkers has no check, so the callers' check handling stays idle.
  bool sideToMoveInCheck() const override { return false; }

 private:
  CheckersEngine engine_;
  std::string startPosition_;
};

}  // namespace

std::unique_ptr<GameRules> makeChessRules(const std::string& startFen) {
  return std::make_unique<ChessRules>(startFen);
}
std::unique_ptr<GameRules> makeCheckersRules(const std::string& startPosition) {
  return std::make_unique<CheckersRules>(startPosition);
}

}  // namespace boardgames
