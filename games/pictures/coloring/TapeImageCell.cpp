/*
 * Draws one thumbnail with its label; a missing picture counts as size 0 and is not drawn.
 */
#include "games/pictures/coloring/TapeImageCell.h"

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofxFTGLFont.h"

namespace pictures::coloring {

float TapeImageCell::pictureWidth() const { return picture != nullptr ? picture->getWidth() : 0.0f; }
float TapeImageCell::pictureHeight() const { return picture != nullptr ? picture->getHeight() : 0.0f; }

void TapeImageCell::draw() const {
  const float w = pictureWidth(), h = pictureHeight();
  ofPushMatrix();
  // Moves the centre to the origin, scales, and moves back, so the picture shrinks in place. The
  // label shares the matrix and shrinks with it.
  ofTranslate(x + w / 2, y + h / 2);
  ofScale(scale, scale, 1);
  ofTranslate(-(x + w / 2), -(y + h / 2));
  if (picture != nullptr && picture->isAllocated()) picture->draw(x, y);
  if (font != nullptr && font->isLoaded()) font->drawString(label, labelX, labelY);
  ofPopMatrix();
}

}  // namespace pictures::coloring
