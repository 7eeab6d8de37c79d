/*
 * Runs summer frame by frame on the shared SeasonsCore, whose state decides which part of step()
 * acts: the picture fades in, its things appear group by group, the hedgehogs are called, and at
 * the end the picture gives way to autumn. begin() has to come first, because step() works on the
 * items and the state kept in the core. Taps go on to the core's hedgehogs and lake.
 */
#include "games/action/seasons/SummerFlow.h"

#include <algorithm>

#include "app/helpers/randomInt.h"
#include "games/action/seasons/SeasonsCore.h"

namespace action::seasons {

void SummerFlow::begin(bool chosen) {
  (void)chosen;
  core_.startSeason(Season::Summer, core_.pickedItems);
}

void SummerFlow::step() {
  SeasonsCore& w = core_;
  if (w.state == SeasonsState::PictureIn) {
    w.showBackground.update();
    w.pictureAlpha = static_cast<int>(w.showBackground.getValue());
    if (w.finished(w.layer(), "voice1") && !w.showBackground.isPlaying) {
      w.apply(SeasonsEvent::PictureShown);
      for (auto& item : w.pickedItems) item->alpha = 255;
      if (!w.pickedItems.empty()) w.pickedItems.front()->playAppear();
      w.play("common", "appear_sound");
      // The front thing is a group of its own. With an empty list the count still rises from 0 to
      // 1, which is not below n = 0, so the hedgehogs are called after the wait.
      ++w.shownCount;
      w.lastGroupTime = SeasonsCore::now();
    }
  }
  if (w.state == SeasonsState::ObjectsIn && SeasonsCore::now() - w.lastGroupTime > 199) {
    const int n = static_cast<int>(w.pickedItems.size());
    if (w.shownCount < n) {
      const int k = tesmira::randomInt(1, 3);
      // The list's end cuts the group short: with 9 of 10 shown and k = 3, end is 10, not 12.
      const int end = std::min(w.shownCount + k, n);
      while (w.shownCount < end) w.pickedItems[w.shownCount++]->playAppear();
      w.play("common", "appear_sound");
      w.lastGroupTime = SeasonsCore::now();
    } else {
      w.shownCount = 0;
      w.callHedgehogs();
    }
  }
  w.stepHedgehogs();
  if (w.state != SeasonsState::PictureOut) return;
  const float h = w.stepPictureOut();
  for (auto& item : w.pickedItems) item->alpha = static_cast<int>(h);
  if (w.firstSeason == Season::Autumn) {
    w.pictureAlpha = static_cast<int>(h);
  } else {
    SeasonsCore::setAlpha(w.object("autumn_background", "background"), w.showBackground.getValue());
  }
  if (w.hideAnimation.isPlaying) return;
  w.handOver(Season::Autumn);
}

void SummerFlow::pick(float x, float y, float radius) {
  for (auto& item : core_.pickedItems) {
    if (item->itemState == 0 && item->hitTest(x, y, radius)) core_.sendToHedgehog(*item);
  }
}

void SummerFlow::touch(float x, float y) {
  core_.touchLake(x, y);
  core_.touchHedgehogs(x, y);
}

bool SummerFlow::walkersMoving() const { return core_.hedgehogsMoving(); }

}  // namespace action::seasons
