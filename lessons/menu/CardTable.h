#pragma once
// The card table of a lesson tape: where each card sits and what the lesson
// list says about it, worked out without drawing anything.
//
// Cards fill each page's grid column by column (top to bottom, then the next
// column to the right); further pages lie one page width to the right. A
// card larger than its cell is fitted into it keeping its proportions; any
// card is centred in its cell.
//
// The lesson list ("learn_tasks" XML: one element per card, named like the
// card, with optional "offsetX", "offsetY" and "name" attributes) gives each
// card a shift of its picture and a caption (UTF-8, made wide). A card
// without an element gets no shift and an empty caption; so does every card
// when the list cannot be read or has no "learn_tasks" root, and read() then
// returns false. read() replaces the whole table, so nothing of an earlier
// read is left over.
//
// Shifts are whole pixels, read as every settings number is (a decimal
// number clamped, then truncated: effects/SettingsNumbers.h) to at most
// kFarthestShift either way: the list may come from the shared working
// folder, and a card shifted further would only be lost off the screen, or
// beyond what a pixel coordinate can hold.

#include "lessons/menu/TapeLayout.h"
#include "ofRectangle.h"
#include "ofVec2f.h"

#include <string>
#include <vector>

namespace lessons {

// A card as the scene holds it: its object's name and size.
struct TapeCard {
  std::string name;
  float width = 0, height = 0;
};

class CardTable {
 public:
  static constexpr float kFarthestShift = 1920;

  bool read(const TapeLayout& layout, float pageWidth, const std::vector<TapeCard>& cards);

  // The grid of page `page`: every card of that page lies inside it.
  static ofRectangle pageGrid(const TapeLayout& layout, float pageWidth, int page);
  // How many cards one page's grid holds (at least one).
  static int cardsPerPage(const TapeLayout& layout);

  // One element per card, in card order.
  std::vector<ofRectangle> rects;
  std::vector<ofVec2f> offsets;
  std::vector<std::wstring> captions;
};

}  // namespace lessons
