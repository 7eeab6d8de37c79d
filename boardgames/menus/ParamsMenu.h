#pragma once
// The last menu before a game (layer "params_menu", animations
// "Chess/params_menu_animations.xml"): names, colour switch, level (one
// player) or table mode with turning or blackout (two players), clock and
// tempo. A chosen option and its caption have target alpha 255, the others
// 100; the getters read the choice back from those alphas. Words:
// "select_play_game", "select_back_player_menu".
//
// Kept as the game screens rely on it: the touch-up walk visits every object
// of the layer, drawn or not; the colour switch picks the stop nearest to the
// knob's centre while the stops are where its corner goes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boardgames/menus/MenuCore.h"
#include "boardgames/menus/TouchKeyboard.h"
#include "ofRectangle.h"
#include "ofVec2f.h"

class ofxFTGLFont;

namespace boardgames {

// A one-line name field drawn by the menu. Keys are the Unicode code points
// the toolkit delivers: letters and digits (judged with iswalpha/iswdigit
// under a UTF-8 locale, so Cyrillic counts), space and backspace (8); other
// keys, ESC (27) and the toolkit's special keys included, are refused. At 29
// characters only backspace works.
class NameBox {
 public:
  NameBox();
  ~NameBox();
  void setup(const std::string& fontFile, const ofRectangle& rect, const std::wstring& text);
  void draw(float alpha);
  void keyPressed(int key);
  // The cursor blink (per frame).
  void blink();
  const std::wstring& getText() const { return text; }
  void setText(const std::wstring& value) { text = value; }

  static bool acceptsCharacter(int key);

  bool focused = false;
  ofRectangle rect;
  std::wstring text;
  int maxLength = 29;
  float cursorAlpha = 0;
  float cursorTarget = 1;

 private:
  std::unique_ptr<ofxFTGLFont> font;
};

class ParamsMenu : public MenuCore {
 public:
  ParamsMenu();
  void setup(ofxInteractive* scene);
  // Uses this keyboard instead of the system's (tests).
  void setTouchKeyboard(std::unique_ptr<TouchKeyboard> keyboard);

  void show(bool onePlayer);
  void hide();
  void update();
  void draw();
  // A tap made in place; the touch-up of a pointer that went down at
  // (downX, downY): buttons and name boxes take only a tap made on them.
  void mouseReleased(int x, int y) { mouseReleased(x, y, x, y); }
  void mouseReleased(int x, int y, int downX, int downY);
  void mouseDragged(int x, int y);
  // The pointer that drags the colour switch's knob no longer counts: the
  // knob goes to its nearest stop, as at a release, and no button is
  // clicked.
  void letGo() { releaseSwitch(); }
  void keyPressed(int key);
  // A name box has the keyboard while the boxes show: its cursor blinks.
  bool cursorBlinks() const {
    return nameBoxAlpha > 0 && (nameBox1.focused || (!onePlayer && nameBox2.focused));
  }

  std::wstring getPlayer1Name() const { return nameBox1.getText(); }
  std::wstring getPlayer2Name() const { return nameBox2.getText(); }
  bool isVerticalMode() const;
  bool isBoardRotationMode() const;
  int getTimeMode() const;
  int getLevel(bool includeGrandmaster) const;
  void setMode(bool vertical);
  void setTimeMode(int mode);
  void setLevel(int level);
  void setRotationAndBlackout(bool turn);
  void openTouchKeyboard(bool open);

  bool gameOnTime = false;
  bool onePlayer = true;
  bool player1Black = false;
  float backgroundAlpha = 0;
  float nameBoxAlpha = 0;
  std::vector<ofxInteractiveObject*> line1Objects, line2Objects, line3Objects, fixedObjects;
  float line1X = -1920, line2X = 1920, line3X = -1920;
  std::map<int, ofVec2f> switchDrag;
  NameBox nameBox1, nameBox2;
  bool keyboardOpen = false;

  static constexpr float kFirstStopX = 801, kLastStopX = 1035, kStopY = 253;

 protected:
  void onAnimationUpdate(Animation& animation) override;
  void onAnimationEnd(Animation& animation) override;

 private:
  bool targetLit(const std::string& name) const;
  void light(const std::string& name, float alpha, bool jump = false);
  void dimContaining(const std::string& part);
  void selectOption(ofxInteractiveObject* target, const std::string& group);
  void releaseSwitch();
  void drawLine(const std::vector<ofxInteractiveObject*>& line, float offset);

  std::unique_ptr<TouchKeyboard> keyboard;
};

}  // namespace boardgames
