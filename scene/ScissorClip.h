#pragma once
// Clipping of drawing to a rectangle of the drawing frame (y down), through
// the GL scissor test. Drawing into a frame buffer, whose rows run with the
// drawing's y, the rectangle is the scissor box itself; drawn straight to the
// window, the rows are turned here, so the same rectangle clips the same
// picture area in both. Nothing happens without a GL context. Clips do not
// nest: end() switches the test off.

#include "ofRectangle.h"

namespace scene {
namespace ScissorClip {

void begin(const ofRectangle& area);
void end();

}  // namespace ScissorClip
}  // namespace scene
