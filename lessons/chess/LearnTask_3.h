#pragma once
// Chess lesson 3, the pieces (card "task3").
//
// Three stages: (0) the white and then the black army appear in their start
// position; touching a piece says its type's name and, once the tutor has
// finished speaking, removes that type, until the board is empty; (1) on the
// full start position the child touches all rooks, then knights, bishops,
// white pawns, black pawns, queens and kings; (2) the white and then the
// black army are dragged from a tray right of the board (columns 9 and 10)
// onto their start squares. The tutor's repeat button also shows the rows
// the pieces go to again (repeatTask). A stage always restarts from its
// beginning (the entry flag is ignored).
//
// The type highlight of stage 0 follows the last pointer position the host
// delivered in scene coordinates (press, drag or release), so it agrees with
// the touches in any window. Pieces of a start position placed by the script
// are shown as they are placed. resetStage stops every name of the stage it
// leaves, "figures_2_hideObj" included, so a restarted stage never receives
// an old end (which would hide the new board); within stage 1 the hiding of
// a done task's board spares the board the next task's start has laid (a
// long frame may end both in one update, the start first).

#include "lessons/core/ScriptedLesson.h"

#include <string>
#include <vector>

namespace lessons {

// A piece type of stage 0: the kinds it covers and the voice that names it.
struct PieceType {
  int firstKind = 0;   // the white member
  int secondKind = 0;  // the black member
  const char* voice = "";
};
// The type of a piece kind (3..14); all zero for any other kind.
PieceType pieceTypeOf(int kind);

// A piece of one colour's tray (stage 2): its scene object, kind and cell.
struct TrayPlace {
  const char* element;
  int kind;
  int column;
  int row;
};
// The tray of one colour in the order it is set: eight pawns at (9, 0..7),
// bishops (10, 0), (10, 1), king (10, 2), knights (10, 3), (10, 4), queen
// (10, 5), rooks (10, 6), (10, 7).
std::vector<TrayPlace> trayOf(bool white);
// Whether a piece of that kind may be dropped on the cell at that step of
// stage 2 (step 4: the white army on rows 6 and 7; step 5: the black army on
// rows 0 and 1).
bool isRightCell(int step, int kind, int column, int row);

class LearnTask_3 : public ScriptedLesson<LearnTask> {
 public:
  LearnTask_3();

  // lessonUpdate, then in stage 0 the type highlight and its removal.
  void update() override;
  void draw() override;
  void mouseReleased(int x, int y, int button) override;
  void mousePressed(int x, int y, int button) override;
  void mouseDragged(int x, int y, int button) override;
  // Stage 2: marks the rows the pieces of the running step go to.
  void repeatTask() override;

  // Hides every piece of the selected type (when one is selected) and clears the selection.
  void hideSelectedKinds();

  // Stage 0: the selected type's white and black kinds (0: none).
  int firstKind = 0;
  int secondKind = 0;
  // The last pointer position delivered, in scene coordinates.
  float pointerX = -1, pointerY = -1;

  // Every script name each stage plays, as resetStage stops them.
  static const std::vector<std::string>& stageNames(int stage);

 protected:
  void stageLeft(int stage) override;

 private:
  LessonStage stageOf(int index);
  void voice(const std::string& name, bool remember = false);
  void play(const std::string& name) { scriptPlayer.play(name, name); }
  // The start position of the colours asked for, its new pieces shown.
  void placeShownStartPosition(bool black, bool white);
  void setTray(bool white);
  void markRows(int first, int second);
  bool presentPieceOf(int kindA, int kindB) const;
  void highlightTypes();
  void touchInStageZero(int x, int y);
  void touchInStageOne(int x, int y);
  void dropInStageTwo(int x, int y);
};

}  // namespace lessons
