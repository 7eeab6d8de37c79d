// Checkers lesson 3 (moves, captures, crowning) headless on the stepped
// clock with the generated content: every stage to its end panel, the
// judging of each exercise, the completions that act once, the entries for
// practice only, stage changes in the middle of a demonstration, and the
// checkers engine judging the demonstrations of how a game ends.

#include "CheckersOracle.h"
#include "ScriptedLessonFixture.h"
#include "lessons/checkers/CheckersTask_3.h"
#include "lessons/chess/PieceLessonParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace checkers_moves_lesson_test {
namespace {

using lessons::CellList;
using lessons::CheckersTask_3;
using lessons::LessonPiece;

constexpr int kWhiteMan = lessons::kKindWhitePawn, kBlackMan = lessons::kKindBlackPawn;

class MovesLesson : public lesson_test::ScriptedLessonFixture<CheckersTask_3> {
 protected:
  MovesLesson() : ScriptedLessonFixture("Checkers/game.xml", "task3", "CheckersTask_3::setupStage ") {}

  bool runningWithPrefix(const std::string& prefix) {
    for (const Animation& a : lesson->scriptPlayer.getAnimations())
      if (a.name.rfind(prefix, 0) == 0) return true;
    return false;
  }

  // Press on a cell, drag through, release at a scene point; the answer:
  // "element", "rebound" or "" (no sound); `said` gets the console output
  // of press, drag and release.
  std::string dragTo(const ofVec2f& fromCell, const ofVec2f& toPoint, std::string* said = nullptr) {
    stopSounds();
    ::testing::internal::CaptureStdout();
    pressDragRelease(cellPoint(fromCell.x, fromCell.y), toPoint);
    const std::string pressed = ::testing::internal::GetCapturedStdout();
    if (said != nullptr) *said = pressed;
    std::string answer;
    if (soundPlaying("element")) answer += "element";
    if (soundPlaying("rebound")) answer += "rebound";
    return answer;
  }
  std::string drag(const ofVec2f& from, const ofVec2f& to, std::string* said = nullptr) {
    return dragTo(from, cellPoint(to.x, to.y), said);
  }
  // A dark cell of the board without any piece.
  ofVec2f emptyCell() const {
    for (const ofVec2f& cell : darkCells(0, 7))
      if (lesson->board->pieceAt(int(cell.x), int(cell.y)).piece == nullptr) return cell;
    ADD_FAILURE() << "no empty cell";
    return ofVec2f(-1, -1);
  }
  static ofVec2f cellOf(const LessonPiece* p) { return ofVec2f(p->column, p->row); }
  static ofVec2f homeOf(const LessonPiece* p) { return ofVec2f(p->homeColumn, p->homeRow); }
  LessonPiece* firstOfKind(int kind) {
    for (LessonPiece* p : lesson->pieces)
      if (p->kind == kind && !p->isHidden()) return p;
    return nullptr;
  }
  int shown(int kind) const {
    return static_cast<int>(std::count_if(lesson->pieces.begin(), lesson->pieces.end(),
                                          [kind](LessonPiece* p) { return p->kind == kind && !p->isHidden(); }));
  }

  // The dark cells of rows first..last.
  static CellList darkCells(int first, int last) {
    CellList cells;
    for (int r = first; r <= last; ++r)
      for (int c = 0; c < 8; ++c)
        if ((c + r) % 2 == 1) cells.emplace_back(c, r);
    return cells;
  }

  // Stage 1's exercises: every man beside the board onto a dark cell of his rows.
  void setUpMen(int kind, const CellList& targets) {
    size_t next = 0;
    for (LessonPiece* man : std::vector<LessonPiece*>(lesson->pieces)) {
      if (man->kind != kind || man->column < 8) continue;
      ASSERT_LT(next, targets.size());
      ASSERT_EQ(drag(cellOf(man), targets[next]), "element");
      EXPECT_EQ(cellOf(man), targets[next]);
      EXPECT_EQ(homeOf(man), targets[next]);
      ++next;
    }
    EXPECT_EQ(next, targets.size());
  }
  // Stage 2's first exercise: every man onto his own toy.
  void menOntoToys() {
    const auto task = lesson->taskPieces;
    for (int man : {0, 1, 4, 5}) {
      ASSERT_NE(task[man], nullptr);
      const ofVec2f toy = cellOf(task[man + 2]);
      ASSERT_EQ(drag(cellOf(task[man]), toy), "element") << man;
      EXPECT_TRUE(task[man + 2]->isHidden());
      EXPECT_EQ(homeOf(task[man]), toy);
    }
  }
  // Stage 2's second exercise: the queen along the path.
  void queenAlongThePath() {
    LessonPiece* queen = lesson->pieces.front();
    while (!lesson->queenPath.empty()) {
      const ofVec2f next = lesson->queenPath.front();
      ASSERT_EQ(drag(cellOf(queen), next), "element");
      EXPECT_EQ(cellOf(queen), next);
    }
  }
  // The landings of the piece's captures by the lesson's rules.
  CellList landingsOf(const LessonPiece* piece, int victim, bool queen) {
    CellList landings;
    if (queen) {
      std::array<CellList, 4> byDirection;
      std::array<LessonPiece*, 4> captured;
      lesson->findQueenCaptures(int(piece->column), int(piece->row), victim, byDirection, captured);
      for (const CellList& d : byDirection) landings.insert(landings.end(), d.begin(), d.end());
    } else {
      std::vector<LessonPiece*> captured;
      lesson->findCaptures(int(piece->column), int(piece->row), victim, landings, captured);
    }
    return landings;
  }
  // A capture exercise: the child's piece captures while it can, the last
  // landing each time; checks the picking line and the victims that hide.
  void captureUntilDone(int step, int pieceKind, int victim, bool queen) {
    ASSERT_EQ(lesson->step, step);
    LessonPiece* piece = firstOfKind(pieceKind);
    ASSERT_NE(piece, nullptr);
    const std::string line = "state == State::_3_" + std::to_string(step - 14) + "\n";
    int captures = 0;
    while (lesson->step == step) {
      ASSERT_LT(captures, 12);
      const CellList landings = landingsOf(piece, victim, queen);
      ASSERT_FALSE(landings.empty()) << "the exercise runs only while a capture is left";
      const int victimsBefore = shown(victim);
      std::string said;
      ASSERT_EQ(drag(cellOf(piece), landings.back(), &said), "element");
      EXPECT_EQ(said, line);
      EXPECT_EQ(cellOf(piece), landings.back());
      EXPECT_EQ(homeOf(piece), landings.back());
      EXPECT_EQ(shown(victim), victimsBefore - 1);
      ++captures;
    }
    EXPECT_EQ(lesson->step, 0);
    EXPECT_TRUE(landingsOf(piece, victim, queen).empty());
    EXPECT_EQ(lesson->repeatVoice, nullptr);
  }
};

TEST_F(MovesLesson, EveryStageRunsToItsEndPanel) {
  // Stage 1: the start position shown, then set up by the child.
  std::vector<int> shownAfterRows;
  onEndHook = [&](const std::string& name) {
    if (name == "checkers_1_2_show") shownAfterRows.push_back(shown(kWhiteMan) * 100 + shown(kBlackMan));
  };
  ASSERT_TRUE(until([this] { return lesson->step == 5; }, 1200));
  EXPECT_EQ(shownAfterRows, std::vector<int>{1212});
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(endedCount("checkers_1_3_showHorizon_" + std::to_string(i)), 1);
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_1_5"));
  setUpMen(kWhiteMan, darkCells(5, 7));
  ASSERT_TRUE(until([this] { return lesson->step == 6; }));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_1_6"));
  setUpMen(kBlackMan, darkCells(0, 2));
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));

  // Stage 2: a step, crowning, the queen's moves, then the exercises.
  LessonPiece* crowned = nullptr;
  ofVec2f queenAtEnd;
  onEndHook = [&](const std::string& name) {
    if (name == "checkers_2_2_toQueen") crowned = lesson->selectedPiece;
    if (name == "checkers_2_3_move3" && lesson->selectedPiece)
      queenAtEnd = ofVec2f(lesson->selectedPiece->moveToColumn, lesson->selectedPiece->moveToRow);
  };
  nextFromEndPanel(1);
  ASSERT_TRUE(until([this] { return lesson->step == 13; }, 1500));
  ASSERT_NE(crowned, nullptr);
  EXPECT_EQ(queenAtEnd, ofVec2f(7, 2));
  EXPECT_EQ(endedCount("checkers_2_3_move1"), 1) << "played from the sequence checkers_2_3_start";
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_2_4"));
  menOntoToys();
  ASSERT_TRUE(until([this] { return lesson->step == 14; }));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_2_5"));
  queenAlongThePath();
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));

  // Stage 3: three capture demonstrations, then the four exercises.
  onEndHook = nullptr;
  nextFromEndPanel(2);
  ASSERT_TRUE(until([this] { return lesson->step == 18; }, 1500));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_3_4"));
  captureUntilDone(18, kWhiteMan, kBlackMan, false);
  ASSERT_TRUE(until([this] { return lesson->step == 19; }));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_3_5"));
  captureUntilDone(19, kBlackMan, kWhiteMan, false);
  ASSERT_TRUE(until([this] { return lesson->step == 20; }));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_3_7")) << "the white queen's voice";
  captureUntilDone(20, lessons::kKindWhiteQueen, kBlackMan, true);
  ASSERT_TRUE(until([this] { return lesson->step == 21; }));
  EXPECT_EQ(lesson->repeatVoice, lesson->sound("checkers_3_6"));
  captureUntilDone(21, lessons::kKindBlackQueen, kWhiteMan, true);
  EXPECT_TRUE(lesson->basePlayer.isPlaying("showRight"));
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));
  EXPECT_EQ(endedCount("checkers_3_7_speek"), 1);

  // Stage 4: four demonstrations, no exercise.
  nextFromEndPanel(3);
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }, 1500));
  for (const char* name : {"checkers_4_1_end", "checkers_4_2_end", "checkers_4_3_end", "checkers_4_4_end"})
    EXPECT_EQ(endedCount(name), 1) << name;
  EXPECT_EQ(lesson->step, 0);
}

TEST_F(MovesLesson, StartPositionDropsAreJudgedAndEachSetCompletesOnce) {
  switchTo(0, true);
  ASSERT_TRUE(until([this] { return lesson->step == 5; }, 200));
  EXPECT_EQ(endedCount("checkers_1_1_start"), 0) << "practice only skips the demonstration";
  ASSERT_EQ(lesson->pieces.size(), 12u);
  EXPECT_EQ(lesson->board->markedCells.size(), 24u);
  LessonPiece* man = lesson->pieces.front();
  const ofVec2f beside = cellOf(man);
  EXPECT_EQ(beside, ofVec2f(10, 0));
  struct Case {
    const char* what;
    ofVec2f to;
  };
  const Case wrong[] = {
      {"a light cell of row 7", {1, 7}},
      {"a dark cell of row 4", {1, 4}},
      {"a dark cell of the far rows", {1, 0}},
      {"left of the board (beside the tutor, clear of the controls)", {-1, 6}},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(drag(beside, c.to), "rebound");
    EXPECT_EQ(cellOf(man), beside);
    EXPECT_EQ(lesson->board->markedCells.size(), 24u) << "the marks stay until a right drop";
  }
  EXPECT_EQ(dragTo(beside, ofVec2f(100, 100)), "rebound") << "off the board";
  EXPECT_EQ(cellOf(man), beside);
  ASSERT_EQ(drag(beside, {0, 5}), "element");
  EXPECT_TRUE(lesson->board->markedCells.empty()) << "the first right drop removes the marks";
  EXPECT_EQ(drag(cellOf(lesson->pieces[1]), {0, 5}), "rebound") << "an occupied cell";
  // The other eleven: the set completes at the twelfth.
  CellList rest = darkCells(5, 7);
  rest.erase(rest.begin());
  setUpMen(kWhiteMan, rest);
  EXPECT_EQ(running("checkers_1_6_start"), 1);
  EXPECT_EQ(lesson->repeatVoice, nullptr);
  // A white man moved again (his own cell looks free while he is dragged):
  // he only moves, the black men come once.
  EXPECT_EQ(drag({0, 5}, {0, 5}), "element");
  EXPECT_EQ(running("checkers_1_6_start"), 1);
  ASSERT_TRUE(until([this] { return lesson->step == 6; }));
  EXPECT_EQ(shown(kBlackMan), 12);
  EXPECT_EQ(drag({0, 5}, {0, 5}), "element");
  EXPECT_EQ(running("checkers_1_6_start"), 0);
  EXPECT_EQ(lesson->pieces.size(), 24u);
  // A black man may not go onto the near rows.
  LessonPiece* black = firstOfKind(kBlackMan);
  EXPECT_EQ(drag(cellOf(black), {2, 5}), "rebound");
  setUpMen(kBlackMan, darkCells(0, 2));
  EXPECT_EQ(running("checkers_1_7_start"), 1);
  EXPECT_TRUE(lesson->basePlayer.isPlaying("showRight"));
  // Men moved again after the black set is complete only move.
  EXPECT_EQ(drag({1, 0}, {1, 0}), "element");
  EXPECT_EQ(drag({0, 5}, {0, 5}), "element");
  EXPECT_EQ(running("checkers_1_7_start"), 1);
  EXPECT_EQ(running("checkers_1_6_start"), 0);
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));
  EXPECT_EQ(drag({1, 0}, {1, 0}), "element");
  frames(120);
  EXPECT_EQ(endedCount("checkers_1_6_start"), 1);
  EXPECT_EQ(endedCount("checkers_1_7_start"), 1);
  EXPECT_EQ(endedCount("checkers_1_7_end"), 1);
  EXPECT_EQ(lesson->pieces.size(), 24u);
}

TEST_F(MovesLesson, EachManTakesOnlyHisOwnToy) {
  switchTo(1, true);
  ASSERT_TRUE(until([this] { return lesson->step == 13; }, 200));
  EXPECT_EQ(endedCount("checkers_2_1_start"), 0);
  const auto task = lesson->taskPieces;
  struct Case {
    const char* what;
    int man;
    ofVec2f to;
  };
  const ofVec2f empty = emptyCell();
  const Case wrong[] = {
      {"the other white man's toy", 0, cellOf(task[3])},
      {"a black man's toy", 0, cellOf(task[6])},
      {"a white man's toy for a black man", 4, cellOf(task[2])},
      {"the other black man's toy", 4, cellOf(task[7])},
      {"another man", 1, cellOf(task[0])},
      {"an empty cell", 0, empty},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.what);
    const ofVec2f home = cellOf(task[c.man]);
    EXPECT_EQ(drag(home, c.to), "rebound");
    EXPECT_EQ(cellOf(task[c.man]), home);
    for (int toy : {2, 3, 6, 7}) EXPECT_FALSE(task[toy]->isHidden());
  }
  // A toy cannot be picked up.
  EXPECT_EQ(drag(cellOf(task[2]), cellOf(task[0])), "");
  EXPECT_EQ(lesson->selectedPiece, nullptr);
  menOntoToys();
  EXPECT_TRUE(lesson->basePlayer.isPlaying("showRight"));
  EXPECT_EQ(running("checkers_2_5_start"), 1);
  EXPECT_EQ(running("checkers_2_4_hide"), 1);
  for (LessonPiece* p : lesson->taskPieces) EXPECT_EQ(p, nullptr);
  // Until the next exercise starts a man dropped again matches no toy.
  EXPECT_EQ(lesson->step, 13);
  EXPECT_EQ(drag(cellOf(task[0]), cellOf(task[0])), "rebound");
  EXPECT_EQ(running("checkers_2_5_start"), 1);
}

TEST_F(MovesLesson, TheQueenTakesTheToysInPathOrder) {
  switchTo(1, true);
  ASSERT_TRUE(until([this] { return lesson->step == 13; }, 200));
  menOntoToys();
  ASSERT_TRUE(until([this] { return lesson->step == 14; }));
  ASSERT_EQ(lesson->queenPath.size(), 4u);
  const CellList path = lesson->queenPath;
  LessonPiece* queen = lesson->pieces.front();
  const ofVec2f start = cellOf(queen);
  EXPECT_EQ(queen->kind, lessons::kKindWhiteBishop);
  EXPECT_EQ(drag(start, path[1]), "rebound") << "a later toy";
  EXPECT_EQ(cellOf(queen), start);
  EXPECT_EQ(drag(start, emptyCell()), "rebound") << "an empty cell";
  EXPECT_EQ(drag(start, path[0]), "element");
  EXPECT_EQ(drag(path[0], path[1]), "element");
  EXPECT_EQ(drag(path[1], path[0]), "rebound") << "a toy already taken";
  EXPECT_EQ(cellOf(queen), path[1]);
  EXPECT_EQ(lesson->queenPath, CellList(path.begin() + 2, path.end()));
  EXPECT_EQ(drag(path[1], path[2]), "element");
  EXPECT_EQ(running("checkers_2_5_end"), 0);
  EXPECT_EQ(drag(path[2], path[3]), "element");
  EXPECT_EQ(running("checkers_2_5_good"), 1);
  EXPECT_EQ(running("checkers_2_5_end"), 1);
  EXPECT_EQ(lesson->repeatVoice, nullptr);
  // The queen may still be moved; nothing more is taken or ended.
  EXPECT_EQ(drag(path[3], path[2]), "rebound");
  EXPECT_EQ(running("checkers_2_5_end"), 1);
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }));
}

// A hand-made board for the white man: (2, 7) jumps (3, 6) to (4, 5), then
// (3, 4) to (2, 3); a plain step and other cells go back.
TEST_F(MovesLesson, AManCapturesAgainFromHisNewCellAndNeverStepsPlainly) {
  switchTo(2, true);
  ASSERT_TRUE(until([this] { return lesson->step == 18; }, 200));
  lesson->clearPieces();
  LessonPiece* man = lessons::addChecker(*lesson, lesson->whiteManElement, kWhiteMan, 2, 7);
  LessonPiece* first = lessons::addChecker(*lesson, lesson->blackManElement, kBlackMan, 3, 6);
  LessonPiece* second = lessons::addChecker(*lesson, lesson->blackManElement, kBlackMan, 3, 4);
  LessonPiece* blocked = lessons::addChecker(*lesson, lesson->blackManElement, kBlackMan, 1, 2);
  lessons::addChecker(*lesson, lesson->blackManElement, kBlackMan, 0, 1);
  lesson->showPieces();
  std::string said;
  EXPECT_EQ(drag({2, 7}, {1, 6}, &said), "rebound") << "a plain step";
  EXPECT_EQ(said, "state == State::_3_4\n");
  EXPECT_EQ(drag({2, 7}, {4, 7}), "rebound");
  EXPECT_EQ(dragTo({2, 7}, ofVec2f(100, 100)), "rebound") << "off the board";
  EXPECT_EQ(drag({2, 7}, {3, 6}), "rebound") << "onto the victim";
  EXPECT_EQ(cellOf(man), ofVec2f(2, 7));
  EXPECT_FALSE(first->isHidden());
  // A black man cannot be picked in this exercise.
  EXPECT_EQ(drag({3, 6}, {2, 5}, &said), "");
  EXPECT_EQ(said, "");
  EXPECT_EQ(cellOf(first), ofVec2f(3, 6));

  EXPECT_EQ(drag({2, 7}, {4, 5}), "element");
  EXPECT_TRUE(first->isHidden());
  EXPECT_EQ(lesson->step, 18) << "the man can capture again";
  EXPECT_EQ(running("checkers_3_5_start"), 0);
  EXPECT_EQ(drag({4, 5}, {6, 7}), "rebound") << "a cell that is no landing";
  EXPECT_EQ(drag({4, 5}, {2, 3}), "element");
  EXPECT_TRUE(second->isHidden());
  EXPECT_FALSE(blocked->isHidden()) << "(0, 1) stands behind it";
  EXPECT_EQ(lesson->step, 0);
  EXPECT_EQ(running("checkers_3_5_start"), 1);
  EXPECT_EQ(running("checkers_3_4_hide"), 1);
  EXPECT_FALSE(lesson->basePlayer.isPlaying("showRight")) << "no praise until the last exercise";
  // Nothing is judged after the exercise.
  EXPECT_EQ(drag({2, 3}, {0, 1}), "");
  ASSERT_TRUE(until([this] { return lesson->step == 19; }));
}

// A queen lands on any free cell behind her victim, even one from which the
// rules of the game would have her capture on; from a new cell she passes
// the men she has captured on her way to the next victim.
TEST_F(MovesLesson, AQueenLandsAnywhereBehindAndPassesCapturedMen) {
  switchTo(2, true);
  ASSERT_TRUE(until([this] { return lesson->step == 18; }, 200));
  lesson->clearPieces();
  lesson->step = 20;
  lessons::addChecker(*lesson, lesson->whiteQueenElement, lessons::kKindWhiteQueen, 0, 7);
  LessonPiece* first = lessons::addChecker(*lesson, lesson->blackManElement, kBlackMan, 2, 5);
  lessons::addChecker(*lesson, lesson->blackManElement, kBlackMan, 5, 4);
  lesson->showPieces();
  std::string said;
  EXPECT_EQ(drag({0, 7}, {1, 6}, &said), "rebound") << "short of the victim";
  EXPECT_EQ(said, "state == State::_3_6\n");
  EXPECT_EQ(drag({0, 7}, {3, 4}), "element") << "(4, 3) would let the capture go on; (3, 4) counts too";
  EXPECT_TRUE(first->isHidden());
  EXPECT_EQ(lesson->step, 0);
  EXPECT_EQ(running("checkers_3_7_start"), 1);
  EXPECT_EQ(running("checkers_3_6_hide"), 1);

  switchTo(2, true);
  ASSERT_TRUE(until([this] { return lesson->step == 18; }, 200));
  lesson->clearPieces();
  lesson->step = 21;
  LessonPiece* queen = lessons::addChecker(*lesson, lesson->blackQueenElement, lessons::kKindBlackQueen, 0, 7);
  first = lessons::addChecker(*lesson, lesson->whiteManElement, kWhiteMan, 2, 5);
  LessonPiece* second = lessons::addChecker(*lesson, lesson->whiteManElement, kWhiteMan, 5, 4);
  LessonPiece* third = lessons::addChecker(*lesson, lesson->whiteManElement, kWhiteMan, 2, 1);
  LessonPiece* atTheEdge = lessons::addChecker(*lesson, lesson->whiteManElement, kWhiteMan, 7, 6);
  lesson->showPieces();
  EXPECT_EQ(drag({0, 7}, {4, 3}, &said), "element");
  EXPECT_EQ(said, "state == State::_3_7\n");
  EXPECT_TRUE(first->isHidden());
  EXPECT_EQ(lesson->step, 21) << "two captures are left from (4, 3)";
  EXPECT_EQ(drag({4, 3}, {7, 6}), "rebound") << "onto a man";
  EXPECT_EQ(drag({4, 3}, {3, 4}), "rebound") << "a plain queen move";
  EXPECT_EQ(drag({4, 3}, {6, 5}), "element");
  EXPECT_TRUE(second->isHidden());
  EXPECT_EQ(lesson->step, 21) << "past the captured man on (5, 4) to the man on (2, 1)";
  EXPECT_EQ(drag({6, 5}, {1, 0}), "element");
  EXPECT_TRUE(third->isHidden());
  EXPECT_FALSE(atTheEdge->isHidden()) << "a man at the edge has no cell behind him";
  EXPECT_EQ(cellOf(queen), ofVec2f(1, 0));
  EXPECT_EQ(lesson->step, 0);
  EXPECT_EQ(running("checkers_3_7_end"), 1);
  EXPECT_EQ(running("checkers_3_7_speek"), 1);
  EXPECT_TRUE(lesson->basePlayer.isPlaying("showRight"));
}

TEST_F(MovesLesson, PracticeOnlyEntriesStartAtTheExercises) {
  struct Entry {
    int stage;
    const char* first;
    int step;
  };
  const Entry entries[] = {{0, "checkers_1_4_start", 5}, {1, "checkers_2_4_start", 13}, {2, "checkers_3_4_start", 18}};
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.stage);
    ended.clear();
    switchTo(e.stage, true);
    ASSERT_TRUE(until([&] { return lesson->step == e.step; }, 200));
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.front(), e.first);
  }
  ended.clear();
  switchTo(3, true);
  ASSERT_TRUE(until([this] { return !ended.empty(); }, 200));
  EXPECT_EQ(ended.front(), "checkers_4_1_start") << "stage 4 has no exercise";
}

TEST_F(MovesLesson, TheEndsOfAGameAreWhatTheEngineSays) {
  std::vector<lesson_test::CheckersOracleMove> whiteCaptures, blackMoves, whiteMoves;
  onEndHook = [&](const std::string& name) {
    if (name == "checkers_4_1_start") whiteCaptures = lesson_test::checkersMovesOf(lesson->pieces, true);
    if (name == "checkers_4_2_start") {
      blackMoves = lesson_test::checkersMovesOf(lesson->pieces, false);
      whiteMoves = lesson_test::checkersMovesOf(lesson->pieces, true);
    }
  };
  switchTo(3);
  ASSERT_TRUE(until([this] { return lesson->endPanelOpen; }, 1500));
  // The shown capture b4 over c5 to d6 is the one legal move (captures are compulsory).
  ASSERT_EQ(whiteCaptures.size(), 1u);
  EXPECT_EQ(whiteCaptures[0].from, "b4");
  EXPECT_EQ(whiteCaptures[0].firstLanding, "d6");
  // The black man on a7 can neither step nor capture: black has no move (and loses).
  EXPECT_TRUE(blackMoves.empty());
  EXPECT_FALSE(whiteMoves.empty());
  EXPECT_EQ(lesson->board->alertCells, (CellList{{0, 1}}));
}

TEST_F(MovesLesson, AStageChangeMidDemonstrationLeavesNoLateEnd) {
  switchTo(1);
  ASSERT_TRUE(until([this] { return running("checkers_2_3_move2") == 1; }, 1500));
  switchTo(1);
  bool duplicates = false;
  perFrame = [&] {
    lesson->update();
    std::set<std::string> names;
    for (const Animation& a : lesson->scriptPlayer.getAnimations())
      if (!names.insert(a.name).second) duplicates = true;
  };
  ended.clear();
  ASSERT_TRUE(until([this] { return lesson->step == 13; }, 1500));
  EXPECT_FALSE(duplicates);
  EXPECT_EQ(endedCount("checkers_2_3_end"), 1);
  EXPECT_EQ(endedCount("checkers_2_4_start"), 1);
  // Leaving any stage stops all of its names.
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    switchTo(stage);
    frames(40);
    const std::string prefix = "checkers_" + std::to_string(stage + 1) + "_";
    ASSERT_TRUE(runningWithPrefix(prefix));
    switchTo(stage);  // a second run on top of nothing old
    frames(20);
    // A name running twice stops twice.
    const std::string twice = "checkers_" + std::to_string(stage + 1) + "_1_start";
    lesson->scriptPlayer.play(twice, twice);
    lesson->scriptPlayer.play(twice, twice);
    lesson->resetStage(stage);
    EXPECT_FALSE(runningWithPrefix(prefix));
    EXPECT_TRUE(lesson->pieces.empty());
    EXPECT_TRUE(lesson->board->markedCells.empty());
    EXPECT_TRUE(lesson->board->alertCells.empty());
  }
}

// Every name of every stage ending on an empty lesson: the steps on the last
// piece, on piece n or on the selected piece find none and do nothing.
TEST_F(MovesLesson, ScriptStepsWithoutTheirPieceDoNothing) {
  const std::vector<std::vector<std::string>> names = {
      {"checkers_1_3_showHorizon_1", "checkers_1_3_hideHorizon", "checkers_1_3_end"},
      {"checkers_2_1_move", "checkers_2_2_start", "checkers_2_2_move", "checkers_2_2_toQueen", "checkers_2_3_move1",
       "checkers_2_3_move2", "checkers_2_3_move3", "checkers_2_4_hide"},
      {"checkers_3_1_light", "checkers_3_1_lightFalse", "checkers_3_1_move", "checkers_3_1_hide", "checkers_3_2_move1",
       "checkers_3_2_hide1", "checkers_3_2_move2", "checkers_3_2_hide2", "checkers_3_3_move1", "checkers_3_3_hide1",
       "checkers_3_3_move2", "checkers_3_3_hide2"},
      {"checkers_4_1_move", "checkers_4_1_hide", "checkers_4_2_light"},
  };
  for (int stage = 0; stage < 4; ++stage) {
    for (const std::string& name : names[stage]) {
      SCOPED_TRACE(name);
      lesson->resetStage(lesson->stage);
      lesson->stage = stage;
      lesson->selectedPiece = nullptr;
      Animation end;
      end.name = name;
      ::testing::internal::CaptureStdout();
      lesson->onAnimationEnd(end);
      EXPECT_EQ(::testing::internal::GetCapturedStdout().rfind(name + "\n", 0), 0u);
      for (LessonPiece* p : lesson->pieces) EXPECT_EQ(p->moveDuration, 0) << "only new pieces";
    }
  }
  // A name of another stage does nothing.
  lesson->resetStage(lesson->stage);
  lesson->stage = 0;
  Animation other;
  other.name = "checkers_2_1_start";
  ::testing::internal::CaptureStdout();
  lesson->onAnimationEnd(other);
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(lesson->pieces.empty());
}

}  // namespace

}  // namespace checkers_moves_lesson_test
