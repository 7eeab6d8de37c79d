#pragma once
// A game screen as the program shows it: sized to the 1920 x 1080 game
// screen and fed by a touch tracker over it. The tracker outlives the
// screen, which unsubscribes from it.

#include "app/input/blobTracker.h"

namespace bench {

template <class Screen>
struct TrackedScreen {
  TrackedScreen() {
    tracker.setScreenSize(1920, 1080);
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
  }
  TrackedScreen(const TrackedScreen&) = delete;
  TrackedScreen& operator=(const TrackedScreen&) = delete;

  blobTracker tracker;
  Screen game;
};

}  // namespace bench
