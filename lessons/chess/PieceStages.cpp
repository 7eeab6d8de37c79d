/*
 * Builds the script stages of the piece lessons as tables of named rows, each a closure acting on
 * the lesson, and judges the child's releases by the lesson's stage index. Rows start later ones
 * by playing their names on the lesson's script player, so a demonstration's chain lives in these
 * strings and one misspelt name breaks it. The step a row sets tells the judging functions which
 * board is in play. The closures refer to the lesson and the toy cells without owning them, so
 * both must outlive the stage.
 */
#include "lessons/chess/PieceStages.h"

#include "lessons/core/LessonBase.h"

#include <string>

namespace lessons {

namespace {

void play(LessonBase& lesson, const std::string& name) { lesson.scriptPlayer.play(name, name); }

void clearMarks(LessonBase& lesson) {
  if (lesson.board) lesson.board->clearMarks();
}

}  // namespace

LessonStage introductionStage(LessonBase& lesson, const PieceIntroduction& intro, std::function<void()> layHunt) {
  LessonStage stage;
  const std::string prefix = std::string(intro.topic) + "_1_";
  stage.first = prefix + "1_show";
  stage.onRepeat = prefix + "2_start";
  stage.stops = introductionNames(intro);
  // The copied `intro` still holds bare pointers for its topic and picture names, so that text
  // must outlive the stage, as string literals do.
  stage.otherNames = [&lesson, intro, layHunt](const std::string& name) {
    playPieceIntroduction(lesson, intro, name, layHunt);
  };
  return stage;
}

ScriptRow markingRow(LessonBase& lesson, std::string name, CellList cells, bool clearFirst) {
  return {std::move(name), [&lesson, cells = std::move(cells), clearFirst] {
            if (clearFirst) clearMarks(lesson);
            markCells(lesson, cells);
          }};
}

ScriptRow toyPathRow(LessonBase& lesson, const DemonstratedPiece& piece, CellList& toyCells,
                     std::function<CellList()> drawPath) {
  LessonBase* l = &lesson;
  // The row refills the caller's own list, so the lesson must pass that same list to
  // judgePieceStages for drops to be judged against the path just drawn.
  CellList* cells = &toyCells;
  return {std::string(piece.topic) + "_2_2_start", [l, piece, cells, drawPath] {
            say(*l, std::string(piece.topic) + "_2_2", true);
            l->step = 6;
            clearMarks(*l);
            l->clearPieces();
            *cells = drawPath();
            // The path must not be empty here, and this has to precede placeToys, which drops the
            // first cell: a path A, B, C, D, E puts the piece on A and leaves B to E in
            // `toyCells`.
            addPiece(*l, piece.image, piece.kind, int(cells->front().x), int(cells->front().y));
            placeToys(*l, *cells);
          }};
}

LessonStage reachStage(LessonBase& lesson, const DemonstratedPiece& piece, GridCell cell, CellList& toyCells,
                       std::function<CellList()> drawPath) {
  const std::string p = std::string(piece.topic) + "_2_";
  LessonStage stage =
      scriptStage(p + "1_show", p + "2_start",
                  {p + "1_show", p + "1_start", p + "1_showLight", p + "1_end", p + "2_start", p + "end"});
  LessonBase* l = &lesson;
  stage.rows = {
      {p + "1_show",
       [l, p, piece, cell] {
         l->step = 5;
         play(*l, p + "1_start");
         addPiece(*l, piece.image, piece.kind, cell.column, cell.row)->show();
       }},
      {p + "1_start",
       [l, p] {
         say(*l, p + "1", false);
         // Both names start together, so how long the cells stay lit depends on the script timing
         // of the two, not on their order here.
         play(*l, p + "1_showLight");
         play(*l, p + "1_end");
       }},
      {p + "1_showLight", [l, piece, cell] { markCells(*l, piece.reach(cell.column, cell.row)); }},
      {p + "1_end",
       [l, p] {
         clearMarks(*l);
         l->hidePieces();
         play(*l, p + "2_start");
       }},
      toyPathRow(lesson, piece, toyCells, std::move(drawPath)),
      {p + "end", [l] { l->showEndTask(); }},
  };
  return stage;
}

LessonStage captureStage(LessonBase& lesson, const CaptureDemonstration& d, std::function<void(bool white)> layBoard) {
  const std::string p = std::string(d.piece.topic) + "_3_";
  // With topic "queen" and captureName "C5" these become "queen_3_2_figureC5", "queen_3_2_toC5"
  // and "queen_3_2_figureC5Hide".
  const std::string figure = p + "2_figure" + d.captureName;
  const std::string to = p + "2_to" + d.captureName;
  const std::string figureHide = figure + "Hide";
  const std::string block = p + "1_" + d.blockName;
  LessonStage stage =
      scriptStage(p + "1_show", p + "3_start",
                  {p + "1_show", p + "1_start", block, p + "1_end", p + "2_start", figure, to, figureHide, p + "2_end",
                   p + "3_start", p + "4_start", p + "5_start", p + "6_start", p + "end"});
  LessonBase* l = &lesson;
  stage.rows = {
      {p + "1_show",
       [l, p, d] {
         l->step = 5;
         play(*l, p + "1_start");
         l->selectedPiece = addPiece(*l, d.piece.image, d.piece.kind, 4, 5);
         l->selectedPiece->show();
         markCells(*l, d.piece.reach(4, 5));
       }},
      {p + "1_start",
       [l, p, block] {
         say(*l, p + "1", false);
         play(*l, block);
         play(*l, p + "1_end");
       }},
      {block,
       [l, d] {
         for (const GridCell& cell : d.ownPawns) addPiece(*l, "whitePawn", kKindWhitePawn, cell.column, cell.row);
         l->showPieces();
         for (const GridCell& cell : d.blocked) markCell(*l, cell.column, cell.row, false);
       }},
      {p + "1_end",
       [l, p, d] {
         play(*l, p + "2_start");
         if (!d.restoreBlocked) return;
         // Counts on the demonstrated piece being at index 0 and the own pawns following from
         // index 1; at most two are hidden, fewer when the list is shorter.
         for (size_t i = 1; i <= 2 && i < l->pieces.size(); ++i) l->pieces[i]->hide();
         for (const GridCell& cell : d.blocked) markCell(*l, cell.column, cell.row);
       }},
      {p + "2_start",
       [l, p, figure, to, figureHide] {
         say(*l, p + "2", false);
         for (const std::string& name : {figure, to, figureHide, p + "2_end"}) play(*l, name);
       }},
      {figure,
       [l, d] {
         // The last piece is now the last own pawn, so `ownPawns` must not be empty, or the
         // demonstrated piece itself would vanish. The black pawn added next becomes the last
         // piece, which the hide row relies on.
         hideLastPiece(*l);
         addPiece(*l, "blackPawn", kKindBlackPawn, d.victim.column, d.victim.row)->show();
         for (const auto& mark : d.victimMarks) markCell(*l, mark.first.column, mark.first.row, mark.second);
       }},
      {to,
       [l, d] {
         if (l->selectedPiece != nullptr) l->selectedPiece->startMove(d.victim.column, d.victim.row, d.moveMillis);
         clearMarks(*l);
       }},
      {figureHide, [l] { hideLastPiece(*l); }},
      {p + "2_end", [l, p] { play(*l, p + "3_start"); }},
      {p + "end", [l] { l->showEndTask(); }},
  };
  // Tasks 3 to 6 get steps 9 to 12 (task + 6), the range judgeCapture expects; odd tasks lay the
  // white board, even ones the black.
  addTaskRows(stage.rows, lesson, p, 3, 6, 6, [layBoard](int task) { layBoard(task % 2 == 1); });
  return stage;
}

void layHuntBoard(LessonBase& lesson, const PieceIntroduction& intro, int perColour,
                  const std::function<const char*()>& otherWord) {
  // Dropped before the pieces are cleared, so the selection cannot go on pointing at a piece of
  // the old board.
  lesson.selectedPiece = nullptr;
  lesson.clearPieces();
  if (!lesson.board) return;
  const CellList cells = lesson.board->randomCells(4, 4);
  auto at = [&cells](int i, int axis) { return static_cast<int>(axis == 0 ? cells[i].x : cells[i].y); };
  // Eight cells allow `perColour` up to 4. With 3, cells 0 to 2 are white, 3 to 5 black and 6 and
  // 7 get the other pieces, both white since i stays below 3.
  for (int i = 0; i < 2 * perColour; ++i) {
    const bool white = i < perColour;
    addPiece(lesson, white ? intro.white : intro.black, white ? intro.whiteKind : intro.blackKind, at(i, 0), at(i, 1));
  }
  for (int i = 0; i < 8 - 2 * perColour; ++i) {
    const std::string image = std::string(i < 3 ? "white" : "black") + otherWord();
    const int cell = 2 * perColour + i;
    addPiece(lesson, image, kKindNone, at(cell, 0), at(cell, 1));
  }
  lesson.showPieces();
}

void judgePieceStages(LessonBase& lesson, const PieceIntroduction& intro, CellList& toyCells, const ToyDropRules& rules,
                      int x, int y) {
  const std::string topic = intro.topic;
  if (lesson.stage == 0) {
    judgeIntroductionHunt(lesson, intro, x, y);
  } else if (lesson.stage == 1) {
    judgeToyDrop(lesson, toyCells, x, y, rules, (topic + "_2_end").c_str());
  } else if (lesson.stage == 2) {
    // `next` only points into these strings, so they must stay alive through the call. Entry 0
    // follows step 9, hence the list begins with task 4, not 3.
    const std::string names[] = {topic + "_3_4_start", topic + "_3_5_start", topic + "_3_6_start", topic + "_3_end"};
    const char* const next[] = {names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str()};
    judgeCapture(lesson, x, y, next);
  }
}

}  // namespace lessons
