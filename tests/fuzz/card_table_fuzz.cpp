// A lesson tape's card table: the lesson list read for a dozen cards of
// assorted sizes (smaller than a cell, larger, empty, far too wide or tall)
// in the chess and the checkers grid, two pages or more.
//
// Every card gets a place, a shift and a caption. Its place lies inside its
// own cell of its page's grid; shifted, it stays within that grid widened by
// the farthest shift, in coordinates that convert to whole pixels. Captions
// are whole code points, no longer than the list, and only cards the list
// names get one. Reading the same list twice gives the same table, and a
// table read over an earlier one equals a fresh one; a refused list leaves
// every card without shift or caption.

#include "tests/fuzz/FuzzSupport.h"

#include "lessons/menu/CardTable.h"
#include "ofDataPath.h"
#include "ofLog.h"

#include <cmath>

using lessons::CardTable;
using lessons::TapeCard;
using lessons::TapeLayout;

namespace {

constexpr float kPageWidth = 1920;

const std::vector<TapeCard>& cards() {
  static const std::vector<TapeCard> list = {{"task1", 240, 200},  {"task2", 400, 220},  {"task3", 300, 270},
                                             {"task4", 0, 0},      {"task5", 1e6f, 1},   {"task6", 10, 5000},
                                             {"task7", 240, 200},  {"task8", 1, 1},      {"task9", 299, 10},
                                             {"task10", 240, 200}, {"task11", 500, 500}, {"learn_tasks", 100, 100}};
  return list;
}

bool inside(const ofRectangle& inner, const ofRectangle& outer) {
  const float slack = 0.01f * std::max(1.0f, outer.width);
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.getRight() <= outer.getRight() + slack &&
         inner.getBottom() <= outer.getBottom() + slack;
}

bool sameTable(const CardTable& a, const CardTable& b) {
  if (a.rects.size() != b.rects.size() || a.offsets != b.offsets || a.captions != b.captions) return false;
  for (size_t i = 0; i < a.rects.size(); ++i) {
    const ofRectangle &r = a.rects[i], &s = b.rects[i];
    if (r.x != s.x || r.y != s.y || r.width != s.width || r.height != s.height) return false;
  }
  return true;
}

bool wholeCodePoints(const std::wstring& text) {
  for (wchar_t c : text) {
    const auto code = static_cast<uint32_t>(c);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  }
  return true;
}

void checkTable(const TapeLayout& layout, const std::string& input) {
  CardTable table;
  const bool read = table.read(layout, kPageWidth, cards());
  FUZZ_CHECK(table.rects.size() == cards().size() && table.offsets.size() == cards().size() &&
             table.captions.size() == cards().size());
  const int perPage = CardTable::cardsPerPage(layout);
  const int rows = std::max(1, layout.rows);
  for (size_t i = 0; i < cards().size(); ++i) {
    const int page = static_cast<int>(i) / perPage, index = static_cast<int>(i) % perPage;
    const ofRectangle grid = CardTable::pageGrid(layout, kPageWidth, page);
    const ofRectangle cell(grid.x + (index / rows) * layout.cellWidth, grid.y + (index % rows) * layout.cellHeight,
                           layout.cellWidth, layout.cellHeight);
    const ofRectangle& rect = table.rects[i];
    FUZZ_CHECK(std::isfinite(rect.x) && std::isfinite(rect.y) && rect.width >= 0 && rect.height >= 0);
    FUZZ_CHECK(inside(rect, cell) && inside(cell, grid));
    const ofVec2f& shift = table.offsets[i];
    FUZZ_CHECK(std::fabs(shift.x) <= CardTable::kFarthestShift && std::fabs(shift.y) <= CardTable::kFarthestShift);
    FUZZ_CHECK(shift.x == std::trunc(shift.x) && shift.y == std::trunc(shift.y));
    ofRectangle widened = grid;
    widened.x -= CardTable::kFarthestShift;
    widened.y -= CardTable::kFarthestShift;
    widened.width += 2 * CardTable::kFarthestShift;
    widened.height += 2 * CardTable::kFarthestShift;
    const ofRectangle drawn(rect.x + shift.x, rect.y + shift.y, rect.width, rect.height);
    FUZZ_CHECK(inside(drawn, widened));
    const std::wstring& caption = table.captions[i];
    FUZZ_CHECK(wholeCodePoints(caption) && caption.size() <= input.size());
    if (!caption.empty()) FUZZ_CHECK(input.find(cards()[i].name) != std::string::npos);
    if (!read) FUZZ_CHECK(shift == ofVec2f(0, 0) && caption.empty());
  }
  if (read) FUZZ_CHECK(input.find("learn_tasks") != std::string::npos);

  CardTable again;
  FUZZ_CHECK(again.read(layout, kPageWidth, cards()) == read && sameTable(table, again));
  // Over a table of another list: nothing of it is left.
  TapeLayout other = layout;
  other.lessonList = "other.xml";
  CardTable reused;
  FUZZ_CHECK(reused.read(other, kPageWidth, cards()));
  FUZZ_CHECK(reused.read(layout, kPageWidth, cards()) == read && sameTable(table, reused));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  ofSetDataPathRoot(fuzz_support::scratchFolder() + "/");
  std::string other = "<learn_tasks>";
  for (const TapeCard& card : cards())
    other += "<" + card.name + " offsetX=\"-7\" offsetY=\"9\" name=\"" + card.name + " caption\"/>";
  fuzz_support::writeScratchFile("other.xml", other + "</learn_tasks>");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz_support::asText(data, size);
  fuzz_support::writeScratchFile("tasks.xml", input);
  TapeLayout chess = TapeLayout::chess(), checkers = TapeLayout::checkers();
  chess.lessonList = checkers.lessonList = "tasks.xml";
  checkTable(chess, input);
  checkTable(checkers, input);
  return 0;
}
