/*
 * Turns a card's position in the list into a rectangle on a page and looks up its shift and
 * caption in the lesson list. read and pageGrid both take the page size from cardsPerPage and the
 * same lower limit for rows, so a page's cards and its grid agree.
 */
#include "lessons/menu/CardTable.h"

#include "effects/SettingsNumbers.h"
#include "ofTextConversions.h"
#include "ofxXmlSettings.h"

#include <algorithm>

namespace lessons {

// At least 1, because read divides by it.
int CardTable::cardsPerPage(const TapeLayout& layout) { return std::max(1, layout.columns * std::max(1, layout.rows)); }

ofRectangle CardTable::pageGrid(const TapeLayout& layout, float pageWidth, int page) {
  const int rows = std::max(1, layout.rows);
  // Rounds up, so a layout with 0 columns and 3 rows still gets (1 + 3 - 1) / 3 = 1 column.
  const int columns = (cardsPerPage(layout) + rows - 1) / rows;
  return ofRectangle(layout.firstX + static_cast<float>(page) * pageWidth, layout.firstY,
                     static_cast<float>(columns) * layout.cellWidth, static_cast<float>(rows) * layout.cellHeight);
}

bool CardTable::read(const TapeLayout& layout, float pageWidth, const std::vector<TapeCard>& cards) {
  rects.clear();
  offsets.clear();
  captions.clear();
  ofxXmlSettings list;
  // pushTag makes the root's children the level that the lookups below search.
  const bool haveList = list.loadFile(layout.lessonList) && list.pushTag("learn_tasks");
  const int rows = std::max(1, layout.rows);
  const int perPage = cardsPerPage(layout);
  for (size_t i = 0; i < cards.size(); ++i) {
    const int page = static_cast<int>(i) / perPage;
    const int index = static_cast<int>(i) % perPage;
    // With 2 rows and 8 cards per page, card 11 has page 1 and index 3, hence column 1, row 1.
    const int column = index / rows, row = index % rows;
    const ofRectangle cell(layout.firstX + column * layout.cellWidth + page * pageWidth,
                           layout.firstY + row * layout.cellHeight, layout.cellWidth, layout.cellHeight);
    ofRectangle rect(0, 0, cards[i].width, cards[i].height);
    // A 200 by 100 card in a 100 by 100 cell becomes 100 by 50; a smaller card is not enlarged.
    if (rect.width > cell.width || rect.height > cell.height) {
      rect.scaleTo(cell, OF_SCALEMODE_FIT);
    } else {
      rect.alignToCenter(cell);
    }
    rects.push_back(rect);
    const std::string& name = cards[i].name;
    ofVec2f offset(0, 0);
    std::wstring caption;
    if (haveList && list.tagExists(name)) {
      const int farthest = static_cast<int>(kFarthestShift);
      offset.x = static_cast<float>(effects::settingIntAttribute(list, name, "offsetX", 0, -farthest, farthest));
      offset.y = static_cast<float>(effects::settingIntAttribute(list, name, "offsetY", 0, -farthest, farthest));
      caption = utf8ToWide(list.getAttribute(name, "name", std::string()));
    }
    // Pushed for unlisted cards too, which keeps the three vectors in step.
    offsets.push_back(offset);
    captions.push_back(caption);
  }
  return haveList;
}

}  // namespace lessons
