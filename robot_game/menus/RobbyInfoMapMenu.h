#pragma once
// The map-information menu: the chosen map's icon, name and description over
// a dimmed background (layer "info_map_menu"), with a return button and,
// when opened from the main menu, a start button.
//
// loadMap() reads the archive through MapArchive: a file that is not a
// readable map archive, a "map.xml" that does not parse, or an icon that
// does not decode gives false (the screen stays where it is). A description
// taller than its 800 px area scrolls with the finger, eased by 0.2 per
// frame; it is clipped to the area (630, 170, 1140, 800).
//
// Start raises startEvent with the map's path, return raises returnEvent.
// showCompleteEvent "infoMenuShowComplete" follows when the icon has popped
// in. Buttons react only when scaled above half (not while popping in).

#include <string>

#include "ofEvent.h"
#include "ofImage.h"
#include "ofRectangle.h"
#include "ofxFTGLFont.h"
#include "ofxFTGLSimpleLayout.h"
#include "robot_game/menus/RobbyMenuBase.h"

namespace robot_game {

class RobbyInfoMapMenu : public RobbyMenuBase {
 public:
  static const char* const kNameFontFile;         // "Robby/font/HelveticaNeueCyr-Bold.otf"
  static const char* const kDescriptionFontFile;  // "Robby/font/HelveticaNeueCyr-Medium.otf"

  void setup(ofxInteractive* scene);
  // `path` is the archive's full path.
  bool loadMap(const std::wstring& path);
  void show(bool withStart);
  void hide();
  void update();
  void draw();
  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id);
  // A tap made in place; a tap by a touch that went down at `down`.
  void clickButtonAt(int x, int y) { clickButtonAt(x, y, ofVec2f(x, y)); }
  void clickButtonAt(int x, int y, const ofVec2f& down);
  bool isAtRest() const;

  ofEvent<std::string> showCompleteEvent;
  AnimationSeq timerReturnSeq, timerStartSeq, timerIconSeq;
  bool visible = false;
  std::wstring mapPath;
  ofEvent<std::wstring> startEvent;
  ofEvent<void> returnEvent;
  ofImage icon;
  ofVec2f iconPosition{88, 370}, namePosition{630, 70};
  ofVec2f iconHalfSize;
  float iconScale = 0;
  float textAlpha = 0;
  std::wstring mapName, mapDescription;
  AnimationSeq showBackgroundSeq, showEditorButtonSeq, showSoundButtonSeq, showIconSeq, hideBackgroundSeq,
      hideButtonsSeq;
  ofRectangle descriptionBox;
  ofRectangle descriptionArea{630, 170, 1140, 800};
  float scrollOffset = 0, scrollTarget = 0;
  ofxFTGLFont nameFont;
  ofxFTGLSimpleLayout descriptionFont;
  bool active = false;
  ofVec2f lastTouch, dragDelta;

 protected:
  void onAnimationStep(Animation& record, float value) override;
  void onAnimationEnd(const Animation& record) override;
};

}  // namespace robot_game
