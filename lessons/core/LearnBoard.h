#pragma once
// The lessons' flat 8 x 8 board over the host scene.
//
// Cells are (column, row), both 0..7: column 0 is file a, row 0 the top row
// (rank 8), so the chess square of file f and rank r is (f, 8 - r). A cell is
// light when column + row is even. The board turns scene points into cells,
// keeps the pieces standing on it for cell lookups (not owned: the lesson
// owns them), and draws marked cells with moving diagonal stripes (red for
// alert cells).

#include "ofColor.h"
#include "ofVec2f.h"

#include <array>
#include <vector>

class ofxInteractive;
class ofxInteractiveObject;

namespace lessons {

class LessonPiece;

// A list of (column, row) cells as floats.
using CellList = std::vector<ofVec2f>;

// The answer of a cell query. Outside the board: no piece, light, -1, -1.
struct LearnBoardCell {
  LessonPiece* piece = nullptr;
  bool light = true;
  int column = -1;
  int row = -1;
};

class LearnBoard {
 public:
  // Size and top-left corner in scene coordinates; finds "board" of layer "learn".
  LearnBoard(int width, int height, int x, int y, ofxInteractive* scene);

  // The cell under a scene point. The left and top borders belong to the
  // board, the right and bottom ones do not.
  LearnBoardCell cellAt(float x, float y) const;
  // The record of a cell; outside 0..7 the empty record.
  LearnBoardCell pieceAt(int column, int row) const;
  // Puts the piece on the board's list (once) and on the cell; ignored
  // outside 0..7.
  void placePiece(LessonPiece* piece, int column, int row);

  // On appends the cell (duplicates kept); off removes every equal entry.
  void setMark(float column, float row, bool on);
  // setMark for a cell inside 0..7; nothing otherwise.
  void markCell(int column, int row, bool on);
  // Unmarks every cell; the alert list stays.
  void clearMarks();
  // Appends the cell to the alert list and marks it (inside 0..7 only).
  void markAlertCell(int column, int row);

  // Distinct random cells: `light` light ones and `dark` dark ones, in the
  // order drawn (ofRandom over the remaining candidates).
  CellList randomCells(int light, int dark) const;
  // The same draw from rows firstRow..lastRow only, leaving out the cells of
  // `taken` (fewer cells when too few remain).
  CellList randomCells(int light, int dark, int firstRow, int lastRow, const CellList& taken) const;

  // The board picture, then every marked cell's stripes.
  void draw();

  // The colour a marked cell is drawn in.
  ofColor markColour(const ofVec2f& cell) const;
  // The eight stripe quadrilaterals of a marked cell at a phase of 0..1 (the
  // stripes move one spacing per second), every corner inside the cell.
  std::vector<std::array<ofVec2f, 4>> markStripes(const ofVec2f& cell, float phase) const;

  std::vector<LessonPiece*> boardPieces;
  int width = 0, height = 0;
  int x = 0, y = 0;
  float cellWidth = 0, cellHeight = 0;
  CellList markedCells;
  CellList alertCells;
  ofxInteractiveObject* boardObject = nullptr;
  ofxInteractive* scene = nullptr;
};

// The cell itself four times, then every cell of its two diagonals on the
// board: for k = 0..7 the cells (c - k, r - k), (c + k, r - k), (c - k, r + k),
// (c + k, r + k), keeping those inside 0..7 in that order.
CellList diagonalCells(int column, int row);

}  // namespace lessons
