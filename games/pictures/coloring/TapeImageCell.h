#pragma once
// One picture of the strip (TapeImages): its picture at natural size centred
// in its slot, the file name under it (shortened to the picture's width) and
// the scale it eases toward (hover and the tap's dip).

#include <string>

#include "ofRectangle.h"

class ofImage;
class ofxFTGLFont;

namespace pictures::coloring {

struct TapeImageCell {
  ofImage* picture = nullptr;  // owned by the strip
  ofxFTGLFont* font = nullptr;
  float x = 0, y = 0;  // the picture's top left, relative to the strip's origin
  float labelX = 0, labelY = 0;
  float scale = 1, targetScale = 1;
  std::wstring fileName;
  std::wstring label;
  ofRectangle slot;  // relative to the strip's origin; the cell's hit area

  float pictureWidth() const;
  float pictureHeight() const;
  // Draws the picture and its label scaled about the picture's centre.
  void draw() const;
};

}  // namespace pictures::coloring
