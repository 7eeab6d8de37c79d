#include "lessons/chess/LearnTask_7.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

namespace {

const char* const kOtherWords[] = {"Rook", "Knight", "Pawn", "Pawn", "Queen"};

bool isCorner(const ofVec2f& cell) { return (cell.x == 0 || cell.x == 7) && (cell.y == 0 || cell.y == 7); }

const PieceIntroduction kIntroduction{"bishop",         "whiteBishop", "blackBishop", kKindWhiteBishop,
                                      kKindBlackBishop, {2, 5},        false};

}  // namespace

LearnTask_7::LearnTask_7() {
  stageCount = 3;
  selectedPiece = nullptr;
  ofAddListener(scriptPlayer.endEvent, this, &LearnTask_7::onAnimationEnd);
}

LearnTask_7::~LearnTask_7() { ofRemoveListener(scriptPlayer.endEvent, this, &LearnTask_7::onAnimationEnd); }

void LearnTask_7::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  scriptPlayer.load("Chess/learns/tasks/animations_task7.xml");
  LearnTask::setup(hostScene, lessonName, description);
  stage = 0;
  setupStage(0, false);
}

void LearnTask_7::update() { lessonUpdate(*this); }
void LearnTask_7::draw() { lessonDraw(*this); }
void LearnTask_7::mousePressed(int x, int y, int button) { lessonMousePressed(*this, x, y, button); }
void LearnTask_7::mouseDragged(int x, int y, int button) { lessonMouseDragged(*this, x, y, button); }

CellList LearnTask_7::diagonalCells(int column, int row) { return lessons::diagonalCells(column, row); }

void LearnTask_7::setupStage(int stageIndex, bool entry) {
  std::cout << "LearnTask_7::setupStage " << stageIndex << std::endl;
  showStageNumber(*this);
  step = 0;
  if (stageIndex == 0)
    playScript(*this, {entry ? "bishop_1_2_start" : "bishop_1_1_show"});
  else if (stageIndex == 1)
    playScript(*this, {entry ? "bishop_2_2_start" : "bishop_2_1_show"});
  else if (stageIndex == 2)
    playScript(*this, {entry ? "bishop_3_3_start" : "bishop_3_1_show"});
}

void LearnTask_7::resetStage(int stageIndex) {
  clearPieces();
  if (board) board->clearMarks();
  step = 0;
  stopVoices();
  clearRepeatVoice();
  selectedPiece = nullptr;
  targetCells.clear();
  if (stageIndex == 0) {
    stopPieceIntroduction(*this, kIntroduction);
  } else if (stageIndex == 1) {
    stopContaining(scriptPlayer,
                   {"bishop_2_1_show", "bishop_2_1_start", "bishop_2_1_toA3", "bishop_2_1_toC5",
                    "bishop_2_1_showWhiteDiagonal", "bishop_2_1_showWhiteDiagonalEnd", "bishop_2_1_showBlackDiagonal",
                    "bishop_2_1_showBlackDiagonalEnd", "bishop_2_2_start", "bishop_2_end"});
  } else if (stageIndex == 2) {
    stopContaining(scriptPlayer,
                   {"bishop_3_1_show", "bishop_3_1_start", "bishop_3_1_figureC5", "bishop_3_1_end", "bishop_3_2_start",
                    "bishop_3_2_figureC5", "bishop_3_2_toC5", "bishop_3_2_figureC5Hide", "bishop_3_2_end",
                    "bishop_3_3_start", "bishop_3_4_start", "bishop_3_5_start", "bishop_3_6_start", "bishop_3_end"});
  }
}

void LearnTask_7::scatterPieces() {
  selectedPiece = nullptr;
  clearPieces();
  if (!board) return;
  CellList cells = board->randomCells(4, 4);
  for (int i = 0; i < 4; ++i) {
    bool white = i < 2;
    addPiece(*this, white ? "whiteBishop" : "blackBishop", white ? kKindWhiteBishop : kKindBlackBishop,
             static_cast<int>(cells[i].x), static_cast<int>(cells[i].y));
  }
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 3 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, static_cast<int>(cells[4 + i].x), static_cast<int>(cells[4 + i].y));
  }
  showPieces();
}

CellList LearnTask_7::toyPath(const std::function<int(int, int)>& choose) {
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return lessons::diagonalCells(int(cell.x), int(cell.y)); }, isCorner);
}

void LearnTask_7::setupCaptureTask(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
  const int a = rnd15(2, 6);
  const int b = rnd15(2, 6);
  const int rays[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  CellList chosen;
  for (const auto& ray : rays) {
    CellList line;
    for (int i = 1; i <= 7; ++i) {
      const int c = a + i * ray[0], r = b + i * ray[1];
      if (c < 0 || c > 7 || r < 0 || r > 7) break;
      line.emplace_back(c, r);
    }
    chosen.push_back(line[rand15Index(static_cast<int>(line.size()))]);
  }
  selectedPiece =
      addPiece(*this, white ? "whiteBishop" : "blackBishop", white ? kKindWhiteBishop : kKindBlackBishop, a, b);
  targetCells = chosen;
  const CellList diagonals = lessons::diagonalCells(a, b);
  targetCells.insert(targetCells.end(), diagonals.begin(), diagonals.end());
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, i < 2 ? kKindWhitePawn : kKindBlackPawn, static_cast<int>(chosen[i].x),
             static_cast<int>(chosen[i].y));
  }
  CellList free;
  for (const ofVec2f& cell : board->randomCells(10, 10)) {
    if (!containsCell(targetCells, cell)) free.push_back(cell);
  }
  // At least ten cells of the colour the bishop never reaches stay free.
  for (int i = 0; i < 4 && i < static_cast<int>(free.size()); ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, static_cast<int>(free[i].x), static_cast<int>(free[i].y));
  }
  showPieces();
}

void LearnTask_7::onAnimationEnd(Animation& animation) {
  if (stage == 0)
    endStage1(animation.name);
  else if (stage == 1)
    endStage2(animation.name);
  else if (stage == 2)
    endStage3(animation.name);
}

void LearnTask_7::endStage1(const std::string& name) {
  playPieceIntroduction(*this, kIntroduction, name, [this] { scatterPieces(); });
}

void LearnTask_7::endStage2(const std::string& name) {
  LessonPiece* first = pieces.empty() ? nullptr : pieces.front();
  if (name == "bishop_2_1_show") {
    step = 5;
    playScript(*this, {"bishop_2_1_start"});
    addPiece(*this, "whiteBishop", kKindWhiteBishop, 2, 7);
    addPiece(*this, "whiteBishop", kKindWhiteBishop, 5, 7);
    showPieces();
  } else if (name == "bishop_2_1_start") {
    say(*this, "bishop_2_1", false);
    playScript(*this,
               {"bishop_2_1_toA3", "bishop_2_1_toC5", "bishop_2_1_showWhiteDiagonal", "bishop_2_1_showWhiteDiagonalEnd",
                "bishop_2_1_showBlackDiagonal", "bishop_2_1_showBlackDiagonalEnd"});
  } else if (name == "bishop_2_1_toA3") {
    if (first != nullptr) first->startMove(0, 5, 1500);
  } else if (name == "bishop_2_1_toC5") {
    if (first != nullptr) first->startMove(3, 2, 2000);
  } else if (name == "bishop_2_1_showWhiteDiagonal") {
    markCells(*this, lessons::diagonalCells(5, 7));
  } else if (name == "bishop_2_1_showWhiteDiagonalEnd") {
    if (board) board->clearMarks();
  } else if (name == "bishop_2_1_showBlackDiagonal") {
    markCells(*this, lessons::diagonalCells(3, 2));
  } else if (name == "bishop_2_1_showBlackDiagonalEnd") {
    if (board) board->clearMarks();
    playScript(*this, {"bishop_2_2_start"});
  } else if (name == "bishop_2_2_start") {
    say(*this, "bishop_2_2", true);
    step = 6;
    if (board) board->clearMarks();
    clearPieces();
    targetCells = toyPath([](int lo, int hi) { return lo == 0 ? rand15Index(hi) : rnd15(lo, hi); });
    addPiece(*this, "whiteBishop", kKindWhiteBishop, int(targetCells[0].x), int(targetCells[0].y));
    placeToys(*this, targetCells);
  } else if (name == "bishop_2_end") {
    showEndTask();
  }
}

void LearnTask_7::endStage3(const std::string& name) {
  if (name == "bishop_3_1_show") {
    step = 5;
    playScript(*this, {"bishop_3_1_start"});
    selectedPiece = addPiece(*this, "whiteBishop", kKindWhiteBishop, 4, 5);
    selectedPiece->show();
    markCells(*this, lessons::diagonalCells(4, 5));
  } else if (name == "bishop_3_1_start") {
    say(*this, "bishop_3_1", false);
    playScript(*this, {"bishop_3_1_figureC5", "bishop_3_1_end"});
  } else if (name == "bishop_3_1_figureC5") {
    addPiece(*this, "whitePawn", kKindWhitePawn, 2, 3)->show();
    markCell(*this, 2, 3, false);
    markCell(*this, 1, 2, false);
    markCell(*this, 0, 1, false);
  } else if (name == "bishop_3_1_end") {
    playScript(*this, {"bishop_3_2_start"});
  } else if (name == "bishop_3_2_start") {
    say(*this, "bishop_3_2", false);
    playScript(*this, {"bishop_3_2_figureC5", "bishop_3_2_toC5", "bishop_3_2_figureC5Hide", "bishop_3_2_end"});
  } else if (name == "bishop_3_2_figureC5") {
    if (!pieces.empty()) pieces.back()->hide();
    addPiece(*this, "blackPawn", kKindBlackPawn, 2, 3)->show();
    markCell(*this, 2, 3);
  } else if (name == "bishop_3_2_toC5") {
    if (selectedPiece != nullptr) selectedPiece->startMove(2, 3, 1000);
    if (board) board->clearMarks();
  } else if (name == "bishop_3_2_figureC5Hide") {
    if (!pieces.empty()) pieces.back()->hide();
  } else if (name == "bishop_3_2_end") {
    playScript(*this, {"bishop_3_3_start"});
  } else if (name == "bishop_3_3_start" || name == "bishop_3_4_start" || name == "bishop_3_5_start" ||
             name == "bishop_3_6_start") {
    const int task = name[9] - '0';  // 3..6
    step = task + 6;
    say(*this, "bishop_3_" + std::to_string(task), true);
    setupCaptureTask(task % 2 == 1);
  } else if (name == "bishop_3_end") {
    showEndTask();
  }
}

void LearnTask_7::mouseReleased(int x, int y, int button) {
  LearnTask::mouseReleased(x, y, button);
  if (stage == 0) {
    judgeIntroductionHunt(*this, kIntroduction, x, y);
  } else if (stage == 1) {
    // The bishop dropped on a collected toy goes home with "wrong" too.
    judgeToyDrop(*this, targetCells, x, y, ToyDropRules{true, true}, "bishop_2_end");
  } else if (stage == 2) {
    static const char* const next[] = {"bishop_3_4_start", "bishop_3_5_start", "bishop_3_6_start", "bishop_3_end"};
    judgeCapture(*this, x, y, next);
  }
}

}  // namespace lessons
