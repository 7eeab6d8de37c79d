#pragma once
// The bishop, queen and king lessons share their shape: the opening with its
// three hunts (stage 1), a demonstration and a toy path (stage 2) and a
// capture demonstration with four capture boards (stage 3), the child's
// releases judged by judgePieceStages. A lesson hands its PieceLessonData to
// the constructor and keeps what is its own: its piece, its random draws and
// its stage tables.

#include "lessons/chess/PieceStages.h"
#include "lessons/core/ScriptedLesson.h"

#include <cstddef>

namespace lessons {

// The cells of one capture board, drawn by the lesson: the piece's cell, the
// four cells of the pieces it captures (two white, then two black), the cells
// the other pieces keep off, and how many cells those need (when fewer of the
// twenty drawn are free, all 64 in random order instead; 0: as drawn).
struct CaptureBoardCells {
  int column;
  int row;
  CellList victims;
  CellList reserved;
  size_t neededFree;
};

struct PieceLessonData {
  const char* scriptFile;
  const char* consoleName;  // "LearnTask_8"
  PieceIntroduction introduction;
  // Asked pieces of each colour on a hunt board.
  int huntPerColour;
  // The picture word of one other piece ("Rook"), each call one random draw.
  const char* (*otherWord)();
  CaptureBoardCells (*captureCells)();
  ToyDropRules dropRules;
};

class PieceLesson : public ScriptedLesson<LearnTask> {
 public:
  void mouseReleased(int x, int y, int button) override;

  // Stage 1 boards: the lesson's pieces to find among other pieces.
  void scatterPieces();
  // Stage 3 boards: the piece of that colour on its drawn cell (selected),
  // white (kind 10) and then black (kind 9) pieces it captures, four other
  // pieces, two white and two black, on free cells; all shown. targetCells
  // holds the reserved cells.
  void setupCaptureTask(bool white);

  // Stage 2: the toys still to collect; stage 3: the reserved cells.
  CellList targetCells;

 protected:
  explicit PieceLesson(const PieceLessonData& data);

  void stageLeft(int stage) override;
  LessonStage introduction();
  LessonStage captureBoards(const CaptureDemonstration& demonstration);

 private:
  const PieceLessonData& data_;
};

}  // namespace lessons
