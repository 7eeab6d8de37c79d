#pragma once

// The engine's one state and the square primitives that keep it consistent.
// Only the engine's own files include this; callers use ChessEngine.h.

#include "engines/chess/ChessBook.h"
#include "engines/chess/ChessEvalSettings.h"
#include "engines/chess/ChessEvalTables.h"
#include "engines/chess/ChessHashTables.h"
#include "engines/chess/ChessInput.h"
#include "engines/chess/ChessPosition.h"
#include "engines/chess/ChessSearchState.h"
#include "engines/chess/ChessTimeControl.h"
#include "engines/chess/ChessZobrist.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace chess {

// Protocol modes: the interpreter that takes lines and the form of output.
constexpr int CHESS_MODE_CONSOLE = 0;
constexpr int CHESS_MODE_XBOARD = 1;
constexpr int CHESS_MODE_UCI = 2;

struct ChessProtocolState {
  int mode = CHESS_MODE_CONSOLE;
  bool debug = false;
  uint8_t engineSide = 1;  // the colour the engine plays (xboard, bench)
  bool forced = false;     // xboard "force": the engine only records moves
};

struct ChessEngine {
  ChessPosition pos;
  ChessZobrist zobrist;
  ChessEvalSettings settings;
  ChessEvalTables tables;
  ChessSearchState search;
  ChessTimeControl timeControl;
  ChessHashTables hashTables;
  ChessBook book;
  ChessProtocolState protocol;

  std::shared_ptr<ChessInputSource> input;
  std::function<uint64_t()> clock;  // ms
  std::function<int()> random;      // 0..32767
  std::string filesFolder;          // where the settings and book files are read

  ChessEngine();
};

extern ChessEngine theChessEngine;

inline uint64_t chessNowMs() { return theChessEngine.clock(); }

// Writes a piece on an empty square and adds it to every sum and key.
inline void fillSq(int colour, int piece, int square) {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  p.pieces[square] = static_cast<uint8_t>(piece);
  p.colors[square] = static_cast<uint8_t>(colour);
  if (piece == KING) p.kingLoc[colour] = static_cast<uint8_t>(square);
  if (piece == PAWN) {
    p.pawnMaterial[colour] += e.settings.pieceValue[PAWN];
    p.phash ^= e.zobrist.pieceSquare[PAWN][colour][square];
  } else {
    p.pieceMaterial[colour] += e.settings.pieceValue[piece];
  }
  p.pcsqMg[colour] += e.tables.mg[piece][colour][square];
  p.pcsqEg[colour] += e.tables.eg[piece][colour][square];
  p.pieceCount[colour][piece]++;
  p.hash ^= e.zobrist.pieceSquare[piece][colour][square];
}

// Takes the piece off a square, undoing exactly what fillSq added.
inline void clearSq(int square) {
  ChessEngine& e = theChessEngine;
  ChessPosition& p = e.pos;
  const int piece = p.pieces[square];
  const int colour = p.colors[square];
  if (piece == PAWN) {
    p.pawnMaterial[colour] -= e.settings.pieceValue[PAWN];
    p.phash ^= e.zobrist.pieceSquare[PAWN][colour][square];
  } else {
    p.pieceMaterial[colour] -= e.settings.pieceValue[piece];
  }
  p.pcsqMg[colour] -= e.tables.mg[piece][colour][square];
  p.pcsqEg[colour] -= e.tables.eg[piece][colour][square];
  p.pieceCount[colour][piece]--;
  p.hash ^= e.zobrist.pieceSquare[piece][colour][square];
  p.pieces[square] = EMPTY;
  p.colors[square] = NO_COLOUR;
}

}  // namespace chess
