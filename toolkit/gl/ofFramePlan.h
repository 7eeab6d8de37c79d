#pragma once
// How the loop shows a drawn frame: the whole window, only the part that
// changed, or nothing at all.
//
// An app that can tell where its picture changes answers
// ofBaseApp::changedAreas with a few rectangles in drawing coordinates (y
// down, window pixels). The loop then draws the app once per part, clipped
// to it (scissor), and presents just the parts with partial copies of the
// back buffer (GLX_MESA_copy_sub_buffer), leaving the rest of the window as
// the frames before showed it. Parts that overlap or lie close together
// (kNearPixels) are drawn as one box around both; past kMostParts boxes,
// the two whose box around both adds the fewest pixels are drawn as one,
// until kMostParts remain. The whole frame is drawn and swapped
// instead
//   - when the GL offers no partial copy, or partial frames are switched off
//     (setEnabled(false); TESMIRA_WHOLE_FRAMES=1 in the environment does it
//     for the program window),
//   - on the first frame, after a resize or an expose (requestWholeFrame),
//   - when the app cannot tell (changedArea answers false, or an area that
//     is not a finite rectangle),
//   - when the changed parts cover more than half of the window: clipping
//     saves little then, and one swap costs less than drawing twice.
// Changed areas that are empty or lie wholly outside the window draw
// nothing, partial frames or not (the screen shows the picture already).
//
// Each rectangle is widened to whole pixels and clipped to the window. The
// plan's boxes count rows from the bottom, as GL's window rows run
// (ofRenderTarget.h), ready for glScissor and the copy.

#include "ofRectangle.h"

#include <atomic>
#include <vector>

struct ofFramePlan {
  enum Kind { kNothing, kWhole, kPart };
  // Window pixels, row 0 at the bottom.
  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Kind kind = kWhole;
  // kPart only: the box around all parts.
  int x = 0, y = 0, width = 0, height = 0;
  // kPart only: the parts drawn and presented, apart from each other.
  std::vector<Box> parts;
};

class ofFramePlanner {
 public:
  // A changed part larger than this share of the window is drawn whole.
  static constexpr float kMostOfWindow = 0.5f;
  // Parts fewer than this many pixels apart are drawn as one box: a second
  // pass over the app's drawing costs more than the pixels between them.
  static constexpr int kNearPixels = 32;
  // The most parts drawn apart in one frame (each costs a pass over the
  // app's drawing, clipped).
  static constexpr int kMostParts = 8;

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
  // The same for an app that tells several areas (changedAreas); no areas
  // at all: nothing changed.
  ofFramePlan plan(int windowWidth, int windowHeight, bool appKnows, const std::vector<ofRectangle>& areas);

 private:
  bool partialPresent_ = false;
  bool enabled_ = true;
  std::atomic<bool> wholeRequested_{true};
};
