// The lesson board and lesson pieces: cell geometry, piece lookups, marks,
// random cells, stripes, fades, timed moves, dragging and the diagonals.

#include "LessonTestSupport.h"
#include "lessons/core/LearnBoard.h"
#include "lessons/core/LessonPiece.h"

#include <algorithm>
#include <set>

using lessons::CellList;
using lessons::LearnBoard;
using lessons::LearnBoardCell;
using lessons::LessonPiece;

namespace {

// The cells are 842 / 8 = 105.25 wide and 840 / 8 = 105 high. The board spans x from 540 to 1382
// and y from 170 to 1010, and the numbers in the tests below rely on this.
LearnBoard boardWithoutScene() { return LearnBoard(842, 840, 540, 170, nullptr); }

// Repeated cells fall together, so comparing the size of the set with that of the list shows
// whether the cells are distinct.
std::set<std::pair<int, int>> asSet(const CellList& cells) {
  std::set<std::pair<int, int>> out;
  for (const ofVec2f& c : cells) out.insert({static_cast<int>(c.x), static_cast<int>(c.y)});
  return out;
}

}  // namespace

TEST(LearnBoard, PointsBecomeCellsWithTheLeftAndTopBordersInside) {
  LearnBoard board = boardWithoutScene();
  EXPECT_FLOAT_EQ(board.cellWidth, 105.25f);
  EXPECT_FLOAT_EQ(board.cellHeight, 105.0f);
  // A point off the board loses both coordinates, even if one of them would fit: x = 700 lies over
  // column 1, but with y = 169.9 the answer is -1, -1. On the board a cell is light when column +
  // row is even.
  struct Case {
    float x, y;
    int column, row;
    bool light;
  } cases[] = {
      {540, 170, 0, 0, true},          // top-left corner: a8, light
      {539.9f, 500, -1, -1, true},     // left of the board
      {700, 169.9f, -1, -1, true},     // above it
      {1382, 500, -1, -1, true},       // right border: outside
      {700, 1010, -1, -1, true},       // bottom border: outside
      {1381.9f, 1009.9f, 7, 7, true},  // h1, light
      {540, 1009, 0, 7, false},        // a1, dark
      {645.25f, 170, 1, 0, false},     // the next column starts exactly there
      {645.24f, 274.9f, 0, 0, true},
  };
  for (const Case& c : cases) {
    LearnBoardCell cell = board.cellAt(c.x, c.y);
    EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(cell.light, c.light) << c.x << "," << c.y;
    EXPECT_EQ(cell.piece, nullptr);
  }
  // Lookups by cell index give the same -1, -1 answer as lookups by point, whichever side the
  // index leaves the board on.
  for (auto outside : {std::pair<int, int>{-1, 0}, {8, 0}, {0, 8}, {3, -2}}) {
    LearnBoardCell cell = board.pieceAt(outside.first, outside.second);
    EXPECT_EQ(cell.column, -1);
    EXPECT_EQ(cell.row, -1);
  }
}

TEST(LearnBoard, TheLastPiecePlacedOnACellIsTheOneReported) {
  LearnBoard board = boardWithoutScene();
  LessonPiece first(nullptr, nullptr, lessons::kKindWhiteRook), second(nullptr, nullptr, lessons::kKindBlackPawn);
  board.placePiece(&first, 3, 4);
  board.placePiece(&second, 3, 4);
  // Placing a piece again does not move it to the end of the list. That order decides which of two
  // pieces on a cell is reported, so second still wins.
  board.placePiece(&first, 3, 4);  // already on the list: stays first
  EXPECT_EQ(board.boardPieces.size(), 2u);
  EXPECT_EQ(board.pieceAt(3, 4).piece, &second);
  // The point lies one pixel inside the cell's top-left corner, at (856.75, 591), so both lookups
  // must agree.
  EXPECT_EQ(board.cellAt(540 + 3 * 105.25f + 1, 170 + 4 * 105 + 1).piece, &second);
  // Outside the board the piece stays where it was.
  board.placePiece(&second, 8, 4);
  EXPECT_EQ(second.column, 3);
  // A piece between cells (dragged) is on no cell.
  second.column = 3.5f;
  // The dragged piece is still on the board's list, but 3.5 matches no whole column, so the lookup
  // falls back to the piece beneath it.
  EXPECT_EQ(board.pieceAt(3, 4).piece, &first);
}

TEST(LearnBoard, MarksAlertCellsAndClearing) {
  LearnBoard board = boardWithoutScene();
  board.markCell(2, 2, true);
  board.markCell(2, 2, true);
  board.markCell(9, 2, true);  // ignored
  // Marking the same cell twice stores it twice, while column 9 adds nothing.
  EXPECT_EQ(board.markedCells.size(), 2u);
  // One unmark must remove both entries; if it took only one, the cell would stay striped.
  board.markCell(2, 2, false);
  EXPECT_TRUE(board.markedCells.empty());

  board.markAlertCell(4, 5);
  board.markCell(4, 4, true);
  // The alert list is consulted before the light and dark colours: (4, 5) would otherwise be dark.
  // The colour depends on the cell alone, so (3, 4) has one without being marked.
  EXPECT_EQ(board.markColour(ofVec2f(4, 5)), ofColor(255, 0, 0, 255));
  EXPECT_EQ(board.markColour(ofVec2f(4, 4)), ofColor(240, 222, 21, 255));   // light
  EXPECT_EQ(board.markColour(ofVec2f(3, 4)), ofColor(249, 232, 152, 255));  // dark
  // Only the marks go. The alert cells survive, which is why the same cell turns red again when it
  // is marked below.
  board.clearMarks();
  EXPECT_TRUE(board.markedCells.empty());
  EXPECT_EQ(board.alertCells.size(), 1u);
  board.markCell(4, 5, true);  // marked again later: still red
  EXPECT_EQ(board.markColour(board.markedCells[0]), ofColor(255, 0, 0, 255));
}

TEST(LearnBoard, RandomCellsAreDistinctAndOfTheAskedColours) {
  LearnBoard board = boardWithoutScene();
  // A fixed seed makes a failing round repeatable.
  ofSeedRandom(5);
  for (int round = 0; round < 20; ++round) {
    CellList cells = board.randomCells(3, 3);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(asSet(cells).size(), 6u);
    int light = 0;
    // Adds 1 for each light cell, one whose column + row is even.
    for (const ofVec2f& c : cells) light += (static_cast<int>(c.x + c.y) % 2 == 0);
    EXPECT_EQ(light, 3);
  }
  // 32 light and 32 dark cells are the whole board, so the set must hold all 64.
  CellList all = board.randomCells(32, 32);
  EXPECT_EQ(asSet(all).size(), 64u);
  CellList sorted = all;
  // Sorted by column, then row, to give an ordered list that the drawn one must differ from.
  std::sort(sorted.begin(), sorted.end(),
            [](const ofVec2f& a, const ofVec2f& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  EXPECT_NE(all, sorted) << "drawn in random order";
  // More than the board holds: every cell of that colour.
  EXPECT_EQ(board.randomCells(40, 0).size(), 32u);
  // The same seed repeats the draw.
  ofSeedRandom(9);
  CellList once = board.randomCells(4, 4);
  ofSeedRandom(9);
  EXPECT_EQ(board.randomCells(4, 4), once);
}

TEST(LearnBoard, StripesStayInsideTheirCellAndMoveWithThePhase) {
  LearnBoard board = boardWithoutScene();
  for (ofVec2f cell : {ofVec2f(0, 0), ofVec2f(7, 7), ofVec2f(3, 5)}) {
    float x0 = board.x + cell.x * board.cellWidth, y0 = board.y + cell.y * board.cellHeight;
    // 0.999 tests the end of the cycle, where the bands have moved furthest and could spill over
    // the right border.
    for (float phase : {0.0f, 0.25f, 0.5f, 0.999f}) {
      auto quads = board.markStripes(cell, phase);
      ASSERT_EQ(quads.size(), 8u);
      for (const auto& q : quads) {
        // The bounds are checked without tolerance, so every corner of a band has to be cut off
        // exactly at the cell's border.
        for (const ofVec2f& p : q) {
          EXPECT_GE(p.x, x0);
          EXPECT_LE(p.x, x0 + board.cellWidth);
          EXPECT_GE(p.y, y0);
          EXPECT_LE(p.y, y0 + board.cellHeight);
        }
      }
    }
    // The first band starts at the corner and moves right by a quarter cell per second.
    EXPECT_FLOAT_EQ(board.markStripes(cell, 0)[0][0].x, x0);
    // Half a phase moves the band by an eighth of a cell, 105.25 / 8 = 13.16 pixels; for cell (0,
    // 0) its left edge goes from 540 to about 553.16.
    EXPECT_FLOAT_EQ(board.markStripes(cell, 0.5f)[0][0].x, x0 + board.cellWidth / 8);
  }
}

TEST(LearnBoard, DiagonalCells) {
  CellList corner = lessons::diagonalCells(2, 7);
  // The start cell comes four times, then the cells follow by growing distance: (1, 6) and (3, 6)
  // one step away, (0, 5) and (4, 5) two steps, and so on. Callers that count cells must allow for
  // the repeats.
  CellList expected = {{2, 7}, {2, 7}, {2, 7}, {2, 7}, {1, 6}, {3, 6}, {0, 5}, {4, 5}, {5, 4}, {6, 3}, {7, 2}};
  EXPECT_EQ(corner, expected);
  CellList origin = lessons::diagonalCells(0, 0);
  // Four times the corner itself plus the seven other cells of the long diagonal.
  ASSERT_EQ(origin.size(), 11u);
  EXPECT_EQ(origin.back(), ofVec2f(7, 7));
  // From (3, 3) there are seven further cells on one diagonal and six on the other.
  EXPECT_EQ(asSet(lessons::diagonalCells(3, 3)).size(), 14u);  // 13 diagonal cells and the cell itself
}

TEST(LessonPiece, KindsByName) {
  LessonPiece piece(nullptr, nullptr, lessons::kKindNone);
  struct {
    const char* name;
    int kind;
  } table[] = {{"battery", 1},    {"toy", 2},         {"blackBishop", 3}, {"whiteKing", 6}, {"blackKnight", 7},
               {"whitePawn", 10}, {"blackQueen", 11}, {"whiteRook", 14},  {"none", 0}};
  for (const auto& row : table) {
    // One piece goes through all the rows, so the last one also shows that "none" sets a kind back
    // to 0.
    piece.setKindByName(row.name);
    EXPECT_EQ(piece.kind, row.kind) << row.name;
  }
  piece.setKindByName("whiteRook");
  piece.setKindByName("WhiteRook");  // not in the table: unchanged
  EXPECT_EQ(piece.kind, 14);
}

TEST(LessonPiece, HitTestCoversItsCellOnly) {
  LessonPiece piece(nullptr, nullptr, lessons::kKindWhiteRook);
  piece.setCell(2, 3);
  // Cell (2, 3) covers x from 750.5 up to 855.75 and y from 485 up to 590. Its left and top
  // borders belong to it, its right and bottom ones to the neighbours, so no point hits two
  // adjacent cells.
  EXPECT_TRUE(piece.hitTest(540, 170, 105.25f, 105, 540 + 2 * 105.25f, 170 + 3 * 105));
  EXPECT_TRUE(piece.hitTest(540, 170, 105.25f, 105, 540 + 3 * 105.25f - 0.01f, 170 + 4 * 105 - 0.01f));
  EXPECT_FALSE(piece.hitTest(540, 170, 105.25f, 105, 540 + 3 * 105.25f, 170 + 3 * 105));
  EXPECT_FALSE(piece.hitTest(540, 170, 105.25f, 105, 540 + 2 * 105.25f - 0.01f, 170 + 3 * 105));
}

// The pieces here need real sprites and sounds, so each test runs on the loaded chess scene with
// the stepped clock.
class PieceOnContent : public lesson_test::SceneFixture {};

TEST_F(PieceOnContent, FadesInOnlyOnceShownAtTheFrameRateFactor) {
  for (float fps : {60.0f, 90.0f}) {
    clock.fixFrameRate(fps);
    LessonPiece piece(object("learn", "whiteRook"), scene.get(), lessons::kKindWhiteRook);
    for (int i = 0; i < 10; ++i) piece.update();
    EXPECT_EQ(piece.opacity, 0) << "invisible until shown";
    EXPECT_TRUE(piece.isHidden());
    piece.show();
    EXPECT_FALSE(piece.isHidden());
    piece.update();
    // The first step is 255 * 0.15 = 38.25 at 60 frames per second and 255 * 0.1 = 25.5 at 90, so
    // the fade takes about the same time at either rate.
    EXPECT_NEAR(piece.opacity, 255 * (30 / fps * 0.3f), 0.01) << fps;
    for (int i = 0; i < 200; ++i) piece.update();
    EXPECT_NEAR(piece.opacity, 255, 0.5);
    piece.hide();
    // Hiding does not blank the piece at once; the opacity falls through further updates.
    piece.update();
    EXPECT_LT(piece.opacity, 255);
  }
}

TEST_F(PieceOnContent, ATimedMoveEndsOnItsCellWithOneMoveSound) {
  LessonPiece piece(object("learn", "blackKnight"), scene.get(), lessons::kKindBlackKnight);
  piece.setCell(1, 0);
  stopSounds();
  piece.startMove(2, 2, 500);
  // The callback holds a reference to the local piece, so frames may be stepped only while that
  // piece exists.
  perFrame = [&] { piece.update(); };
  frames(15);  // 250 ms: half way
  // One frame is about 1/30 of the 500 ms move. That is 0.033 of a column but 0.067 of a row,
  // since the row travels two cells, hence the wider tolerance below.
  EXPECT_NEAR(piece.column, 1.5f, 0.05f);
  EXPECT_NEAR(piece.row, 1.0f, 0.1f);
  EXPECT_FALSE(soundPlaying("move_piece"));
  // A moveDuration of 0 marks a finished move.
  ASSERT_TRUE(until([&] { return piece.moveDuration == 0; }, 40));
  // Exact equality matters: pieceAt finds only pieces on whole cells, so a move that stopped at
  // 1.99 would leave the piece on none.
  EXPECT_EQ(piece.column, 2);
  EXPECT_EQ(piece.row, 2);
  EXPECT_TRUE(soundPlaying("move_piece"));
  // The sound plays out and is not started again.
  frames(30);
  EXPECT_FALSE(soundPlaying("move_piece"));
  EXPECT_EQ(piece.column, 2);
}

TEST_F(PieceOnContent, DraggingPutsThePiecesMiddleUnderTheFinger) {
  LearnBoard board(842, 840, 540, 170, scene.get());
  LessonPiece piece(object("learn", "whiteQueen"), scene.get(), lessons::kKindWhiteQueen);
  ofVec2f size = object("learn", "whiteQueen")->getSize();
  // With a size of zero the checks below could not tell the middle of the piece from its corner.
  ASSERT_GT(size.x, 0);
  piece.setCellFromPoint(540, 170, board.cellWidth, board.cellHeight, 800, 600);
  // Turns the fractional cell back into scene pixels, the reverse of what setCellFromPoint did.
  float left = 540 + piece.column * board.cellWidth, top = 170 + piece.row * board.cellHeight;
  EXPECT_NEAR(left + size.x / 2, 800, 0.01);
  EXPECT_NEAR(top + size.y / 2, 600, 0.01);
  // Off the board: no bounds.
  piece.setCellFromPoint(540, 170, board.cellWidth, board.cellHeight, 100, 100);
  EXPECT_LT(piece.column, 0);

  // A toy is drawn at half size, so a quarter of its frame sits left of the finger.
  LessonPiece toy(scene.get(), "bug");
  ASSERT_NE(toy.sprite, nullptr);
  ASSERT_NE(toy.sound, nullptr);
  EXPECT_EQ(toy.sound->getName(), "bug_sound");
  toy.setCellFromPoint(540, 170, board.cellWidth, board.cellHeight, 800, 600);
  EXPECT_NEAR(540 + toy.column * board.cellWidth + toy.sprite->getFrameSize() / 4.0f, 800, 0.01);
}

TEST_F(PieceOnContent, ToysStepTheirFramesBackAndForth) {
  LessonPiece toy(scene.get(), "butterfly");
  ASSERT_NE(toy.sprite, nullptr);
  // The frame sequence expected below holds only for a sprite of four frames.
  ASSERT_EQ(toy.sprite->getFrameCount(), 4);
  int duration = toy.sprite->getFrameDuration();
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    // One millisecond more than a frame lasts, so every call has a step due.
    clock.advanceMillis(static_cast<uint64_t>(duration) + 1);
    toy.stepFrame(true);
    seen.push_back(toy.frame);
  }
  // The end frames are not shown twice in a row: after 3 comes 2, and after 0 comes 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2}));
  // Without start a toy standing on frame 0 stays there.
  LessonPiece still(scene.get(), "butterfly");
  clock.advanceMillis(static_cast<uint64_t>(duration) + 1);
  still.stepFrame(false);
  EXPECT_EQ(still.frame, 0);
}

TEST_F(PieceOnContent, ARandomToyIsOneOfTheRobotsLayer) {
  std::set<std::string> names;
  for (int i = 0; i < 40; ++i) {
    LessonPiece toy(scene.get(), "");
    ASSERT_NE(toy.sprite, nullptr);
    names.insert(toy.sprite->getName());
  }
  // The set ignores repeats, so the sizes match only if every toy came up at least once. A much
  // larger layer would need more than 40 draws.
  EXPECT_EQ(names.size(), scene->getLayer("robots")->getObjects().size());
  // A toy whose sprite the content lacks has none and is not drawn.
  LessonPiece missing(scene.get(), "dragon");
  EXPECT_EQ(missing.sprite, nullptr);
  EXPECT_EQ(missing.kind, lessons::kKindToy);
  // Nothing is compared here; the call only has to return although the sprite is null.
  missing.draw(540, 170, 105.25f, 105);
}
