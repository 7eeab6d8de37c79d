#include "lessons/checkers/CheckersTask_3.h"

#include "lessons/checkers/CheckerCaptures.h"
#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/LessonOperations.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

CheckersTask_3::CheckersTask_3() {
  stageCount = 4;
  selectedPiece = nullptr;
  step = 0;
  ofAddListener(scriptPlayer.endEvent, this, &CheckersTask_3::onAnimationEnd);
}

CheckersTask_3::~CheckersTask_3() { ofRemoveListener(scriptPlayer.endEvent, this, &CheckersTask_3::onAnimationEnd); }

void CheckersTask_3::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  scriptPlayer.load("Checkers/learns/tasks/animations_task3.xml");
  LearnTaskCheckers::setup(hostScene, lessonName, description);
  stage = 0;
  setupStage(0, false);
  // Script names end only in later updates, so the pictures are known in time.
  whiteManElement = learnObject("checkerWhite");
  blackManElement = learnObject("checkerBlack");
  whiteQueenElement = learnObject("checkerWhiteQueen");
  blackQueenElement = learnObject("checkerBlackQueen");
}

void CheckersTask_3::update() { lessonUpdate(*this); }

void CheckersTask_3::draw() {
  LessonBase::draw();
  if (board) {
    const LearnBoard& b = *board;
    for (LessonPiece* p : pieces) p->draw(b.x, b.y, b.cellWidth, b.cellHeight);
    for (LessonPiece* p : pieces) {
      if (p->kind != kKindToy) p->draw(b.x, b.y, b.cellWidth, b.cellHeight);
    }
    if (selectedPiece != nullptr) selectedPiece->draw(b.x, b.y, b.cellWidth, b.cellHeight);
  }
  drawWin();
  drawEndTask();
  drawStageTitle();
}

bool CheckersTask_3::mayPick(int kind) const {
  switch (step) {
    case 5:
    case 6:
    case 13:
    case 14:
      return kind != kKindToy;
    case 18:
    case 20:
      return kind != kKindBlackPawn;
    case 19:
    case 21:
      return kind != kKindWhitePawn;
    default:
      return false;
  }
}

bool CheckersTask_3::exerciseRunning() const {
  switch (stage) {
    case 0:
      return step == 5 || step == 6;
    case 1:
      return step == 13 || step == 14;
    case 2:
      return step >= 18 && step <= 21;
    default:
      return false;
  }
}

void CheckersTask_3::mousePressed(int x, int y, int button) {
  LearnTaskCheckers::mousePressed(x, y, button);
  if (!board) return;
  for (LessonPiece* candidate : pieces) {
    if (!mayPick(candidate->kind)) continue;
    if (!candidate->hitTest(static_cast<float>(board->x), static_cast<float>(board->y), board->cellWidth,
                            board->cellHeight, static_cast<float>(x), static_cast<float>(y)))
      continue;
    selectedPiece = candidate;
    if (step >= 18 && step <= 21) std::cout << "state == State::_3_" << (step - 14) << std::endl;
    return;
  }
}

void CheckersTask_3::mouseDragged(int x, int y, int button) {
  LearnTaskCheckers::mouseDragged(x, y, button);
  const bool dragging = step == 5 || step == 6 || step == 13 || step == 14 || (step >= 18 && step <= 21);
  if (!dragging || selectedPiece == nullptr || !board) return;
  selectedPiece->setCellFromPoint(static_cast<float>(board->x), static_cast<float>(board->y), board->cellWidth,
                                  board->cellHeight, static_cast<float>(x), static_cast<float>(y));
}

void CheckersTask_3::mouseReleased(int x, int y, int button) {
  LearnTaskCheckers::mouseReleased(x, y, button);
  LessonPiece* moved = selectedPiece;
  if (moved == nullptr || !board || !exerciseRunning()) return;
  const LearnBoardCell cell = board->cellAt(static_cast<float>(x), static_cast<float>(y));
  if (step == 5 || step == 6) judgeStartPosition(moved, cell);
  if (step == 13) judgeToy(moved, cell);
  if (step == 14) judgeQueenPath(moved, cell);
  if (step >= 18 && step <= 21) judgeCapture(moved, cell);
  selectedPiece = nullptr;
}

void CheckersTask_3::sendBack(LessonPiece* piece) {
  piece->setCell(piece->homeColumn, piece->homeRow);
  playEffect(*this, "rebound");
}

void CheckersTask_3::judgeStartPosition(LessonPiece* man, const LearnBoardCell& cell) {
  const bool white = man->kind == kKindWhitePawn;
  if (!white && man->kind != kKindBlackPawn) return;
  const bool ownRows = white ? cell.row >= 5 && cell.row <= 7 : cell.row >= 0 && cell.row <= 2;
  if (cell.column >= 0 && !cell.light && cell.piece == nullptr && ownRows) {
    playEffect(*this, "element");
    board->placePiece(man, cell.column, cell.row);
    man->homeColumn = static_cast<float>(cell.column);
    man->homeRow = static_cast<float>(cell.row);
    board->clearMarks();
  } else {
    sendBack(man);
  }
  if (board->boardPieces.size() != pieces.size()) return;
  // Each set completes once; a man moved again later only moves.
  if (white) {
    if (whiteSetComplete || scriptPlayer.isPlaying("checkers_1_6_start")) return;
    whiteSetComplete = true;
    play("checkers_1_6_start");
    clearRepeatVoice();
  } else {
    if (blackSetComplete || scriptPlayer.isPlaying("checkers_1_7_start")) return;
    blackSetComplete = true;
    showRight();
    clearRepeatVoice();
    play("checkers_1_7_start");
  }
}

void CheckersTask_3::judgeToy(LessonPiece* man, const LearnBoardCell& cell) {
  LessonPiece* toy = nullptr;
  for (size_t slot : {0u, 1u, 4u, 5u}) {
    if (taskPieces[slot] == man) toy = taskPieces[slot + 2];
  }
  if (toy == nullptr || cell.piece != toy) {
    sendBack(man);
    return;
  }
  toy->hide();
  board->placePiece(man, cell.column, cell.row);
  man->homeColumn = static_cast<float>(cell.column);
  man->homeRow = static_cast<float>(cell.row);
  playEffect(*this, "element");
  for (size_t slot : {2u, 3u, 6u, 7u}) {
    if (taskPieces[slot] == nullptr || !taskPieces[slot]->isHidden()) return;
  }
  showRight();
  clearRepeatVoice();
  play("checkers_2_5_start");
  play("checkers_2_4_hide");
  taskPieces.fill(nullptr);
}

void CheckersTask_3::judgeQueenPath(LessonPiece* queen, const LearnBoardCell& cell) {
  LessonPiece* target = cell.piece;
  if (target == nullptr || target->isHidden()) {
    sendBack(queen);
    return;
  }
  const bool next = target->kind == kKindToy && !queenPath.empty() &&
                    queenPath.front().x == static_cast<float>(cell.column) &&
                    queenPath.front().y == static_cast<float>(cell.row);
  if (!next) {
    sendBack(queen);
    return;
  }
  board->placePiece(queen, cell.column, cell.row);
  queen->homeColumn = static_cast<float>(cell.column);
  queen->homeRow = static_cast<float>(cell.row);
  target->hide();
  playEffect(*this, "element");
  queenPath.erase(queenPath.begin());
  if (anyVisible(*this, [](const LessonPiece& p) { return p.kind == kKindToy; })) return;
  showRight();
  clearRepeatVoice();
  play("checkers_2_5_good");
  play("checkers_2_5_end");
}

void CheckersTask_3::judgeCapture(LessonPiece* piece, const LearnBoardCell& cell) {
  if (cell.column < 0) {
    sendBack(piece);
    return;
  }
  const int victimKind = (step == 18 || step == 20) ? kKindBlackPawn : kKindWhitePawn;
  const bool queen = step >= 20;
  // The captures from a cell: the landing cells and, entry by entry, the piece each takes.
  auto capturesFrom = [&](int column, int row, CellList& landings, std::vector<LessonPiece*>& taken) {
    landings.clear();
    taken.clear();
    if (!queen) {
      findCaptures(column, row, victimKind, landings, taken);
      return;
    }
    std::array<CellList, 4> byDirection;
    std::array<LessonPiece*, 4> captured{};
    findQueenCaptures(column, row, victimKind, byDirection, captured);
    for (int d = 0; d < 4; ++d) {
      for (const ofVec2f& landing : byDirection[d]) {
        landings.push_back(landing);
        taken.push_back(captured[d]);
      }
    }
  };
  CellList landings;
  std::vector<LessonPiece*> taken;
  capturesFrom(static_cast<int>(piece->homeColumn), static_cast<int>(piece->homeRow), landings, taken);
  LessonPiece* victim = nullptr;
  for (size_t i = 0; i < landings.size(); ++i) {
    if (landings[i].x == static_cast<float>(cell.column) && landings[i].y == static_cast<float>(cell.row))
      victim = taken[i];
  }
  if (victim == nullptr) {
    sendBack(piece);
    return;
  }
  piece->homeColumn = static_cast<float>(cell.column);
  piece->homeRow = static_cast<float>(cell.row);
  piece->setCell(piece->homeColumn, piece->homeRow);
  victim->hide();
  playEffect(*this, "element");
  capturesFrom(cell.column, cell.row, landings, taken);
  if (!landings.empty()) return;  // the same piece captures again
  switch (step) {
    case 18:
      play("checkers_3_5_start");
      play("checkers_3_4_hide");
      break;
    case 19:
      play("checkers_3_6_start");
      play("checkers_3_5_hide");
      break;
    case 20:
      play("checkers_3_7_start");
      play("checkers_3_6_hide");
      break;
    default:
      play("checkers_3_7_end");
      play("checkers_3_7_speek");
      showRight();
      break;
  }
  step = 0;
  clearRepeatVoice();
}

void CheckersTask_3::setupStage(int newStage, bool entry) {
  std::cout << "CheckersTask_3::setupStage " << newStage << std::endl;
  showStageNumber(*this);
  step = 0;
  taskPieces.fill(nullptr);
  whiteSetComplete = false;
  blackSetComplete = false;
  // Each stage's first name, and the exercise practice only starts at
  // (stage 4 has no exercise).
  static const char* const kFirstNames[4][2] = {{"checkers_1_1_start", "checkers_1_4_start"},
                                                {"checkers_2_1_start", "checkers_2_4_start"},
                                                {"checkers_3_1_start", "checkers_3_4_start"},
                                                {"checkers_4_1_start", "checkers_4_1_start"}};
  if (newStage >= 0 && newStage < 4) play(kFirstNames[newStage][entry ? 1 : 0]);
}

void CheckersTask_3::resetStage(int oldStage) {
  clearPieces();
  if (board) {
    board->clearMarks();
    board->alertCells.clear();
  }
  step = 0;
  stopVoices();
  clearRepeatVoice();
  taskPieces.fill(nullptr);
  queenPath.clear();
  whiteSetComplete = false;
  blackSetComplete = false;
  // Every record of each name stops (a name started twice must not end later
  // in a stage that has moved on).
  switch (oldStage) {
    case 0:
      stopContaining(
          scriptPlayer,
          {"checkers_1_1_start", "checkers_1_1_show", "checkers_1_1_end", "checkers_1_2_show", "checkers_1_3_start",
           "checkers_1_3_showHorizon_1", "checkers_1_3_showHorizon_2", "checkers_1_3_showHorizon_3",
           "checkers_1_3_showHorizon_4", "checkers_1_3_showHorizon_5", "checkers_1_3_showHorizon_6",
           "checkers_1_3_hideHorizon", "checkers_1_3_end", "checkers_1_4_start", "checkers_1_5_start",
           "checkers_1_6_start", "checkers_1_7_start", "checkers_1_7_end"});
      break;
    case 1:
      stopContaining(
          scriptPlayer,
          {"checkers_2_1_start", "checkers_2_1_move", "checkers_2_1_end", "checkers_2_2_start", "checkers_2_2_horizon",
           "checkers_2_2_move", "checkers_2_2_toQueen", "checkers_2_2_end", "checkers_2_3_start", "checkers_2_3_move1",
           "checkers_2_3_move2", "checkers_2_3_move3", "checkers_2_3_end", "checkers_2_4_start", "checkers_2_4_hide",
           "checkers_2_5_start", "checkers_2_5_good", "checkers_2_5_end"});
      break;
    case 2:
      stopContaining(
          scriptPlayer,
          {"checkers_3_1_start",      "checkers_3_1_light", "checkers_3_1_lightFalse", "checkers_3_1_move",
           "checkers_3_1_hide",       "checkers_3_1_end",   "checkers_3_2_start",      "checkers_3_2_light",
           "checkers_3_2_lightFalse", "checkers_3_2_move1", "checkers_3_2_hide1",      "checkers_3_2_move2",
           "checkers_3_2_hide2",      "checkers_3_2_end",   "checkers_3_3_start",      "checkers_3_3_lighted",
           "checkers_3_3_move1",      "checkers_3_3_hide1", "checkers_3_3_move2",      "checkers_3_3_hide2",
           "checkers_3_3_end",        "checkers_3_4_start", "checkers_3_4_hide",       "checkers_3_5_start",
           "checkers_3_5_hide",       "checkers_3_6_start", "checkers_3_6_hide",       "checkers_3_7_start",
           "checkers_3_7_speek",      "checkers_3_7_end"});
      break;
    case 3:
      stopContaining(scriptPlayer,
                     {"checkers_4_1_start", "checkers_4_1_move", "checkers_4_1_hide", "checkers_4_1_end",
                      "checkers_4_2_start", "checkers_4_2_light", "checkers_4_2_end", "checkers_4_3_start",
                      "checkers_4_3_end", "checkers_4_4_start", "checkers_4_4_end"});
      break;
    default:
      break;
  }
}

void CheckersTask_3::findCaptures(int column, int row, int victimKind, CellList& landings,
                                  std::vector<LessonPiece*>& captured) const {
  landings.clear();
  captured.clear();
  if (board) lessons::findCaptures(*board, column, row, victimKind, landings, captured);
}

void CheckersTask_3::findQueenCaptures(int column, int row, int victimKind, std::array<CellList, 4>& landings,
                                       std::array<LessonPiece*, 4>& captured) const {
  for (int d = 0; d < 4; ++d) {
    landings[d].clear();
    captured[d] = nullptr;
  }
  if (board) lessons::findQueenCaptures(*board, column, row, victimKind, landings, captured);
}

CheckerPictures CheckersTask_3::pictures() const {
  return CheckerPictures{whiteManElement, blackManElement, whiteQueenElement, blackQueenElement};
}

void CheckersTask_3::play(const std::string& name) { scriptPlayer.play(name, name); }

void CheckersTask_3::play(const std::string& name, const std::string& templateName) {
  scriptPlayer.play(name, templateName);
}

void CheckersTask_3::voice(const char* name, bool kept) { playVoice(sound(name), kept); }

LessonPiece* CheckersTask_3::newMan(bool white, int column, int row) {
  return addChecker(*this, white ? whiteManElement : blackManElement, white ? kKindWhitePawn : kKindBlackPawn, column,
                    row);
}

LessonPiece* CheckersTask_3::newQueen(bool white, int column, int row) {
  return addChecker(*this, white ? whiteQueenElement : blackQueenElement, white ? kKindWhiteQueen : kKindBlackQueen,
                    column, row);
}

LessonPiece* CheckersTask_3::lastPiece() const { return pieces.empty() ? nullptr : pieces.back(); }

LessonPiece* CheckersTask_3::piece(int n) const {
  if (n < 1 || n > static_cast<int>(pieces.size())) return nullptr;
  return pieces[static_cast<size_t>(n - 1)];
}

void CheckersTask_3::slide(LessonPiece* moved, float column, float row, int millis) {
  if (moved != nullptr) moved->startMove(column, row, millis);
}

void CheckersTask_3::hide(LessonPiece* hidden) {
  if (hidden != nullptr) hidden->hide();
}

void CheckersTask_3::markRow(int row, bool darkOnly) {
  if (!board) return;
  for (int column = 0; column < 8; ++column) {
    if (!darkOnly || (column + row) % 2 == 1) board->markCell(column, row, true);
  }
}

void CheckersTask_3::clearMarks() {
  if (board) board->clearMarks();
}

void CheckersTask_3::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  std::cout << name << std::endl;
  if (stage == 0 && startsWith(name, "checkers_1_")) stageOneEnded(name);
  if (stage == 1 && startsWith(name, "checkers_2_")) stageTwoEnded(name);
  if (stage == 2 && startsWith(name, "checkers_3_")) stageThreeEnded(name);
  if (stage == 3 && startsWith(name, "checkers_4_")) stageFourEnded(name);
}

void CheckersTask_3::stageOneEnded(const std::string& name) {
  static const int kHorizonRows[] = {7, 6, 5, 2, 1, 0};
  if (name == "checkers_1_1_start") {
    voice("checkers_1_1");
    play("checkers_1_1_end");
    play("checkers_1_1_show");
  } else if (name == "checkers_1_1_show") {
    for (int row = 5; row <= 7; ++row) {
      for (int column = 0; column < 8; ++column) {
        if ((column + row) % 2 == 1) newMan(true, column, row);
      }
    }
    showPieces();
  } else if (name == "checkers_1_1_end") {
    voice("checkers_1_2");
    play("checkers_1_3_start");
    play("checkers_1_2_show");
  } else if (name == "checkers_1_2_show") {
    for (int row = 0; row <= 2; ++row) {
      for (int column = 0; column < 8; ++column) {
        if ((column + row) % 2 == 1) newMan(false, column, row);
      }
    }
    showPieces();
  } else if (name == "checkers_1_3_start") {
    voice("checkers_1_3");
    for (int i = 1; i <= 6; ++i) play("checkers_1_3_showHorizon_" + std::to_string(i));
    play("checkers_1_3_hideHorizon");
    play("checkers_1_3_end");
  } else if (startsWith(name, "checkers_1_3_showHorizon_") && name.size() == 26 && name[25] >= '1' && name[25] <= '6') {
    clearMarks();
    markRow(kHorizonRows[name[25] - '1'], true);
  } else if (name == "checkers_1_3_hideHorizon") {
    clearMarks();
  } else if (name == "checkers_1_3_end") {
    hidePieces();
    play("checkers_1_4_start");
  } else if (name == "checkers_1_4_start") {
    clearPieces();
    voice("checkers_1_4");
    play("checkers_1_5_start");
  } else if (name == "checkers_1_5_start") {
    voice("checkers_1_5", true);
    step = 5;
    for (int row = 0; row <= 5; ++row) {
      for (int column : {10, 11}) setCheckerBeside(*this, whiteManElement, kKindWhitePawn, column, row);
    }
    showPieces();
    for (int row = 5; row <= 7; ++row) markRow(row, false);
  } else if (name == "checkers_1_6_start") {
    voice("checkers_1_6", true);
    step = 6;
    for (int row = 0; row <= 5; ++row) {
      for (int column : {10, 11}) setCheckerBeside(*this, blackManElement, kKindBlackPawn, column, row);
    }
    showPieces();
    for (int row = 0; row <= 2; ++row) markRow(row, false);
  } else if (name == "checkers_1_7_start") {
    voice("checkers_1_7");
    play("checkers_1_7_end");
  } else if (name == "checkers_1_7_end") {
    showEndTask();
  }
}

void CheckersTask_3::stageTwoEnded(const std::string& name) {
  if (name == "checkers_2_1_start") {
    voice("checkers_2_1");
    newMan(true, 3, 6)->show();
    play("checkers_2_1_move");
    play("checkers_2_1_end");
  } else if (name == "checkers_2_1_move") {
    slide(lastPiece(), 4, 5, 500);
  } else if (name == "checkers_2_1_end") {
    hidePieces();
    play("checkers_2_2_start");
  } else if (name == "checkers_2_2_start") {
    if (LessonPiece* man = lastPiece()) {
      if (board) board->placePiece(man, 4, 1);
    }
    showPieces();
    voice("checkers_2_2");
    play("checkers_2_2_horizon");
    play("checkers_2_2_move");
    play("checkers_2_2_end");
  } else if (name == "checkers_2_2_horizon") {
    markRow(0, false);
  } else if (name == "checkers_2_2_move") {
    slide(lastPiece(), 3, 0, 500);
    play("checkers_2_2_toQueen");
  } else if (name == "checkers_2_2_toQueen") {
    hide(lastPiece());
    LessonPiece* queen = newQueen(true, 3, 0);
    queen->show();
    selectedPiece = queen;
    clearMarks();
  } else if (name == "checkers_2_2_end") {
    play("checkers_2_3_start");
    newMan(true, 4, 7)->show();
  } else if (name == "checkers_2_3_start") {
    voice("checkers_2_3");
    play("checkers_2_3_move1", "checkers_2_3_start");
    play("checkers_2_3_move2");
    play("checkers_2_3_move3");
    play("checkers_2_3_end");
  } else if (name == "checkers_2_3_move1") {
    slide(selectedPiece, 0, 3, 1500);
  } else if (name == "checkers_2_3_move2") {
    slide(selectedPiece, 3, 6, 1500);
  } else if (name == "checkers_2_3_move3") {
    slide(selectedPiece, 7, 2, 2000);
  } else if (name == "checkers_2_3_end") {
    play("checkers_2_4_start");
    hidePieces();
    selectedPiece = nullptr;
  } else if (name == "checkers_2_4_start") {
    clearPieces();
    voice("checkers_2_4", true);
    step = 13;
    taskPieces = buildMenOntoToys(*this, pictures());
  } else if (name == "checkers_2_4_hide") {
    hidePieces();
  } else if (name == "checkers_2_5_start") {
    clearPieces();
    voice("checkers_2_5", true);
    step = 14;
    clearMarks();
    clearPieces();
    queenPath = buildQueenPath(*this, pictures());
  } else if (name == "checkers_2_5_good") {
    voice("checkers_1_7");
    hidePieces();
  } else if (name == "checkers_2_5_end") {
    showEndTask();
  }
}

void CheckersTask_3::stageThreeEnded(const std::string& name) {
  if (name == "checkers_3_1_start") {
    voice("checkers_3_1");
    taskPieces[0] = newMan(true, 5, 4);
    taskPieces[0]->show();
    taskPieces[4] = newMan(false, 4, 3);
    taskPieces[4]->show();
    for (const char* next : {"checkers_3_1_light", "checkers_3_1_move", "checkers_3_1_hide", "checkers_3_1_end",
                             "checkers_3_1_lightFalse"})
      play(next);
  } else if (name == "checkers_3_1_light") {
    if (board) board->markCell(6, 5, true);
  } else if (name == "checkers_3_1_lightFalse") {
    if (board) board->markAlertCell(3, 4);
  } else if (name == "checkers_3_1_move") {
    slide(taskPieces[4], 6, 5, 1000);
    clearMarks();
  } else if (name == "checkers_3_1_hide") {
    hide(taskPieces[0]);
  } else if (name == "checkers_3_1_end") {
    play("checkers_3_2_start");
    hidePieces();
    taskPieces[0] = nullptr;
    taskPieces[4] = nullptr;
  } else if (name == "checkers_3_2_start") {
    clearPieces();
    voice("checkers_3_2");
    for (const auto& cell : {std::make_pair(4, 2), std::make_pair(4, 4), std::make_pair(2, 4)})
      newMan(true, cell.first, cell.second)->show();
    newMan(false, 5, 3)->show();
    for (const char* next : {"checkers_3_2_light", "checkers_3_2_lightFalse", "checkers_3_2_move1",
                             "checkers_3_2_move2", "checkers_3_2_end"})
      play(next);
  } else if (name == "checkers_3_2_light") {
    if (!board) return;
    board->markCell(3, 1, true);
    board->markCell(3, 5, true);
    board->markCell(1, 3, true);
  } else if (name == "checkers_3_2_lightFalse") {
    if (board) board->markAlertCell(3, 1);
  } else if (name == "checkers_3_2_move1") {
    clearMarks();
    play("checkers_3_2_hide1");
    slide(lastPiece(), 3, 5, 1000);
  } else if (name == "checkers_3_2_hide1") {
    hide(piece(2));
  } else if (name == "checkers_3_2_move2") {
    clearMarks();
    play("checkers_3_2_hide2");
    slide(lastPiece(), 1, 3, 1000);
  } else if (name == "checkers_3_2_hide2") {
    hide(piece(3));
  } else if (name == "checkers_3_2_end") {
    hidePieces();
    play("checkers_3_3_start");
  } else if (name == "checkers_3_3_start") {
    clearPieces();
    voice("checkers_3_3");
    newMan(false, 2, 5);
    newMan(false, 2, 3);
    newQueen(true, 5, 0);
    showPieces();
    for (const char* next : {"checkers_3_3_lighted", "checkers_3_3_move1", "checkers_3_3_hide1", "checkers_3_3_move2",
                             "checkers_3_3_hide2", "checkers_3_3_end"})
      play(next);
  } else if (name == "checkers_3_3_lighted") {
    if (!board) return;
    board->markCell(0, 5, true);
    board->markCell(1, 4, true);
    board->markCell(4, 7, true);
  } else if (name == "checkers_3_3_move1") {
    slide(lastPiece(), 1, 4, 2000);
    if (board) {
      board->markCell(0, 5, false);
      board->markCell(1, 4, false);
    }
  } else if (name == "checkers_3_3_hide1") {
    hide(piece(2));
  } else if (name == "checkers_3_3_move2") {
    slide(lastPiece(), 4, 7, 2000);
    if (board) board->markCell(4, 7, false);
  } else if (name == "checkers_3_3_hide2") {
    hide(piece(1));
  } else if (name == "checkers_3_3_end") {
    hidePieces();
    play("checkers_3_4_start");
  } else if (name == "checkers_3_4_start") {
    clearPieces();
    voice("checkers_3_4", true);
    step = 18;
    buildManCaptureBoard(*this, pictures(), true);
  } else if (name == "checkers_3_5_start") {
    clearPieces();
    voice("checkers_3_5", true);
    step = 19;
    buildManCaptureBoard(*this, pictures(), false);
  } else if (name == "checkers_3_6_start") {
    clearPieces();
    voice("checkers_3_7", true);  // the white queen speaks "checkers_3_7", the black one "checkers_3_6"
    step = 20;
    buildQueenCaptureBoard(*this, pictures(), true);
  } else if (name == "checkers_3_7_start") {
    clearPieces();
    voice("checkers_3_6", true);
    step = 21;
    buildQueenCaptureBoard(*this, pictures(), false);
  } else if (name == "checkers_3_4_hide" || name == "checkers_3_5_hide" || name == "checkers_3_6_hide") {
    hidePieces();
  } else if (name == "checkers_3_7_speek") {
    hidePieces();
    voice("checkers_1_7");
  } else if (name == "checkers_3_7_end") {
    showEndTask();
  }
}

void CheckersTask_3::stageFourEnded(const std::string& name) {
  if (name == "checkers_4_1_start") {
    voice("checkers_4_1");
    clearPieces();
    selectedPiece = newMan(true, 1, 4);
    newMan(true, 2, 5);
    newMan(true, 4, 5);
    newMan(true, 0, 7);
    newMan(false, 2, 3);
    showPieces();
    play("checkers_4_1_move");
    play("checkers_4_1_hide");
    play("checkers_4_1_end");
  } else if (name == "checkers_4_1_move") {
    slide(selectedPiece, 3, 2, 1000);
  } else if (name == "checkers_4_1_hide") {
    hide(lastPiece());
  } else if (name == "checkers_4_1_end") {
    play("checkers_4_2_start");
    hidePieces();
  } else if (name == "checkers_4_2_start") {
    clearPieces();
    voice("checkers_4_2");
    newMan(false, 0, 1);
    selectedPiece = newMan(true, 1, 2);
    newMan(true, 2, 3);
    showPieces();
    play("checkers_4_2_light");
    play("checkers_4_2_end");
  } else if (name == "checkers_4_2_light") {
    if (board) board->markAlertCell(0, 1);
  } else if (name == "checkers_4_2_end") {
    clearMarks();
    hidePieces();
    play("checkers_4_3_start");
  } else if (name == "checkers_4_3_start") {
    clearPieces();
    voice("checkers_4_3");
    newQueen(false, 6, 7);
    selectedPiece = newQueen(true, 1, 0);
    showPieces();
    play("checkers_4_3_end");
  } else if (name == "checkers_4_3_end") {
    hidePieces();
    play("checkers_4_4_start");
  } else if (name == "checkers_4_4_start") {
    clearPieces();
    voice("checkers_4_4");
    newQueen(false, 6, 7);
    newQueen(true, 1, 0);
    selectedPiece = newQueen(true, 0, 1);
    showPieces();
    play("checkers_4_4_end");
  } else if (name == "checkers_4_4_end") {
    showEndTask();
  }
}

}  // namespace lessons
