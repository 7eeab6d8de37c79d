/*
 * Runs a three-stage lesson on the board's light and dark cells, written once for two lesson
 * bases. The script drives it: when a name of the running stage ends, its row says a voice, marks
 * cells, places pieces or plays the next name. Stages 1 and 2 also wait for the child: tapped and
 * dropped count the remaining targets down to zero and then play the name that moves on.
 * stageStarted must set those counters before the first tap, and subTask decides what a tap means.
 * resetStage stops the names and voices so that a restarted stage begins afresh.
 */
#include "lessons/chess/CellsLesson.h"

#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonScene.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <iostream>

namespace lessons {

namespace {

constexpr int kStageCount = 3;
// The animals wait in a column right of the board.
constexpr float kAnimalColumn = 10;
constexpr float kAnimalSpacing = 1.2f;

}  // namespace

std::vector<std::string> batteryVoices(int batteriesLeft) { return praiseLadder(batteriesLeft, 6); }

template <class Base>
const std::vector<std::string>& CellsLesson<Base>::stageNames(int stage) {
  // The local tables are built on the first call and then stay alive, so the returned reference
  // remains valid. A name added to a stage's rows belongs here too, or leaving the stage will not
  // stop it.
  static const std::vector<std::string> kNames[kStageCount] = {
      {"show_white_cells", "hide_white_cells", "show_black_cells", "hide_black_cells", "hello", "chess_board",
       "black_color_cells", "rightBoard", "end_stage_0", "rightBoardShow", "rightBoardHide"},
      {"recharging", "rechargingEnd", "locate_battery", "takeBatteryDone", "toys_white_cells", "toysWhiteCellsDone",
       "toys_black_cells", "toysBlackCellsDone", "toysBlackCellsWin"},
      {"bugs_and_butterfly", "bugs_and_butterfly_sound", "bugsAndButterflyTake", "bugs_and_butterfly_end"},
  };
  static const std::vector<std::string> kNone;
  return stage >= 0 && stage < kStageCount ? kNames[stage] : kNone;
}

template <class Base>
CellsLesson<Base>::CellsLesson(const char* file, bool closingLine)
    : TapDragLesson<Base>(file, "", kStageCount), closingResetLine(closingLine) {
  // The position in this list is the stage index that stageNames, stageStarted and resetStage
  // test, so the order must stay.
  this->setStages({cellColoursStage(), tappingStage(), animalsStage()});
}

template <class Base>
LessonStage CellsLesson<Base>::cellColoursStage() {
  LessonStage data = stageStoppingNames("", stageNames(0));
  data.alsoStarted = {{"show_white_cells", "showWhiteCells"},
                      {"hide_white_cells", "hideWhiteCells"},
                      {"show_black_cells", "showBlackCells"},
                      {"hide_black_cells", "hideBlackCells"},
                      {"hello", ""},
                      {"chess_board", "chessBoard"},
                      {"black_color_cells", "blackColorCells"},
                      {"rightBoard", ""},
                      {"end_stage_0", "endStage0"},
                      {"rightBoardShow", ""},
                      {"rightBoardHide", ""}};
  data.rows = {
      {"show_white_cells", [this] { markColour(true); }},
      {"show_black_cells", [this] { markColour(false); }},
      {"hello", [this] { say(*this, "hello", false); }},
      {"chess_board", [this] { say(*this, "chessBoard", false); }},
      {"black_color_cells", [this] { say(*this, "blackColorCells", false); }},
      {"rightBoard",
       [this] {
         say(*this, "rightBoard", false);
         markCorner();
       }},
      {"rightBoardShow", [this] { markCorner(); }},
      {"end_stage_0", [this] { this->showEndTask(); }},
  };
  addRows(data.rows, {"hide_white_cells", "hide_black_cells", "rightBoardHide"}, [this](const std::string&) {
    if (this->board) this->board->clearMarks();
  });
  return data;
}

template <class Base>
LessonStage CellsLesson<Base>::tappingStage() {
  LessonStage data = stageStoppingNames("recharging", stageNames(1));
  data.alsoStarted = {{"rechargingEnd", ""}, {"locate_battery", "locateBattery"}};
  data.rows = {
      {"recharging", [this] { say(*this, "recharging", true); }},
      {"locate_battery",
       [this] {
         // Opens the battery task, since tapped takes batteries only while subTask is 1.
         // stageStarted has set batteriesLeft to 6, one for each battery placed here.
         subTask = 1;
         placeSixOnRandomCells(true);
       }},
      {"takeBatteryDone",
       [this] {
         say(*this, randomVoiceName("take_battery_done", 1), false);
         // The toys are not placed yet: that happens when this name ends and its row calls
         // startToys, which also moves subTask to 2.
         this->scriptPlayer.play("toys_white_cells", "toysWhiteCells");
       }},
      {"toys_white_cells", [this] { startToys(2, "toysWhiteCells"); }},
      {"toysWhiteCellsDone",
       [this] {
         say(*this, randomVoiceName("take_battery_fine", 2), false);
         this->scriptPlayer.play("toys_black_cells", "toysBlackCells");
         // The voice remembered by startToys belongs to the finished task, so it is forgotten
         // until the next startToys sets its own.
         this->clearRepeatVoice();
       }},
      {"toys_black_cells", [this] { startToys(3, "toysBlackCells"); }},
      {"toysBlackCellsDone",
       [this] {
         say(*this, randomVoiceName("take_battery_fine", 2), false);
         playScript(*this, {"toysBlackCellsWin"});
       }},
      {"toysBlackCellsWin", [this] { this->showEndTask(); }},
  };
  return data;
}

template <class Base>
LessonStage CellsLesson<Base>::animalsStage() {
  LessonStage data = stageStoppingNames("", stageNames(2));
  data.alsoStarted = {{"bugs_and_butterfly", "bugsAndButterfly"}};
  data.rows = {
      {"bugs_and_butterfly", [this] { say(*this, "bugsAndButterfly", true); }},
      {"bugsAndButterflyTake", [this] { playSound(this->scene, randomVoiceName("take_battery_fine", 2)); }},
      {"bugs_and_butterfly_end", [this] { this->showEndTask(); }},
  };
  return data;
}

template <class Base>
void CellsLesson<Base>::setupStage(int stageIndex, bool entry) {
  std::cout << "LearnTask_1 stage " << stageIndex << " setup" << std::endl;
  ScriptedLesson<Base>::setupStage(stageIndex, entry);
  std::cout << "LearnTask_1 stage " << stageIndex << " setuped" << std::endl;
}

template <class Base>
void CellsLesson<Base>::stageStarted(int stageIndex, bool) {
  if (stageIndex == 1) {
    batteriesLeft = 6;
    // The two target counts serve the toy tasks in turn: task 2 uses up the light three, task 3
    // the dark three.
    lightTargetsLeft = 3;
    darkTargetsLeft = 3;
  } else if (stageIndex == 2) {
    // Even numbers are bugs and odd ones butterflies, three of each to match the counters below.
    // Their rows are 0, 1.2, 2.4, 3.6, 4.8 and 6.
    for (int i = 0; i < 6; ++i) this->addBesideBoard(i % 2 == 0 ? "bug" : "butterfly", kAnimalColumn, kAnimalSpacing * i);
    this->selectedPiece = nullptr;
    lightTargetsLeft = 3;
    darkTargetsLeft = 3;
  }
}

template <class Base>
void CellsLesson<Base>::resetStage(int stageIndex) {
  // The voices each stage's records say, stopped by name when it is left.
  static const std::vector<std::string> kVoices[kStageCount] = {
      {"hello", "chessBoard", "blackColorCells"}, {"toysBlackCells", "toysWhiteCells", "recharging"},
      {"bugsAndButterfly"}};
  std::cout << "LearnTask_1 stage " << stageIndex << " destoy" << std::endl;
  if (stageIndex >= 0 && stageIndex < kStageCount) {
    // The names stop before the pieces are cleared, so no old row acts on a board that is being
    // emptied.
    this->runner().stop(stageIndex);
    if (stageIndex != 0) subTask = 0;
    this->tutor.stopTalking();
    for (const std::string& name : kVoices[stageIndex]) {
      if (ofxInteractiveObject* voice = this->sound(name)) voice->stop();
    }
    if (stageIndex == 0) {
      if (this->board) this->board->clearMarks();
    } else {
      this->clearPieces();
    }
  }
  if (closingResetLine) std::cout << "LearnTask_1 stage " << stageIndex << " destoyed" << std::endl;
}

template <class Base>
void CellsLesson<Base>::markColour(bool light) {
  if (!this->board) return;
  for (int column = 0; column < 8; ++column) {
    // The comparison settles both colours in one pass. With light true, (0, 0) has the even sum 0
    // and is marked, while (1, 0) has the sum 1 and is unmarked, so each call replaces the other
    // colour's marks.
    for (int row = 0; row < 8; ++row) this->board->markCell(column, row, ((column + row) % 2 == 0) == light);
  }
}

template <class Base>
void CellsLesson<Base>::markCorner() {
  if (this->board) this->board->markCell(7, 7, true);
}

template <class Base>
void CellsLesson<Base>::startToys(int task, const char* voiceName) {
  subTask = task;
  say(*this, voiceName, true);
  // Also removes the untapped toys of the other colour, so that only the six new ones are on the
  // board.
  this->clearPieces();
  placeSixOnRandomCells(false);
}

template <class Base>
void CellsLesson<Base>::placeSixOnRandomCells(bool batteries) {
  if (!this->board) return;
  for (const ofVec2f& cell : this->board->randomCells(3, 3)) {
    LessonPiece* piece = batteries ? new LessonPiece(this->learnObject("battery"), this->scene, kKindNone)
                                   : new LessonPiece(this->scene, "");
    this->addOnCell(piece, static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
}

template <class Base>
bool CellsLesson<Base>::mayPickUp(const LessonPiece& animal) const {
  if (!this->board) return false;
  const std::vector<LessonPiece*>& placed = this->board->boardPieces;
  // A placed animal is listed in boardPieces and is refused, which makes a right drop final and
  // keeps one animal from lowering its counter twice.
  return std::find(placed.begin(), placed.end(), &animal) == placed.end();
}

template <class Base>
void CellsLesson<Base>::tapped(int x, int y) {
  if (!this->board) return;
  LearnBoardCell cell = this->board->cellAt(static_cast<float>(x), static_cast<float>(y));
  LessonPiece* piece = cell.piece;
  if (piece == nullptr) return;
  // The hidden test keeps a collected battery from counting again. A battery taken here is hidden
  // by now, so the toy part further down returns at once.
  if (batteriesLeft != 0 && subTask == 1 && !piece->isHidden()) {
    piece->hide();
    playSound(this->scene, "element");
    // The praise is chosen before the count drops, so the tapped battery is still included: 6
    // gives the top of the ladder, 5 an odd praise, and 1 an empty list. sayOneOf then returns
    // false, and the second test starts the finish.
    if (!sayOneOf(*this, batteryVoices(batteriesLeft)) && batteriesLeft == 1) {
      this->showRight();
      this->clearRepeatVoice();
      playScript(*this, {"takeBatteryDone"});
    }
    --batteriesLeft;
  }
  if (piece->isHidden() || (subTask != 2 && subTask != 3)) return;
  // Task 2 wants the toys on light cells, task 3 those on dark cells.
  const bool light = subTask == 2;
  if (cell.light != light) {
    playSound(this->scene, "wrong");
    return;
  }
  piece->hide();
  playSound(this->scene, "element");
  // The conditional selects one of the two counters itself and lowers it in place. It goes from 3
  // to 2, 1 and 0, so the third right tap plays the closing name.
  if (--(light ? lightTargetsLeft : darkTargetsLeft) == 0) {
    this->showRight();
    playScript(*this, {light ? "toysWhiteCellsDone" : "toysBlackCellsDone"});
  }
}

template <class Base>
void CellsLesson<Base>::dropped(int x, int y) {
  LessonPiece* animal = this->selectedPiece;
  LearnBoardCell cell =
      this->board ? this->board->cellAt(static_cast<float>(x), static_cast<float>(y)) : LearnBoardCell{};
  // Any other sprite name counts as a butterfly. The test below accepts when the two flags differ:
  // a bug (true) on a dark cell (false) is placed, a bug on a light cell is sent home, and a
  // butterfly works the other way round.
  bool bug = animal->sprite != nullptr && animal->sprite->getName() == "bug";
  // Bugs go on dark cells, butterflies on light ones.
  if (cell.column >= 0 && cell.light != bug) {
    playSound(this->scene, "element");
    this->board->placePiece(animal, cell.column, cell.row);
    --(bug ? darkTargetsLeft : lightTargetsLeft);
  } else {
    animal->setCell(animal->homeColumn, animal->homeRow);
    playSound(this->scene, "rebound");
  }
  // Both counters are zero only after six accepted drops, in whatever order the animals came.
  if (lightTargetsLeft == 0 && darkTargetsLeft == 0) {
    this->scriptPlayer.play("bugs_and_butterfly_end", "bugsAndButterflyEnd");
    playScript(*this, {"bugsAndButterflyTake"});
    this->showRight();
  }
  this->selectedPiece = nullptr;
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so a lesson over another base needs its own line here to link.
template class CellsLesson<LearnTask>;
template class CellsLesson<LearnTaskCheckers>;

}  // namespace lessons
