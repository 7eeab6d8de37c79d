#pragma once
// One finger or mouse button as a game screen receives it: already mapped
// from window pixels into the screen's native frame (tesmira::SceneGameScreen).

#include <vector>

#include "ofVec2f.h"

namespace tesmira {

struct ScreenPointer {
  enum class Source { Touch, Mouse };

  Source source = Source::Mouse;
  // The blob's id for a touch, the button number for the mouse.
  int id = 0;
  // Native frame coordinates, exact (drags, sub-pixel positions).
  ofVec2f position;
  // Where the pointer was at its previous event (its press, a drag, a
  // release), in the native frame; at a press, where it went down.
  ofVec2f previous;
  // Where it went down, in the native frame: a control that acts on the
  // release acts only for a tap made on it, pressed there and lifted there.
  ofVec2f pressedAt;
  // A finger's reach: the largest distance from its centre to its outline,
  // in whole screen pixels (the tracker's pixels); 0 for the mouse.
  float radius = 0;
  // A finger's outline (the tracker's contour, mapped like its centre), in
  // the native frame; empty for the mouse.
  std::vector<ofVec2f> outline;

  bool isTouch() const { return source == Source::Touch; }
  // The id a game keys its touches by: the blob's id for a finger, the
  // game's own `mouseId` (one no blob uses) for the mouse.
  int touchIdOr(int mouseId) const { return isTouch() ? id : mouseId; }
  // The whole native pixel under the finger (truncated toward zero), for
  // games whose rules work on integer pixels.
  int x() const { return static_cast<int>(position.x); }
  int y() const { return static_cast<int>(position.y); }
};

}  // namespace tesmira
