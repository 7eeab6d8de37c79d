#include "lessons/chess/LinesLesson.h"

#include "lessons/chess/BoardLessonCommon.h"
#include "lessons/core/LessonOperations.h"
#include "lessons/core/LessonScene.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <iostream>

namespace lessons {

namespace {

constexpr int kStageCount = 3;
constexpr int kDiagonals = 26;

bool onBoard(int column, int row) { return column >= 0 && column <= 7 && row >= 0 && row <= 7; }

void addCell(CellList& cells, int column, int row) {
  cells.push_back(ofVec2f(static_cast<float>(column), static_cast<float>(row)));
}

// The cells (c0 + dc * j, r0 + dr * j) for j = 0, 1, ... while on the board.
CellList ray(int c0, int r0, int dc, int dr) {
  CellList cells;
  for (int j = 0; onBoard(c0 + dc * j, r0 + dr * j); ++j) addCell(cells, c0 + dc * j, r0 + dr * j);
  return cells;
}

bool full(const LearnBoard& board, const CellList& cells) {
  return std::all_of(cells.begin(), cells.end(), [&](const ofVec2f& c) {
    return board.pieceAt(static_cast<int>(c.x), static_cast<int>(c.y)).piece != nullptr;
  });
}

}  // namespace

CellList demonstrationDiagonal(int n) {
  if (n >= 0 && n <= 6) return ray(0, 6 - n, 1, 1);
  if (n >= 7 && n <= 12) return ray(n - 6, 0, 1, 1);
  if (n >= 13 && n <= 19) return ray(n - 12, 0, -1, 1);
  if (n >= 20 && n <= 25) return ray(n - 19, 7, 1, -1);
  return {};
}

std::string numberWord(int n) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
  return n >= 0 && n < 8 ? kWords[n] : "";
}

std::string diagonalCountWord(int counter) {
  static const char* const kWords[] = {"one",     "two",  "three", "four",   "five",   "six",     "seven",
                                       "eight_1", "nine", "ten",   "eleven", "twelve", "thirteen"};
  return kWords[((counter % 13) + 13) % 13];
}

CellList tappingDiagonal(int a, int b, int k) {
  if (a == 1 && b == 1) return ray(0, k, 1, 1);
  if (a == 1 && b == 0) return ray(k, 0, 1, 1);
  if (a == 0 && b == 1) return ray(k, 0, -1, 1);
  return ray(k, 7, 1, -1);
}

CellList completedDiagonal(const LearnBoard& board) {
  std::vector<CellList> order;
  for (int l = 1; l <= 7; ++l) order.push_back(ray(0, l, 1, -1));  // (j, l - j)
  for (int s = 1; s <= 6; ++s) order.push_back(ray(s, 7, 1, -1));  // (s + j, 7 - j)
  for (int s = 0; s <= 6; ++s) order.push_back(ray(0, s, 1, 1));   // (j, s + j)
  for (int s = 1; s <= 6; ++s) order.push_back(ray(s, 0, 1, 1));   // (s + j, j)
  for (const CellList& diagonal : order) {
    if (full(board, diagonal)) return diagonal;
  }
  return {};
}

std::vector<std::string> lineTapVoices(int counter) {
  switch (counter) {
    case 8:
      return {"take_battery_oh_0"};
    case 7:
    case 5:
    case 3:
      return {"take_battery_good_0", "take_battery_good_1"};
    case 6:
    case 4:
      return {"take_battery_fine_0", "take_battery_fine_1", "take_battery_fine_2"};
    case 2:
      return {"take_battery_almost_0", "take_battery_almost_1"};
    default:
      return {};
  }
}

template <class Base>
const std::vector<std::string>& LinesLesson<Base>::stageNames(int stage) {
  static const std::vector<std::string> kNames[kStageCount] = {
      {"hello",
       "helloLasts",
       "numVertStart",
       "vert_1",
       "numVertEnd",
       "vert_num",
       "eightVerts",
       "horizontStart",
       "horizonEnd",
       "horizon_1",
       "numHorStart",
       "numHorEnd",
       "hor_num",
       "eightHorizon",
       "diagonalOneStart",
       "diagonalOneEnd",
       "diagonalTwoStart",
       "diagonalThreeStart",
       "diagonalThreeEnd",
       "showDiagonal",
       "diagonal_show_cell",
       "diagonal_1",
       "allDiagonal"},
      {"rechargingVerticalStart", "rechargingVerticalEnd", "takeBatteryVerticalDone", "rechargingHorizontalStart",
       "rechargingHorizontalEnd", "takeBatteryHorizontalDone", "rechargingDiagonalStart", "takeBatteryDiagonalDone",
       "stageTwoEnd", "hideToys"},
      {"stageThreeEnd", "setToysOnDiagonalDone", "setToysOnDiagonalStart", "setToysOnHorizontalDone",
       "setToysOnHorizontalStart", "setToysOnVerticalDone", "setToysOnVerticalStart", "hideToys"},
  };
  static const std::vector<std::string> kNone;
  return stage >= 0 && stage < kStageCount ? kNames[stage] : kNone;
}

template <class Base>
LinesLesson<Base>::LinesLesson(const char* file, const char* line)
    : scriptFile(file),
      setupLine(line),
      endListener(this->scriptPlayer.endEvent.newListener(this, &LinesLesson::onAnimationEnd)) {
  this->stageCount = kStageCount;
  this->selectedPiece = nullptr;
}

template <class Base>
void LinesLesson<Base>::setup(ofxInteractive* scene, const std::string& lessonName, const std::wstring& description) {
  this->scriptPlayer.load(scriptFile);
  Base::setup(scene, lessonName, description);
  this->stage = 0;
  setupStage(0, false);
}

template <class Base>
void LinesLesson<Base>::update() {
  lessonUpdate(*this);
}

template <class Base>
void LinesLesson<Base>::draw() {
  boardLessonDraw(*this);
}

template <class Base>
void LinesLesson<Base>::voice(const std::string& name, bool remember) {
  this->playVoice(this->sound(name), remember);
}

template <class Base>
void LinesLesson<Base>::clearMarks() {
  if (this->board) this->board->clearMarks();
}

template <class Base>
void LinesLesson<Base>::setupStage(int stageIndex, bool entry) {
  (void)entry;  // a stage always starts from its beginning
  std::cout << setupLine << stageIndex << std::endl;
  if (ofxInteractiveObject* text = this->learnObject("stage_text")) text->setText(LessonBase::stageLabel(stageIndex));
  this->showStageTitle();
  if (stageIndex == 0) {
    play("hello");
    counter = 0;
  } else if (stageIndex == 1 || stageIndex == 2) {
    play(stageIndex == 1 ? "rechargingVerticalStart" : "setToysOnVerticalStart");
    lineKind = 0;
    counter = 0;
    lineDone = false;
  }
}

template <class Base>
void LinesLesson<Base>::resetStage(int stageIndex) {
  this->clearPieces();
  clearMarks();
  counter = 0;
  lineKind = 0;
  lineDone = false;
  this->stopVoices();
  this->clearRepeatVoice();
  LessonBase::stopScript(this->scriptPlayer, stageNames(stageIndex));
}

template <class Base>
LessonPiece* LinesLesson<Base>::addOnCell(LessonPiece* piece, int column, int row) {
  this->pieces.push_back(piece);
  if (this->board) this->board->placePiece(piece, column, row);
  piece->show();
  return piece;
}

template <class Base>
void LinesLesson<Base>::onAnimationEnd(Animation& animation) {
  if (this->stage == 0) {
    stageZeroEnd(animation.name);
  } else if (this->stage == 1) {
    stageOneEnd(animation.name);
  } else if (this->stage == 2) {
    stageTwoEnd(animation.name);
  }
}

template <class Base>
void LinesLesson<Base>::stageZeroEnd(const std::string& name) {
  LearnBoard* board = this->board.get();
  auto mark = [board](int column, int row) {
    if (board) board->markCell(column, row, true);
  };
  if (name == "hello") {
    voice("1_hello");
    play("helloLasts");
  } else if (name == "helloLasts") {
    play("numVertStart");
    play("vert_1");
    mark(0, 0);
    ++counter;
  } else if (name == "vert_1") {
    if (counter != 8) {
      play("vert_1");
      mark(0, counter);
      ++counter;
    }
  } else if (name == "numVertStart") {
    voice("2_numVert");
    play("numVertEnd");
    clearMarks();
  } else if (name == "numVertEnd") {
    play("vert_num");
    counter = 0;
  } else if (name == "vert_num") {
    if (counter == 8) {
      play("eightVerts");
    } else {
      play("vert_num");
      voice(numberWord(counter));
      clearMarks();
      for (int row = 0; row < 8; ++row) mark(counter, row);
      ++counter;
    }
  } else if (name == "eightVerts") {
    voice("3_eightVerts");
    clearMarks();
    play("horizontStart");
    play("horizonEnd");
    counter = 0;
  } else if (name == "horizontStart") {
    voice("4_horizon");
  } else if (name == "horizonEnd") {
    play("horizon_1");
    mark(counter, 7);
    ++counter;
  } else if (name == "horizon_1") {
    if (counter == 8) {
      play("numHorStart");
      play("numHorEnd");
    } else {
      play("horizon_1");
      mark(counter, 7);
      ++counter;
    }
  } else if (name == "numHorStart") {
    voice("5_numHorizon");
    clearMarks();
  } else if (name == "numHorEnd") {
    play("hor_num");
    counter = 0;
  } else if (name == "hor_num") {
    if (counter == 8) {
      play("eightHorizon");
    } else {
      play("hor_num");
      voice(numberWord(counter));
      clearMarks();
      for (int column = 0; column < 8; ++column) mark(column, counter);
      ++counter;
    }
  } else if (name == "eightHorizon") {
    voice("6_eightHorizon");
    play("diagonalOneStart");
    play("diagonalOneEnd");
    clearMarks();
    counter = 0;
  } else if (name == "diagonalOneStart") {
    voice("7_diagonalOne");
  } else if (name == "diagonalOneEnd") {
    play("diagonalTwoStart");
    play("diagonalThreeStart");
    play("diagonalThreeEnd");
    play("showDiagonal");
  } else if (name == "showDiagonal") {
    mark(counter, 7 - counter);
    ++counter;
    play("diagonal_show_cell");
  } else if (name == "diagonal_show_cell") {
    if (counter != 8) {
      play("diagonal_show_cell");
      mark(counter, 7 - counter);
      ++counter;
    }
  } else if (name == "diagonalTwoStart") {
    voice("8_diagonalTwo");
  } else if (name == "diagonalThreeStart") {
    voice("9_diagonalThree");
  } else if (name == "diagonalThreeEnd") {
    counter = 0;
    clearMarks();
    play("diagonal_1");
    voice("10_letsCount");
  } else if (name == "diagonal_1") {
    clearMarks();
    if (counter < kDiagonals) {
      play("diagonal_1");
      voice(diagonalCountWord(counter));
      for (const ofVec2f& cell : demonstrationDiagonal(counter))
        mark(static_cast<int>(cell.x), static_cast<int>(cell.y));
      ++counter;
    } else {
      play("allDiagonal");
      voice("11_allDiagonal");
    }
  } else if (name == "allDiagonal") {
    this->showEndTask();
  }
}

template <class Base>
void LinesLesson<Base>::stageOneEnd(const std::string& name) {
  if (name == "rechargingVerticalStart") {
    voice("12_rechargingVertical", true);
    play("rechargingVerticalEnd");
  } else if (name == "rechargingVerticalEnd") {
    this->clearPieces();
    lineKind = 1;
    int column = randomWhole(0, 7);
    counter = 8;
    for (int row = 0; row < 8; ++row) {
      addOnCell(new LessonPiece(this->learnObject("battery"), this->scene, kKindNone), column, row);
    }
  } else if (name == "takeBatteryVerticalDone") {
    this->hidePieces();
    voice(randomVoiceName("take_battery_done", 1));
    play("rechargingHorizontalStart");
  } else if (name == "rechargingHorizontalStart") {
    play("rechargingHorizontalEnd");
    voice("13_rechargingHorizontal", true);
  } else if (name == "rechargingHorizontalEnd") {
    this->clearPieces();
    lineKind = 2;
    int row = randomWhole(0, 7);
    counter = 8;
    for (int column = 0; column < 8; ++column) addOnCell(new LessonPiece(this->scene, ""), column, row);
  } else if (name == "takeBatteryHorizontalDone") {
    voice(randomVoiceName("take_battery_done", 1));
    play("rechargingDiagonalStart");
    play("hideToys");
  } else if (name == "rechargingDiagonalStart") {
    voice("14_rechargingDiagonal", true);
    this->clearPieces();
    lineKind = 3;
    int a = randomWhole(0, 1);
    int b = randomWhole(0, 1);
    int k = randomWhole(1, 6);
    CellList cells = tappingDiagonal(a, b, k);
    counter = static_cast<int>(cells.size());
    for (const ofVec2f& cell : cells) {
      addOnCell(new LessonPiece(this->scene, ""), static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
  } else if (name == "takeBatteryDiagonalDone") {
    voice(randomVoiceName("take_battery_done", 1));
    play("stageTwoEnd");
    play("hideToys");
  } else if (name == "stageTwoEnd") {
    this->showEndTask();
  }
}

template <class Base>
void LinesLesson<Base>::toysBesideTheBoard() {
  for (int i = 0; i < 8; ++i) {
    auto* toy = new LessonPiece(this->scene, "");
    this->pieces.push_back(toy);
    float column = i % 2 == 0 ? 10.0f : 11.0f;
    toy->setCell(column, static_cast<float>(i));
    toy->homeColumn = column;
    toy->homeRow = static_cast<float>(i);
    toy->show();
  }
}

template <class Base>
void LinesLesson<Base>::stageTwoEnd(const std::string& name) {
  struct Task {
    const char* start;
    const char* voiceName;
    int kind;
  };
  static const Task kTasks[] = {{"setToysOnVerticalStart", "15_toysOnVertical", 1},
                                {"setToysOnHorizontalStart", "16_toysOnHorizontal", 2},
                                {"setToysOnDiagonalStart", "17_toysOnDiagonal", 3}};
  for (const Task& task : kTasks) {
    if (name != task.start) continue;
    this->clearPieces();
    voice(task.voiceName, true);
    lineKind = task.kind;
    lineDone = false;
    toysBesideTheBoard();
    return;
  }
  if (name == "setToysOnVerticalDone" || name == "setToysOnHorizontalDone" || name == "setToysOnDiagonalDone") {
    voice(randomVoiceName("take_battery_done", 1));
    if (name == "setToysOnVerticalDone") play("setToysOnHorizontalStart");
    if (name == "setToysOnHorizontalDone") play("setToysOnDiagonalStart");
    if (name == "setToysOnDiagonalDone") play("stageThreeEnd");
    play("hideToys");
  } else if (name == "hideToys") {
    this->hidePieces();
  } else if (name == "stageThreeEnd") {
    this->showEndTask();
  }
}

template <class Base>
void LinesLesson<Base>::mousePressed(int x, int y, int button) {
  Base::mousePressed(x, y, button);
  if (this->stage != 2 || !this->board) return;
  const LearnBoard& board = *this->board;
  for (LessonPiece* piece : this->pieces) {
    if (piece->hitTest(static_cast<float>(board.x), static_cast<float>(board.y), board.cellWidth, board.cellHeight,
                       static_cast<float>(x), static_cast<float>(y))) {
      this->selectedPiece = piece;
      return;
    }
  }
}

template <class Base>
void LinesLesson<Base>::mouseDragged(int x, int y, int button) {
  Base::mouseDragged(x, y, button);
  if (this->stage != 2 || this->selectedPiece == nullptr || !this->board) return;
  const LearnBoard& board = *this->board;
  this->selectedPiece->setCellFromPoint(static_cast<float>(board.x), static_cast<float>(board.y), board.cellWidth,
                                        board.cellHeight, static_cast<float>(x), static_cast<float>(y));
}

template <class Base>
void LinesLesson<Base>::mouseReleased(int x, int y, int button) {
  Base::mouseReleased(x, y, button);
  if (this->stage == 1) {
    tapInStageOne(x, y);
  } else if (this->stage == 2 && this->selectedPiece != nullptr) {
    dropInStageTwo(x, y);
  }
}

template <class Base>
void LinesLesson<Base>::tapInStageOne(int x, int y) {
  if (!this->board) return;
  LessonPiece* piece = this->board->cellAt(static_cast<float>(x), static_cast<float>(y)).piece;
  if (piece == nullptr || piece->isHidden() || counter == 0) return;
  piece->hide();
  playSound(this->scene, "element");
  std::vector<std::string> praise = lineTapVoices(counter);
  if (!praise.empty()) {
    voice(praise[static_cast<size_t>(randomWhole(0, static_cast<int>(praise.size()) - 1))]);
  } else if (counter == 1) {
    this->showRight();
    this->clearRepeatVoice();
    if (lineKind == 1) play("takeBatteryVerticalDone");
    if (lineKind == 2) play("takeBatteryHorizontalDone");
    if (lineKind == 3) play("takeBatteryDiagonalDone");
  }
  --counter;
}

template <class Base>
void LinesLesson<Base>::dropInStageTwo(int x, int y) {
  LessonPiece* toy = this->selectedPiece;
  LearnBoard* board = this->board.get();
  LearnBoardCell cell = board ? board->cellAt(static_cast<float>(x), static_cast<float>(y)) : LearnBoardCell{};
  if (cell.column < 0 || cell.piece != nullptr) {
    int homeColumn = static_cast<int>(toy->homeColumn), homeRow = static_cast<int>(toy->homeRow);
    if (board && onBoard(homeColumn, homeRow) && toy->homeColumn == homeColumn && toy->homeRow == homeRow) {
      board->placePiece(toy, homeColumn, homeRow);
    }
    toy->setCell(toy->homeColumn, toy->homeRow);
    playSound(this->scene, "rebound");
  } else {
    playSound(this->scene, "element");
    board->placePiece(toy, cell.column, cell.row);
    toy->homeColumn = static_cast<float>(cell.column);
    toy->homeRow = static_cast<float>(cell.row);
    if (!lineDone) testLine();
  }
  this->selectedPiece = nullptr;
}

template <class Base>
void LinesLesson<Base>::testLine() {
  const LearnBoard& board = *this->board;
  auto lineFull = [&board](bool vertical) {
    for (int line = 0; line < 8; ++line) {
      bool all = true;
      for (int i = 0; i < 8 && all; ++i) {
        all = board.pieceAt(vertical ? line : i, vertical ? i : line).piece != nullptr;
      }
      if (all) return true;
    }
    return false;
  };
  auto complete = [this](const char* done) {
    lineDone = true;
    this->scriptPlayer.play(done, done);
    this->clearRepeatVoice();
    this->showRight();
  };
  if (lineKind == 1 && lineFull(true)) {
    complete("setToysOnVerticalDone");
  } else if (lineKind == 2 && lineFull(false)) {
    complete("setToysOnHorizontalDone");
  } else if (lineKind == 3) {
    CellList diagonal = completedDiagonal(board);
    if (diagonal.empty()) return;
    complete("setToysOnDiagonalDone");
    std::cout << diagonal.size() << std::endl;
    for (LessonPiece* piece : this->pieces) {
      bool onDiagonal = std::any_of(diagonal.begin(), diagonal.end(),
                                    [piece](const ofVec2f& c) { return piece->column == c.x && piece->row == c.y; });
      if (!onDiagonal) piece->hide();
    }
  }
}

template class LinesLesson<LearnTask>;
template class LinesLesson<LearnTaskCheckers>;

}  // namespace lessons
