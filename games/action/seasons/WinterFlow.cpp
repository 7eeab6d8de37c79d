/*
 * Runs winter on the shared SeasonsCore: step() takes the core's state from the frost through the
 * snow, the snowman's arrival and the collecting to the fade-out, and each animation or walk that
 * ends applies the event that leads on. The things to collect are the core's lying items; the
 * rubbed snow belongs to the SeasonsPicture, which pick() asks how thick it is. begin() has to
 * come before step(), and the fade-out puts winter's layers back before another season or the menu
 * starts.
 */
#include "games/action/seasons/WinterFlow.h"

#include "games/action/seasons/SeasonsPicture.h"
#include "games/action/seasons/SeasonsCore.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

// From the menu the picture is there at once and the lake freezes; handed
// over by autumn, the frost fades in.
void WinterFlow::begin(bool chosen) {
  SeasonsCore& w = core_;
  if (chosen) {
    w.startSeason(Season::Winter, w.lyingItems);
    w.play("winter_background", "lake_freeze_sound");
    w.pictureAlpha = 255;
    return;
  }
  w.showBackground.play();
  w.enterSeason(Season::Winter, w.lyingItems);
  w.play(w.layer(), "lake_freeze_sound");
}

void WinterFlow::step() {
  SeasonsCore& w = core_;
  if (w.state == SeasonsState::PictureIn) {
    w.showBackground.update();
    const float v = w.showBackground.getValue();
    // Ground and lake get the same value, so the frost spreads over both evenly.
    SeasonsCore::setAlpha(w.winterGround.get(), v);
    SeasonsCore::setAlpha(w.object("winter_background", "lake"), v);
    if (!w.showBackground.isPlaying) {
      w.apply(SeasonsEvent::FrostShown);
      w.showSnow.play();
      w.play(w.layer(), "snow_clean_sound");
    }
  }
  if (w.state == SeasonsState::SnowIn) {
    w.showSnow.update();
    SeasonsCore::setAlpha(w.winterSnow.get(), w.showSnow.getValue());
    // Both the voice and the snow's animation must have ended; whichever takes longer decides when
    // the snowman comes.
    if (w.finished(w.layer(), "voice1") && !w.showSnow.isPlaying) {
      for (auto& item : w.lyingItems) {
        item->scale = ofVec3f(1, 1, 1);
        item->alpha = 255;
      }
      w.apply(SeasonsEvent::SnowShown);
      w.play(w.layer(), "voice2");
      w.play(w.layer(), "snowman_steps_sound");
      w.snowman->appear();
    }
  }
  if (w.state == SeasonsState::SnowmanIn) {
    if (!w.snowman->moving()) {
      w.apply(SeasonsEvent::WalkersArrived);
      w.stop(w.layer(), "snowman_steps_sound");
    } else {
      w.loopSound(w.layer(), "snowman_steps_sound");
    }
  }
  w.stepCollect();
  w.stepWellDone();
  if (w.state == SeasonsState::WalkersOut) {
    if (!w.snowman->moving()) {
      w.apply(SeasonsEvent::WalkersGone);
      w.hideAnimation.play();
    } else {
      w.loopSound(w.layer(), "snowman_steps_sound");
    }
  }
  if (w.state != SeasonsState::PictureOut) return;
  w.hideAnimation.update();
  w.pictureAlpha = static_cast<int>(w.hideAnimation.getValue());
  if (w.hideAnimation.isPlaying) return;
  // Everything winter showed is taken back before begin() or showMenu() below, so that no snow,
  // sledge load or frozen lake is left over the next screen.
  w.stop(w.layer(), "background_sound");
  SeasonsCore::setAlpha(w.winterGround.get(), 0);
  SeasonsCore::setAlpha(w.winterSnow.get(), 0);
  w.showSnow.restart();
  w.snowman->carried().clear();
  w.clearObjects();
  SeasonsCore::setAlpha(w.object("winter_background", "lake"), 0);
  SeasonsCore::setAlpha(w.object("winter_background", "background"), 0);
  picture_.clearSnow();
  // The round ends where it began: if spring was the first season, the menu follows winter instead
  // of a second spring.
  if (w.firstSeason != Season::Spring) {
    w.begin(Season::Spring, false);
  } else {
    w.showMenu();
  }
}

// Snow thicker than 100 of 255 keeps what lies under it.
void WinterFlow::pick(float x, float y, float radius) {
  SeasonsCore& w = core_;
  // Exactly 100 still counts as clear; from 101 on nothing is taken.
  const bool covered = picture_.snowAlphaAt(x, y) > 100;  // read once for the tap
  for (std::size_t i = 0; i < w.lyingItems.size();) {
    SeasonItem& item = *w.lyingItems[i];
    if (!covered && item.itemState == 0 && item.hitTest(x, y, radius)) {
      const ofVec3f p = w.snowman->ridePoint(w.nextPlace(*w.snowman, 0));
      item.moveTo(p.x, p.y, p.z, true);
      w.play("common", "appear_sound");
      // The index stays where it is after a take, so that the thing which moves up into this place
      // is tested too; only a thing left lying moves the index on.
      w.takeLying(i);
    } else {
      ++i;
    }
  }
  w.play("winter_background", "snow_clean_sound");
}

void WinterFlow::touch(float x, float y) {
  if (core_.snowman->hitTest(x, y)) core_.play("winter_background", "snowman_pain_sound");
}

// Rubbing counts only while things are being collected; in the other states the snow stays as it
// is.
void WinterFlow::pointerAt(float x, float y) {
  if (core_.state == SeasonsState::Collect) picture_.rubSnow(x, y);
}

bool WinterFlow::walkersMoving() const { return core_.snowman->moving(); }

void WinterFlow::reset() {
  SeasonsCore::setAlpha(core_.winterGround.get(), 0);
  SeasonsCore::setAlpha(core_.winterSnow.get(), 0);
  picture_.clearSnow();
}

}  // namespace action::seasons
