#pragma once
// What the game session asks of an engine, one adapter per game: the chess
// adapter drives the process-wide chess engine, the checkers adapter the
// process-wide checkers position through CheckersEngine.
//
// Only one thread at a time may call an adapter: the session calls think()
// on its search thread and everything else on the main thread, never while a
// search runs.
//
// Move texts from outside (saved games) are checked against the game's move
// form before any engine sees them: the chess engine's command interpreter
// would otherwise run words such as "perft", "xboard" or "quit".

#include "engines/checkers/CheckersEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace boardgames {

class GameRules {
 public:
  virtual ~GameRules() = default;

  // Prepares the engine for a screen (the engines are process-wide, so this
  // runs whenever a screen is set up) and sets the start position.
  virtual void setUp() = 0;
  // The start position.
  virtual void newGame() = 0;
  virtual bool whiteToMove() const = 0;
  // 64 characters, rank 8 first, upper case for white: for the panels and
  // the board model.
  virtual std::string boardText() const = 0;
  // Whether the text has the form of one move of this game (chess
  // "e2e4" with an optional promotion letter; checkers "c3d4" or
  // "c3:d4:e5").
  virtual bool isMoveText(const std::string& text) const = 0;
  // Plays one move given in the game's form; false, with nothing played,
  // when the text is not a legal move of the position.
  virtual bool playMove(const std::string& text) = 0;
  // Searches and plays a move for the side to move; "" when there is none.
  // The one call made on the search thread.
  virtual std::string think(bool weak, bool topLevel) = 0;
  virtual int legalMoveCount() const = 0;
  // The side to move is in check (always false in checkers).
  virtual bool sideToMoveInCheck() const = 0;
  // Before a search is started (chess: clears the engine's stop flag).
  virtual void prepareSearch() {}

  // The start position, then every move in order up to the first one that
  // is malformed or refused. Returns how many were played.
  size_t replay(const std::vector<std::string>& moves);
};

// Chess: chessStartUp, chessLoadBookAndStart, the start position, the
// toolkit's 15-bit random source for weak play and no input channel (a
// search stops after its first iteration). A start other than the usual one
// (FEN) serves tests of end positions.
std::unique_ptr<GameRules> makeChessRules(const std::string& startFen = std::string());
// Checkers: the start position (a 33-character position text; empty: the
// usual start); the computer's remaining time is 1000 ms for every search.
std::unique_ptr<GameRules> makeCheckersRules(const std::string& startPosition = std::string());

// The move forms, for saved games and anything else read from outside,
// checked by a plain scan before an engine sees the text. Chess: from and to
// squares and an optional promotion letter ("e7e8q"). Checkers: a step
// ("c3d4") or a capture chain ("c3:e5:g3"); a chain takes at most the
// other side's twelve men, so a longer text is refused at once.
constexpr std::size_t kLongestCheckersMoveText = 2 + 12 * 3;
bool isChessMoveText(const std::string& text);
bool isCheckersMoveText(const std::string& text);

}  // namespace boardgames
