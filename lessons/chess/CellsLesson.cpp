#include "lessons/chess/CellsLesson.h"

#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/core/LessonOperations.h"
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

std::vector<std::string> batteryVoices(int batteriesLeft) {
  switch (batteriesLeft) {
    case 6:
      return {"take_battery_oh_0"};
    case 5:
    case 3:
      return {"take_battery_good_0", "take_battery_good_1"};
    case 4:
      return {"take_battery_fine_0", "take_battery_fine_1", "take_battery_fine_2"};
    case 2:
      return {"take_battery_almost_0", "take_battery_almost_1"};
    default:
      return {};
  }
}

template <class Base>
const std::vector<std::string>& CellsLesson<Base>::stageNames(int stage) {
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
    : scriptFile(file),
      closingResetLine(closingLine),
      endListener(this->scriptPlayer.endEvent.newListener(this, &CellsLesson::onAnimationEnd)) {
  this->stageCount = kStageCount;
  this->selectedPiece = nullptr;
}

template <class Base>
void CellsLesson<Base>::setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description) {
  this->scriptPlayer.load(scriptFile);
  Base::setup(scene, lessonName, description);
  this->stage = 0;
  setupStage(0, false);
}

template <class Base>
void CellsLesson<Base>::update() {
  lessonUpdate(*this);
}

template <class Base>
void CellsLesson<Base>::draw() {
  boardLessonDraw(*this);
}

template <class Base>
void CellsLesson<Base>::voice(const std::string& name, bool remember) {
  this->playVoice(this->sound(name), remember);
}

template <class Base>
void CellsLesson<Base>::play(const std::string& instance, const std::string& templateName) {
  this->scriptPlayer.play(instance, templateName);
}

template <class Base>
void CellsLesson<Base>::setupStage(int stageIndex, bool entry) {
  (void)entry;  // a stage always starts from its beginning
  std::cout << "LearnTask_1 stage " << stageIndex << " setup" << std::endl;
  if (ofxInteractiveObject* text = this->learnObject("stage_text")) text->setText(LessonBase::stageLabel(stageIndex));
  this->showStageTitle();
  if (stageIndex == 0) {
    play("show_white_cells", "showWhiteCells");
    play("hide_white_cells", "hideWhiteCells");
    play("show_black_cells", "showBlackCells");
    play("hide_black_cells", "hideBlackCells");
    play("hello");
    play("chess_board", "chessBoard");
    play("black_color_cells", "blackColorCells");
    play("rightBoard");
    play("end_stage_0", "endStage0");
    play("rightBoardShow");
    play("rightBoardHide");
  } else if (stageIndex == 1) {
    batteriesLeft = 6;
    lightTargetsLeft = 3;
    darkTargetsLeft = 3;
    play("recharging");
    play("rechargingEnd");
    play("locate_battery", "locateBattery");
  } else if (stageIndex == 2) {
    for (int i = 0; i < 6; ++i) {
      auto* animal = new LessonPiece(this->scene, i % 2 == 0 ? "bug" : "butterfly");
      this->pieces.push_back(animal);
      animal->setCell(kAnimalColumn, kAnimalSpacing * i);
      animal->homeColumn = kAnimalColumn;
      animal->homeRow = kAnimalSpacing * i;
      animal->show();
    }
    play("bugs_and_butterfly", "bugsAndButterfly");
    this->selectedPiece = nullptr;
    lightTargetsLeft = 3;
    darkTargetsLeft = 3;
  }
  std::cout << "LearnTask_1 stage " << stageIndex << " setuped" << std::endl;
}

template <class Base>
void CellsLesson<Base>::resetStage(int stageIndex) {
  std::cout << "LearnTask_1 stage " << stageIndex << " destoy" << std::endl;
  if (stageIndex >= 0 && stageIndex < kStageCount) {
    LessonBase::stopScript(this->scriptPlayer, stageNames(stageIndex));
    if (stageIndex != 0) subTask = 0;
    this->tutor.stopTalking();
  }
  auto stopSounds = [this](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (ofxInteractiveObject* s = this->sound(name)) s->stop();
    }
  };
  if (stageIndex == 0) {
    if (this->board) this->board->clearMarks();
    stopSounds({"hello", "chessBoard", "blackColorCells"});
  } else if (stageIndex == 1) {
    stopSounds({"toysBlackCells", "toysWhiteCells", "recharging"});
    this->clearPieces();
  } else if (stageIndex == 2) {
    stopSounds({"bugsAndButterfly"});
    this->clearPieces();
  }
  if (closingResetLine) std::cout << "LearnTask_1 stage " << stageIndex << " destoyed" << std::endl;
}

template <class Base>
void CellsLesson<Base>::placeSixOnRandomCells(bool batteries) {
  if (!this->board) return;
  for (const ofVec2f& cell : this->board->randomCells(3, 3)) {
    LessonPiece* piece = batteries ? new LessonPiece(this->learnObject("battery"), this->scene, kKindNone)
                                   : new LessonPiece(this->scene, "");
    this->pieces.push_back(piece);
    this->board->placePiece(piece, static_cast<int>(cell.x), static_cast<int>(cell.y));
    piece->show();
  }
}

template <class Base>
void CellsLesson<Base>::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  LearnBoard* board = this->board.get();
  if (this->stage == 0) {
    auto markColour = [board](bool light) {
      if (board == nullptr) return;
      for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 8; ++row) board->markCell(column, row, ((column + row) % 2 == 0) == light);
      }
    };
    if (name == "show_white_cells") {
      markColour(true);
    } else if (name == "show_black_cells") {
      markColour(false);
    } else if (name == "hide_white_cells" || name == "hide_black_cells" || name == "rightBoardHide") {
      if (board) board->clearMarks();
    } else if (name == "hello") {
      voice("hello");
    } else if (name == "chess_board") {
      voice("chessBoard");
    } else if (name == "black_color_cells") {
      voice("blackColorCells");
    } else if (name == "rightBoard") {
      voice("rightBoard");
      if (board) board->markCell(7, 7, true);
    } else if (name == "rightBoardShow") {
      if (board) board->markCell(7, 7, true);
    } else if (name == "end_stage_0") {
      this->showEndTask();
    }
  } else if (this->stage == 1) {
    if (name == "recharging") {
      voice("recharging", true);
    } else if (name == "locate_battery") {
      subTask = 1;
      placeSixOnRandomCells(true);
    } else if (name == "takeBatteryDone") {
      voice(randomVoiceName("take_battery_done", 1));
      play("toys_white_cells", "toysWhiteCells");
    } else if (name == "toys_white_cells") {
      subTask = 2;
      voice("toysWhiteCells", true);
      this->clearPieces();
      placeSixOnRandomCells(false);
    } else if (name == "toysWhiteCellsDone") {
      voice(randomVoiceName("take_battery_fine", 2));
      play("toys_black_cells", "toysBlackCells");
      this->clearRepeatVoice();
    } else if (name == "toys_black_cells") {
      subTask = 3;
      voice("toysBlackCells", true);
      this->clearPieces();
      placeSixOnRandomCells(false);
    } else if (name == "toysBlackCellsDone") {
      voice(randomVoiceName("take_battery_fine", 2));
      play("toysBlackCellsWin");
    } else if (name == "toysBlackCellsWin") {
      this->showEndTask();
    }
  } else if (this->stage == 2) {
    if (name == "bugs_and_butterfly") {
      voice("bugsAndButterfly", true);
    } else if (name == "bugsAndButterflyTake") {
      playSound(this->scene, randomVoiceName("take_battery_fine", 2));
    } else if (name == "bugs_and_butterfly_end") {
      this->showEndTask();
    }
  }
}

template <class Base>
void CellsLesson<Base>::mousePressed(int x, int y, int button) {
  Base::mousePressed(x, y, button);
  if (this->stage != 2 || !this->board) return;
  const LearnBoard& board = *this->board;
  for (LessonPiece* piece : this->pieces) {
    if (!piece->hitTest(static_cast<float>(board.x), static_cast<float>(board.y), board.cellWidth, board.cellHeight,
                        static_cast<float>(x), static_cast<float>(y))) {
      continue;
    }
    bool placed = std::find(board.boardPieces.begin(), board.boardPieces.end(), piece) != board.boardPieces.end();
    if (!placed) this->selectedPiece = piece;
    return;
  }
}

template <class Base>
void CellsLesson<Base>::mouseDragged(int x, int y, int button) {
  Base::mouseDragged(x, y, button);
  if (this->stage != 2 || this->selectedPiece == nullptr || !this->board) return;
  const LearnBoard& board = *this->board;
  this->selectedPiece->setCellFromPoint(static_cast<float>(board.x), static_cast<float>(board.y), board.cellWidth,
                                        board.cellHeight, static_cast<float>(x), static_cast<float>(y));
}

template <class Base>
void CellsLesson<Base>::mouseReleased(int x, int y, int button) {
  Base::mouseReleased(x, y, button);
  if (this->stage == 1) {
    tapInStageTwo(x, y);
  } else if (this->stage == 2 && this->selectedPiece != nullptr) {
    dropInStageThree(x, y);
  }
}

template <class Base>
void CellsLesson<Base>::tapInStageTwo(int x, int y) {
  if (!this->board) return;
  LearnBoardCell cell = this->board->cellAt(static_cast<float>(x), static_cast<float>(y));
  LessonPiece* piece = cell.piece;
  if (piece == nullptr) return;
  if (batteriesLeft != 0 && subTask == 1 && !piece->isHidden()) {
    piece->hide();
    playSound(this->scene, "element");
    std::vector<std::string> praise = batteryVoices(batteriesLeft);
    if (!praise.empty()) {
      voice(praise[static_cast<size_t>(randomWhole(0, static_cast<int>(praise.size()) - 1))]);
    } else if (batteriesLeft == 1) {
      this->showRight();
      this->clearRepeatVoice();
      play("takeBatteryDone");
    }
    --batteriesLeft;
  }
  if (piece->isHidden()) return;
  if (subTask == 2) {
    if (cell.light) {
      piece->hide();
      playSound(this->scene, "element");
      if (--lightTargetsLeft == 0) {
        play("toysWhiteCellsDone");
        this->showRight();
      }
    } else {
      playSound(this->scene, "wrong");
    }
  } else if (subTask == 3) {
    if (!cell.light) {
      piece->hide();
      playSound(this->scene, "element");
      if (--darkTargetsLeft == 0) {
        this->showRight();
        play("toysBlackCellsDone");
      }
    } else {
      playSound(this->scene, "wrong");
    }
  }
}

template <class Base>
void CellsLesson<Base>::dropInStageThree(int x, int y) {
  LessonPiece* animal = this->selectedPiece;
  LearnBoardCell cell =
      this->board ? this->board->cellAt(static_cast<float>(x), static_cast<float>(y)) : LearnBoardCell{};
  bool bug = animal->sprite != nullptr && animal->sprite->getName() == "bug";
  bool onBoard = cell.column >= 0;
  if (onBoard && bug && !cell.light) {
    playSound(this->scene, "element");
    this->board->placePiece(animal, cell.column, cell.row);
    --darkTargetsLeft;
  } else if (onBoard && !bug && cell.light) {
    playSound(this->scene, "element");
    this->board->placePiece(animal, cell.column, cell.row);
    --lightTargetsLeft;
  } else {
    animal->setCell(animal->homeColumn, animal->homeRow);
    playSound(this->scene, "rebound");
  }
  if (lightTargetsLeft == 0 && darkTargetsLeft == 0) {
    play("bugs_and_butterfly_end", "bugsAndButterflyEnd");
    play("bugsAndButterflyTake");
    this->showRight();
  }
  this->selectedPiece = nullptr;
}

template class CellsLesson<LearnTask>;
template class CellsLesson<LearnTaskCheckers>;

}  // namespace lessons
