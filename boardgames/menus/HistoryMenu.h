#pragma once
// The move-history panel of a player (layer "history_menu", animations
// "Chess/history_menu_animations.xml") and the move list both panels of a
// screen show (HistoryList).
//
// The panel works like the in-game menu's (PanelMenu) with two lines, "back"
// and "save"; "save" raises "save_history" once the panel has closed. The
// column icons "wpp" and "bpp" come from the scene layer "small_board".
//
// The list keeps two columns (first and second player), scrolls by dragging
// (no inertia; the drawn offset eases after the target by 0.2 per panel
// update) and selects a half-move on a tap that did not drag: 2i for row i
// of the left column, 2i + 1 for the right one, raised through moveSelected.
// A finger held still on a row trembles by a pixel or two: only a pointer
// that moved more than kTapSlop from where it went down has dragged.
// List coordinates have x relative to the panel's left edge.

#include <memory>
#include <string>
#include <vector>

#include "boardgames/menus/PanelMenu.h"
#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofVec2f.h"

class ofxFTGLFont;

namespace boardgames {

class HistoryList {
 public:
  HistoryList();
  ~HistoryList();
  HistoryList(const HistoryList&) = delete;
  HistoryList& operator=(const HistoryList&) = delete;

  // Loads the list font (once) and sets the area; scroll back to the top.
  void setup(const ofRectangle& area);
  // Uses this font instead of loading one (tests give fixed metrics).
  void setFont(std::unique_ptr<ofxFTGLFont> font);

  // Replaces both columns, scrolls so the last rows are in view and selects
  // the last half-move played.
  void setMoves(const std::vector<std::wstring>& left, const std::vector<std::wstring>& right);
  void clear();

  static constexpr float kTapSlop = 10;

  void press(float x, float y);
  void drag(float x, float y);
  void tap(float x, float y);
  // Eases the drawn offset toward the target.
  void ease() { scroll += (targetScroll - scroll) * 0.2f; }

  // Draws the rows clipped to the area. `turned`: the panel is drawn turned
  // by 180 degrees, so the clip turns with it.
  void draw(int xOffset, float alpha, bool turned);
  // The clip of draw() in the design frame (x, y from the top-left corner).
  ofRectangle designClip(int xOffset, bool turned) const;

  std::vector<std::wstring> leftMoves, rightMoves;
  ofEvent<int> moveSelected;
  ofRectangle rect;
  float lastX = 0, lastY = 0;
  float deltaX = 0, deltaY = 0;
  float scroll = 0, targetScroll = 0;
  float contentHeight = 0;
  bool dragged = false;
  int selectedIndex = -1;

 private:
  ofVec2f down_;  // where the pointer went down
  ofRectangle boxOf(const std::wstring& text) const;
  float firstRowHeight() const;

  std::unique_ptr<ofxFTGLFont> font;
  bool fontGiven = false;
};

class HistoryMenu : public PanelMenu {
 public:
  void setup(ofxInteractive* scene);
  void update();
  void draw();
  void mousePressed(int x, int y);
  void mouseDragged(int x, int y);
  // A tap made in place; the touch-up of a pointer that went down at
  // (downX, downY): the buttons and the list take only a tap made on them.
  void mouseReleased(int x, int y) { mouseReleased(x, y, x, y); }
  void mouseReleased(int x, int y, int downX, int downY);

  HistoryList* list = nullptr;  // not owned

 protected:
  void onAnimationUpdate(Animation& animation) override;
  void onAnimationEnd(Animation& animation) override;

 private:
  float listOffset() const { return mirrored() ? 0 : 1245; }
};

}  // namespace boardgames
