// The pawn lesson's stage tables: what each script name's end does in each
// stage (the pawns' hunt, their walk, their captures and promotion).
#include "lessons/chess/LearnTask_5.h"

#include "lessons/chess/PieceLessonParts.h"
#include "scene/ofxInteractiveObject.h"

#include <string>

namespace lessons {

namespace {

// Unlike the lists used for the random boards, this one includes a pawn, since a pawn can be
// captured too. The index is drawn from 0 to 4, one for each entry.
const char* const kBlackFigures[] = {"blackRook", "blackBishop", "blackPawn", "blackKnight", "blackQueen"};

CellList row(int r) {
  CellList cells;
  for (int c = 0; c < 8; ++c) cells.emplace_back(c, r);
  return cells;
}

void markRow(LessonBase& lesson, int r) { markCells(lesson, row(r)); }

// A null piece is ignored; otherwise the move to the cell takes the given number of milliseconds.
void glide(LessonPiece* piece, float column, float row, int millis) {
  if (piece != nullptr) piece->startMove(column, row, millis);
}

}  // namespace

LessonStage LearnTask_5::huntStage() {
  LessonStage data =
      scriptStage("pawn_1_1_show", "pawn_1_2_start",
                  {"pawn_1_1_show", "pawn_1_1_start", "pawn_1_1_end", "pawn_1_1_blackBig", "pawn_1_1_whiteBig",
                   "pawn_1_1_whiteBigEnd", "pawn_1_2_start", "pawn_1_3_start", "pawn_1_4_start", "pawn_1_end"});
  data.rows = {
      {"pawn_1_1_show",
       [this] {
         playScript(*this, {"pawn_1_1_start"});
         for (int c = 0; c < 8; ++c) {
           // White starts on row 6 and black on row 1; the spotlight rows added below name the
           // same two rows and have to follow if these change.
           addPiece(*this, "whitePawn", kKindWhitePawn, c, 6);
           addPiece(*this, "blackPawn", kKindBlackPawn, c, 1);
         }
         showPieces();
       }},
      sayThenPlayAll(*this, "pawn_1_1_start", "pawn_1_1", false,
                     {"pawn_1_1_blackBig", "pawn_1_1_whiteBig", "pawn_1_1_whiteBigEnd", "pawn_1_1_end"}),
      hideThenPlay(*this, "pawn_1_1_end", "pawn_1_2_start"),
      {"pawn_1_end", [this] { showEndTask(); }},
  };
  addSpotlightRows(data.rows, *this, "pawn_1_1_", "whiteBigEnd", {"blackPawn", "whitePawn", row(1), row(6)});
  addTaskRows(data.rows, *this, "pawn_1_", 2, 4, 0, [this](int) { placePawnsAndFigures(); });
  return data;
}

LessonStage LearnTask_5::walkStage() {
  LessonStage data = scriptStage(
      "pawn_2_1_showPawn", "pawn_2_2_start",
      {"pawn_2_1_showPawn", "pawn_2_1_start", "pawn_2_1_pawnUpStart", "pawn_2_1_pawnUp", "pawn_2_1_pawnHide",
       "pawn_2_1_2PawnStart", "pawn_2_1_2PawnShowHorizons", "pawn_2_1_2PawnHideHorizons", "pawn_2_1_2PawnBlackStart",
       "pawn_2_1_2PawnBlack", "pawn_2_1_2PawnWhiteStart", "pawn_2_1_2PawnWhite", "pawn_2_1_end", "pawn_2_2_start",
       "pawn_2_2_end"});
  data.rows = {
      {"pawn_2_1_showPawn",
       [this] {
         playScript(*this, {"pawn_2_1_start"});
         // Kept as the selection because scriptUpdated moves selectedPiece up the file while
         // pawn_2_1_pawnUp plays.
         selectedPiece = setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6);
         showPieces();
       }},
      sayThenPlayAll(
          *this, "pawn_2_1_start", "pawn_2_1", false,
          {"pawn_2_1_pawnUpStart", "pawn_2_1_pawnHide", "pawn_2_1_2PawnShowHorizons", "pawn_2_1_2PawnHideHorizons",
           "pawn_2_1_2PawnBlackStart", "pawn_2_1_2PawnWhiteStart", "pawn_2_1_end"}),
      {"pawn_2_1_pawnUpStart", [this] { playScript(*this, {"pawn_2_1_pawnUp"}); }},
      hideThenPlay(*this, "pawn_2_1_pawnHide", "pawn_2_1_2PawnStart"),
      {"pawn_2_1_2PawnStart",
       [this] {
         // From here two pawns move in turn, and scriptUpdated finds them by kind, so no selection
         // is needed.
         selectedPiece = nullptr;
         clearPieces();
         setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6);
         setPiece(*this, "blackPawn", kKindBlackPawn, 4, 1);
         step = 5;
         showPieces();
       }},
      {"pawn_2_1_2PawnShowHorizons",
       [this] {
         // Lights the rows the two pawns stand on, 1 for black and 6 for white, until the hide
         // name clears all marks.
         markRow(*this, 1);
         markRow(*this, 6);
       }},
      {"pawn_2_1_2PawnHideHorizons",
       [this] {
         if (board) board->clearMarks();
       }},
      {"pawn_2_1_2PawnBlackStart", [this] { playScript(*this, {"pawn_2_1_2PawnBlack"}); }},
      {"pawn_2_1_2PawnWhiteStart", [this] { playScript(*this, {"pawn_2_1_2PawnWhite"}); }},
      {"pawn_2_1_end", [this] { playScript(*this, {"pawn_2_2_start"}); }},
      {"pawn_2_2_start",
       [this] {
         say(*this, "pawn_2_2", true);
         placePawnsAndToys();
         counter = 0;
         // judgeToyDrop ignores releases at any other step, so drops begin to count here, with
         // counter back at 0 and no pawn selected.
         step = 6;
         selectedPiece = nullptr;
       }},
      {"pawn_2_2_end", [this] { showEndTask(); }},
  };
  // The sound comes when a glide's name ends, that is, as the pawn reaches its square.
  addRows(data.rows, {"pawn_2_1_pawnUp", "pawn_2_1_2PawnWhite", "pawn_2_1_2PawnBlack"},
          [this](const std::string&) { playEffect(*this, "move_piece"); });
  return data;
}

LessonStage LearnTask_5::captureStage() {
  LessonStage data = scriptStage("pawn_3_1_show", "pawn_3_5_start",
                                 {"pawn_3_1_show",
                                  "pawn_3_1_start",
                                  "pawn_3_1_showBlack",
                                  "pawn_3_1_end",
                                  "pawn_3_2_start",
                                  "pawn_3_2_showBlackFigure",
                                  "pawn_3_2_takeBlackFigure",
                                  "pawn_3_2_takeBlackFigureXLeft",
                                  "pawn_3_2_takeBlackFigureXRight",
                                  "pawn_3_2_takeBlackFigureY",
                                  "pawn_3_2_end",
                                  "pawn_3_3_start",
                                  "pawn_3_3_whiteStart",
                                  "pawn_3_3_lightCell",
                                  "pawn_3_3_takeWhite",
                                  "pawn_3_3_end",
                                  "pawn_3_4_start",
                                  "pawn_3_4_whitePawnMove",
                                  "pawn_3_4_lightHorizon",
                                  "pawn_3_4_pawnToQueen",
                                  "pawn_3_4_pawnToRook",
                                  "pawn_3_4_pawnToKnight",
                                  "pawn_3_4_pawnToBishop",
                                  "pawn_3_4_end",
                                  "pawn_3_5_start",
                                  "pawn_3_5_hide",
                                  "pawn_3_6_start",
                                  "pawn_3_6_hide",
                                  "pawn_3_7_start",
                                  "pawn_3_7_hide",
                                  "pawn_3_8_start",
                                  "pawn_3_8_hide"});
  data.rows = {
      {"pawn_3_1_show",
       [this] {
         // This pawn stays selected through the blocked-pawn scene, and in the next scene
         // scriptUpdated moves the same pawn to make its capture.
         selectedPiece = setPiece(*this, "whitePawn", kKindWhitePawn, 4, 6);
         selectedPiece->show();
         playScript(*this, {"pawn_3_1_start"});
       }},
      {"pawn_3_1_start",
       [this] {
         say(*this, "pawn_3_1", false);
         if (board) {
           board->markCell(4, 6, true);
           board->markCell(4, 5, true);
         }
         // Both names are started at once and their rows act as each one ends, so the script's
         // timings, not the order here, decide when the black pawn appears and goes.
         playScript(*this, {"pawn_3_1_showBlack", "pawn_3_1_end"});
       }},
      {"pawn_3_1_showBlack",
       [this] {
         // The light on the square ahead goes out just as the black pawn takes that square, which
         // shows the way as closed.
         if (board) board->markCell(4, 5, false);
         setPiece(*this, "blackPawn", kKindBlackPawn, 4, 5)->show();
       }},
      {"pawn_3_1_end",
       [this] {
         playScript(*this, {"pawn_3_2_start"});
         // The black pawn was placed last, so it is the one hidden, and the white pawn remains for
         // the capture.
         hideLastPiece(*this);
         if (board) board->markCell(4, 6, false);
       }},
      {"pawn_3_2_start",
       [this] {
         // scriptUpdated moves the capturing pawn at step 8 alone, so this has to be set before
         // the take names play.
         step = 8;
         say(*this, "pawn_3_2", false);
         playScript(*this, {"pawn_3_2_showBlackFigure", "pawn_3_2_end"});
       }},
      {"pawn_3_2_showBlackFigure",
       [this] {
         // The pawn stands on (4, 6), so columns 3 and 5 on row 5 are its two capture squares.
         const int column = randomBetween(0, 1) == 0 ? 3 : 5;
         setPiece(*this, kBlackFigures[randomBetween(0, 4)], kKindNone, column, 5)->show();
         playScript(*this, {"pawn_3_2_takeBlackFigure"});
       }},
      {"pawn_3_2_takeBlackFigure",
       [this] {
         hideLastPiece(*this);
         playScript(*this, {"pawn_3_2_takeBlackFigureY"});
         // Hiding leaves the captured piece in the list, so its column can still be read to choose
         // the side. An empty list gives 0, which starts neither sideways glide.
         const int column = pieces.empty() ? 0 : static_cast<int>(pieces.back()->column);
         if (column == 3) playScript(*this, {"pawn_3_2_takeBlackFigureXLeft"});
         if (column == 5) playScript(*this, {"pawn_3_2_takeBlackFigureXRight"});
       }},
      {"pawn_3_2_takeBlackFigureY", [this] { playEffect(*this, "move_piece"); }},
      hideThenPlay(*this, "pawn_3_2_end", "pawn_3_3_start"),
      {"pawn_3_3_start",
       [this] {
         step = 9;
         say(*this, "pawn_3_3", false);
         playScript(*this, {"pawn_3_3_end", "pawn_3_3_whiteStart", "pawn_3_3_lightCell", "pawn_3_3_takeWhite"});
         selectedPiece = nullptr;
         clearPieces();
         // The order matters: the rows below address the black pawn as pieces[0] and the white one
         // as pieces[1].
         setPiece(*this, "blackPawn", kKindBlackPawn, 2, 4);
         setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6);
         showPieces();
       }},
      {"pawn_3_3_whiteStart",
       [this] {
         // The two-square advance from (3, 6) to (3, 4) ends beside the black pawn on (2, 4),
         // having passed (3, 5), the cell that lights up next.
         if (pieces.size() >= 2) glide(pieces[1], 3, 4, 1000);
       }},
      {"pawn_3_3_lightCell",
       [this] {
         if (board) board->markCell(3, 5, true);
       }},
      {"pawn_3_3_takeWhite",
       [this] {
         if (pieces.size() >= 2) {
           // In a capture in passing the black pawn lands on the square that was passed over, (3,
           // 5), and not on (3, 4), so the white pawn has to be hidden separately.
           glide(pieces[0], 3, 5, 500);
           pieces[1]->hide();
         }
       }},
      {"pawn_3_3_end",
       [this] {
         playScript(*this, {"pawn_3_4_start"});
         hidePieces();
         if (board) board->clearMarks();
       }},
      {"pawn_3_4_start",
       [this] {
         // Clears the selection along with the old board; the glide below finds the new pawn as
         // the last piece in the list.
         selectedPiece = nullptr;
         clearPieces();
         step = 10;
         say(*this, "pawn_3_4", false);
         playScript(*this, {"pawn_3_4_whitePawnMove", "pawn_3_4_lightHorizon", "pawn_3_4_pawnToQueen",
                            "pawn_3_4_pawnToRook", "pawn_3_4_pawnToKnight", "pawn_3_4_pawnToBishop", "pawn_3_4_end"});
         setPiece(*this, "whitePawn", kKindWhitePawn, 3, 6)->show();
       }},
      {"pawn_3_4_whitePawnMove",
       [this] {
         // Six squares up the file in three seconds, from row 6 to row 0, the row where a white
         // pawn is promoted and which lights up as well.
         if (!pieces.empty()) glide(pieces.back(), 3, 0, 3000);
       }},
      {"pawn_3_4_lightHorizon", [this] { markRow(*this, 0); }},
      {"pawn_3_4_end",
       [this] {
         playScript(*this, {"pawn_3_5_start"});
         hidePieces();
         if (board) board->clearMarks();
       }},
      {"pawn_3_8_hide", [this] { showEndTask(); }},
  };
  addRows(data.rows, {"pawn_3_4_pawnToQueen", "pawn_3_4_pawnToRook", "pawn_3_4_pawnToKnight", "pawn_3_4_pawnToBishop"},
          [this](const std::string& name) {
            // The piece word is cut from the script name: pawn_3_4_pawnToQueen leaves Queen, which
            // becomes whiteQueen. A new promotion name therefore has to end in the exact word used
            // in the piece names.
            const std::string piece = name.substr(std::string("pawn_3_4_pawnTo").size());
            // Hides the pawn the first time and the previous promoted piece after that, so one
            // piece at a time shows on (3, 0).
            hideLastPiece(*this);
            LessonPiece* promoted = setPiece(*this, "white" + piece, kKindNone, 3, 0);
            // The piece is placed without a kind and receives it from its name here, so one row
            // serves all four promotions.
            promoted->setKindByName("white" + piece);
            promoted->show();
          });
  // Tasks 5 to 8 run at steps 11 to 14, an offset of 6, and judgeStage3 depends on that numbering.
  // Odd tasks use a white pawn and even ones a black pawn: 5 and 6 are the blockers, 7 and 8 the
  // captures.
  addTaskRows(data.rows, *this, "pawn_3_", 5, 8, 6, [this](int task) {
    selectedPiece = nullptr;
    clearPieces();
    if (task <= 6)
      placeBlockers(task == 5);
    else
      placeCaptures(task == 7);
    showPieces();
    // One for each capture square; judgeStage3 counts down to 0 and then ends the task. The
    // blocker tasks look at the visible pieces instead and need no count.
    if (task >= 7) counter = 2;
  });
  // judgeStage3 plays these names when a task is solved, and each leads on to the next task.
  // pawn_3_8_hide has its own row above, because it ends the stage.
  addRows(data.rows, {"pawn_3_5_hide", "pawn_3_6_hide", "pawn_3_7_hide"}, [this](const std::string& name) {
    hidePieces();
    const char* next = name == "pawn_3_5_hide"   ? "pawn_3_6_start"
                       : name == "pawn_3_6_hide" ? "pawn_3_7_start"
                                                 : "pawn_3_8_start";
    playScript(*this, {next});
  });
  return data;
}

}  // namespace lessons
