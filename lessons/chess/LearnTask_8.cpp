#include "lessons/chess/LearnTask_8.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

namespace {

const char* const kOtherWords[] = {"Rook", "Knight", "Pawn", "Pawn", "Bishop"};

const PieceIntroduction kIntroduction{"queen", "whiteQueen", "blackQueen", kKindWhiteQueen, kKindBlackQueen, {3}, true};

}  // namespace

LearnTask_8::LearnTask_8() {
  stageCount = 3;
  selectedPiece = nullptr;
  ofAddListener(scriptPlayer.endEvent, this, &LearnTask_8::onAnimationEnd);
}

LearnTask_8::~LearnTask_8() { ofRemoveListener(scriptPlayer.endEvent, this, &LearnTask_8::onAnimationEnd); }

void LearnTask_8::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  scriptPlayer.load("Chess/learns/tasks/animations_task8.xml");
  LearnTask::setup(hostScene, lessonName, description);
  stage = 0;
  setupStage(0, false);
}

void LearnTask_8::update() { lessonUpdate(*this); }
void LearnTask_8::draw() { lessonDraw(*this); }
void LearnTask_8::mousePressed(int x, int y, int button) { lessonMousePressed(*this, x, y, button); }
void LearnTask_8::mouseDragged(int x, int y, int button) { lessonMouseDragged(*this, x, y, button); }

void LearnTask_8::setupStage(int stageIndex, bool entry) {
  std::cout << "LearnTask_8::setupStage " << stageIndex << std::endl;
  showStageNumber(*this);
  step = 0;
  if (stageIndex == 0)
    playScript(*this, {entry ? "queen_1_2_start" : "queen_1_1_show"});
  else if (stageIndex == 1)
    playScript(*this, {entry ? "queen_2_2_start" : "queen_2_1_show"});
  else if (stageIndex == 2)
    playScript(*this, {entry ? "queen_3_3_start" : "queen_3_1_show"});
}

void LearnTask_8::resetStage(int stageIndex) {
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
    stopContaining(scriptPlayer, {"queen_2_1_show", "queen_2_1_start", "queen_2_1_showLight", "queen_2_1_end",
                                  "queen_2_2_start", "queen_2_end"});
  } else if (stageIndex == 2) {
    stopContaining(scriptPlayer,
                   {"queen_3_1_show", "queen_3_1_start", "queen_3_1_figureC5C3", "queen_3_1_end", "queen_3_2_start",
                    "queen_3_2_figureC5", "queen_3_2_toC5", "queen_3_2_figureC5Hide", "queen_3_2_end",
                    "queen_3_3_start", "queen_3_4_start", "queen_3_5_start", "queen_3_6_start", "queen_3_end"});
  }
}

void LearnTask_8::scatterPieces() {
  selectedPiece = nullptr;
  clearPieces();
  if (!board) return;
  CellList cells = board->randomCells(4, 4);
  addPiece(*this, "whiteQueen", kKindWhiteQueen, int(cells[0].x), int(cells[0].y));
  addPiece(*this, "blackQueen", kKindBlackQueen, int(cells[1].x), int(cells[1].y));
  for (int i = 0; i < 6; ++i) {
    std::string name = std::string(i < 3 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, int(cells[2 + i].x), int(cells[2 + i].y));
  }
  showPieces();
}

CellList LearnTask_8::toyPath(const std::function<int(int, int)>& choose) {
  return drawToyPath(
      choose, [](const ofVec2f& cell) { return queenCells(int(cell.x), int(cell.y)); },
      [](const ofVec2f&) { return false; });
}

void LearnTask_8::setupCaptureTask(bool white) {
  clearPieces();
  targetCells.clear();
  if (!board) return;
  const int a = rnd15(2, 6);
  const int b = rnd15(2, 6);
  const int directions[8][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  std::vector<int> rays{0, 1, 2, 3, 4, 5, 6, 7};
  while (rays.size() > 4) rays.erase(rays.begin() + rand15Index(static_cast<int>(rays.size())));
  CellList chosen;
  for (int ray : rays) {
    CellList line;
    for (int i = 1; i <= 7; ++i) {
      const int c = a + i * directions[ray][0], r = b + i * directions[ray][1];
      if (c < 0 || c > 7 || r < 0 || r > 7) break;
      line.emplace_back(c, r);
    }
    chosen.push_back(line[rand15Index(static_cast<int>(line.size()))]);
  }
  selectedPiece = addPiece(*this, white ? "whiteQueen" : "blackQueen", white ? kKindWhiteQueen : kKindBlackQueen, a, b);
  targetCells = chosen;
  const CellList lines = queenCells(a, b);
  targetCells.insert(targetCells.end(), lines.begin(), lines.end());
  targetCells.emplace_back(a, b);
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, i < 2 ? kKindWhitePawn : kKindBlackPawn, int(chosen[i].x), int(chosen[i].y));
  }
  // Too few cells off the queen's lines: all 64 in random order instead.
  const CellList free =
      freeCells(board->randomCells(10, 10), targetCells, 4, [this] { return board->randomCells(32, 32); });
  for (int i = 0; i < 4 && i < static_cast<int>(free.size()); ++i) {
    std::string name = std::string(i < 2 ? "white" : "black") + kOtherWords[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, int(free[i].x), int(free[i].y));
  }
  showPieces();
}

void LearnTask_8::onAnimationEnd(Animation& animation) {
  if (stage == 0)
    endStage1(animation.name);
  else if (stage == 1)
    endStage2(animation.name);
  else if (stage == 2)
    endStage3(animation.name);
}

void LearnTask_8::endStage1(const std::string& name) {
  playPieceIntroduction(*this, kIntroduction, name, [this] { scatterPieces(); });
}

void LearnTask_8::endStage2(const std::string& name) {
  if (name == "queen_2_1_show") {
    step = 5;
    playScript(*this, {"queen_2_1_start"});
    addPiece(*this, "whiteQueen", kKindWhiteQueen, 4, 5)->show();
  } else if (name == "queen_2_1_start") {
    say(*this, "queen_2_1", false);
    playScript(*this, {"queen_2_1_showLight", "queen_2_1_end"});
  } else if (name == "queen_2_1_showLight") {
    markCells(*this, queenCells(4, 5));
  } else if (name == "queen_2_1_end") {
    if (board) board->clearMarks();
    hidePieces();
    playScript(*this, {"queen_2_2_start"});
  } else if (name == "queen_2_2_start") {
    say(*this, "queen_2_2", true);
    step = 6;
    if (board) board->clearMarks();
    clearPieces();
    targetCells = toyPath(rnd15);
    addPiece(*this, "whiteQueen", kKindWhiteQueen, int(targetCells[0].x), int(targetCells[0].y));
    placeToys(*this, targetCells);
  } else if (name == "queen_2_end") {
    showEndTask();
  }
}

void LearnTask_8::endStage3(const std::string& name) {
  const int blocked[6][2] = {{2, 3}, {1, 2}, {0, 1}, {2, 5}, {1, 5}, {0, 5}};
  if (name == "queen_3_1_show") {
    step = 5;
    playScript(*this, {"queen_3_1_start"});
    selectedPiece = addPiece(*this, "whiteQueen", kKindWhiteQueen, 4, 5);
    selectedPiece->show();
    markCells(*this, queenCells(4, 5));
  } else if (name == "queen_3_1_start") {
    say(*this, "queen_3_1", false);
    playScript(*this, {"queen_3_1_figureC5C3", "queen_3_1_end"});
  } else if (name == "queen_3_1_figureC5C3") {
    addPiece(*this, "whitePawn", kKindWhitePawn, 2, 3);
    addPiece(*this, "whitePawn", kKindWhitePawn, 2, 5);
    showPieces();
    for (const auto& cell : blocked) markCell(*this, cell[0], cell[1], false);
  } else if (name == "queen_3_1_end") {
    playScript(*this, {"queen_3_2_start"});
    for (size_t i = 1; i <= 2 && i < pieces.size(); ++i) pieces[i]->hide();
    for (const auto& cell : blocked) markCell(*this, cell[0], cell[1]);
  } else if (name == "queen_3_2_start") {
    say(*this, "queen_3_2", false);
    playScript(*this, {"queen_3_2_figureC5", "queen_3_2_toC5", "queen_3_2_figureC5Hide", "queen_3_2_end"});
  } else if (name == "queen_3_2_figureC5") {
    if (!pieces.empty()) pieces.back()->hide();
    addPiece(*this, "blackPawn", kKindBlackPawn, 2, 3)->show();
    markCell(*this, 2, 3);
    markCell(*this, 1, 2, false);
    markCell(*this, 0, 1, false);
  } else if (name == "queen_3_2_toC5") {
    if (selectedPiece != nullptr) selectedPiece->startMove(2, 3, 1000);
    if (board) board->clearMarks();
  } else if (name == "queen_3_2_figureC5Hide") {
    if (!pieces.empty()) pieces.back()->hide();
  } else if (name == "queen_3_2_end") {
    playScript(*this, {"queen_3_3_start"});
  } else if (name == "queen_3_3_start" || name == "queen_3_4_start" || name == "queen_3_5_start" ||
             name == "queen_3_6_start") {
    const int task = name[8] - '0';  // 3..6
    step = task + 6;
    say(*this, "queen_3_" + std::to_string(task), true);
    setupCaptureTask(task % 2 == 1);
  } else if (name == "queen_3_end") {
    showEndTask();
  }
}

void LearnTask_8::mouseReleased(int x, int y, int button) {
  LearnTask::mouseReleased(x, y, button);
  if (stage == 0) {
    judgeIntroductionHunt(*this, kIntroduction, x, y);
  } else if (stage == 1) {
    // A drop on a collected toy leaves the queen where it was let go.
    judgeToyDrop(*this, targetCells, x, y, ToyDropRules{false, true}, "queen_2_end");
  } else if (stage == 2) {
    static const char* const next[] = {"queen_3_4_start", "queen_3_5_start", "queen_3_6_start", "queen_3_end"};
    judgeCapture(*this, x, y, next);
  }
}

}  // namespace lessons
