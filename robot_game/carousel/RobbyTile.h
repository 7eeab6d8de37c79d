#pragma once
// One map tile of the robot game's carousel: the map's icon with its name
// below, 350 px wide, 42 px after the tile before it.
//
// Tiles form a chain: the first tile is placed by the carousel, every other
// one follows its parent (the tile before it) 392 px to its right, easing
// there by 0.2 per frame (at once while the carousel is parked). The touch
// area follows the drawn place and scale.

#include <string>

#include "ofEvents.h"
#include "ofImage.h"
#include "ofRectangle.h"
#include "ofVec2f.h"

class ofxFTGLFont;

namespace robot_game {

// Base of the tile: listens to the window's mouse presses for its whole life
// and does nothing with them (tiles are chosen by the carousel's release).
class RobbyTileButton {
 public:
  RobbyTileButton();
  virtual ~RobbyTileButton();
  RobbyTileButton(const RobbyTileButton&) = delete;
  RobbyTileButton& operator=(const RobbyTileButton&) = delete;
  virtual void mousePressed(ofMouseEventArgs& args) { (void)args; }

 private:
  ofEventListener pressListener;  // unsubscribes with the tile
};

class RobbyTile : public RobbyTileButton {
 public:
  static constexpr float kWidth = 350;
  static constexpr float kMargin = 42;
  static constexpr float kStep = kWidth + kMargin;

  // `image` is taken over; `font` (the carousel's, may be null) measures
  // and draws the title.
  RobbyTile(ofImage&& image, ofVec2f position, int id, int parentId, const std::wstring& name, ofxFTGLFont* font,
            const std::wstring& path);

  void update(bool immediate);
  void draw();
  // The parent's position, or this tile's own when it has none.
  ofVec2f getPosition() const;

  // The title shortened to 350 px in the font: the first L - drop - 3
  // characters and "...", where drop = (w - 350) / (w / L) (integer parts).
  static std::wstring shortenTitle(const std::wstring& title, float width);

  std::wstring title, shownTitle, path;
  bool selected = false;
  float labelAlpha = 0, labelAlphaTarget = 0;
  float opacity = 1, opacityTarget = 1;
  ofVec2f tileOrigin;
  ofImage image;
  ofVec2f position;
  ofRectangle rect;
  float scale = 1, scaleTarget = 1;
  int id = 0;
  int parentId = 0;
  ofxFTGLFont* font = nullptr;
};

}  // namespace robot_game
