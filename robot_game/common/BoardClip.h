#pragma once
// Clipping of drawing to a rectangle of the drawing frame (y down), through
// the GL scissor test. The robot game draws into a frame buffer, whose rows
// run with the drawing's y; drawn straight to the window, the rows are turned
// here, so the same rectangle clips the same picture area in both. Nothing
// happens without a GL context. Clips do not nest: end() switches the test off.

#include "ofRectangle.h"

namespace robot_game {
namespace BoardClip {

void begin(const ofRectangle& area);
void end();

}  // namespace BoardClip
}  // namespace robot_game
