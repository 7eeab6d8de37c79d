#pragma once
// What the piece lessons (rook, pawn, knight, bishop, queen, king) share: the
// cells a piece reaches on an empty board, the two random whole-number
// formulas their scripts are written with, and the small steps every script
// repeats (a new piece on its home cell, a toy, "is any such piece still
// visible", playing several script names at once).
//
// Each lesson keeps its own order of random draws; these helpers draw exactly
// once per call so that a seed gives the same board as the lesson's script.

#include "lessons/core/LearnBoard.h"
#include "lessons/core/LessonStages.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class AnimationPlayer;

namespace lessons {

class LessonBase;
class LessonPiece;

// A whole number a..b: a uniform real in [a, b + 1) truncated (ofRandom).
int randomBetween(int a, int b);
// R x n / 32768 with R from the 15-bit source: an index 0..n-1 (0 when n <= 0).
int rand15Index(int n);

// rnd(a, b): the whole part of a + (b - a) x R / 32768, R from the 15-bit source: a..b-1.
int rnd15(int a, int b);

bool containsCell(const CellList& cells, const ofVec2f& cell);
// Drops every cell with a coordinate outside 0..7, keeping the order.
CellList onBoard(const CellList& cells);

// Rook: for k = 1..7 the cells (c - k, r), (c + k, r), (c, r + k), (c, r - k), on the board.
CellList rookCells(int column, int row);
// Knight: the eight jumps (-2, +1), (-2, -1), (+2, +1), (+2, -1), (+1, +2),
// (-1, +2), (+1, -2), (-1, -2) that lie on the board and not in `exclude`.
CellList knightCells(int column, int row, const CellList& exclude = {});

// Queen: for k = 1..7 the two diagonals' and the two lines' cells in the
// order (-k, -k), (+k, -k), (-k, +k), (+k, +k), (-k, 0), (+k, 0), (0, +k),
// (0, -k), on the board.
CellList queenCells(int column, int row);
// King: (-1, -1), (+1, -1), (-1, +1), (+1, +1), (-1, 0), (+1, 0), (0, +1), (0, -1), on the board.
CellList kingCells(int column, int row);

// A toy path of four steps for lessons 7 to 9: the start (choose(2, 6)
// twice), then four times the cells `reach` gives from the last path cell
// minus every cell reached from earlier path cells (and the start), an index
// drawn by choose(0, n), drawn again while the cell is `excluded`. When no
// candidate, or only excluded ones, is left, the path is drawn again from a
// new start, so it always ends with four toy cells.
CellList drawToyPath(const std::function<int(int, int)>& choose, const std::function<CellList(const ofVec2f&)>& reach,
                     const std::function<bool(const ofVec2f&)>& excluded);

// The cells of `drawn` that are not in `reserved`; when fewer than `needed`
// remain, the cells of `allCells()` (all 64 in random order) that are not
// reserved instead.
CellList freeCells(const CellList& drawn, const CellList& reserved, size_t needed,
                   const std::function<CellList()>& allCells);

// A new piece of the picture `image` (layer "learn") appended to the lesson's
// pieces, put on the board's cell and given that cell as its home.
LessonPiece* addPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row);
// addPiece for each of a table of pieces, in order.
struct PlacedPiece {
  const char* image;
  int kind;
  int column;
  int row;
};
void addPieces(LessonBase& lesson, std::initializer_list<PlacedPiece> placed);
// The same, drawn on the cell but not on the board (a tap there finds nothing).
LessonPiece* setPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row);
// A random toy of layer "robots" (kind 2) on the board's cell, home there.
LessonPiece* addToy(LessonBase& lesson, int column, int row);

// Whether some piece of the lesson that matches is still visible.
bool anyVisible(const LessonBase& lesson, const std::function<bool(const LessonPiece&)>& matches);
// The first visible piece of that kind, or null.
LessonPiece* firstOfKind(const LessonBase& lesson, int kind);

// Stops, for each text, every running record whose name contains it (a
// stage's names stop whole, so no end of the old stage acts later).
void stopContaining(AnimationPlayer& player, std::initializer_list<const char*> texts);
// Plays each name on the lesson's script player (instance = template).
void playScript(LessonBase& lesson, std::initializer_list<const char*> names);
// The voice object of layer "sounds", through the base (kept as the repeat
// voice when `remember`).
void say(LessonBase& lesson, const std::string& voice, bool remember);
// Sound of layer "sounds" without the voice handling.
void playEffect(LessonBase& lesson, const std::string& name);

// Stage 1 hunts (tap the asked pieces): right taps hide the piece with
// "element", a tap on any other visible piece answers "wrong", hidden pieces
// and empty cells nothing. When the asked pieces are all gone during steps
// 2..4, plays next[step - 2], praises, forgets the repeat voice when asked
// and sets step 0. Returns whether a piece was tapped.
bool judgeHunt(LessonBase& lesson, int x, int y, const std::function<bool(const LessonPiece&)>& asked,
               const char* const next[3], bool forgetVoice);

// The toy path's drop of the dragged piece (selectedPiece): onto the next
// toy it stays there (its new home), the toy hides with "element", and after
// the last toy `endName` plays with praise; off every piece it goes home
// with "wrong"; onto a collected toy or another piece it goes home with
// "wrong" when the flag says so and otherwise stays where it was let go,
// silently. The selection ends in every case.
struct ToyDropRules {
  bool collectedToyGoesHome = true;
  bool otherPieceGoesHome = true;
};
void judgeToyDrop(LessonBase& lesson, CellList& toyCells, int x, int y, const ToyDropRules& rules, const char* endName);

// The capture boards of stage 3 (steps 9..12): the asked kind is 10 in steps
// 9 and 12 and 9 in steps 10 and 11; a right tap hides the piece with
// "element" and, when none of that kind is left, sets step 0, plays
// next[step - 9] and praises; any other visible piece answers "wrong".
void judgeCapture(LessonBase& lesson, int x, int y, const char* const next[4]);

// The piece on the board's cell under the point when it is visible, else null.
LessonPiece* visiblePieceAt(const LessonBase& lesson, int x, int y);
// Toys at every path cell after the first (the piece's own cell), shown with
// every other piece; the first cell is dropped from the path.
void placeToys(LessonBase& lesson, CellList& path);

// The opening of the first stage of the knight, bishop, queen and king
// lessons. "<topic>_1_1_show" puts both sides' pieces on their home cells
// (row 7 white, row 0 black) and shows them; "_1_1_start" speaks and plays
// "_1_1_blackBig", "_1_1_whiteBig", "_1_1_noBig" (and "_1_1_end" when the
// lesson has it), which enlarge and mark each side in turn; the show ends by
// hiding the pieces and playing "_1_2_start". "_1_2_start" to "_1_4_start"
// speak (remembered for repeats), set steps 2 to 4 and lay a new hunt board;
// "<topic>_1_end" opens the end panel.
struct PieceIntroduction {
  const char* topic;  // "knight"
  const char* white;  // picture of the white piece, "whiteKnight"
  const char* black;
  int whiteKind;
  int blackKind;
  std::vector<int> columns;  // home columns of each side
  bool separateEnd;          // "_1_1_end" ends the show, not "_1_1_noBig"
};
// Acts on `name` when it is one of the opening's names (answering true);
// `layHunt` lays the board of one hunt.
bool playPieceIntroduction(LessonBase& lesson, const PieceIntroduction& intro, const std::string& name,
                           const std::function<void()>& layHunt);
// The hunts of steps 2 to 4 (judgeHunt): both colours of the piece, then the
// white ones, then the black ones; each hunt's end plays the next start, the
// last "<topic>_1_end".
bool judgeIntroductionHunt(LessonBase& lesson, const PieceIntroduction& intro, int x, int y);
// The opening's names, which its stage stops (every record containing one)
// when the child leaves it, so a stage left mid-way acts no more.
std::vector<std::string> introductionNames(const PieceIntroduction& intro);

// One side of the start position in the spotlight: the picture `dim` (when
// given) back to its size and the board's marks cleared, then the picture
// `bright` (when given) enlarged and `cells` marked.
void spotlightSide(LessonBase& lesson, const char* dim, const char* bright, const CellList& cells);

// The rows of the start position's spotlight for the rook and the pawn
// lessons: "<prefix>blackBig" puts the black pieces on `blackCells` in it,
// "<prefix>whiteBig" the white ones on `whiteCells`, "<prefix><noBig>" neither.
struct StartSides {
  const char* black;  // "blackRook"
  const char* white;
  CellList blackCells;
  CellList whiteCells;
};
void addSpotlightRows(ScriptRows& rows, LessonBase& lesson, const std::string& prefix, const std::string& noBig,
                      const StartSides& sides);

// Marks (or unmarks) one cell of the lesson's board; marks every listed cell.
void markCell(LessonBase& lesson, int column, int row, bool on = true);
void markCells(LessonBase& lesson, const CellList& cells);

// The stage title ("ЭТАП n") written and shown.
void showStageNumber(LessonBase& lesson);

// Hides the lesson's last piece, if it has any.
void hideLastPiece(LessonBase& lesson);

}  // namespace lessons
