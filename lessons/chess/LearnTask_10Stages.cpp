// The check-and-mate lesson's stage tables: what each script name's end does
// in each stage (check, mate, stalemate).
#include "lessons/chess/LearnTask_10.h"

#include "lessons/core/LessonScene.h"
#include "scene/ofxInteractiveObject.h"

#include <string>

namespace lessons {

// Builds stage 0 as a chain: a scene's start row says its voice and plays the names of its steps,
// and its end row plays the next start. The chain waits at "mate_1_8_start" and "mate_1_9_start",
// where a right drop in mouseReleased plays the end name that continues it.
LessonStage LearnTask_10::checkStage() {
  LessonStage data = scriptStage(
      "mate_1_1_show", "mate_1_7_end",
      {"mate_1_1_show",       "mate_1_1_start",       "mate_1_1_showFigures",  "mate_1_1_end",         "mate_1_2_start",
       "mate_1_2_moveKingUp", "mate_1_2_hideFigures", "mate_1_2_moveKingBack", "mate_1_2_end",         "mate_1_3_start",
       "mate_1_3_moveUp",     "mate_1_3_offLight",    "mate_1_3_hideFigures",  "mate_1_3_moveBack",    "mate_1_3_end",
       "mate_1_4_start",      "mate_1_4_moveUp",      "mate_1_4_offLight",     "mate_1_4_hideFigures", "mate_1_4_end",
       "mate_1_5_start",      "mate_1_5_moveKing",    "mate_1_5_moveRook",     "mate_1_5_end",         "mate_1_6_start",
       "mate_1_6_move",       "mate_1_6_end",         "mate_1_6_2_start",      "mate_1_6_2_move",      "mate_1_6_2_end",
       "mate_1_7_start",      "mate_1_7_end",         "mate_1_8_start",        "mate_1_8_end",         "mate_1_9_start",
       "mate_1_end"});
  auto hideAllAndUnmark = [this] {
    // The pieces are only hidden, so their numbers still hold when the next scene shows them
    // again.
    hidePieces();
    if (board) board->clearMarks();
  };
  auto markCheckLine = [this] {
    if (!board) return;
    // The rook stands on (0, 2) and the white king on (7, 2), so the marks run from the cell
    // beside the rook to the king's own cell.
    for (int c = 1; c <= 7; ++c) board->markCell(c, 2, true);
    board->markAlertCell(7, 2);
  };
  data.rows = {
      {"mate_1_1_show",
       [this] {
         step = 1;
         play("mate_1_1_start");
         // The white king becomes piece 1 and the black king piece 2. The bishop and the rook
         // added later become 3 and 4, and the scenes up to "mate_1_4_end" use these numbers.
         addPieces({{kKindWhiteKing, 7, 2}, {kKindBlackKing, 6, 6}});
         showPieces();
       }},
      {"mate_1_1_start",
       [this] {
         voice("mate_1_1");
         play("mate_1_1_showFigures");
         play("mate_1_1_end");
       }},
      {"mate_1_1_showFigures",
       [this, markCheckLine] {
         addPiece(3, 5, kKindWhiteBishop)->show();
         addPiece(0, 2, kKindBlackRook)->show();
         markCheckLine();
       }},
      {"mate_1_1_end", [this] { play("mate_1_2_start"); }},
      sayThenPlayAll(*this, "mate_1_2_start", "mate_1_2", false,
                     {"mate_1_2_moveKingUp", "mate_1_2_moveKingBack", "mate_1_2_end", "mate_1_2_hideFigures"}),
      {"mate_1_2_moveKingUp",
       [this] {
         // The king steps from (7, 2) to (7, 1), off the rook's row. The row for
         // "mate_1_2_moveKingBack" puts it back for the next scene.
         movePiece(1, 7, 1, 500);
         if (board) board->alertCells.clear();
       }},
      {"mate_1_2_hideFigures", [this, hideAllAndUnmark] { hideAllAndUnmark(); }},
      {"mate_1_2_moveKingBack", [this] { setPiece(1, 7, 2); }},
      {"mate_1_2_end", [this] { play("mate_1_3_start"); }},
      {"mate_1_3_start",
       [this, markCheckLine] {
         voice("mate_1_3");
         for (const char* next :
              {"mate_1_3_moveUp", "mate_1_3_offLight", "mate_1_3_moveBack", "mate_1_3_hideFigures", "mate_1_3_end"})
           play(next);
         // This scene starts from the same check, so the line is marked again after the last one
         // was wiped.
         markCheckLine();
         showPieces();
       }},
      {"mate_1_3_moveUp", [this] { movePiece(3, 6, 2, 1400); }},
      {"mate_1_3_offLight",
       [this] {
         // The bishop's move from (3, 5) to (6, 2), three cells along a diagonal, puts it between
         // rook and king, so the king's cell loses its mark.
         if (board) board->markCell(7, 2, false);
       }},
      {"mate_1_3_hideFigures", [this, hideAllAndUnmark] { hideAllAndUnmark(); }},
      {"mate_1_3_moveBack",
       [this] {
         // Prepares the next scene: the bishop returns to its first cell, and the king goes to (1,
         // 2), next to the rook on (0, 2), so that it can take it.
         setPiece(3, 3, 5);
         setPiece(1, 1, 2);
       }},
      {"mate_1_3_end", [this] { play("mate_1_4_start"); }},
      {"mate_1_4_start",
       [this] {
         voice("mate_1_4");
         for (const char* next : {"mate_1_4_moveUp", "mate_1_4_offLight", "mate_1_4_hideFigures", "mate_1_4_end"})
           play(next);
         if (board) {
           // Rook and king are neighbours here, with no cells between them, so the king's cell is
           // marked alone.
           board->markAlertCell(1, 2);
           board->markCell(1, 2, true);
         }
         showPieces();
       }},
      {"mate_1_4_moveUp", [this] { movePiece(1, 0, 2, 500); }},
      {"mate_1_4_offLight",
       [this] {
         if (board) board->markCell(1, 2, false);
         // The king moves to (0, 2), the rook's own cell, so the taken rook has to disappear.
         if (LessonPiece* rook = piece(4)) rook->hide();
       }},
      {"mate_1_4_hideFigures", [this, hideAllAndUnmark] { hideAllAndUnmark(); }},
      {"mate_1_4_end",
       [this] {
         play("mate_1_5_start");
         // Numbering starts again at 1 for the castling scenes, which need other pieces.
         clearPieces();
       }},
      {"mate_1_5_start",
       [this] {
         voice("mate_1_5");
         for (const char* next : {"mate_1_5_moveKing", "mate_1_5_moveRook", "mate_1_5_end"}) play(next);
         // The king is piece 1, the rook of column 0 is piece 2 and the rook of column 7 is piece
         // 3. The pawns follow, so they do not disturb the numbers used below.
         addPieces({{kKindWhiteKing, 4, 7}, {kKindWhiteRook, 0, 7}, {kKindWhiteRook, 7, 7}});
         for (int c : {0, 1, 2, 5, 6, 7}) addPiece(c, 6, kKindWhitePawn);
         showPieces();
       }},
      {"mate_1_5_moveKing", [this] { movePiece(1, 6, 7, 1000); }},
      {"mate_1_5_moveRook", [this] { movePiece(3, 5, 7, 1000); }},
      hideThenPlay(*this, "mate_1_5_end", "mate_1_6_start"),
      {"mate_1_6_start",
       [this] {
         voice("mate_1_6");
         // Undoes the castling just shown, which left the king on column 6 and rook 3 on column 5.
         setPiece(1, 4, 7);
         setPiece(3, 7, 7);
         showPieces();
         play("mate_1_6_move");
         play("mate_1_6_end");
       }},
      {"mate_1_6_move",
       [this] {
         // Both pieces start together here, where the scene before moved them under two separate
         // names: the king goes from column 4 to 6, the rook from 7 to 5.
         movePiece(1, 6, 7, 1000);
         movePiece(3, 5, 7, 1000);
       }},
      hideThenPlay(*this, "mate_1_6_end", "mate_1_6_2_start"),
      {"mate_1_6_2_start",
       [this] {
         voice("mate_1_6_2");
         // King and rook 3 go back once more. Rook 2 has not moved yet, so it needs no reset.
         setPiece(1, 4, 7);
         setPiece(3, 7, 7);
         showPieces();
         play("mate_1_6_2_move");
       }},
      {"mate_1_6_2_move",
       [this] {
         play("mate_1_6_2_end");
         // Castling to the other side: the king goes from column 4 to 2, and rook 2 from column 0
         // to 3, the cell the king has passed over.
         movePiece(1, 2, 7, 1000);
         movePiece(2, 3, 7, 1000);
       }},
      hideThenPlay(*this, "mate_1_6_2_end", "mate_1_7_start"),
      {"mate_1_7_start",
       [this] {
         play("mate_1_7_end");
         voice("mate_1_7");
       }},
      {"mate_1_7_end", [this] { play("mate_1_8_start"); }},
      {"mate_1_8_start",
       [this] {
         voice("mate_1_8", true);
         // Step 6 lets dragRunning allow dragging and makes mouseReleased play "mate_1_8_end"
         // after a right drop. Step 7 does the same for "mate_1_end" in the next practice.
         step = 6;
         setup1_7PracticWhite();
       }},
      hideThenPlay(*this, "mate_1_8_end", "mate_1_9_start"),
      {"mate_1_9_start",
       [this] {
         voice("mate_1_9", true);
         step = 7;
         setup1_7PracticBlack();
       }},
      {"mate_1_end",
       [this] {
         hidePieces();
         showEndTask();
       }},
  };
  return data;
}

// Builds stage 1: one finished mate explained in three lighting steps, then two practices. Each
// practice stops the chain until mouseReleased plays its end name.
LessonStage LearnTask_10::mateStage() {
  LessonStage data = scriptStage(
      "mate_2_1_show", "mate_2_2_start",
      {"mate_2_1_show", "mate_2_1_start", "mate_2_1_queenLight", "mate_2_1_blackFiguresLight",
       "mate_2_1_blackKingLight", "mate_2_1_end", "mate_2_2_start", "mate_2_2_end", "mate_2_3_start", "mate_2_3_end"});
  data.rows = {
      {"mate_2_1_show",
       [this] {
         play("mate_2_1_start");
         // The queen on (0, 0) checks the king on (4, 0) along row 0, and the rook on (7, 1) holds
         // row 1, so the king has no cell to step to.
         addPieces({{kKindBlackKing, 4, 0},
                    {kKindWhiteQueen, 0, 0},
                    {kKindWhiteRook, 7, 1},
                    {kKindWhitePawn, 1, 6},
                    {kKindWhitePawn, 7, 6},
                    {kKindBlackPawn, 2, 5},
                    {kKindBlackPawn, 6, 4},
                    {kKindWhiteKing, 2, 7},
                    {kKindBlackQueen, 5, 6},
                    {kKindBlackBishop, 1, 5},
                    {kKindBlackKnight, 1, 4}});
         showPieces();
       }},
      sayThenPlayAll(*this, "mate_2_1_start", "mate_2_1", false,
                     {"mate_2_1_queenLight", "mate_2_1_blackFiguresLight", "mate_2_1_blackKingLight", "mate_2_1_end"}),
      {"mate_2_1_queenLight",
       [this] {
         if (!board) return;
         board->markAlertCell(4, 0);
         // Marks the line of the check, from the queen's cell to the king's.
         for (int c = 0; c <= 4; ++c) board->markCell(c, 0, true);
       }},
      {"mate_2_1_blackFiguresLight",
       [this] {
         if (!board) return;
         board->alertCells.clear();
         board->clearMarks();
         // The black queen stands on (5, 6), so its column and row are marked at full length,
         // whatever stands on them.
         for (int r = 0; r <= 7; ++r) board->markCell(5, r, true);
         for (int c = 0; c <= 7; ++c) board->markCell(c, 6, true);
         // Adds cells of other black pieces. The knight on (1, 4) reaches (0, 2), (2, 2), (3, 3)
         // and (3, 5); its jumps to row 6 are marked already. The king reaches (3, 0), (3, 1) and
         // (4, 1).
         const int cells[][2] = {{0, 4}, {0, 2}, {2, 2}, {7, 5}, {3, 0}, {3, 1}, {4, 1}, {3, 5}, {3, 3}};
         for (const auto& cell : cells) board->markCell(cell[0], cell[1], true);
         // The two diagonals through the black queen: i = 5 gives (5, 6) in this loop, and i = 1
         // gives it in the next.
         for (int i = 0; i <= 7; ++i) board->markCell(i, i + 1, true);
         for (int i = 0; i <= 7; ++i) board->markCell(4 + i, 7 - i, true);
       }},
      {"mate_2_1_blackKingLight",
       [this] {
         if (!board) return;
         board->alertCells.clear();
         board->clearMarks();
         // The king's own cell (4, 0) and its five neighbours; there are no more because it stands
         // on the edge row.
         const int alerts[][2] = {{3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 1}, {5, 0}};
         for (const auto& cell : alerts) board->markAlertCell(cell[0], cell[1]);
         // The queen's line ends at the king on column 4. The next loop marks the rook's line,
         // from column 6 down to 0.
         for (int c = 1; c <= 4; ++c) board->markCell(c, 0, true);
         for (int c = 0; c <= 6; ++c) board->markCell(c, 1, true);
       }},
      {"mate_2_1_end",
       [this] {
         if (board) {
           board->alertCells.clear();
           board->clearMarks();
         }
         hidePieces();
         play("mate_2_2_start");
       }},
      {"mate_2_2_start",
       [this] {
         clearPieces();
         // Step 9 opens dragging and leads to "mate_2_2_end" after a right drop; step 10 does the
         // same for "mate_2_3_end".
         step = 9;
         voice("mate_2_2", true);
         setup2_3PracticBlack();
       }},
      hideThenPlay(*this, "mate_2_2_end", "mate_2_3_start"),
      {"mate_2_3_start",
       [this] {
         voice("mate_2_3", true);
         step = 10;
         setup2_3PracticWhite();
       }},
      {"mate_2_3_end", [this] { showEndTask(); }},
  };
  return data;
}

// Builds stage 2, which has no practice: it runs from the script alone, lighting in turn why Black
// has no move, and ends with the end panel.
LessonStage LearnTask_10::drawStage() {
  LessonStage data = scriptStage(
      "mate_3_1_show", "",
      {"mate_3_1_show", "mate_3_1_start", "mate_3_1_whitePawnLight", "mate_3_1_whiteKingLight",
       "mate_3_1_whiteRookLight", "mate_3_1_whitePawnsLight", "mate_3_1_end", "mate_3_2_start", "mate_3_2_end"});
  data.rows = {
      {"mate_3_1_show",
       [this] {
         play("mate_3_1_start");
         // The order matters for the last scene, which shows the black king as piece 1 and the
         // white king as piece 2.
         addPieces({{kKindBlackKing, 7, 0},
                    {kKindWhiteKing, 5, 2},
                    {kKindWhiteRook, 7, 7},
                    {kKindWhitePawn, 7, 1},
                    {kKindWhitePawn, 1, 4},
                    {kKindWhitePawn, 2, 3},
                    {kKindBlackPawn, 1, 3},
                    {kKindBlackPawn, 2, 2}});
         showPieces();
       }},
      sayThenPlayAll(*this, "mate_3_1_start", "mate_3_1", false,
                     {"mate_3_1_whitePawnLight", "mate_3_1_whiteKingLight", "mate_3_1_whiteRookLight",
                      "mate_3_1_whitePawnsLight", "mate_3_1_end"}),
      {"mate_3_1_whitePawnLight",
       [this] {
         // The white pawn on (7, 1) attacks (6, 0), the first of the cells the black king on (7,
         // 0) might step to.
         if (board) board->markCell(6, 0, true);
       }},
      {"mate_3_1_whiteKingLight",
       [this] {
         if (!board) return;
         board->clearMarks();
         // All eight neighbours of the white king on (5, 2). Among them is (6, 1), which closes
         // the black king's second way out.
         const int cells[][2] = {{6, 1}, {5, 1}, {4, 1}, {4, 2}, {6, 2}, {6, 3}, {5, 3}, {4, 3}};
         for (const auto& cell : cells) board->markCell(cell[0], cell[1], true);
       }},
      {"mate_3_1_whiteRookLight",
       [this] {
         if (!board) return;
         board->clearMarks();
         // The rook on (7, 7) guards the pawn on (7, 1) along this column, so the king cannot take
         // it. Row 0 is left out because the pawn blocks the line there.
         for (int r = 1; r <= 7; ++r) board->markCell(7, r, true);
       }},
      {"mate_3_1_whitePawnsLight",
       [this] {
         if (!board) return;
         board->clearMarks();
         // These white pawns stand right in front of the black ones on (1, 3) and (2, 2), which
         // move towards row 7 and so are blocked.
         board->markCell(1, 4, true);
         board->markCell(2, 3, true);
       }},
      {"mate_3_1_end",
       [this] {
         if (board) board->clearMarks();
         // Hiding keeps the numbers valid, so the next scene can bring back the two kings alone.
         hidePieces();
         play("mate_3_2_start");
       }},
      {"mate_3_2_start",
       [this] {
         play("mate_3_2_end");
         voice("mate_3_2");
         if (LessonPiece* king = piece(1)) king->show();
         if (LessonPiece* king = piece(2)) king->show();
       }},
      {"mate_3_2_end", [this] { showEndTask(); }},
  };
  return data;
}

}  // namespace lessons
