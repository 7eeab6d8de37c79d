#pragma once
// One player's 2D panel on a chess or checkers screen, drawn over the 3D
// board in the 1920x1080 design frame: the name, the colour icon, a status
// message (check, checkmate, stalemate, draw, win), the player's clock and a
// small picture of the position; for the computer opponent the robot picture
// instead of clock and small board.
//
// The graphics are objects of the screen's scene layer ("small_board"): the
// panel background, the status texts "checkmate_text", "win_text",
// "stalemate_text", "draw_text", "check_text", the colour icons "wpp" and
// "bpp", the piece icons (prefix "w" or "b" + the piece letter: "wk", "bq",
// checkers "wc", "bk"...) and "bolvik". An object the layer lacks is logged
// once and skipped.
//
// A panel for the far side of the table is drawn turned by 180 degrees about
// (960, 540), and its touches are turned back the same way. A panel tapped
// while drawn at scale 0.5 zooms to 0.8, and back.

#include "boardgames/hud/PlayerClock.h"
#include "ofRectangle.h"
#include "ofxFTGLFont.h"

#include <cstdint>
#include <map>
#include <string>

class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace boardgames {

class BoardHud {
 public:
  static constexpr const char* kChessNameFont = "Chess/content/HelveticaNeueCyr.ttf";
  static constexpr const char* kCheckersNameFont = "Checkers/content/HelveticaNeueCyr.ttf";
  static constexpr float kNameFontSize = 16;
  static constexpr float kSmallScale = 0.5f;
  static constexpr float kZoomedScale = 0.8f;

  enum Status { None = 0, Checkmate = 1, Win = 2, Stalemate = 3, Draw = 4, Check = 5 };

  // Stores the layer, the background (its size times the scale is the
  // panel's size), the small board's rectangle inside the panel, the side
  // (anchored to the right edge of the frame or the left), the panel's y and
  // the colour; scale 0.5, no status, not flipped, no clock, a human player.
  // Loads the name font (the chess or checkers file) when not loaded yet.
  void setup(ofxInteractiveLayer* layer, ofxInteractiveObject* background, const ofRectangle& smallBoard,
             bool rightSide, int verticalOffset, bool playsBlack, const std::string& nameFontPath = kChessNameFont);

  void setName(const std::wstring& name) { name_ = name; }
  const std::wstring& getName() const { return name_; }
  void setFlipped(bool flipped) { flipped_ = flipped; }
  // The computer opponent: the robot picture instead of clock and small board.
  void setComputerPlayer() { human_ = false; }

  // One character per cell (64), "." empty, upper case the first player's
  // pieces; a black player's panel stores it reversed, so each player sees
  // the small board from their own side.
  void setBoardText(const std::string& text);
  const std::string& getBoardText() const { return boardText_; }

  // 0 hides the message at once; 1 to 5 show the element of that name,
  // fading in from the current alpha; other codes show nothing.
  void setStatus(int code);
  float getStatusAlpha() const { return statusAlpha_; }
  float getStatusTargetAlpha() const { return statusTargetAlpha_; }
  // The element shown now (null when none).
  ofxInteractiveObject* getStatusElement() const { return statusElement_; }

  // A clock of that many seconds, stopped and enabled.
  void setClock(int seconds);
  void toggleClock() { clock_.toggle(); }
  void stopClock() { clock_.stop(); }
  bool isClockEnabled() const { return clockEnabled_; }
  // Enabled and the remaining time, truncated to whole milliseconds, is 0.
  bool isTimeUp() const;
  int64_t getRemainingTime() const { return clock_.remainingMicros(); }
  const PlayerClock& getClock() const { return clock_; }

  // Zooms or shrinks the panel when the touch-up point is on it (a tap made
  // in place), or when both it and the point where that pointer went down
  // are: a stroke begun elsewhere, a piece picked on the board, does not.
  void touch(float x, float y) { touch(x, y, x, y); }
  void touch(float x, float y, float downX, float downY);
  // Once per frame: the zoom and the status fade ease, the clock steps.
  void update();
  // Draws the state the last update left; changes none of it.
  void draw();
  // Whether the next draw would show something else than the last one: the
  // zoom or the status alpha is not the one drawn, or the clock changes
  // (PlayerClock::changesWhenDrawn).
  bool changesWhenDrawn() const;
  // Whether all that the next draw would change is the clock's text: then
  // `box` is where that text stands and stood, in the design frame (turned
  // with a turned panel).
  bool onlyClockTextChanges(ofRectangle& box) const;

  // The name as drawn: shortened from its end with "..." to fit the panel.
  std::wstring shownName();
  float getScale() const { return scale_; }
  float getTargetScale() const { return targetScale_; }
  // The panel's rectangle in the design frame, before any turn.
  ofRectangle panelRect() const;
  // Where a board cell's icon is drawn, in the design frame before any turn.
  ofRectangle cellIconRect(int cell);

 private:
  float panelWidth() const;
  float panelHeight() const;
  float originX() const;
  float centredX(float elementWidth) const;
  ofxInteractiveObject* object(const std::string& name);
  ofRectangle cellRect(int cell, const ofVec2f& iconSize) const;
  void drawName();
  void drawBoardCell(char c, int cell);

  ofxInteractiveObject* statusElement_ = nullptr;
  float statusAlpha_ = 0, statusTargetAlpha_ = 0;
  float scale_ = kSmallScale, targetScale_ = kSmallScale;
  // Whether the zoom, the status shown or its alpha differ from the last draw.
  bool panelChangesWhenDrawn() const;
  // What the last draw showed.
  float drawnScale_ = kSmallScale, drawnStatusAlpha_ = 0;
  ofxInteractiveObject* drawnStatusElement_ = nullptr;
  ofxInteractiveLayer* layer_ = nullptr;
  ofxInteractiveObject* background_ = nullptr;
  std::string boardText_;
  ofRectangle smallBoard_;
  bool playsBlack_ = false, rightSide_ = false, flipped_ = false, human_ = true;
  int verticalOffset_ = 0;
  std::wstring name_;
  ofxFTGLFont nameFont_;
  PlayerClock clock_;
  bool clockEnabled_ = false;
  // Objects looked up once by name (null when the layer lacks them).
  std::map<std::string, ofxInteractiveObject*> objects_;
};

}  // namespace boardgames
