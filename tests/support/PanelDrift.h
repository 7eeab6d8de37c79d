#pragma once
// The options panel's buttons drift about their places a whole pixel at a
// time; a screen showing the panel should draw those steps and nothing else.
// watchPanelDrift runs the loop for a number of frames and counts the frames
// drawn and the frames in which a shown button stepped, so a test can bound
// the one by the other.
//
//   const PanelDrift seen = watchPanelDrift(loop, panel, 900, shown);
//   EXPECT_GE(seen.drawn, seen.shownSteps);
//   EXPECT_LE(seen.drawn, 2 * seen.shownSteps);  // and the frame after each

#include <cstddef>
#include <functional>
#include <vector>

#include "app/panels/GamesOptions.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/ScreenLoop.h"

namespace test_support {

struct PanelDrift {
  int shownSteps = 0;  // frames in which a shown button moved
  int drawn = 0;       // frames the loop drew
  bool checked = true;  // false when `check` refused a button (the watch stops there)
};

// `shown` says whether a button can be seen; `check(index, position)` sees
// every button after every frame and returns false to stop the watch.
inline PanelDrift watchPanelDrift(
    ScreenLoop& loop, const GamesOptions& panel, int frames,
    const std::function<bool(const ofxInteractiveObject&)>& shown,
    const std::function<bool(std::size_t, const ofVec3f&)>& check = [](std::size_t, const ofVec3f&) { return true; }) {
  PanelDrift seen;
  std::vector<ofVec3f> last;
  for (const ofxInteractiveObject* b : panel.buttons) last.push_back(b->getPosition());
  for (int i = 0; i < frames; ++i) {
    seen.drawn += loop.frame();
    bool shownMoved = false;
    for (std::size_t j = 0; j < panel.buttons.size(); ++j) {
      const ofVec3f now = panel.buttons[j]->getPosition();
      shownMoved |= shown(*panel.buttons[j]) && now != last[j];
      last[j] = now;
      if (!check(j, now)) {
        seen.checked = false;
        return seen;
      }
    }
    seen.shownSteps += shownMoved;
  }
  return seen;
}

}  // namespace test_support
