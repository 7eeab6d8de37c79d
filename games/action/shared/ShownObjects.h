#pragma once
// Drawing a scene layer without the objects that cannot show: fully
// transparent ones, ones scaled to nothing, sounds. The picture is the same
// as the layer's own drawing; what is skipped is the fill work, which on a
// computer without a graphics card is most of a frame (a hidden full-frame
// veil costs as much as a visible one).

class ofxInteractiveLayer;

namespace action {

// Draws the layer (its position, pivot, rotation and depth test as the
// layer's own drawing applies them) with only the objects that can show.
// Nothing for a null layer.
void drawShownObjects(ofxInteractiveLayer* layer);

}  // namespace action
