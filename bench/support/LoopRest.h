#pragma once
// How many frames the window loop draws while a screen rests. The screens
// draw only what changes, so one at rest should draw none; one that drifts
// draws them all. The loop's first frame is always drawn and is left out.

#include <cstdint>

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"

namespace bench {

// Runs `frames` loop frames of `app` after the first; the frames drawn.
inline unsigned long long loopFramesDrawn(ofBaseApp& app, int frames) {
  ofAppGlutWindow window;
  window.startApp(&app);
  window.runFrame();
  const uint64_t before = window.getFramesDrawn();
  for (int f = 0; f < frames; ++f) window.runFrame();
  return static_cast<unsigned long long>(window.getFramesDrawn() - before);
}

}  // namespace bench
