#include "lessons/chess/LearnTask_9.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractiveObject.h"

#include "ofRandom.h"

#include <iostream>

namespace lessons {

namespace {

const char* const kOtherWords[] = {"Rook", "Knight", "Queen", "Pawn", "Bishop"};

const PieceIntroduction kIntroduction{"king", "whiteKing", "blackKing", kKindWhiteKing, kKindBlackKing, {4}, true};

}  // namespace

LearnTask_9::LearnTask_9() {
  stageCount = 3;
  selectedPiece = nullptr;
  ofAddListener(scriptPlayer.endEvent, this, &LearnTask_9::onAnimationEnd);
}

LearnTask_9::~LearnTask_9() { ofRemoveListener(scriptPlayer.endEvent, this, &LearnTask_9::onAnimationEnd); }

void LearnTask_9::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  scriptPlayer.load("Chess/learns/tasks/animations_task9.xml");
  LearnTask::setup(hostScene, lessonName, description);
  stage = 0;
  setupStage(0, false);
}

void LearnTask_9::update() { lessonUpdate(*this); }
void LearnTask_9::draw() { lessonDraw(*this); }
void LearnTask_9::mousePressed(int x, int y, int button) { lessonMousePressed(*this, x, y, button); }
void LearnTask_9::mouseDragged(int x, int y, int button) { lessonMouseDragged(*this, x, y, button); }

void LearnTask_9::setupStage(int stageIndex, bool entry) {
  std::cout << "LearnTask_9::setupStage " << stageIndex << std::endl;
  showStageNumber(*this);
  step = 0;
  if (stageIndex == 0)
    playScript(*this, {entry ? "king_1_2_start" : "king_1_1_show"});
  else if (stageIndex == 1)
    playScript(*this, {entry ? "king_2_2_start" : "king_2_1_show"});
  else if (stageIndex == 2)
    playScript(*this, {entry ? "king_3_3_start" : "king_3_1_show"});
}

void LearnTask_9::resetStage(int stageIndex) {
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
    stopContaining(scriptPlayer, {"king_2_1_show", "king_2_1_start", "king_2_1_showLight", "king_2_1_end",
                                  "king_2_2_start", "king_2_end"});
  } else if (stageIndex == 2) {
    stopContaining(scriptPlayer,
                   {"king_3_1_show", "king_3_1_start", "king_3_1_figureD3F4", "king_3_1_end", "king_3_2_start",
                    "king_3_2_figureD4", "king_3_2_toD4", "king_3_2_figureD4Hide", "king_3_2_end", "king_3_3_start",
                    "king_3_4_start", "king_3_5_start", "king_3_6_start", "king_3_end"});
  }
}

void LearnTask_9::scatterPieces() {
  selectedPiece = nullptr;
  clearPieces();
  if (!board) return;
  CellList cells = board->randomCells(4, 4);
  addPiece(*this, "whiteKing", kKindWhiteKing, int(cells[0].x), int(cells[0].y));
  addPiece(*this, "blackKing", kKindBlackKing, int(cells[1].x), int(cells[1].y));
  for (int i = 0; i < 6; ++i) {
    std::string name = std::string(i < 3 ? "white" : "black") + kOtherWords[randomBetween(0, 4)];
    addPiece(*this, name, kKindNone, int(cells[2 + i].x), int(cells[2 + i].y));
  }
  showPieces();
}

CellList LearnTask_9::toyPath(const std::function<int(int, int)>& choose) {
  // Corners and the cells diagonally next to them stay free of toys.
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return kingCells(int(cell.x), int(cell.y)); },
      [](const ofVec2f& cell) {
        const bool edge = cell.x == 0 || cell.x == 7, edgeRow = cell.y == 0 || cell.y == 7;
        const bool inner = cell.x == 1 || cell.x == 6, innerRow = cell.y == 1 || cell.y == 6;
        return (edge && edgeRow) || (inner && innerRow);
      });
}

void LearnTask_9::setupCaptureTask(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
  const int a = randomBetween(2, 5);
  const int b = randomBetween(2, 5);
  CellList around{{float(a + 1), float(b + 1)}, {float(a + 1), float(b)},    {float(a), float(b + 1)},
                  {float(a - 1), float(b - 1)}, {float(a - 1), float(b)},    {float(a), float(b - 1)},
                  {float(a - 1), float(b + 1)}, {float(a + 1), float(b - 1)}};
  targetCells = around;
  targetCells.emplace_back(a, b);
  CellList chosen;
  for (int i = 0; i < 4; ++i) {
    const int index = static_cast<int>(ofRandom(0, static_cast<float>(around.size())));
    chosen.push_back(around[index]);
    around.erase(around.begin() + index);
  }
  selectedPiece = addPiece(*this, white ? "whiteKing" : "blackKing", white ? kKindWhiteKing : kKindBlackKing, a, b);
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[randomBetween(0, 4)];
    addPiece(*this, name, i < 2 ? kKindWhitePawn : kKindBlackPawn, int(chosen[i].x), int(chosen[i].y));
  }
  CellList free;
  for (const ofVec2f& cell : board->randomCells(10, 10)) {
    if (!containsCell(targetCells, cell)) free.push_back(cell);
  }
  // At most nine of the twenty drawn cells are reserved.
  for (int i = 0; i < 4 && i < static_cast<int>(free.size()); ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[randomBetween(0, 4)];
    addPiece(*this, name, kKindNone, int(free[i].x), int(free[i].y));
  }
  showPieces();
}

void LearnTask_9::onAnimationEnd(Animation& animation) {
  if (stage == 0)
    endStage1(animation.name);
  else if (stage == 1)
    endStage2(animation.name);
  else if (stage == 2)
    endStage3(animation.name);
}

void LearnTask_9::endStage1(const std::string& name) {
  playPieceIntroduction(*this, kIntroduction, name, [this] { scatterPieces(); });
}

void LearnTask_9::endStage2(const std::string& name) {
  if (name == "king_2_1_show") {
    step = 5;
    playScript(*this, {"king_2_1_start"});
    addPiece(*this, "whiteKing", kKindWhiteKing, 3, 5)->show();
  } else if (name == "king_2_1_start") {
    say(*this, "king_2_1", false);
    playScript(*this, {"king_2_1_showLight", "king_2_1_end"});
  } else if (name == "king_2_1_showLight") {
    markCells(*this, kingCells(3, 5));
  } else if (name == "king_2_1_end") {
    if (board) board->clearMarks();
    hidePieces();
    playScript(*this, {"king_2_2_start"});
  } else if (name == "king_2_2_start") {
    say(*this, "king_2_2", true);
    step = 6;
    if (board) board->clearMarks();
    clearPieces();
    targetCells = toyPath([](int lo, int hi) { return static_cast<int>(ofRandom(float(lo), float(hi))); });
    addPiece(*this, "whiteKing", kKindWhiteKing, int(targetCells[0].x), int(targetCells[0].y));
    placeToys(*this, targetCells);
  } else if (name == "king_2_end") {
    showEndTask();
  }
}

void LearnTask_9::endStage3(const std::string& name) {
  if (name == "king_3_1_show") {
    step = 5;
    playScript(*this, {"king_3_1_start"});
    selectedPiece = addPiece(*this, "whiteKing", kKindWhiteKing, 4, 5);
    selectedPiece->show();
    markCells(*this, kingCells(4, 5));
  } else if (name == "king_3_1_start") {
    say(*this, "king_3_1", false);
    playScript(*this, {"king_3_1_figureD3F4", "king_3_1_end"});
  } else if (name == "king_3_1_figureD3F4") {
    addPiece(*this, "whitePawn", kKindWhitePawn, 3, 5);
    addPiece(*this, "whitePawn", kKindWhitePawn, 5, 4);
    showPieces();
    markCell(*this, 3, 5, false);
    markCell(*this, 5, 4, false);
  } else if (name == "king_3_1_end") {
    playScript(*this, {"king_3_2_start"});
    for (size_t i = 1; i <= 2 && i < pieces.size(); ++i) pieces[i]->hide();
    markCell(*this, 3, 5);
    markCell(*this, 5, 4);
  } else if (name == "king_3_2_start") {
    say(*this, "king_3_2", false);
    playScript(*this, {"king_3_2_figureD4", "king_3_2_toD4", "king_3_2_figureD4Hide", "king_3_2_end"});
  } else if (name == "king_3_2_figureD4") {
    if (!pieces.empty()) pieces.back()->hide();
    addPiece(*this, "blackPawn", kKindBlackPawn, 3, 4)->show();
  } else if (name == "king_3_2_toD4") {
    if (selectedPiece != nullptr) selectedPiece->startMove(3, 4, 500);
    if (board) board->clearMarks();
  } else if (name == "king_3_2_figureD4Hide") {
    if (!pieces.empty()) pieces.back()->hide();
  } else if (name == "king_3_2_end") {
    playScript(*this, {"king_3_3_start"});
  } else if (name == "king_3_3_start" || name == "king_3_4_start" || name == "king_3_5_start" ||
             name == "king_3_6_start") {
    const int task = name[7] - '0';  // 3..6
    step = task + 6;
    say(*this, "king_3_" + std::to_string(task), true);
    setupCaptureTask(task % 2 == 1);
  } else if (name == "king_3_end") {
    showEndTask();
  }
}

void LearnTask_9::mouseReleased(int x, int y, int button) {
  LearnTask::mouseReleased(x, y, button);
  if (stage == 0) {
    judgeIntroductionHunt(*this, kIntroduction, x, y);
  } else if (stage == 1) {
    // A drop on a collected toy leaves the king where it was let go.
    judgeToyDrop(*this, targetCells, x, y, ToyDropRules{false, true}, "king_2_end");
  } else if (stage == 2) {
    static const char* const next[] = {"king_3_4_start", "king_3_5_start", "king_3_6_start", "king_3_end"};
    judgeCapture(*this, x, y, next);
  }
}

}  // namespace lessons
