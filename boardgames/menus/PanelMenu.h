#pragma once
// The side panel shared by the in-game menu and the move-history panel: a
// menu button that opens a dark panel at the right (or, mirrored, the left)
// edge of the design frame, whose lines slide in and out in a fresh random
// order on every open. The whole panel may be drawn turned by 180 degrees
// about (960, 540) for the player on the far side; touches are turned back.
//
// Mirrored layout (left and not rotated): panel at x 0, button at x 72, lines
// arriving at x 73 and captions at x 220, "back" turned by 180 degrees; in
// every other case the right-hand geometry (panel at 1245).
//
// The lines are every object of the layer whose name neither contains "text"
// nor is "menu". The panel is SHOWN when the instance of the last line
// template ends, and HIDDEN when that one has slid out again.

#include <string>
#include <vector>

#include "boardgames/menus/MenuCore.h"

namespace boardgames {

class PanelMenu : public MenuCore {
 public:
  // Panel at the left edge; drawn turned. Set by the screens.
  bool left = false;
  bool rotated = false;

  void showMenuButton();
  void hideMenuButton();
  // From HIDDEN only; from SHOWN only.
  void open();
  void close();

  bool mirrored() const { return left && !rotated; }
  // The panel's left edge in the design frame.
  float panelX() const { return mirrored() ? 0 : 1245; }
  int getNativeWidth() const { return nativeWidth; }

  float backgroundAlpha = 0;

 protected:
  // templatePrefix: "hideShowGameMenu" or "hideShowHistoryMenu".
  void setupPanel(ofxInteractive* scene, const std::string& layerName, const std::string& file,
                  const std::string& templatePrefix);
  // Steps 1 to 4 of both panels' drawing (background, button, lines), inside
  // the turn when rotated; the caller pops with endTurn.
  void drawPanel();
  void beginTurn() const;
  void endTurn() const;
  // Turns a touch point when rotated.
  void toPanel(float& x, float& y) const;
  // In SHOWN: the lines hit by the point (and by the down point) with scale
  // x above 0.99 pulse, sound "click". Otherwise: the menu button (HIDDEN
  // only, scale above 0.99, hit by both points).
  void tapPanel(float x, float y, float downX, float downY);
  // Scaling, background alpha, button scale and line slides.
  void onPanelUpdate(const Animation& animation);
  // The lines in file order.
  std::vector<ofxInteractiveObject*> lines() const;
  int lineCount() const { return static_cast<int>(lines().size()); }
  // Extra work of open (the game menu's undo line).
  virtual void onOpen() {}

 private:
  void slideLine(const Animation& animation);

  int nativeWidth = 1920;
  std::string templatePrefix;
};

}  // namespace boardgames
