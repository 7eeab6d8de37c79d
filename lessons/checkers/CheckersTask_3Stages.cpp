// The checkers moves lesson's stage tables: what each script name's end does
// in each of the four stages (placing the men, moving, capturing, the queen).
#include "lessons/checkers/CheckersTask_3.h"

#include "lessons/chess/PieceLessonParts.h"
#include "scene/ofxInteractiveObject.h"

#include <string>

namespace lessons {

// Builds the lesson's four stage tables, which tie the end of a script name to an action. An
// action speaks, places or slides pieces and plays further names, so a stage runs as a chain from
// its start name to showEndTask. An exercise interrupts the chain: its action sets step, builds
// the position and plays nothing, and the judges in the lesson class play the next name once it is
// solved. Actions run after these methods have returned, so they hold copies of locals.
// Demonstrations often find pieces by their place in the list, which makes the order of creation
// matter.
LessonStage CheckersTask_3::placeStage() {
  LessonStage data =
      scriptStage("checkers_1_1_start", "checkers_1_4_start",
                  {"checkers_1_1_start", "checkers_1_1_show", "checkers_1_1_end", "checkers_1_2_show",
                   "checkers_1_3_start", "checkers_1_3_showHorizon_1", "checkers_1_3_showHorizon_2",
                   "checkers_1_3_showHorizon_3", "checkers_1_3_showHorizon_4", "checkers_1_3_showHorizon_5",
                   "checkers_1_3_showHorizon_6", "checkers_1_3_hideHorizon", "checkers_1_3_end", "checkers_1_4_start",
                   "checkers_1_5_start", "checkers_1_6_start", "checkers_1_7_start", "checkers_1_7_end"});
  // One side's men on the dark cells of its three rows, shown.
  auto setUpSide = [this](bool white, int firstRow) {
    for (int row = firstRow; row <= firstRow + 2; ++row) {
      for (int column = 0; column < 8; ++column) {
        // Three rows with four dark cells each give the side its twelve men; row 5 takes columns
        // 0, 2, 4 and 6.
        if ((column + row) % 2 == 1) newMan(white, column, row);
      }
    }
    showPieces();
  };
  // One side's twelve men beside the board for the child, its rows marked.
  auto lineUpBeside = [this](bool white, int firstRow) {
    // Six rows in two columns make twelve men. Columns 10 and 11 lie to the right of the board,
    // whose columns run from 0 to 7.
    for (int row = 0; row <= 5; ++row) {
      for (int column : {10, 11}) {
        setCheckerBeside(*this, white ? whiteManElement : blackManElement, white ? kKindWhitePawn : kKindBlackPawn,
                         column, row);
      }
    }
    showPieces();
    for (int row = firstRow; row <= firstRow + 2; ++row) markRow(row, false);
  };
  data.rows = {
      {"checkers_1_1_start",
       [this] {
         voice("checkers_1_1");
         play("checkers_1_1_end");
         play("checkers_1_1_show");
       }},
      {"checkers_1_1_show", [setUpSide] { setUpSide(true, 5); }},
      {"checkers_1_1_end",
       [this] {
         voice("checkers_1_2");
         play("checkers_1_3_start");
         play("checkers_1_2_show");
       }},
      {"checkers_1_2_show", [setUpSide] { setUpSide(false, 0); }},
      {"checkers_1_3_start",
       [this] {
         voice("checkers_1_3");
         // Playing the six names together is enough, since the script paces their ends; the order
         // of the play calls does not decide when the rows run.
         for (int i = 1; i <= 6; ++i) play("checkers_1_3_showHorizon_" + std::to_string(i));
         play("checkers_1_3_hideHorizon");
         play("checkers_1_3_end");
       }},
      {"checkers_1_3_hideHorizon", [this] { clearMarks(); }},
      hideThenPlay(*this, "checkers_1_3_end", "checkers_1_4_start"),
      {"checkers_1_4_start",
       [this] {
         // The demonstration's men must go before the child's are lined up, because
         // judgeStartPosition compares the number of men on the board with the whole list.
         clearPieces();
         voice("checkers_1_4");
         play("checkers_1_5_start");
       }},
      {"checkers_1_5_start",
       [this, lineUpBeside] {
         voice("checkers_1_5", true);
         step = 5;
         lineUpBeside(true, 5);
       }},
      {"checkers_1_6_start",
       [this, lineUpBeside] {
         voice("checkers_1_6", true);
         // There is no clearPieces here: the white men the child has placed stay on the board
         // while the black ones are lined up.
         step = 6;
         lineUpBeside(false, 0);
       }},
      {"checkers_1_7_start",
       [this] {
         voice("checkers_1_7");
         play("checkers_1_7_end");
       }},
      {"checkers_1_7_end", [this] { showEndTask(); }},
  };

  // Near rows first, then far rows: name 1 marks row 7, name 4 marks row 2 and name 6 marks row 0.
  // The array is static because the actions read it after this method has returned.
  static const int kHorizonRows[] = {7, 6, 5, 2, 1, 0};
  for (int i = 1; i <= 6; ++i) {
    data.rows.push_back({"checkers_1_3_showHorizon_" + std::to_string(i), [this, i] {
                           // Clearing first leaves one row lit at a time.
                           clearMarks();
                           markRow(kHorizonRows[i - 1], true);
                         }});
  }
  return data;
}

// Shows one man stepping, being crowned and moving as a queen, then opens the two exercises, steps
// 13 and 14. The demonstration reuses the same man through lastPiece until the queen exists, and
// from then on it follows selectedPiece.
LessonStage CheckersTask_3::moveStage() {
  LessonStage data = scriptStage(
      "checkers_2_1_start", "checkers_2_4_start",
      {"checkers_2_1_start", "checkers_2_1_move", "checkers_2_1_end", "checkers_2_2_start", "checkers_2_2_horizon",
       "checkers_2_2_move", "checkers_2_2_toQueen", "checkers_2_2_end", "checkers_2_3_start", "checkers_2_3_move1",
       "checkers_2_3_move2", "checkers_2_3_move3", "checkers_2_3_end", "checkers_2_4_start", "checkers_2_4_hide",
       "checkers_2_5_start", "checkers_2_5_good", "checkers_2_5_end"});
  data.rows = {
      {"checkers_2_1_start",
       [this] {
         voice("checkers_2_1");
         newMan(true, 3, 6)->show();
         play("checkers_2_1_move");
         play("checkers_2_1_end");
       }},
      {"checkers_2_1_move", [this] { slide(lastPiece(), 4, 5, 500); }},
      hideThenPlay(*this, "checkers_2_1_end", "checkers_2_2_start"),
      {"checkers_2_2_start",
       [this] {
         if (LessonPiece* man = lastPiece()) {
           // Puts the man one step before the last row without a slide, so that his next move,
           // from (4, 1) to (3, 0), ends on the crowning row.
           if (board) board->placePiece(man, 4, 1);
         }
         showPieces();
         voice("checkers_2_2");
         play("checkers_2_2_horizon");
         play("checkers_2_2_move");
         play("checkers_2_2_end");
       }},
      {"checkers_2_2_horizon", [this] { markRow(0, false); }},
      {"checkers_2_2_move",
       [this] {
         slide(lastPiece(), 3, 0, 500);
         play("checkers_2_2_toQueen");
       }},
      {"checkers_2_2_toQueen",
       [this] {
         // Crowning swaps two pieces: the man is hidden but stays in the list, and a queen is
         // added on his cell (3, 0).
         hide(lastPiece());
         LessonPiece* queen = newQueen(true, 3, 0);
         queen->show();
         // The queen has to be remembered here, since another man is added before she moves and
         // lastPiece would then return him.
         selectedPiece = queen;
         clearMarks();
       }},
      {"checkers_2_2_end",
       [this] {
         play("checkers_2_3_start");
         // This man stands on (4, 7), directly behind (3, 6), where the queen's second slide
         // stops, so her diagonal ends at a piece of her own side.
         newMan(true, 4, 7)->show();
       }},
      {"checkers_2_3_start",
       [this] {
         voice("checkers_2_3");
         // The queen goes from (3, 0) to (0, 3), (3, 6) and (7, 2). Her slides last 500
         // milliseconds per cell: 1500 for three cells, 2000 for four.
         play("checkers_2_3_move1", "checkers_2_3_start");
         play("checkers_2_3_move2");
         play("checkers_2_3_move3");
         play("checkers_2_3_end");
       }},
      {"checkers_2_3_move1", [this] { slide(selectedPiece, 0, 3, 1500); }},
      {"checkers_2_3_move2", [this] { slide(selectedPiece, 3, 6, 1500); }},
      {"checkers_2_3_move3", [this] { slide(selectedPiece, 7, 2, 2000); }},
      {"checkers_2_3_end",
       [this] {
         play("checkers_2_4_start");
         hidePieces();
         // A release in step 13 judges selectedPiece, so the demonstration's queen must be let go
         // before that exercise starts.
         selectedPiece = nullptr;
       }},
      {"checkers_2_4_start",
       [this] {
         clearPieces();
         voice("checkers_2_4", true);
         step = 13;
         // judgeToy depends on the slot order of this array, with a man's toy two slots after him.
         taskPieces = buildMenOntoToys(*this, pictures());
       }},
      {"checkers_2_4_hide", [this] { hidePieces(); }},
      {"checkers_2_5_start",
       [this] {
         clearPieces();
         voice("checkers_2_5", true);
         step = 14;
         clearMarks();
         clearPieces();
         // judgeQueenPath takes these cells from the front, so their order is the order in which
         // the child must collect the toys.
         queenPath = buildQueenPath(*this, pictures());
       }},
      {"checkers_2_5_good",
       [this] {
         voice("checkers_1_7");
         hidePieces();
       }},
      {"checkers_2_5_end", [this] { showEndTask(); }},
  };
  return data;
}

// Shows three captures and then runs four exercises. The demonstrations' moves are fixed slides
// and do not use the capture search, so the start cells, marks, slides and hidden pieces have to
// be kept in step by hand.
LessonStage CheckersTask_3::captureStage() {
  LessonStage data =
      scriptStage("checkers_3_1_start", "checkers_3_4_start",
                  {"checkers_3_1_start",      "checkers_3_1_light", "checkers_3_1_lightFalse", "checkers_3_1_move",
                   "checkers_3_1_hide",       "checkers_3_1_end",   "checkers_3_2_start",      "checkers_3_2_light",
                   "checkers_3_2_lightFalse", "checkers_3_2_move1", "checkers_3_2_hide1",      "checkers_3_2_move2",
                   "checkers_3_2_hide2",      "checkers_3_2_end",   "checkers_3_3_start",      "checkers_3_3_lighted",
                   "checkers_3_3_move1",      "checkers_3_3_hide1", "checkers_3_3_move2",      "checkers_3_3_hide2",
                   "checkers_3_3_end",        "checkers_3_4_start", "checkers_3_4_hide",       "checkers_3_5_start",
                   "checkers_3_5_hide",       "checkers_3_6_start", "checkers_3_6_hide",       "checkers_3_7_start",
                   "checkers_3_7_speek",      "checkers_3_7_end"});
  // One jump of the double capture: the marks go, the jumped man's hiding
  // starts and the capturing man slides to the cell.
  auto jump = [this](const char* hideName, float column, float row) {
    // The slide starts at once, while the jumped man disappears later, when the name played here
    // ends. The capturing man must be the last piece created.
    clearMarks();
    play(hideName);
    slide(lastPiece(), column, row, 1000);
  };
  data.rows = {
      {"checkers_3_1_start",
       [this] {
         voice("checkers_3_1");
         // The two men are kept in slots because later rows need both. The black man on (4, 3)
         // jumps the white one on (5, 4) and lands on (6, 5).
         taskPieces[0] = newMan(true, 5, 4);
         taskPieces[0]->show();
         taskPieces[4] = newMan(false, 4, 3);
         taskPieces[4]->show();
         for (const char* next : {"checkers_3_1_light", "checkers_3_1_move", "checkers_3_1_hide", "checkers_3_1_end",
                                  "checkers_3_1_lightFalse"})
           play(next);
       }},
      {"checkers_3_1_light",
       [this] {
         if (board) board->markCell(6, 5, true);
       }},
      {"checkers_3_1_lightFalse",
       [this] {
         // (3, 4) is the plain step on the black man's other side, which would take nothing.
         if (board) board->markAlertCell(3, 4);
       }},
      {"checkers_3_1_move",
       [this] {
         slide(taskPieces[4], 6, 5, 1000);
         clearMarks();
       }},
      {"checkers_3_1_hide", [this] { hide(taskPieces[0]); }},
      {"checkers_3_1_end",
       [this] {
         play("checkers_3_2_start");
         hidePieces();
         taskPieces[0] = nullptr;
         taskPieces[4] = nullptr;
       }},
      {"checkers_3_2_start",
       [this] {
         clearPieces();
         voice("checkers_3_2");
         // The order gives the numbers used for hiding: piece 2 on (4, 4) goes first, piece 3 on
         // (2, 4) second. The black man, created last, jumps from (5, 3) to (3, 5) and on to (1,
         // 3).
         for (const auto& cell : {std::make_pair(4, 2), std::make_pair(4, 4), std::make_pair(2, 4)})
           newMan(true, cell.first, cell.second)->show();
         newMan(false, 5, 3)->show();
         for (const char* next : {"checkers_3_2_light", "checkers_3_2_lightFalse", "checkers_3_2_move1",
                                  "checkers_3_2_move2", "checkers_3_2_end"})
           play(next);
       }},
      {"checkers_3_2_light",
       [this] {
         if (!board) return;
         board->markCell(3, 1, true);
         board->markCell(3, 5, true);
         board->markCell(1, 3, true);
       }},
      {"checkers_3_2_lightFalse",
       [this] {
         // Landing on (3, 1) takes the man on (4, 2) and ends there, while the other way takes two
         // men.
         if (board) board->markAlertCell(3, 1);
       }},
      {"checkers_3_2_move1", [jump] { jump("checkers_3_2_hide1", 3, 5); }},
      {"checkers_3_2_hide1", [this] { hide(piece(2)); }},
      {"checkers_3_2_move2", [jump] { jump("checkers_3_2_hide2", 1, 3); }},
      {"checkers_3_2_hide2", [this] { hide(piece(3)); }},
      hideThenPlay(*this, "checkers_3_2_end", "checkers_3_3_start"),
      {"checkers_3_3_start",
       [this] {
         clearPieces();
         voice("checkers_3_3");
         // Creation order matters again: the queen comes last so that lastPiece finds her, and she
         // takes piece 2 on (2, 3) before piece 1 on (2, 5).
         newMan(false, 2, 5);
         newMan(false, 2, 3);
         newQueen(true, 5, 0);
         showPieces();
         for (const char* next : {"checkers_3_3_lighted", "checkers_3_3_move1", "checkers_3_3_hide1",
                                  "checkers_3_3_move2", "checkers_3_3_hide2", "checkers_3_3_end"})
           play(next);
       }},
      {"checkers_3_3_lighted",
       [this] {
         if (!board) return;
         board->markCell(0, 5, true);
         board->markCell(1, 4, true);
         board->markCell(4, 7, true);
       }},
      {"checkers_3_3_move1",
       [this] {
         // From (5, 0) the queen could land on (1, 4) or (0, 5) behind the first man. She stops on
         // (1, 4) because the second man, on (2, 5), lies on a diagonal from there, with (4, 7)
         // free beyond him.
         slide(lastPiece(), 1, 4, 2000);
         if (board) {
           // The mark on (4, 7) stays lit, as it belongs to the second capture.
           board->markCell(0, 5, false);
           board->markCell(1, 4, false);
         }
       }},
      {"checkers_3_3_hide1", [this] { hide(piece(2)); }},
      {"checkers_3_3_move2",
       [this] {
         slide(lastPiece(), 4, 7, 2000);
         if (board) board->markCell(4, 7, false);
       }},
      {"checkers_3_3_hide2", [this] { hide(piece(1)); }},
      hideThenPlay(*this, "checkers_3_3_end", "checkers_3_4_start"),
      {"checkers_3_7_speek",
       [this] {
         hidePieces();
         voice("checkers_1_7");
       }},
      {"checkers_3_7_end", [this] { showEndTask(); }},
  };
  addRows(data.rows, {"checkers_3_4_hide", "checkers_3_5_hide", "checkers_3_6_hide"},
          [this](const std::string&) { hidePieces(); });
  // The capture exercises, steps 18 to 21: a white man, a black man, a white
  // queen, a black queen (the white queen speaks "checkers_3_7", the black
  // one "checkers_3_6").
  struct Exercise {
    const char* voice;
    bool queen;
    bool white;
  };
  // The order must agree with judgeCapture, which reads steps 18 and 20 as white to move and steps
  // from 20 up as a queen's.
  const Exercise exercises[] = {{"checkers_3_4", false, true},
                                {"checkers_3_5", false, false},
                                {"checkers_3_7", true, true},
                                {"checkers_3_6", true, false}};
  // The index sets both name and step: i = 2 gives "checkers_3_6_start" and step 20, with the
  // voice taken from the table.
  for (int i = 0; i < 4; ++i) {
    // The action needs its own copy, because the table is gone by the time the name ends.
    const Exercise exercise = exercises[i];
    data.rows.push_back({"checkers_3_" + std::to_string(i + 4) + "_start", [this, exercise, i] {
                           clearPieces();
                           voice(exercise.voice, true);
                           step = 18 + i;
                           if (exercise.queen) {
                             buildQueenCaptureBoard(*this, pictures(), exercise.white);
                           } else {
                             buildManCaptureBoard(*this, pictures(), exercise.white);
                           }
                         }});
  }
  return data;
}

// Plays four endings with no exercise, so no action here sets step. Every part clears the board
// and places its own pieces before it plays its next names.
LessonStage CheckersTask_3::queenStage() {
  LessonStage data = scriptStage("checkers_4_1_start", "",
                                 {"checkers_4_1_start", "checkers_4_1_move", "checkers_4_1_hide", "checkers_4_1_end",
                                  "checkers_4_2_start", "checkers_4_2_light", "checkers_4_2_end", "checkers_4_3_start",
                                  "checkers_4_3_end", "checkers_4_4_start", "checkers_4_4_end"});
  data.rows = {
      {"checkers_4_1_start",
       [this] {
         voice("checkers_4_1");
         clearPieces();
         selectedPiece = newMan(true, 1, 4);
         newMan(true, 2, 5);
         newMan(true, 4, 5);
         newMan(true, 0, 7);
         // The sole black man is created last, so the hide row reaches him through lastPiece. The
         // white man on (1, 4) jumps him to (3, 2), which leaves black with no piece.
         newMan(false, 2, 3);
         showPieces();
         play("checkers_4_1_move");
         play("checkers_4_1_hide");
         play("checkers_4_1_end");
       }},
      {"checkers_4_1_move", [this] { slide(selectedPiece, 3, 2, 1000); }},
      {"checkers_4_1_hide", [this] { hide(lastPiece()); }},
      hideThenPlay(*this, "checkers_4_1_end", "checkers_4_2_start"),
      {"checkers_4_2_start",
       [this] {
         clearPieces();
         voice("checkers_4_2");
         // This black man is shut in: white stands on (1, 2), the cell behind it, (2, 3), is taken
         // too, and his other side is the board's edge.
         newMan(false, 0, 1);
         selectedPiece = newMan(true, 1, 2);
         newMan(true, 2, 3);
         showPieces();
         play("checkers_4_2_light");
         play("checkers_4_2_end");
       }},
      {"checkers_4_2_light",
       [this] {
         if (board) board->markAlertCell(0, 1);
       }},
      {"checkers_4_2_end",
       [this] {
         clearMarks();
         hidePieces();
         play("checkers_4_3_start");
       }},
      {"checkers_4_3_start",
       [this] {
         clearPieces();
         voice("checkers_4_3");
         // One queen is left on each side, and they share no diagonal, so neither can capture the
         // other.
         newQueen(false, 6, 7);
         selectedPiece = newQueen(true, 1, 0);
         showPieces();
         play("checkers_4_3_end");
       }},
      hideThenPlay(*this, "checkers_4_3_end", "checkers_4_4_start"),
      {"checkers_4_4_start",
       [this] {
         clearPieces();
         voice("checkers_4_4");
         newQueen(false, 6, 7);
         newQueen(true, 1, 0);
         // This queen shares a long diagonal with the black one on (6, 7), but both stand at the
         // edge with no cell behind them, so neither can be captured along it.
         selectedPiece = newQueen(true, 0, 1);
         showPieces();
         play("checkers_4_4_end");
       }},
      {"checkers_4_4_end", [this] { showEndTask(); }},
  };
  return data;
}

}  // namespace lessons
