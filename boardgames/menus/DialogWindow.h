#pragma once
// The board screens' yes/no question (layer "dialog_window", animations
// "Chess/dialog_window_animations.xml"): a caption on a dark rectangle and
// the buttons "yes" and "no". The answer goes out as a word made of the
// answer and the kind (DialogKind), raised after the dialog has closed; a
// later answer before the close replaces an earlier one. The dialog may be
// drawn turned by 180 degrees (`rotated`, cleared by open).

#include <string>

#include "boardgames/menus/MenuCore.h"
#include "ofRectangle.h"

namespace boardgames {

enum DialogKind { DIALOG_DRAW = 0, DIALOG_CONTINUE = 1, DIALOG_EXIT = 2, DIALOG_RESTART = 3, DIALOG_RESIGN = 4 };

// The word for an answer ("yes" or "no") to a kind; empty for unknown kinds.
std::string dialogWord(int kind, const std::string& answer, const std::string& suffix);

class DialogWindow : public MenuCore {
 public:
  void setup(ofxInteractive* scene);
  // From HIDDEN only: sets the caption, lays the box out around it and shows.
  void open(int kind, const std::wstring& caption, const std::string& suffix);
  // From SHOWN only.
  void close();
  void draw();
  // A tap made in place; the touch-up of a pointer that went down at
  // (downX, downY): "yes" and "no" take only a tap made on them.
  void mouseReleased(int x, int y) { mouseReleased(x, y, x, y); }
  void mouseReleased(int x, int y, int downX, int downY);

  bool rotated = false;
  int dialogKind = DIALOG_DRAW;
  ofRectangle backgroundRect;
  float backgroundAlpha = 0;
  std::string suffix;

 protected:
  void onAnimationUpdate(Animation& animation) override;
  void onAnimationEnd(Animation& animation) override;
};

}  // namespace boardgames
