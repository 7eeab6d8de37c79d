// The checkers moves lesson's random exercise boards, headless: every board
// over many seeds and every forced start, with the checkers engine judging
// the capture boards (the lesson's first captures are the engine's).

#include "CheckersOracle.h"
#include "StubLesson.h"
#include "lessons/checkers/CheckerBoards.h"
#include "lessons/checkers/CheckerCaptures.h"
#include "lessons/chess/PieceLessonParts.h"
#include "ofRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace checker_boards_test {
namespace {

using lessons::CellList;
using lessons::LessonPiece;

constexpr int kWhiteMan = lessons::kKindWhitePawn, kBlackMan = lessons::kKindBlackPawn;

// Rows count from the top and cells are stored as floats, so both are cast to whole numbers before
// the parity test. (0, 7) sums to 7 and is dark; (0, 0) sums to 0 and is light.
bool dark(const LessonPiece& p) { return (static_cast<int>(p.column) + static_cast<int>(p.row)) % 2 == 1; }
bool corner(const ofVec2f& c) { return (c.x == 0 || c.x == 7) && (c.y == 0 || c.y == 7); }
// Equal cells are ruled out first, because both distances would be 0 and pass as a diagonal. The
// exact float comparison holds since cells are whole numbers.
bool onDiagonal(const ofVec2f& a, const ofVec2f& b) { return a != b && std::abs(a.x - b.x) == std::abs(a.y - b.y); }

// A draw that answers the scripted indexes first (clamped to the list), then
// seeded random ones.
lessons::CellDraw scripted(std::vector<int> script) {
  // The position in the script is held through a shared pointer, so copies of the returned
  // function go on from the same place instead of each starting the script again.
  auto next = std::make_shared<size_t>(0);
  return [script, next](int n) {
    // An index past the end of the list becomes its last entry: 8 with n = 5 answers 4. A script
    // can therefore name a large index without knowing how long the list is.
    if (*next < script.size()) return std::min(script[(*next)++], n - 1);
    // Once the script is used up the draws are random, so tests that script only the first choice
    // seed the generator to vary the rest of the board.
    return lessons::drawCellIndex(n);
  };
}

class Boards : public ::testing::Test {
 protected:
  // A fresh lesson with an empty board and no scene (pictures and toy sprites absent).
  void fresh() {
    // The lesson is replaced as a whole, so nothing from the previous board counts in the next
    // one. Each loop pass has to call this before it builds, and pointers to pieces of an earlier
    // pass must not be used afterwards.
    lesson = std::make_unique<lesson_test::CheckersStub>();
    lesson->board = std::make_unique<lessons::LearnBoard>(842, 840, 540, 170, nullptr);
  }
  // Every piece stands on its own cell, on the board list, at home, and shows.
  void expectSoundBoard() {
    std::set<std::pair<int, int>> cells;
    for (LessonPiece* p : lesson->pieces) {
      // insert reports false in second when the cell is already in the set, which is how a doubly
      // occupied cell shows up.
      EXPECT_TRUE(cells.insert({int(p->column), int(p->row)}).second)
          << "two pieces on " << p->column << ", " << p->row;
      EXPECT_FALSE(p->isHidden());
      EXPECT_EQ(ofVec2f(p->homeColumn, p->homeRow), ofVec2f(p->column, p->row));
      // The search is by pointer: the board must list this very piece, not one that merely has the
      // same kind and cell.
      EXPECT_NE(std::find(lesson->board->boardPieces.begin(), lesson->board->boardPieces.end(), p),
                lesson->board->boardPieces.end());
    }
  }
  int count(int kind) const {
    return static_cast<int>(std::count_if(lesson->pieces.begin(), lesson->pieces.end(),
                                          [kind](LessonPiece* p) { return p->kind == kind; }));
  }
  // Runs the lesson's own search for one piece and writes each landing as a from and first landing
  // pair in the engine's square names, so that the two sides can be compared directly.
  std::vector<lesson_test::CheckersOracleMove> lessonFirstCaptures(const LessonPiece& piece, int victim, bool queen) {
    CellList landings;
    if (queen) {
      std::array<CellList, 4> byDirection;
      std::array<LessonPiece*, 4> captured;
      lessons::findQueenCaptures(*lesson->board, int(piece.column), int(piece.row), victim, byDirection, captured);
      // The queen search groups landings by direction. The comparison needs only the cells, so the
      // four lists are joined into one.
      for (const CellList& d : byDirection) landings.insert(landings.end(), d.begin(), d.end());
    } else {
      std::vector<LessonPiece*> captured;
      lessons::findCaptures(*lesson->board, int(piece.column), int(piece.row), victim, landings, captured);
    }
    std::vector<lesson_test::CheckersOracleMove> moves;
    for (const ofVec2f& c : landings)
      moves.push_back({lesson_test::checkersSquare(int(piece.column), int(piece.row)),
                       lesson_test::checkersSquare(int(c.x), int(c.y))});
    // Sorting makes the result independent of search order; the callers compare whole vectors or
    // use binary_search, and both rely on it.
    std::sort(moves.begin(), moves.end());
    return moves;
  }

  std::unique_ptr<lesson_test::CheckersStub> lesson;
  lessons::CheckerPictures pictures;
};

// Every draw of both men of each colour and of each toy.
TEST_F(Boards, EachManGetsItsOwnToyOneStepAheadOnEveryDraw) {
  int boards = 0;
  // The loop bounds fix how many choices are tried. Since scripted clamps large indexes, a shorter
  // candidate list in the builder would repeat boards here rather than fail.
  for (int w1 = 0; w1 < 9; ++w1)
    for (int w2 = 0; w2 < 8; ++w2)
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
          for (int b1 = 0; b1 < 9; ++b1)
            for (int b2 = 0; b2 < 8; ++b2)
              for (int c = 0; c < 2; ++c)
                for (int d = 0; d < 2; ++d) {
                  fresh();
                  const auto task =
                      lessons::buildMenOntoToys(*lesson, pictures, scripted({w1, w2, a, b, b1, b2, c, d}));
                  ++boards;
                  // ASSERT leaves the test at the first bad board. With 82,944 boards, a check
                  // that carried on could report the same fault thousands of times.
                  ASSERT_EQ(lesson->pieces.size(), 8u);
                  // The order of the task slots is part of what is tested: two men, then their two
                  // toys, first for white and then for black.
                  const int kinds[] = {kWhiteMan, kWhiteMan, 2, 2, kBlackMan, kBlackMan, 2, 2};
                  for (int i = 0; i < 8; ++i) ASSERT_EQ(task[i]->kind, kinds[i]) << i;
                  std::set<std::pair<int, int>> cells;
                  for (LessonPiece* p : task) {
                    ASSERT_TRUE(cells.insert({int(p->column), int(p->row)}).second);
                    ASSERT_TRUE(dark(*p));
                    ASSERT_FALSE(p->isHidden());
                  }
                  // A man's toy sits two slots after him, so man 0 pairs with slot 2 and man 5
                  // with slot 7.
                  for (int man : {0, 1, 4, 5}) {
                    const LessonPiece& m = *task[man];
                    const LessonPiece& toy = *task[man + 2];
                    // Row 0 is at the top and white moves towards it: a white man on row 6 needs
                    // his toy on row 5, a black man on row 1 needs his on row 2.
                    const float ahead = m.kind == kWhiteMan ? -1.0f : 1.0f;
                    ASSERT_EQ(toy.row, m.row + ahead);
                    ASSERT_EQ(std::abs(toy.column - m.column), 1.0f);
                  }
                }
  EXPECT_EQ(boards, 9 * 8 * 2 * 2 * 9 * 8 * 2 * 2);
}

TEST_F(Boards, MenOntoToysOverManySeedsKeepTheBlackMenOffRowTwoBesideAWhiteManOnRowFive) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    ofSeedRandom(seed);
    fresh();
    const auto task = lessons::buildMenOntoToys(*lesson, pictures);
    expectSoundBoard();
    const bool whiteOnRow5 = task[0]->row == 5 || task[1]->row == 5;
    // Only boards with a white man on row 5 restrict the black men; for the others the loop checks
    // just that the board is sound.
    if (whiteOnRow5) {
      EXPECT_LT(task[4]->row, 2) << seed;
      EXPECT_LT(task[5]->row, 2) << seed;
    }
  }
}

TEST_F(Boards, QueenPathZigZagsOffTheCornersFromAnInnerStart) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    ofSeedRandom(seed);
    fresh();
    const CellList toys = lessons::buildQueenPath(*lesson, pictures);
    expectSoundBoard();
    // Must come before the loop below, which indexes pieces 1 to 4.
    ASSERT_EQ(lesson->pieces.size(), 5u);
    const LessonPiece& queen = *lesson->pieces.front();
    EXPECT_EQ(queen.kind, lessons::kKindWhiteBishop) << "the path's queen carries the code 4";
    EXPECT_TRUE(queen.column >= 2 && queen.column <= 5 && queen.row >= 2 && queen.row <= 5);
    ASSERT_EQ(toys.size(), 4u);
    // The queen's cell goes in front, so path[k] and pieces[k] speak of the same toy and path[k -
    // 1] is where the queen stands before taking it.
    CellList path{ofVec2f(queen.column, queen.row)};
    path.insert(path.end(), toys.begin(), toys.end());
    // For k = 3 the toy must share a diagonal with path[2], while the inner loop runs j over 0 and
    // 1 and forbids any diagonal shared with the queen's start or the first toy.
    for (size_t k = 1; k < path.size(); ++k) {
      EXPECT_EQ(lesson->pieces[k]->kind, lessons::kKindToy);
      EXPECT_EQ(ofVec2f(lesson->pieces[k]->column, lesson->pieces[k]->row), path[k]);
      EXPECT_FALSE(corner(path[k]));
      EXPECT_TRUE(onDiagonal(path[k - 1], path[k]));
      // Off every diagonal of the cells before the previous one: a zig-zag.
      for (size_t j = 0; j + 1 < k; ++j) EXPECT_FALSE(onDiagonal(path[j], path[k]) || path[j] == path[k]) << j << k;
    }
  }
}

// Start (2, 3), then (3, 2) (candidate 1), then (1, 0) (candidate 2): every
// diagonal cell of (1, 0) is already on a diagonal of the path, so the path
// is drawn again from a new start.
TEST_F(Boards, QueenPathDeadEndDrawsANewPath) {
  ofSeedRandom(5);
  // From (1, 0) one diagonal holds only (0, 1), which lies on a diagonal of (2, 3); the other, (2,
  // 1) to (7, 6), runs through (3, 2). That leaves no cell for the next toy.
  const std::vector<int> script{2, 3, 1, 2};
  size_t call = 0;
  int starts = 0;
  const CellList path = lessons::queenPathCells([&](int lo, int hi) {
    // Draws with a lower bound of 2 are taken as start coordinates. The first start uses two of
    // them, so a count of four or more proves that a second start was drawn.
    if (lo == 2) ++starts;
    if (call < script.size()) return script[call++];
    return lessons::randomBetween(lo, hi - 1);
  });
  EXPECT_GE(starts, 4) << "a second start (two draws each)";
  ASSERT_EQ(path.size(), 5u);
  for (size_t k = 1; k < 5; ++k) {
    EXPECT_TRUE(onDiagonal(path[k - 1], path[k]));
    EXPECT_FALSE(corner(path[k]));
  }
}

TEST_F(Boards, ManCaptureBoardFromEveryStartCellOffersACaptureTheEngineAgreesWith) {
  struct Side {
    bool white;
    int man, victim, backRow, firstRow;
  };
  // The start rows leave out the victims' back row: white men start on rows 1 to 7 with black men
  // on row 0, black men on rows 0 to 6 with white men on row 7.
  for (const Side side : {Side{true, kWhiteMan, kBlackMan, 0, 1}, Side{false, kBlackMan, kWhiteMan, 7, 0}}) {
    // Seven rows of four dark cells make 28 starts. For white, start 27 gives row 1 + 27 / 4 = 7.
    for (int start = 0; start < 28; ++start) {
      for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << (side.white ? "white" : "black") << " start " << start << " seed " << seed);
        ofSeedRandom(seed);
        fresh();
        LessonPiece* man = lessons::buildManCaptureBoard(*lesson, pictures, side.white, scripted({start}));
        expectSoundBoard();
        ASSERT_EQ(man, lesson->pieces.front());
        EXPECT_EQ(man->kind, side.man);
        // The start cells: the dark cells of the seven rows, row by row.
        EXPECT_EQ(int(man->row), side.firstRow + start / 4);
        EXPECT_TRUE(dark(*man));
        // The victim beside the man, the four dark cells of the back row and five further men: ten
        // in all.
        EXPECT_EQ(count(side.victim), 1 + 4 + 5);
        for (int column = 0; column < 8; ++column) {
          // Skips the light cells, leaving columns 1, 3, 5, 7 on row 0 and 0, 2, 4, 6 on row 7.
          if ((column + side.backRow) % 2 == 0) continue;
          const LessonPiece* back = lesson->board->pieceAt(column, side.backRow).piece;
          ASSERT_NE(back, nullptr);
          EXPECT_EQ(back->kind, side.victim);
        }
        // The first victim stands next to the man with its landing free.
        const LessonPiece& first = *lesson->pieces[1];
        EXPECT_EQ(std::abs(first.column - man->column), 1.0f);
        EXPECT_EQ(std::abs(first.row - man->row), 1.0f);
        const auto lessonMoves = lessonFirstCaptures(*man, side.victim, false);
        ASSERT_FALSE(lessonMoves.empty());
        // Mirrors the man's cell through the victim: from (0, 7) over (1, 6) the landing is (2,
        // 5).
        const ofVec2f landing(2 * first.column - man->column, 2 * first.row - man->row);
        EXPECT_EQ(lesson->board->pieceAt(int(landing.x), int(landing.y)).piece, nullptr);
        // The engine's captures of the man are exactly the lesson's first jumps.
        auto engineMoves = lesson_test::checkersMovesOf(lesson->pieces, side.white);
        std::sort(engineMoves.begin(), engineMoves.end());
        // Only first jumps are compared, so engine entries with the same start and first landing
        // count once. unique drops neighbours only, hence the sort before it.
        engineMoves.erase(std::unique(engineMoves.begin(), engineMoves.end()), engineMoves.end());
        EXPECT_EQ(engineMoves, lessonMoves);
      }
    }
  }
}

TEST_F(Boards, ManCaptureBoardPutsTheFirstVictimOnTheCellsTheLessonShows) {
  struct Case {
    bool white;
    ofVec2f man, victim;
  };
  // The man on (1, 2) has neighbours (0, 1), (2, 1), (0, 3) and (2, 3). The first two are on row 1
  // and the third is in a border column, so (2, 3) is left.
  const Case cases[] = {
      {true, {0, 7}, {1, 6}},  {true, {6, 1}, {5, 2}},
      {true, {1, 2}, {2, 3}},  // rows 1 and 7 and the border columns are skipped
      {false, {7, 6}, {6, 5}}, {false, {1, 6}, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.man.x << ", " << c.man.y);
    const CellList starts = [&] {
      CellList cells;
      for (int r = c.white ? 1 : 0; r <= (c.white ? 7 : 6); ++r)
        for (int col = 0; col < 8; ++col)
          if ((col + r) % 2 == 1) cells.emplace_back(col, r);
      return cells;
    }();
    // Turns the cell into the index the builder's first draw expects, which works only while this
    // list has the builder's order. For white, (6, 1) is index 3 and (0, 7) is index 24.
    const int index = static_cast<int>(std::find(starts.begin(), starts.end(), c.man) - starts.begin());
    ofSeedRandom(9);
    fresh();
    lessons::buildManCaptureBoard(*lesson, pictures, c.white, scripted({index}));
    EXPECT_EQ(ofVec2f(lesson->pieces[0]->column, lesson->pieces[0]->row), c.man);
    EXPECT_EQ(ofVec2f(lesson->pieces[1]->column, lesson->pieces[1]->row), c.victim);
  }
}

TEST_F(Boards, QueenCaptureBoardFromEveryCellHasOneOrTwoVictimsWithLandingsAndFiveMenOff) {
  for (bool white : {true, false}) {
    for (int start = 0; start < 32; ++start) {
      for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << (white ? "white" : "black") << " cell " << start << " seed " << seed);
        ofSeedRandom(seed);
        fresh();
        LessonPiece* queen = lessons::buildQueenCaptureBoard(*lesson, pictures, white, scripted({start}));
        expectSoundBoard();
        EXPECT_EQ(queen->kind, white ? lessons::kKindWhiteQueen : lessons::kKindBlackQueen);
        EXPECT_EQ(int(queen->row), start / 4);
        EXPECT_TRUE(dark(*queen));
        const int victim = white ? kBlackMan : kWhiteMan;
        const ofVec2f q(queen->column, queen->row);
        int onDiagonals = 0;
        for (LessonPiece* p : lesson->pieces) {
          if (p == queen) continue;
          EXPECT_EQ(p->kind, victim);
          const ofVec2f cell(p->column, p->row);
          // The men off the queen's diagonals are the five extras; they are counted through the
          // total size below.
          if (!onDiagonal(q, cell)) continue;
          ++onDiagonals;
          // A man on the border has no cell behind him along the queen's diagonal, so he could not
          // be captured.
          EXPECT_TRUE(cell.x >= 1 && cell.x <= 6 && cell.y >= 1 && cell.y <= 6) << "off the border";
        }
        EXPECT_GE(onDiagonals, 1);
        EXPECT_LE(onDiagonals, 2);
        EXPECT_EQ(static_cast<int>(lesson->pieces.size()), 1 + onDiagonals + 5);
        std::array<CellList, 4> landings;
        std::array<LessonPiece*, 4> captured;
        lessons::findQueenCaptures(*lesson->board, int(q.x), int(q.y), victim, landings, captured);
        int capturing = 0;
        // A null entry means no victim in that direction. The check depends on the search having
        // written all four entries.
        for (int d = 0; d < 4; ++d) {
          if (captured[d] == nullptr) continue;
          EXPECT_FALSE(landings[d].empty()) << "a victim with a free cell behind";
          ++capturing;
        }
        // Every man on a diagonal must be capturable from the start cell, so two victims can't
        // stand one behind the other in the same direction.
        EXPECT_EQ(capturing, onDiagonals);
        // The engine's first landings are among the lesson's (the rules may
        // demand a landing that lets the capture go on; the lesson takes any),
        // and every capturing direction of the lesson is one of the engine's.
        const auto lessonMoves = lessonFirstCaptures(*queen, victim, true);
        const auto engineMoves = lesson_test::checkersMovesOf(lesson->pieces, white);
        ASSERT_FALSE(engineMoves.empty());
        std::set<int> engineDirections;
        for (const auto& move : engineMoves) {
          EXPECT_TRUE(std::binary_search(lessonMoves.begin(), lessonMoves.end(), move)) << move.firstLanding;
          const int dc = move.firstLanding[0] > move.from[0] ? 1 : -1;
          const int dr = move.firstLanding[1] > move.from[1] ? -1 : 1;  // ranks grow upwards
          // Gives the four directions distinct numbers: -3, -1, 1 and 3. From b4 to d6 the column
          // grows and the row shrinks, so the code is 2 - 1 = 1. Several landings in one direction
          // fall together in the set.
          engineDirections.insert(dc * 2 + dr);
        }
        EXPECT_EQ(static_cast<int>(engineDirections.size()), capturing);
      }
    }
  }
}

}  // namespace

}  // namespace checker_boards_test
