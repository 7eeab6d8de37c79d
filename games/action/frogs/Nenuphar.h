#pragma once
// A water-lily leaf of a pond zone: a floating item with a ripple under it
// and a coloured label (one step of the task) over it.
//
// The label fades in and grows with "label show"; while "label hide" runs
// toward 0 it fades out and grows further. The ripple's scale follows the
// wave sequence and its opacity the wave-hide sequence. Ripple and label are
// centred on the leaf's home moved by the leaf's drift as shown (whole
// pixels, FloatingItem::shownOffset); a leaf's update advances the drift six
// times (ripple 2, image 2, label 2), and its draw shows what the update
// left. Labels of the
// zones at the far side of the table are turned by 180 degrees about their
// centre; the image and ripple are not. An empty label, or a font that did
// not load, draws no label.
//
// The finish leaf has no image: only its ripple and label are drawn.

#include <string>

#include "games/action/frogs/FloatingItem.h"
#include "ofColor.h"
#include "ofRectangle.h"

class ofxFTGLFont;

namespace action::frogs {

class Nenuphar : public FloatingItem {
 public:
  // The sequences a leaf copies from its zone's templates.
  struct Sequences {
    AnimationSeq imageShow, imageHide, labelShow, labelHide, wave, waveHide, pulse;
  };

  Nenuphar(const std::wstring& label, ofxInteractiveObject* image, const Sequences& sequences,
           ofxInteractiveObject* waveObject, ofxFTGLFont* font, bool upsideDown, float x, float y);

  void update(bool showDrift = true);
  void draw(const ofColor& colour, FrogsPicture& picture) const;
  bool moving() const;
  // Alpha of the label now (0..255) and its scale, from the two label
  // sequences' current values.
  int labelAlpha() const;
  float labelScale() const;
  // Where the label paints, in the native frame (empty for none).
  ofRectangle labelBox() const;

  std::wstring label;
  ofxFTGLFont* font = nullptr;  // the match's, not owned
  ofVec2f home;
  AnimationSeq labelShow, labelHide, wave, waveHide;
  ofxInteractiveObject* waveObject = nullptr;
  ofRectangle labelBounds;
  bool upsideDown = false;

 private:
  bool labelDrawn() const;
};

}  // namespace action::frogs
