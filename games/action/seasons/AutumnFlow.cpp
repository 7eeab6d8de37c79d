#include "games/action/seasons/AutumnFlow.h"

#include "effects/flee/ofxFleeParticles.h"
#include "games/action/seasons/SeasonsCore.h"
#include "scene/SceneSound.h"

namespace action::seasons {

// From the menu the picture fades in as any season's; handed over by summer
// its fade runs on (summer's picture fading out shows autumn's beneath).
void AutumnFlow::begin(bool chosen) {
  SeasonsCore& w = core_;
  if (chosen) {
    w.startSeason(Season::Autumn, w.lyingItems);
    return;
  }
  w.enterSeason(Season::Autumn, w.lyingItems);
}

void AutumnFlow::step() {
  SeasonsCore& w = core_;
  if (w.state == SeasonsState::PictureIn) {
    w.showBackground.update();
    w.pictureAlpha = static_cast<int>(w.showBackground.getValue());
    // The voice's 63 % mark; a voice that has already ended (or is missing)
    // is past it.
    if (scene::soundPast(w.object(w.layer(), "voice1"), 0.63f) && !w.showBackground.isPlaying) {
      w.apply(SeasonsEvent::PictureShown);
      w.showLeaves.play();
      for (auto& item : w.lyingItems) item->scale = ofVec3f(1, 1, 1);
      w.play(w.layer(), "leaves_sound");
    }
  }
  if (w.state == SeasonsState::ObjectsIn) {
    w.showLeaves.update();
    w.leavesAlpha = static_cast<int>(w.showLeaves.getValue());
    for (auto& item : w.lyingItems) item->alpha = w.leavesAlpha;
    if (!w.showLeaves.isPlaying && w.finished(w.layer(), "voice1")) w.callHedgehogs();
  }
  w.stepHedgehogs();
  if (w.state != SeasonsState::PictureOut) return;
  const float h = w.stepPictureOut();
  w.leavesAlpha = static_cast<int>(h);
  if (w.firstSeason == Season::Winter) {
    w.pictureAlpha = static_cast<int>(h);
  } else {
    SeasonsCore::setAlpha(w.object("winter_background", "background"), w.showBackground.getValue());
  }
  if (w.hideAnimation.isPlaying || w.showBackground.isPlaying) return;
  w.handOver(Season::Winter);
}

// What a leaf covers within 20 px stays where it lies.
void AutumnFlow::pick(float x, float y, float radius) {
  SeasonsCore& w = core_;
  const bool free = !w.leaves->touchesParticle(x, y, 20);
  for (std::size_t i = 0; i < w.lyingItems.size();) {
    SeasonItem& item = *w.lyingItems[i];
    if (free && item.itemState == 0 && item.hitTest(x, y, radius)) {
      w.sendToHedgehog(item);
      w.takeLying(i);
    } else {
      ++i;
    }
  }
  w.play("autumn_background", "leaves_sound");
}

void AutumnFlow::touch(float x, float y) {
  core_.touchLake(x, y);
  core_.touchHedgehogs(x, y);
}

void AutumnFlow::pointerAt(float x, float y) { core_.leaves->setMousePoint(x, y); }

bool AutumnFlow::walkersMoving() const { return core_.hedgehogsMoving(); }

}  // namespace action::seasons
