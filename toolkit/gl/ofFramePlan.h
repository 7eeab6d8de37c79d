#pragma once
// How the loop shows a drawn frame: the whole window, only the part that
// changed, or nothing at all.
//
// An app that can tell where its picture changes answers
// ofBaseApp::changedArea with a rectangle in drawing coordinates (y down,
// window pixels). The loop then clips drawing to that rectangle (scissor) and
// presents just it with a partial copy of the back buffer
// (GLX_MESA_copy_sub_buffer), leaving the rest of the window as the frames
// before showed it. The whole frame is drawn and swapped instead
//   - when the GL offers no partial copy, or partial frames are switched off
//     (setEnabled(false); TESMIRA_WHOLE_FRAMES=1 in the environment does it
//     for the program window),
//   - on the first frame, after a resize or an expose (requestWholeFrame),
//   - when the app cannot tell (changedArea answers false, or an area that
//     is not a finite rectangle),
//   - when the changed part covers more than half of the window: clipping
//     saves little then, and one swap costs less than drawing twice.
// A changed area that is empty or lies wholly outside the window draws
// nothing, partial frames or not (the screen shows the picture already).
//
// The rectangle is widened to whole pixels and clipped to the window. The
// plan's box counts rows from the bottom, as GL's window rows run
// (ofRenderTarget.h), ready for glScissor and the copy.

#include "ofRectangle.h"

#include <atomic>

struct ofFramePlan {
  enum Kind { kNothing, kWhole, kPart };
  Kind kind = kWhole;
  // kPart only: the window pixels drawn and presented, row 0 at the bottom.
  int x = 0, y = 0, width = 0, height = 0;
};

class ofFramePlanner {
 public:
  // A changed part larger than this share of the window is drawn whole.
  static constexpr float kMostOfWindow = 0.5f;

  // Whether the GL can present part of the back buffer; false until the
  // window finds the copy call.
  void setPartialPresentAvailable(bool available) { partialPresent_ = available; }
  bool isPartialPresentAvailable() const { return partialPresent_; }
  // Partial frames on (the default) or off, e.g. to compare both ways.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The next drawn frame is drawn whole (any thread).
  void requestWholeFrame() { wholeRequested_.store(true); }

  // The plan for a frame that is drawn: appKnows and area are the app's
  // changedArea answer. Takes a pending whole-frame request.
  ofFramePlan plan(int windowWidth, int windowHeight, bool appKnows, const ofRectangle& area);

 private:
  bool partialPresent_ = false;
  bool enabled_ = true;
  std::atomic<bool> wholeRequested_{true};
};
