// The board lessons' tables: lesson 2's diagonals, count words, tapping
// diagonals and the order in which a full diagonal wins; the praise ladders
// of lessons 1 and 2; lesson 3's type table, trays and right cells.

#include "lessons/chess/CellsLesson.h"
#include "lessons/chess/LearnTask_3.h"
#include "lessons/chess/LinesLesson.h"
#include "lessons/core/LessonPiece.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

using namespace lessons;

namespace {

// The order of the list is kept, so front and back are still the ends of a diagonal. Integer pairs
// compare exactly and can be ordered inside a std::set.
std::vector<std::pair<int, int>> cellsOf(const CellList& list) {
  std::vector<std::pair<int, int>> cells;
  for (const ofVec2f& c : list) cells.push_back({static_cast<int>(c.x), static_cast<int>(c.y)});
  return cells;
}

// The direction comes from the first two cells and each later step must repeat it: (0, 1), (1, 0)
// gives column +1, row -1. Lists shorter than two cells are refused first, because list[1] is read
// right after.
bool isDiagonalLine(const CellList& list) {
  if (list.size() < 2) return false;
  int dc = static_cast<int>(list[1].x - list[0].x), dr = static_cast<int>(list[1].y - list[0].y);
  if (std::abs(dc) != 1 || std::abs(dr) != 1) return false;
  for (size_t i = 1; i < list.size(); ++i) {
    if (list[i].x - list[i - 1].x != dc || list[i].y - list[i - 1].y != dr) return false;
  }
  // Both ends touch the board's edge: the line cannot be longer.
  auto edge = [](const ofVec2f& c) { return c.x == 0 || c.x == 7 || c.y == 0 || c.y == 7; };
  return edge(list.front()) && edge(list.back());
}

// A board without a scene with pieces standing on the given cells.
struct BoardWith {
  // The board gets no scene, so the tables can be tested without any content. It keeps raw
  // pointers to the pieces, while the vector beside it owns them.
  explicit BoardWith(const std::vector<std::pair<int, int>>& cells) : board(842, 840, 540, 170, nullptr) {
    for (auto [c, r] : cells) {
      // Each piece has its own heap allocation, so the pointers held by the board stay valid when
      // the vector grows.
      pieces.push_back(std::make_unique<LessonPiece>(nullptr, nullptr, kKindToy));
      board.placePiece(pieces.back().get(), c, r);
    }
  }
  LearnBoard board;
  std::vector<std::unique_ptr<LessonPiece>> pieces;
};

}  // namespace

TEST(LinesLessonTables, TwentySixDiagonalsOfTwoToEightCells) {
  // One family of 13 diagonals, growing from 2 cells to 8 and shrinking again. The second family
  // has the same lengths, hence the index n % 13.
  const int lengths[] = {2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2};
  size_t total = 0;
  std::set<std::vector<std::pair<int, int>>> distinct;
  for (int n = 0; n < 26; ++n) {
    CellList d = demonstrationDiagonal(n);
    EXPECT_EQ(d.size(), static_cast<size_t>(lengths[n % 13])) << "diagonal " << n;
    EXPECT_TRUE(isDiagonalLine(d)) << "diagonal " << n;
    total += d.size();
    // Whole ordered lists are compared, so the same diagonal walked from its other end would count
    // as a different one.
    distinct.insert(cellsOf(d));
  }
  // One family holds 2 * (2 + 3 + 4 + 5 + 6 + 7) + 8 = 62 cells, and two families make 124.
  EXPECT_EQ(total, 124u);
  EXPECT_EQ(distinct.size(), 26u);
  // Index 6 is the eight-cell diagonal of the first family, and 19 = 13 + 6 is its counterpart in
  // the second.
  EXPECT_EQ(cellsOf(demonstrationDiagonal(6)).front(), std::make_pair(0, 0));
  EXPECT_EQ(cellsOf(demonstrationDiagonal(6)).back(), std::make_pair(7, 7));
  EXPECT_EQ(cellsOf(demonstrationDiagonal(19)).front(), std::make_pair(7, 0));
  EXPECT_EQ(cellsOf(demonstrationDiagonal(19)).back(), std::make_pair(0, 7));
  // An index outside 0 to 25 gives an empty list; it does not wrap round as the count words do.
  EXPECT_TRUE(demonstrationDiagonal(26).empty());
  EXPECT_TRUE(demonstrationDiagonal(-1).empty());
}

TEST(LinesLessonTables, CountWords) {
  const char* words[] = {"one",     "two",  "three", "four",   "five",   "six",     "seven",
                         "eight_1", "nine", "ten",   "eleven", "twelve", "thirteen"};
  // The words start again after thirteen, so counter 13 is "one" like counter 0. Counter 7 gives
  // "eight_1", whereas numberWord(7) gives plain "eight", so the two functions cannot replace each
  // other.
  for (int counter = 0; counter < 26; ++counter) EXPECT_EQ(diagonalCountWord(counter), words[counter % 13]) << counter;
  EXPECT_EQ(numberWord(0), "one");
  EXPECT_EQ(numberWord(7), "eight");
  EXPECT_EQ(numberWord(8), "");
}

TEST(LinesLessonTables, TappingDiagonalsHoldTwoToSevenCells) {
  struct Case {
    int a, b, k;
    std::pair<int, int> first;
    size_t length;
  } cases[] = {
      {1, 1, 1, {0, 1}, 7}, {1, 1, 6, {0, 6}, 2}, {1, 0, 1, {1, 0}, 7}, {1, 0, 6, {6, 0}, 2},
      {0, 1, 1, {1, 0}, 2}, {0, 1, 6, {6, 0}, 7}, {0, 0, 1, {1, 7}, 7}, {0, 0, 6, {6, 7}, 2},
  };
  // The table pins the first cell and the length at the two extremes of the third argument. For
  // example (0, 1, 6) starts at (6, 0) and runs down to (0, 6), which is seven cells.
  for (const Case& c : cases) {
    CellList d = tappingDiagonal(c.a, c.b, c.k);
    EXPECT_EQ(cellsOf(d).front(), c.first) << c.a << c.b << c.k;
    EXPECT_EQ(d.size(), c.length) << c.a << c.b << c.k;
  }
  for (int a = 0; a <= 1; ++a) {
    for (int b = 0; b <= 1; ++b) {
      // All 24 combinations are tried here, including the middle values the table leaves out. The
      // upper limit of seven shows that the two eight-cell diagonals are not among them.
      for (int k = 1; k <= 6; ++k) {
        CellList d = tappingDiagonal(a, b, k);
        EXPECT_GE(d.size(), 2u);
        EXPECT_LE(d.size(), 7u);
        EXPECT_TRUE(isDiagonalLine(d)) << a << b << k;
      }
    }
  }
}

TEST(LinesLessonTables, TheFirstFullDiagonalWins) {
  // Two toys on (0, 1) and (1, 0) complete the shortest diagonal at once.
  EXPECT_EQ(cellsOf(completedDiagonal(BoardWith({{0, 1}, {1, 0}}).board)),
            (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
  // Eight toys over two columns complete no diagonal.
  std::vector<std::pair<int, int>> twoColumns;
  // Every diagonal of two or more cells reaches column 0 or column 7, so toys in columns 2 and 3
  // can't fill one, however many there are.
  for (int r = 0; r < 4; ++r) twoColumns.push_back({2, r}), twoColumns.push_back({3, r});
  EXPECT_TRUE(completedDiagonal(BoardWith(twoColumns).board).empty());
  // (0, 0) is a single cell, never a diagonal; (6, 7) and (7, 6) are one.
  EXPECT_EQ(cellsOf(completedDiagonal(BoardWith({{0, 0}, {6, 7}, {7, 6}}).board)),
            (std::vector<std::pair<int, int>>{{6, 7}, {7, 6}}));
  // When two are full, the anti-diagonals (j, l - j) are tried first.
  EXPECT_EQ(cellsOf(completedDiagonal(BoardWith({{0, 6}, {1, 7}, {0, 2}, {1, 1}, {2, 0}}).board)).size(), 3u);
  // The long diagonal (0, 0)-(7, 7).
  std::vector<std::pair<int, int>> main;
  // Each anti-diagonal meets this line in at most one cell, so none is full even though they are
  // tried first.
  for (int i = 0; i < 8; ++i) main.push_back({i, i});
  EXPECT_EQ(completedDiagonal(BoardWith(main).board).size(), 8u);
}

TEST(BoardLessonTables, PraiseLadders) {
  using Voices = std::vector<std::string>;
  const Voices oh{"take_battery_oh_0"}, good{"take_battery_good_0", "take_battery_good_1"},
      fine{"take_battery_fine_0", "take_battery_fine_1", "take_battery_fine_2"},
      almost{"take_battery_almost_0", "take_battery_almost_1"}, none{};
  const std::pair<int, Voices> lessonOne[] = {{6, oh},     {5, good}, {4, fine}, {3, good},
                                              {2, almost}, {1, none}, {0, none}, {7, none}};
  // The vectors are compared whole, so the order of the voices matters as well as their names.
  for (const auto& [left, voices] : lessonOne) EXPECT_EQ(batteryVoices(left), voices) << left;
  const std::pair<int, Voices> lessonTwo[] = {{8, oh},   {7, good},   {6, fine}, {5, good}, {4, fine},
                                              {3, good}, {2, almost}, {1, none}, {0, none}};
  for (const auto& [counter, voices] : lessonTwo) EXPECT_EQ(lineTapVoices(counter), voices) << counter;
}

TEST(LearnTask3Tables, TypesOfEveryKind) {
  struct Case {
    int kinds[2];
    int first, second;
    const char* voice;
  } cases[] = {
      {{9, 10}, 10, 9, "figures_1_4"},   {{13, 14}, 14, 13, "figures_1_5"}, {{5, 6}, 6, 5, "figures_1_6"},
      {{11, 12}, 12, 11, "figures_1_7"}, {{3, 4}, 4, 3, "figures_1_8"},     {{7, 8}, 8, 7, "figures_1_9"},
  };
  for (const Case& c : cases) {
    // Both colours of a piece must lead to the same entry, with the even (white) kind first: 9 and
    // 10 both give 10, 9.
    for (int kind : c.kinds) {
      PieceType type = pieceTypeOf(kind);
      EXPECT_EQ(type.firstKind, c.first) << kind;
      EXPECT_EQ(type.secondKind, c.second) << kind;
      // The voice is compared as text; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(type.voice, c.voice) << kind;
    }
  }
  // A firstKind of 0 means the kind has no type. Battery (1) and toy (2) are lesson pieces but not
  // chess pieces, and 15 lies past the last kind.
  for (int kind : {0, 1, 2, 15}) EXPECT_EQ(pieceTypeOf(kind).firstKind, 0) << kind;
}

TEST(LearnTask3Tables, TraysBesideTheBoard) {
  for (bool white : {true, false}) {
    std::vector<TrayPlace> tray = trayOf(white);
    // An assertion, not an expectation, because the loops below index up to tray[15].
    ASSERT_EQ(tray.size(), 16u);
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(tray[r].kind, white ? kKindWhitePawn : kKindBlackPawn);
      EXPECT_EQ(std::make_pair(tray[r].column, tray[r].row), std::make_pair(9, r));
    }
    const int order[] = {kKindBlackBishop, kKindBlackBishop, kKindBlackKing, kKindBlackKnight,
                         kKindBlackKnight, kKindBlackQueen,  kKindBlackRook, kKindBlackRook};
    for (int i = 0; i < 8; ++i) {
      // The white kind is the black one plus 1, so a single order serves both trays: black bishop
      // 3, white bishop 4.
      EXPECT_EQ(tray[8 + i].kind, order[i] + (white ? 1 : 0));
      EXPECT_EQ(std::make_pair(tray[8 + i].column, tray[8 + i].row), std::make_pair(10, i));
      EXPECT_EQ(std::string(tray[8 + i].element).rfind(white ? "white" : "black", 0), 0u);
    }
  }
}

TEST(LearnTask3Tables, RightCellsAreTheStartSquares) {
  // Each tray piece is right exactly on the squares of its kind in the start position.
  for (int step : {4, 5}) {
    bool white = step == 4;
    // A multiset, so that a cell accepted for two different kinds would be counted twice and fail
    // the checks below.
    std::multiset<std::pair<int, int>> rightCells;
    std::set<int> kinds;
    // The 16 tray places shrink to six kinds; otherwise the eight pawns would each add the pawn
    // row again.
    for (const TrayPlace& place : trayOf(white)) kinds.insert(place.kind);
    for (int kind : kinds) {
      for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
          if (isRightCell(step, kind, c, r)) rightCells.insert({c, r});
        }
      }
    }
    // Sixteen hits in all, with one on each cell of the two home rows, leave no room for a right
    // cell elsewhere. Which kind belongs on which cell is pinned by the table at the end.
    EXPECT_EQ(rightCells.size(), 16u);
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(rightCells.count({c, white ? 6 : 1}), 1u);
      EXPECT_EQ(rightCells.count({c, white ? 7 : 0}), 1u);
    }
    // The other colour's pieces are never right in this step.
    for (const TrayPlace& place : trayOf(!white)) EXPECT_FALSE(isRightCell(step, place.kind, 3, white ? 7 : 0));
  }
  // The false rows cover a king on the queen's square, a pawn on the back row, a step other than 4
  // or 5, and a black pawn on its own start square during white's step.
  const std::tuple<int, int, int, int, bool> cases[] = {
      {4, kKindWhiteKing, 4, 7, true}, {4, kKindWhiteKing, 3, 7, false},  {4, kKindWhiteQueen, 3, 7, true},
      {5, kKindBlackKing, 4, 0, true}, {5, kKindBlackQueen, 3, 0, true},  {5, kKindBlackKnight, 6, 0, true},
      {4, kKindWhitePawn, 5, 6, true}, {4, kKindWhitePawn, 5, 7, false},  {6, kKindWhiteKing, 4, 7, false},
      {5, kKindBlackRook, 7, 0, true}, {5, kKindBlackBishop, 5, 0, true}, {4, kKindBlackPawn, 0, 1, false},
  };
  for (const auto& [step, kind, c, r, right] : cases) EXPECT_EQ(isRightCell(step, kind, c, r), right) << kind;
}
