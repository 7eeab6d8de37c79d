#include "lessons/chess/LearnTask_6.h"

#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

namespace {

const char* const kHuntTypes[] = {"Rook", "Bishop", "Pawn", "Pawn", "Queen"};
const char* const kBoardTypes[] = {"Rook", "Bishop", "King", "Pawn", "Queen"};

void mark(LessonBase& lesson, std::initializer_list<std::pair<int, int>> cells, bool on = true) {
  if (!lesson.board) return;
  for (const auto& cell : cells) lesson.board->markCell(cell.first, cell.second, on);
}

const PieceIntroduction kIntroduction{"knight",         "whiteKnight", "blackKnight", kKindWhiteKnight,
                                      kKindBlackKnight, {1, 6},        false};

}  // namespace

LearnTask_6::LearnTask_6() {
  stageCount = 3;
  selectedPiece = nullptr;
  ofAddListener(scriptPlayer.endEvent, this, &LearnTask_6::onAnimationEnd);
}

LearnTask_6::~LearnTask_6() { ofRemoveListener(scriptPlayer.endEvent, this, &LearnTask_6::onAnimationEnd); }

void LearnTask_6::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  scriptPlayer.load("Chess/learns/tasks/animations_task6.xml");
  LearnTask::setup(hostScene, lessonName, description);
  stage = 0;
  setupStage(0, false);
}

void LearnTask_6::update() { lessonUpdate(*this); }
void LearnTask_6::draw() { lessonDraw(*this); }
void LearnTask_6::mousePressed(int x, int y, int button) { lessonMousePressed(*this, x, y, button); }
void LearnTask_6::mouseDragged(int x, int y, int button) { lessonMouseDragged(*this, x, y, button); }

void LearnTask_6::setupStage(int stageIndex, bool entry) {
  std::cout << "LearnTask_6::setupStage " << stageIndex << std::endl;
  showStageNumber(*this);
  step = 0;
  if (stageIndex == 0)
    playScript(*this, {entry ? "knight_1_2_start" : "knight_1_1_show"});
  else if (stageIndex == 1)
    playScript(*this, {entry ? "knight_2_2_start" : "knight_2_1_show"});
  else if (stageIndex == 2)
    playScript(*this, {entry ? "knight_3_3_start" : "knight_3_1_show"});
}

void LearnTask_6::resetStage(int stageIndex) {
  clearPieces();
  if (board) board->clearMarks();
  step = 0;
  stopVoices();
  clearRepeatVoice();
  selectedPiece = nullptr;
  targetCells.clear();
  // Every record of each listed text stops ("knight_2_1_toE5" names four),
  // so no end of the old run acts on the next one.
  if (stageIndex == 0) {
    stopPieceIntroduction(*this, kIntroduction);
  } else if (stageIndex == 1) {
    stopContaining(scriptPlayer,
                   {"knight_2_1_show", "knight_2_1_start", "knight_2_1_toE5", "knight_2_1_up", "knight_2_1_down",
                    "knight_2_1_left", "knight_2_1_right", "knight_2_1_end", "knight_2_2_start", "knight_2_end"});
  } else if (stageIndex == 2) {
    stopContaining(scriptPlayer,
                   {"knight_3_1_show",         "knight_3_1_start",    "knight_3_1_showFigures", "knight_3_1_toD5",
                    "knight_3_1_offLightToD5", "knight_3_1_lightE3",  "knight_3_1_showFigure",  "knight_3_1_toE3",
                    "knight_3_1_backToD5",     "knight_3_1_end",      "knight_3_2_show",        "knight_3_2_start",
                    "knight_3_2_toD5",         "knight_3_2_hidePawn", "knight_3_2_end",         "knight_3_3_start",
                    "knight_3_4_start",        "knight_3_5_start",    "knight_3_6_start",       "knight_3_end"});
  }
}

CellList LearnTask_6::knightCells(int column, int row) const { return lessons::knightCells(column, row, targetCells); }

void LearnTask_6::setupKnightHunt() {
  selectedPiece = nullptr;
  clearPieces();
  if (!board) return;
  CellList cells = board->randomCells(4, 4);
  for (int i = 0; i < 4; ++i) {
    bool white = i < 2;
    addPiece(*this, white ? "whiteKnight" : "blackKnight", white ? kKindWhiteKnight : kKindBlackKnight,
             static_cast<int>(cells[i].x), static_cast<int>(cells[i].y));
  }
  for (int i = 0; i < 4; ++i) {
    std::string name = std::string(i < 3 ? "white" : "black") + kHuntTypes[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, static_cast<int>(cells[4 + i].x), static_cast<int>(cells[4 + i].y));
  }
  showPieces();
}

void LearnTask_6::setupKnightBoard(bool white) {
  targetCells.clear();
  if (!board) return;
  const int c = rnd15(2, 6);
  const int r = rnd15(2, 6);
  CellList moves = knightCells(c, r);
  targetCells.insert(targetCells.end(), moves.begin(), moves.end());
  targetCells.emplace_back(c, r);
  selectedPiece =
      addPiece(*this, white ? "whiteKnight" : "blackKnight", white ? kKindWhiteKnight : kKindBlackKnight, c, r);
  for (int pos = 0; pos < 4; ++pos) {
    const int index = rnd15(0, static_cast<int>(moves.size()));
    const ofVec2f cell = moves[index];
    targetCells.push_back(cell);
    moves.erase(moves.begin() + index);
    const std::string name = std::string(pos < 2 ? "white" : "black") + kBoardTypes[rnd15(0, 5)];
    addPiece(*this, name, pos < 2 ? kKindWhitePawn : kKindBlackPawn, static_cast<int>(cell.x),
             static_cast<int>(cell.y));
  }
  CellList free;
  for (const ofVec2f& cell : board->randomCells(16, 16)) {
    if (!containsCell(targetCells, cell)) free.push_back(cell);
  }
  for (int pos = 0; pos < 4; ++pos) {
    const ofVec2f cell = free[pos];
    targetCells.push_back(cell);
    const std::string name = std::string(pos < 2 ? "white" : "black") + kBoardTypes[rnd15(0, 5)];
    addPiece(*this, name, kKindNone, static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  showPieces();
}

CellList LearnTask_6::knightPath(const std::function<int(int, int)>& choose) {
  const int c = choose(2, 6);
  const int r = choose(2, 6);
  CellList path{ofVec2f(c, r)};
  for (int i = 0; i < 4; ++i) {
    const ofVec2f last = path.back();
    CellList next = lessons::knightCells(static_cast<int>(last.x), static_cast<int>(last.y), path);
    // From a start in 2..5 there is always a cell left; kept safe all the same.
    if (next.empty()) break;
    const int index = choose(0, static_cast<int>(next.size()));
    path.push_back(next[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), next.size() - 1)]);
  }
  return path;
}

void LearnTask_6::layOutPath() {
  say(*this, "knight_2_2", true);
  step = 6;
  if (board) board->clearMarks();
  clearPieces();
  targetCells = knightPath([](int a, int b) { return rnd15(a, b); });
  addPiece(*this, "whiteKnight", kKindWhiteKnight, static_cast<int>(targetCells[0].x),
           static_cast<int>(targetCells[0].y));
  for (size_t i = 1; i < targetCells.size(); ++i) {
    addToy(*this, static_cast<int>(targetCells[i].x), static_cast<int>(targetCells[i].y));
  }
  showPieces();
  targetCells.erase(targetCells.begin());
}

void LearnTask_6::move(LessonPiece* piece, float column, float row, int millis) {
  if (piece != nullptr) piece->startMove(column, row, millis);
}

void LearnTask_6::onAnimationEnd(Animation& animation) {
  if (stage == 0)
    endStage1(animation.name);
  else if (stage == 1)
    endStage2(animation.name);
  else if (stage == 2)
    endStage3(animation.name);
}

void LearnTask_6::endStage1(const std::string& name) {
  playPieceIntroduction(*this, kIntroduction, name, [this] { setupKnightHunt(); });
}

void LearnTask_6::endStage2(const std::string& name) {
  auto last = [this]() { return pieces.empty() ? nullptr : pieces.back(); };
  if (name == "knight_2_1_show") {
    step = 5;
    playScript(*this, {"knight_2_1_start"});
    addPiece(*this, "whiteKnight", kKindWhiteKnight, 3, 5);
    showPieces();
  } else if (name == "knight_2_1_start") {
    say(*this, "knight_2_1", false);
    playScript(*this, {"knight_2_1_toE5_light", "knight_2_1_toE5_light_off", "knight_2_1_toE5_1", "knight_2_1_toE5_2",
                       "knight_2_1_up", "knight_2_1_down", "knight_2_1_left", "knight_2_1_right", "knight_2_1_end"});
  } else if (name == "knight_2_1_toE5_light") {
    mark(*this, {{4, 3}, {3, 3}, {3, 4}, {3, 5}});
  } else if (name == "knight_2_1_toE5_1") {
    move(last(), 3, 3, 1000);
  } else if (name == "knight_2_1_toE5_2") {
    move(last(), 4, 3, 500);
  } else if (name == "knight_2_1_toE5_light_off") {
    if (board) board->clearMarks();
  } else if (name == "knight_2_1_up") {
    if (board) board->clearMarks();
    mark(*this, {{5, 1}, {3, 1}});
  } else if (name == "knight_2_1_down") {
    mark(*this, {{5, 5}, {3, 5}});
  } else if (name == "knight_2_1_left") {
    mark(*this, {{2, 4}, {2, 2}});
  } else if (name == "knight_2_1_right") {
    mark(*this, {{6, 4}, {6, 2}});
  } else if (name == "knight_2_1_end") {
    playScript(*this, {"knight_2_2_start"});
    if (board) board->clearMarks();
    hidePieces();
  } else if (name == "knight_2_2_start") {
    layOutPath();
  } else if (name == "knight_2_end") {
    showEndTask();
  }
}

void LearnTask_6::endStage3(const std::string& name) {
  if (name == "knight_3_1_show") {
    step = 7;
    playScript(*this, {"knight_3_1_start"});
    LessonPiece* knight = addPiece(*this, "whiteKnight", kKindWhiteKnight, 4, 5);
    showPieces();
    selectedPiece = knight;
    mark(*this, {{3, 3}});
  } else if (name == "knight_3_1_start") {
    say(*this, "knight_3_1", true);
    playScript(*this, {"knight_3_1_showFigures", "knight_3_1_toD5_1", "knight_3_1_toD5_2", "knight_3_1_offLightToD5",
                       "knight_3_1_lightE3", "knight_3_1_showFigure", "knight_3_1_toE3_1", "knight_3_1_toE3_2",
                       "knight_3_1_backToD5_1", "knight_3_1_backToD5_2", "knight_3_1_end"});
  } else if (name == "knight_3_1_showFigures") {
    addPiece(*this, std::string("black") + kHuntTypes[rnd15(0, 5)], kKindNone, 4, 4)->show();
    addPiece(*this, std::string("white") + kHuntTypes[rnd15(0, 5)], kKindNone, 4, 3)->show();
  } else if (name == "knight_3_1_toD5_1") {
    move(selectedPiece, 4, 3, 1000);
  } else if (name == "knight_3_1_toD5_2") {
    move(selectedPiece, 3, 3, 500);
  } else if (name == "knight_3_1_offLightToD5") {
    mark(*this, {{3, 3}}, false);
  } else if (name == "knight_3_1_lightE3") {
    mark(*this, {{4, 5}});
  } else if (name == "knight_3_1_showFigure") {
    addPiece(*this, "whitePawn", kKindWhitePawn, 4, 5)->show();
  } else if (name == "knight_3_1_toE3_1") {
    move(selectedPiece, 3, 5, 1000);
  } else if (name == "knight_3_1_toE3_2") {
    move(selectedPiece, 4, 5, 500);
  } else if (name == "knight_3_1_backToD5_1") {
    move(selectedPiece, 3, 5, 400);
    playEffect(*this, "rebound");
  } else if (name == "knight_3_1_backToD5_2") {
    move(selectedPiece, 3, 3, 1000);
  } else if (name == "knight_3_1_end") {
    hidePieces();
    if (board) board->clearMarks();
    selectedPiece = nullptr;
    playScript(*this, {"knight_3_2_show"});
  } else if (name == "knight_3_2_show") {
    playScript(*this, {"knight_3_2_start"});
    clearPieces();
    selectedPiece = addPiece(*this, "whiteKnight", kKindWhiteKnight, 3, 3);
    showPieces();
    addPiece(*this, "blackPawn", kKindBlackPawn, 4, 5);
    showPieces();
  } else if (name == "knight_3_2_start") {
    say(*this, "knight_3_2", false);
    playScript(*this, {"knight_3_2_toD5_1", "knight_3_2_toD5_2", "knight_3_2_end"});
  } else if (name == "knight_3_2_toD5_1") {
    move(selectedPiece, 3, 5, 1000);
  } else if (name == "knight_3_2_toD5_2") {
    move(selectedPiece, 4, 5, 500);
    playScript(*this, {"knight_3_2_hidePawn"});
  } else if (name == "knight_3_2_hidePawn") {
    for (LessonPiece* piece : pieces) {
      if (piece->kind == kKindBlackPawn) {
        piece->hide();
        break;
      }
    }
  } else if (name == "knight_3_2_end") {
    playScript(*this, {"knight_3_3_start"});
    hidePieces();
  } else if (name == "knight_3_3_start" || name == "knight_3_4_start" || name == "knight_3_5_start" ||
             name == "knight_3_6_start") {
    const int task = name[9] - '0';  // 3..6
    selectedPiece = nullptr;
    clearPieces();
    say(*this, "knight_3_" + std::to_string(task), true);
    setupKnightBoard(task % 2 == 1);
    step = task + 6;
  } else if (name == "knight_3_end") {
    showEndTask();
  }
}

void LearnTask_6::mouseReleased(int x, int y, int button) {
  LearnTask::mouseReleased(x, y, button);
  if (stage == 0) {
    judgeIntroductionHunt(*this, kIntroduction, x, y);
  } else if (stage == 1) {
    // A collected toy or a piece that is not a toy: the knight stays where it was let go.
    lessons::judgeToyDrop(*this, targetCells, x, y, ToyDropRules{false, false}, "knight_2_end");
  } else if (stage == 2) {
    static const char* const next[] = {"knight_3_4_start", "knight_3_5_start", "knight_3_6_start", "knight_3_end"};
    judgeCapture(*this, x, y, next);
  }
}

}  // namespace lessons
