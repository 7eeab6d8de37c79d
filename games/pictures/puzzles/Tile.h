#pragma once
// One picture of the image carousel: its thumbnail, its title under it, the
// selection frame around it and, in delete mode, a remove button in its
// corner.
//
// Tiles form a chain: each follows the tile whose key is its `index`, 392 px
// to its right; the head (index 0) is placed by the carousel. The thumbnail's
// top-left lies at (x + 42, y) relative to the carousel's origin.
//
// The title is the file name without its extension and without the
// no-delete marker ("_quarngames_no_delete", which also makes the tile
// undeletable) and everything after it; a title wider than a thumbnail is
// cut and ends in "...".

#include <memory>
#include <string>

#include "games/pictures/puzzles/RemoveButton.h"
#include "ofEvent.h"
#include "ofImage.h"
#include "ofRectangle.h"

class ofxFTGLFont;

namespace pictures::puzzles {

class Tile {
 public:
  static constexpr float kWidth = 350;
  static constexpr float kMargin = 42;
  static constexpr float kStep = 392;
  static const char* const kNoDeleteMarker;  // "_quarngames_no_delete"
  static const char* const kRemoveImage;     // "Puzzles/content/delete.png"

  // `font` and `frame` are the carousel's (not owned; either may be null).
  Tile(std::unique_ptr<ofImage> thumbnail, int key, int index, const std::wstring& name, ofxFTGLFont* font,
       ofImage* frame);
  Tile(const Tile&) = delete;
  Tile& operator=(const Tile&) = delete;

  // The title shown for a name whose text is `width` px wide in the font.
  static std::wstring makeTitle(const std::wstring& name, bool* undeletable = nullptr);
  static std::wstring shortenTitle(const std::wstring& title, float width);

  void update(bool immediate);
  void draw() const;
  void setDeleteMode(bool on);
  void startRemoval();
  void setTitleVisible(bool visible) { titleAlphaTarget = visible ? 255.0f : 0.0f; }
  void setOrigin(float ox, float oy);
  void setPosition(float px, float py) { x = px, y = py; }
  // The position of the tile this one follows, or its own.
  ofVec2f getPosition() const;
  void setIndex(int i) { index = i; }
  int getIndex() const { return index; }
  bool isMoving() const;

  ofEvent<int> removed;
  ofEvent<std::wstring> deleteRequested;

  std::wstring name;
  std::wstring title;
  bool selected = false;
  float titleAlpha = 0, titleAlphaTarget = 0;
  float highlight = 0;
  float opacity = 1, opacityTarget = 1;
  bool undeletable = false;
  float originX = 0, originY = 0;
  float x = 0, y = 0;
  ofRectangle hitRect;
  float scale = 1, scaleTarget = 1;
  float removeAlpha = 0, removeAlphaTarget = 0;
  bool removing = false;
  int key;
  int index;
  bool deleteMode = false;
  RemoveButton& removeButton() { return *removeButton_; }

 private:
  void onRemovePressed(int& key);

  std::unique_ptr<ofImage> thumbnail_;
  std::unique_ptr<RemoveButton> removeButton_;
  ofxFTGLFont* font_;
  ofImage* frame_;
  // Last: it unsubscribes before the fields its callback reads go.
  ofEventListener removePressListener_;
};

}  // namespace pictures::puzzles
