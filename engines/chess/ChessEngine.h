#pragma once

// The chess engine: one position, one search and one set of tables for the
// whole process. Every operation below works on that one state; one thread at
// a time may call them.

#include "engines/chess/ChessDefs.h"
#include "engines/chess/ChessInput.h"
#include "engines/chess/ChessMove.h"
#include "engines/chess/ChessPosition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace chess {

extern const char* const CHESS_START_FEN;
extern const char* const CHESS_ENGINE_NAME;  // "Tesmira Chess"
extern const char* const CHESS_ENGINE_SHORT_NAME;
extern const char* const CHESS_ENGINE_VERSION;  // "1.1"
extern const char* const CHESS_ENGINE_AUTHOR;

// --- Start-up, in the order the chess screen runs it ----------------------
void chessInitConsole();
void chessInitEngine();
void chessInitZobrist();
void chessAllocHashTable(uint64_t bytes);   // main table
void chessAllocHashTable2(uint64_t bytes);  // pawn-structure table
void chessAllocHashTable3(uint64_t bytes);  // evaluation table
void chessLoadBookAndStart();
void chessReadSettings();
// The first six steps above, console to evaluation table, with the table
// sizes the game uses (64 MiB main, 16 MiB pawn, 32 MiB evaluation). It stops
// before the book: callers still run chessLoadBookAndStart and
// chessReadSettings themselves.
void chessStartUp();

// --- Position ---------------------------------------------------------------
// Sets the position from FEN text and returns 1. A position the engine cannot
// play (a side without exactly one king, a pawn on the first or last rank, the
// side not to move in check) is refused: the previous position stays, the
// refusal is reported in the current protocol's form (console text, xboard
// "Error (illegal position): ...", UCI "info string ...") and 0 is returned.
int chessSetFen(const std::string& fen);
std::string chessBoardToText(bool print);
int chessIsAttacked(int byColour, int square);
int chessGenerateMoves(ChessMove* list, int hashMoveId, int capturesOnly);
int chessGenerateCaptures(ChessMove* list);
void chessMakeMove(const ChessMove& move);
void chessUnmakeMove(const ChessMove& move);
void chessMakeNullMove();
void chessUnmakeNullMove(int savedEp);
int chessCountLegalMoves();
int chessIsLegalMove(const ChessMove& move);
ChessMove chessParseMove(const std::string& text);
std::string chessMoveToText(const ChessMove& move);
int chessPlayMoveList(const std::string& text);
int chessEvaluate(int alpha, int beta, int useHash);
const ChessPosition& chessPosition();
int chessSideToMove();
int chessKingSquare(int colour);
// Coordinate text of a square ("e4"); squares off the board give "".
std::string chessSquareText(int square);

// --- Search -------------------------------------------------------------------
// Chooses a move for the side to move and returns its text ("" when there is
// no legal move). In console and xboard modes the move is also played.
std::string chessThink(int weak, int topLevel);
void chessResetStop();
// Marks the search about to start as pondering: it ends on "ponderhit" or "stop".
void chessSetPondering();
void chessSetMoveTime(int topLevel);
uint64_t chessPerft(int depth);

// --- Commands -----------------------------------------------------------------
int chessParseCommand(const std::string& line);
// The protocol interpreters answer 0, or a search request for the caller that
// drives the engine: CHESS_REQUEST_SEARCH or CHESS_REQUEST_PONDER.
constexpr int CHESS_REQUEST_SEARCH = 1;
constexpr int CHESS_REQUEST_PONDER = 2;
int chessParseXboard(const std::string& line);
int chessParseUci(const std::string& line);
// Hands a line to the interpreter of the current protocol mode.
int chessDispatchLine(const std::string& line);
int chessProtocolMode();  // 0 console, 1 xboard, 2 UCI

// --- What the surroundings provide --------------------------------------------
// The input channel the search polls (default: none, so a search stops after
// its first iteration), the millisecond clock, the 15-bit random source of
// weak play, and the folder of "chess_engine.ini" and "chess_book.txt"
// (default: the current folder).
void chessSetInputSource(std::shared_ptr<ChessInputSource> source);
void chessSetClock(std::function<uint64_t()> nowMs);
void chessSetRandom(std::function<int()> random15);
void chessSeedRandom(unsigned seed);
void chessSetFilesFolder(const std::string& folder);

}  // namespace chess
