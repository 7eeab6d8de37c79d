// The lines lesson's stage tables: what each script name's end does in each
// stage (the counting demonstration, the tapping tasks, the building tasks).
#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/chess/LinesLesson.h"
#include "lessons/chess/PieceLessonParts.h"

#include <string>
#include <utility>

namespace lessons {

namespace {

// Thirteen diagonals in each direction. diagonalCountWord works modulo 13, so the spoken count
// begins again at "one" when the second direction starts at number 13, and demonstrationDiagonal
// has no cells from 26 on.
constexpr int kDiagonals = 26;

// A tapping or building task: the record that starts it, its voice, its line
// kind and the record that follows its "...Done".
struct LineTask {
  const char* start;
  const char* voice;
  int kind;
  const char* done;
  // The start name of another task, or the closing name of the stage for the diagonal. These names
  // set the order of the tasks, not the order of the table's rows.
  const char* next;
};

}  // namespace

// A row runs when the record of its name ends and may start further records, so the demonstration
// is a chain of names. A record that plays itself again is a loop with counter as its loop
// variable: lightCell counts it up, countFromZero and nextPart set it back. A new name also
// belongs in stageNames(0), or leaving the stage would not stop it.
template <class Base>
LessonStage LinesLesson<Base>::countingStage() {
  LessonStage data = stageStoppingNames("hello", stageNames(0));
  data.rows = {
      sayThenPlay(*this, "hello", "1_hello", false, "helloLasts"),
      {"helloLasts",
       [this] {
         playScript(*this, {"numVertStart"});
         lightCell("vert_1", 0, 0);
       }},
      {"vert_1",
       [this] {
         // lightCell has already counted the cell it lit, so counter is the next row: 1 after row
         // 0, and 8 once the column is full. The loop then simply stops, because numVertStart was
         // started beside it and carries the demonstration on.
         if (counter != 8) lightCell("vert_1", 0, counter);
       }},
      {"numVertStart",
       [this] {
         say(*this, "2_numVert", false);
         playScript(*this, {"numVertEnd"});
         clearMarks();
       }},
      {"numVertEnd", [this] { countFromZero("vert_num"); }},
      {"vert_num", [this] { countLine("vert_num", "eightVerts", true); }},
      {"eightVerts", [this] { nextPart("3_eightVerts", {"horizontStart", "horizonEnd"}); }},
      {"horizontStart", [this] { say(*this, "4_horizon", false); }},
      {"horizonEnd", [this] { lightCell("horizon_1", counter, 7); }},
      {"horizon_1",
       [this] {
         // Unlike the vertical, this loop carries the demonstration on itself: once columns 0 to 7
         // of the bottom row are lit, the end of the eighth record starts the next two names.
         if (counter == 8) {
           playScript(*this, {"numHorStart", "numHorEnd"});
         } else {
           lightCell("horizon_1", counter, 7);
         }
       }},
      {"numHorStart",
       [this] {
         say(*this, "5_numHorizon", false);
         clearMarks();
       }},
      {"numHorEnd", [this] { countFromZero("hor_num"); }},
      {"hor_num", [this] { countLine("hor_num", "eightHorizon", false); }},
      {"eightHorizon", [this] { nextPart("6_eightHorizon", {"diagonalOneStart", "diagonalOneEnd"}); }},
      {"diagonalOneStart", [this] { say(*this, "7_diagonalOne", false); }},
      {"diagonalOneEnd",
       [this] { playScript(*this, {"diagonalTwoStart", "diagonalThreeStart", "diagonalThreeEnd", "showDiagonal"}); }},
      // The long diagonal from the bottom left, cell by cell.
      {"showDiagonal", [this] { lightCell("diagonal_show_cell", counter, 7 - counter); }},
      {"diagonal_show_cell",
       [this] {
         if (counter != 8) lightCell("diagonal_show_cell", counter, 7 - counter);
       }},
      {"diagonalTwoStart", [this] { say(*this, "8_diagonalTwo", false); }},
      {"diagonalThreeStart", [this] { say(*this, "9_diagonalThree", false); }},
      {"diagonalThreeEnd", [this] { nextPart("10_letsCount", {"diagonal_1"}); }},
      {"diagonal_1",
       [this] {
         clearMarks();
         // Counter is the number of the diagonal about to be shown, so the voice and the cells are
         // taken before it grows. Values 0 to 25 each start the record once more. When it ends
         // with counter at 26, the last marks are already cleared and only the closing voice is
         // left.
         if (counter < kDiagonals) {
           playScript(*this, {"diagonal_1"});
           say(*this, diagonalCountWord(counter), false);
           for (const ofVec2f& cell : demonstrationDiagonal(counter)) {
             mark(static_cast<int>(cell.x), static_cast<int>(cell.y));
           }
           ++counter;
         } else {
           playScript(*this, {"allDiagonal"});
           say(*this, "11_allDiagonal", false);
         }
       }},
      {"allDiagonal", [this] { this->showEndTask(); }},
  };
  return data;
}

// Three tasks in turn. No row here starts a "...Done" name: that happens outside the table, once
// the items are tapped away. The vertical and the horizontal are laid when the record after the
// voice ends, the diagonal in the same step as its voice.
template <class Base>
LessonStage LinesLesson<Base>::tappingStage() {
  LessonStage data = stageStoppingNames("rechargingVerticalStart", stageNames(1));
  data.rows = {
      sayThenPlay(*this, "rechargingVerticalStart", "12_rechargingVertical", true, "rechargingVerticalEnd"),
      {"rechargingVerticalEnd",
       [this] {
         this->clearPieces();
         lineKind = 1;
         const int column = randomWhole(0, 7);
         counter = 8;
         for (int row = 0; row < 8; ++row) {
           this->addOnCell(new LessonPiece(this->learnObject("battery"), this->scene, kKindNone), column, row);
         }
       }},
      {"takeBatteryVerticalDone",
       [this] {
         this->hidePieces();
         say(*this, randomVoiceName("take_battery_done", 1), false);
         playScript(*this, {"rechargingHorizontalStart"});
       }},
      sayThenPlay(*this, "rechargingHorizontalStart", "13_rechargingHorizontal", true, "rechargingHorizontalEnd"),
      {"rechargingHorizontalEnd",
       [this] {
         this->clearPieces();
         lineKind = 2;
         const int row = randomWhole(0, 7);
         counter = 8;
         for (int column = 0; column < 8; ++column) this->addOnCell(new LessonPiece(this->scene, ""), column, row);
       }},
      {"rechargingDiagonalStart",
       [this] {
         say(*this, "14_rechargingDiagonal", true);
         this->clearPieces();
         lineKind = 3;
         const int a = randomWhole(0, 1);
         const int b = randomWhole(0, 1);
         const int k = randomWhole(1, 6);
         const CellList cells = tappingDiagonal(a, b, k);
         // A diagonal here has two to seven cells, so the count is taken from the cells drawn. It
         // must equal the number of pieces laid, because it tells how many are still to tap.
         counter = static_cast<int>(cells.size());
         for (const ofVec2f& cell : cells) {
           this->addOnCell(new LessonPiece(this->scene, ""), static_cast<int>(cell.x), static_cast<int>(cell.y));
         }
       }},
      {"stageTwoEnd", [this] { this->showEndTask(); }},
  };
  // The horizontal and the diagonal end alike; "hideToys" changes nothing in this stage.
  using Ending = std::pair<const char*, const char*>;
  for (const Ending& ending : {Ending{"takeBatteryHorizontalDone", "rechargingDiagonalStart"},
                               Ending{"takeBatteryDiagonalDone", "stageTwoEnd"}}) {
    // The row is kept after this loop has ended, so it captures the pointer to the literal by
    // value and not the loop variable.
    const char* next = ending.second;
    data.rows.push_back({ending.first, [this, next] {
                           say(*this, randomVoiceName("take_battery_done", 1), false);
                           playScript(*this, {next, "hideToys"});
                         }});
  }
  return data;
}

template <class Base>
LessonStage LinesLesson<Base>::buildingStage() {
  static const LineTask kTasks[] = {
      {"setToysOnVerticalStart", "15_toysOnVertical", 1, "setToysOnVerticalDone", "setToysOnHorizontalStart"},
      {"setToysOnHorizontalStart", "16_toysOnHorizontal", 2, "setToysOnHorizontalDone", "setToysOnDiagonalStart"},
      {"setToysOnDiagonalStart", "17_toysOnDiagonal", 3, "setToysOnDiagonalDone", "stageThreeEnd"}};
  LessonStage data = stageStoppingNames("setToysOnVerticalStart", stageNames(2));
  for (const LineTask& task : kTasks) {
    data.rows.push_back({task.start, [this, task] {
                           this->clearPieces();
                           say(*this, task.voice, true);
                           lineKind = task.kind;
                           // Reset together with lineKind before the toys are laid out. Left at
                           // true from the previous line, it would mark the new task as already
                           // complete.
                           lineDone = false;
                           toysBesideTheBoard();
                         }});
    data.rows.push_back({task.done, [this, task] {
                           say(*this, randomVoiceName("take_battery_done", 1), false);
                           playScript(*this, {task.next, "hideToys"});
                         }});
  }
  data.rows.push_back({"hideToys", [this] { this->hidePieces(); }});
  data.rows.push_back({"stageThreeEnd", [this] { this->showEndTask(); }});
  return data;
}

// The header declares the class as an extern template, and these three members are defined only in
// this source file. They have to be instantiated here for both bases, or the linker would not find
// them. A further lesson base needs its own three lines.
template LessonStage LinesLesson<LearnTask>::countingStage();
template LessonStage LinesLesson<LearnTask>::tappingStage();
template LessonStage LinesLesson<LearnTask>::buildingStage();
template LessonStage LinesLesson<LearnTaskCheckers>::countingStage();
template LessonStage LinesLesson<LearnTaskCheckers>::tappingStage();
template LessonStage LinesLesson<LearnTaskCheckers>::buildingStage();

}  // namespace lessons
