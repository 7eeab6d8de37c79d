// The lesson tape's card table read alone: where cards sit on the pages'
// grids, and what each gets from the lesson list (shifts, captions) for
// lists that are whole, partial, missing, of another root or hostile.

#include <gtest/gtest.h>

#include "lessons/menu/CardTable.h"
#include "ofLog.h"
#include "tests/support/TempFolder.h"

using lessons::CardTable;
using lessons::TapeCard;
using lessons::TapeLayout;

namespace {

// All three fit a 300 x 270 cell of the chess grid, and their names are the element names looked
// up in the list.
const std::vector<TapeCard> kThreeCards = {{"task1", 240, 200}, {"task2", 240, 200}, {"task3", 240, 200}};

// One lesson list and what the table must hold after reading it. Offsets and captions run parallel
// to kThreeCards, with one entry for each card even when the read fails.
struct ListCase {
  const char* what;
  const char* list;  // null: no file
  bool read;
  std::vector<ofVec2f> offsets;
  std::vector<std::wstring> captions;
};

}  // namespace

TEST(CardTable, EachCardTakesItsShiftAndCaptionFromItsOwnElement) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  // Rules the rows pin down: the first element of a name wins ("B", not "C"), and task10 does not
  // serve task1. Numbers are read up to the first unfit character and cut towards zero, so "12abc"
  // gives 12, "-3.9" gives -3 and "abc" gives 0. Shifts stop at plus or minus the width, so -1921
  // becomes -1920, yet "inf" gives 0.
  const ListCase cases[] = {
      {"whole list",
       "<learn_tasks><task1 offsetX=\"-15\" offsetY=\"20\" name=\"Доска\"/><task2 name=\"Линии\"/>"
       "<task3 offsetX=\"4\" offsetY=\"0\" name=\"\"/></learn_tasks>",
       true, {{-15, 20}, {0, 0}, {4, 0}}, {L"Доска", L"Линии", L""}},
      {"cards without an element, elements of no card, a second element of one name",
       "<learn_tasks><task10 name=\"x\"/><task2 offsetY=\"7\" name=\"B\"/><task2 name=\"C\"/></learn_tasks>", true,
       {{0, 0}, {0, 7}, {0, 0}}, {L"", L"B", L""}},
      {"numbers as the settings read them",
       "<learn_tasks><task1 offsetX=\"12abc\" offsetY=\"abc\"/><task2 offsetX=\" 10.7\" offsetY=\"-3.9\"/>"
       "</learn_tasks>",
       true, {{12, 0}, {10, -3}, {0, 0}}, {L"", L"", L""}},
      {"shifts beyond a screen width clamped to it",
       "<learn_tasks><task1 offsetX=\"2147483647\" offsetY=\"-99999999999\"/><task2 offsetX=\"1e30\" "
       "offsetY=\"-1921\"/><task3 offsetX=\"1920\" offsetY=\"inf\"/></learn_tasks>",
       true, {{1920, -1920}, {1920, -1920}, {1920, 0}}, {L"", L"", L""}},
      {"no file", nullptr, false, {{0, 0}, {0, 0}, {0, 0}}, {L"", L"", L""}},
      {"another root", "<tasks><task1 offsetX=\"5\" name=\"A\"/></tasks>", false, {{0, 0}, {0, 0}, {0, 0}},
       {L"", L"", L""}},
      {"not XML", "<learn_tasks><task1 name=\"A\"></learn_tasks>", false, {{0, 0}, {0, 0}, {0, 0}},
       {L"", L"", L""}},
  };
  for (const ListCase& c : cases) {
    // A new folder and table for each case, so no result can come from the case before.
    TempFolder folder;
    TapeLayout layout = TapeLayout::chess();
    layout.lessonList = c.list ? folder.write("tasks.xml", c.list) : folder.file("absent.xml");
    CardTable table;
    // The 1920 passed here is the screen width that bounds the shifts.
    EXPECT_EQ(table.read(layout, 1920, kThreeCards), c.read) << c.what;
    EXPECT_EQ(table.offsets, c.offsets) << c.what;
    EXPECT_EQ(table.captions, c.captions) << c.what;
  }
}

TEST(CardTable, AReadReplacesTheWholeTable) {
  TempFolder folder;
  TapeLayout layout = TapeLayout::checkers();
  layout.lessonList = folder.write("tasks.xml", "<learn_tasks><task1 offsetX=\"9\" name=\"A\"/></learn_tasks>");
  CardTable table;
  ASSERT_TRUE(table.read(layout, 1920, kThreeCards));
  EXPECT_EQ(table.captions[0], L"A");
  layout.lessonList = folder.write("broken.xml", "<learn_tasks><task1");
  // The second read fails and also has fewer cards. The rectangles still follow the new cards,
  // while the shift 9 and the caption "A" must be gone.
  EXPECT_FALSE(table.read(layout, 1920, {{"task1", 10, 10}, {"task2", 10, 10}}));
  EXPECT_EQ(table.rects.size(), 2u);
  EXPECT_EQ(table.offsets, (std::vector<ofVec2f>{{0, 0}, {0, 0}}));
  EXPECT_EQ(table.captions, (std::vector<std::wstring>{L"", L""}));
}

TEST(CardTable, CardsFillColumnsThenPagesOneWidthApartAndLargeOnesFitTheirCell) {
  // The chess grid: five columns of two rows, cells 300 x 270 from (160, 180).
  std::vector<TapeCard> cards;
  for (int i = 1; i <= 12; ++i) cards.push_back({"task" + std::to_string(i), 240, 200});
  // The scale is the smaller of 300 / 600 and 270 / 135, so 0.5, giving 300 x 67.5. The 240 x 200
  // cards have room to grow but keep their size.
  cards[3] = {"task4", 600, 135};   // twice as wide as its cell: half size
  cards[10] = {"task11", 30, 540};  // twice as tall: half size
  CardTable table;
  table.read(TapeLayout::chess(), 1000, cards);
  ASSERT_EQ(table.rects.size(), 12u);
  struct Place {
    size_t card;
    float centreX, centreY, width, height;
  };
  // Cards go down a column first, ten to a page. Card 9 is in column 4, row 1: its centre is 160 +
  // 4 * 300 + 150 = 1510 across and 180 + 270 + 135 = 585 down. Card 10 opens the next page, 1000
  // further right.
  const Place places[] = {{0, 310, 315, 240, 200},         {1, 310, 585, 240, 200},
                          {2, 610, 315, 240, 200},         {3, 610, 585, 300, 67.5f},
                          {9, 1510, 585, 240, 200},        {10, 1000 + 310, 315, 15, 270},
                          {11, 1000 + 310, 585, 240, 200}};
  for (const Place& p : places) {
    const ofRectangle& r = table.rects[p.card];
    EXPECT_FLOAT_EQ(r.getCenter().x, p.centreX) << p.card;
    EXPECT_FLOAT_EQ(r.getCenter().y, p.centreY) << p.card;
    EXPECT_FLOAT_EQ(r.width, p.width) << p.card;
    EXPECT_FLOAT_EQ(r.height, p.height) << p.card;
  }
  // Pages count from 0, so page 1 starts at 160 + 1000 = 1160; its size is 5 * 300 by 2 * 270.
  const ofRectangle grid = CardTable::pageGrid(TapeLayout::chess(), 1000, 1);
  EXPECT_EQ(grid, ofRectangle(1160, 180, 1500, 540));
  EXPECT_EQ(CardTable::cardsPerPage(TapeLayout::checkers()), 3);
}
