#pragma once
// Drawing a scene layer without the objects that cannot show: fully
// transparent ones, ones scaled to nothing, sounds. The picture is the same
// as the layer's own drawing; what is skipped is the fill work, which on a
// computer without a graphics card is most of a frame (a hidden full-frame
// veil costs as much as a visible one).

#include <vector>

#include "ofRectangle.h"

class ofxInteractiveLayer;

namespace scene {

// Draws the layer (its position, pivot, rotation and depth test as the
// layer's own drawing applies them) with only the objects that can show.
// Nothing for a null layer.
void drawShownObjects(ofxInteractiveLayer* layer);

// Where drawing the layer with drawShownObjects now would change what the
// last drawShownObjects drew: for each object that changed since, one box
// (scene frame, grown by the scene's edge margin) around where it was drawn
// and where it would draw, added to `boxes`. False when that cannot be told:
// an object without a box, a depth test, a layer that stands moved or
// turned (these games never move their layers, so a layer at its place was
// there at the last draw too). True with nothing added for a null layer.
bool changedShownBoxes(ofxInteractiveLayer* layer, std::vector<ofRectangle>& boxes);

}  // namespace scene
