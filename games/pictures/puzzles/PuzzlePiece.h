#pragma once
// One piece of a picture puzzle.
//
// A piece shows the part `source` of the board's picture (not owned) with its
// top-left corner at (x, y). It flies in from hidden (scatter), is played
// with, and flies out again (gather); a grow-in sequence ("showPuzzleElement")
// scales it about its centre while it flies in.
//
// States: Hidden -> FlyingIn (scatter) -> InPlay (within 1 px of its target
// and the grow-in over) -> FlyingOut (gather, only from InPlay) -> Hidden
// (within 1 px and faded out).
//
// `fresh` protects a piece that no touch has hit yet from being pulled into
// a cell it happens to lie on.

#include <string>

#include "ofRectangle.h"
#include "scene/AnimationSeq.h"

class ofImage;

namespace pictures::puzzles {

class PuzzlePiece {
 public:
  enum class State { Hidden, FlyingIn, InPlay, FlyingOut };

  static const char* const kAnimations;  // "Puzzles/animations.xml"
  static const char* const kGrowIn;      // "showPuzzleElement"

  PuzzlePiece(int column, int row, const ofRectangle& source, int areaWidth, int areaHeight);

  // At (x, y), hidden, fresh; the grow-in read from the animation file.
  void setup(ofImage* picture, float x, float y);
  // Flies to a random place well inside the area (x drawn before y).
  void scatter();
  // A random top-left coordinate along one side of the area: 200 px in from
  // its edges where the piece fits there, and always with the whole piece on
  // the area (a 2 x 2 piece is more than half as tall as the screen).
  static float randomSpot(int areaSide, float pieceSide);
  // Flies to the centre and fades out; only from InPlay.
  void gather();
  void update();
  void draw() const;
  // Inside the piece's rectangle; a hit clears `fresh`.
  bool hitTest(float px, float py);

  void moveBy(float dx, float dy) { x += dx, y += dy; }
  ofVec2f centre() const { return rect.getCenter(); }
  float width() const { return source.width; }
  float height() const { return source.height; }
  float growValue() const { return scale.getValue(); }

  int column, row;
  ofRectangle source;
  bool held = false;
  State state = State::Hidden;
  float x = 0, y = 0;
  float targetX = 0, targetY = 0;
  float alpha = 0, alphaTarget = 0;
  bool fresh = true;
  bool attached = false;
  ofRectangle rect;

 private:
  int areaWidth, areaHeight;
  ofImage* picture = nullptr;
  AnimationSeq scale;
};

}  // namespace pictures::puzzles
