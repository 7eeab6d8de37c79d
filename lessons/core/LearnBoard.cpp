/*
 * Turns scene points into cells, looks up what stands on them, and paints moving stripes over
 * marked cells. Lookups go through pieceAt, which scans boardPieces, so a piece is found once
 * placePiece has listed it. Marks and alerts are separate lists: markedCells decides what is
 * drawn, alertCells which of those cells are red. Drawing runs from draw through markColour and
 * markStripes into one mesh.
 */
#include "lessons/core/LearnBoard.h"

#include "lessons/core/LessonPiece.h"
#include "lessons/core/LessonScene.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofMesh.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>

namespace lessons {

namespace {

bool onBoard(int column, int row) { return column >= 0 && column <= 7 && row >= 0 && row <= 7; }

const ofColor kAlertColour(255, 0, 0, 255);
const ofColor kLightMarkColour(240, 222, 21, 255);
const ofColor kDarkMarkColour(249, 232, 152, 255);
// Width of one stripe in pixels.
constexpr float kStripeWidth = 8;

}  // namespace

LearnBoard::LearnBoard(int boardWidth, int boardHeight, int boardX, int boardY, ofxInteractive* hostScene)
    : width(boardWidth),
      height(boardHeight),
      x(boardX),
      y(boardY),
      cellWidth(boardWidth * 0.125f),
      cellHeight(boardHeight * 0.125f),
      scene(hostScene) {
  boardObject = sceneObject(scene, "learn", "board");
}

LearnBoardCell LearnBoard::cellAt(float px, float py) const {
  float dx = px - x, dy = py - y;
  // NaN coordinates also end here, and a zero width or height returns before the divisions below.
  if (dx < 0 || dy < 0 || !(dx < width) || !(dy < height)) return LearnBoardCell{};
  return pieceAt(static_cast<int>(dx / cellWidth), static_cast<int>(dy / cellHeight));
}

LearnBoardCell LearnBoard::pieceAt(int column, int row) const {
  LearnBoardCell cell;
  if (!onBoard(column, row)) return cell;
  cell.column = column;
  cell.row = row;
  cell.light = (column + row) % 2 == 0;
  // The scan runs to the end, so the last listed of two pieces on one cell wins. The comparison is
  // exact: a piece with a fractional column or row stands on no cell.
  for (LessonPiece* piece : boardPieces) {
    if (piece->column == static_cast<float>(column) && piece->row == static_cast<float>(row)) cell.piece = piece;
  }
  return cell;
}

void LearnBoard::placePiece(LessonPiece* piece, int column, int row) {
  if (piece == nullptr || !onBoard(column, row)) return;
  if (std::find(boardPieces.begin(), boardPieces.end(), piece) == boardPieces.end()) boardPieces.push_back(piece);
  piece->setCell(static_cast<float>(column), static_cast<float>(row));
}

void LearnBoard::setMark(float column, float row, bool on) {
  ofVec2f cell(column, row);
  if (on) {
    markedCells.push_back(cell);
    return;
  }
  markedCells.erase(std::remove(markedCells.begin(), markedCells.end(), cell), markedCells.end());
}

void LearnBoard::markCell(int column, int row, bool on) {
  if (onBoard(column, row)) setMark(static_cast<float>(column), static_cast<float>(row), on);
}

// Marks go by exact value, so one set through setMark at fractional coordinates survives this. A
// cell still in alertCells turns red again when it is marked later.
void LearnBoard::clearMarks() {
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) setMark(static_cast<float>(column), static_cast<float>(row), false);
  }
}

void LearnBoard::markAlertCell(int column, int row) {
  if (!onBoard(column, row)) return;
  alertCells.push_back(ofVec2f(static_cast<float>(column), static_cast<float>(row)));
  markCell(column, row, true);
}

CellList LearnBoard::randomCells(int light, int dark) const { return randomCells(light, dark, 0, 7, {}); }

CellList LearnBoard::randomCells(int light, int dark, int firstRow, int lastRow, const CellList& taken) const {
  CellList candidates;
  for (int column = 0; column < 8; ++column) {
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, 7); ++row) {
      const ofVec2f cell(static_cast<float>(column), static_cast<float>(row));
      if (std::find(taken.begin(), taken.end(), cell) == taken.end()) candidates.push_back(cell);
    }
  }
  CellList result;
  while ((light > 0 || dark > 0) && !candidates.empty()) {
    size_t index = static_cast<size_t>(ofRandom(0, static_cast<float>(candidates.size())));
    // Guards against a draw equal to the upper bound, which would index one past the end.
    index = std::min(index, candidates.size() - 1);
    ofVec2f cell = candidates[index];
    // The cell leaves the list whether or not its colour is still wanted, so no cell repeats and
    // the loop ends after at most 64 draws. With one light cell asked for, a dark draw is simply
    // discarded.
    candidates.erase(candidates.begin() + static_cast<long>(index));
    bool isLight = pieceAt(static_cast<int>(cell.x), static_cast<int>(cell.y)).light;
    if (isLight && light > 0) {
      result.push_back(cell);
      --light;
    } else if (!isLight && dark > 0) {
      result.push_back(cell);
      --dark;
    }
  }
  return result;
}

ofColor LearnBoard::markColour(const ofVec2f& cell) const {
  if (std::find(alertCells.begin(), alertCells.end(), cell) != alertCells.end()) return kAlertColour;
  bool light = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2 == 0;
  return light ? kLightMarkColour : kDarkMarkColour;
}

std::vector<std::array<ofVec2f, 4>> LearnBoard::markStripes(const ofVec2f& cell, float phase) const {
  float x0 = cell.x * cellWidth + x, y0 = cell.y * cellHeight + y;
  float s = cellWidth / 4, t = cellHeight / 4;
  float dx = phase * s, dy = phase * t;
  // Corners beyond the cell are pulled to its border: with 100 pixel cells, k = 3 and phase 0.9
  // give a = 97.5, and a + 8 = 105.5 becomes 100.
  auto inside = [&](float px, float py) {
    return ofVec2f(std::min(std::max(px, x0), x0 + cellWidth), std::min(std::max(py, y0), y0 + cellHeight));
  };
  std::vector<std::array<ofVec2f, 4>> quads;
  // The first quad of each k crosses the upper left half, the second the lower right half. At
  // phase 1 stripe k lies where k + 1 lies at phase 0, so the wrap shows no jump.
  for (int k = 0; k < 4; ++k) {
    float a = k * s + dx, b = k * t + dy;
    quads.push_back(
        {inside(x0 + a, y0), inside(x0, y0 + b), inside(x0, y0 + b + kStripeWidth), inside(x0 + a + kStripeWidth, y0)});
    quads.push_back({inside(x0 + a, y0 + 4 * t), inside(x0 + 4 * s, y0 + b), inside(x0 + 4 * s, y0 + b + kStripeWidth),
                     inside(x0 + a + kStripeWidth, y0 + 4 * t)});
  }
  return quads;
}

void LearnBoard::draw() {
  if (boardObject != nullptr) boardObject->draw();
  if (markedCells.empty()) return;
  // Every stripe of every marked cell in one mesh: one draw call a frame.
  float phase = static_cast<float>(ofGetElapsedTimeMillis() % 1000) / 1000.0f;
  ofMesh stripes;
  stripes.setMode(OF_PRIMITIVE_TRIANGLES);
  for (const ofVec2f& cell : markedCells) {
    ofFloatColor colour(markColour(cell));
    for (const auto& q : markStripes(cell, phase)) {
      for (int corner : {0, 1, 2, 0, 2, 3}) {
        stripes.addVertex(ofVec3f(q[corner].x, q[corner].y, 0));
        stripes.addColor(colour);
      }
    }
  }
  ofFill();
  ofEnableAlphaBlending();
  ofSetColor(255);
  stripes.draw();
}

// From the corner (0, 0) the list has 11 entries: the cell four times and the seven cells down to
// (7, 7). Marking the list keeps the repeats, and a single unmark removes them all.
CellList diagonalCells(int column, int row) {
  CellList cells;
  for (int k = 0; k < 8; ++k) {
    const int candidates[4][2] = {
        {column - k, row - k}, {column + k, row - k}, {column - k, row + k}, {column + k, row + k}};
    for (const auto& c : candidates) {
      if (onBoard(c[0], c[1])) cells.push_back(ofVec2f(static_cast<float>(c[0]), static_cast<float>(c[1])));
    }
  }
  return cells;
}

}  // namespace lessons
