// The season flow of SeasonsGame: the menu's step, how a season starts, its
// states from the picture fading in to the hand-over to the next season,
// and the early end after "exit". Within one frame a season's branches run
// in the order of its states, so a state reached by an earlier branch runs
// its own branch in the same frame.

#include "effects/flee/ofxFleeParticles.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "app/helpers/randomInt.h"
#include "ofEvents.h"
#include "ofMath.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action {

namespace {

// Does nothing on a null object, so callers can pass a lookup straight in. The clamp comes before
// the cast because an animation value outside the byte range would not survive it: 300 gives 255
// and -4 gives 0. The colour is set to white as a whole, so any tint in the target colour is
// replaced.
void setAlpha(ofxInteractiveObject* o, float alpha) {
  if (o != nullptr) o->setTargetColor(ofColor(255, static_cast<unsigned char>(ofClamp(alpha, 0, 255))), true);
}

}  // namespace

void SeasonsGame::stepSeason() {
  if (state_ == SeasonsState::Menu) menu_.update();
  if (state_ == SeasonsState::Leaving) {
    hideAnimation_.update();
    pictureAlpha_ = static_cast<int>(hideAnimation_.getValue());
    // Until the fade has ended the season stays as it was left, and none of its own steps run.
    if (hideAnimation_.isPlaying) return;
    // The reset stops every sound object of the scene, so it has to come before showMenu starts
    // the menu's background sound.
    resetSeasons();
    showMenu();
    return;
  }
  switch (season_) {
    case Season::Summer:
      stepSummer();
      break;
    case Season::Autumn:
      stepAutumn();
      break;
    case Season::Winter:
      stepWinter();
      break;
    case Season::Spring:
      stepSpring();
      break;
    case Season::None:
      break;
  }
}

// The spring runs its own game; this step only mirrors its background alpha and watches for its
// end. State 0 alone is not enough: the alpha must have reached 0 too, so the hand-over happens on
// a picture that is gone.
void SeasonsGame::stepSpring() {
  spring_->update();
  pictureAlpha_ = spring_->getBackgroundAlpha();
  if (state_ == SeasonsState::Spring && spring_->getState() == 0 && pictureAlpha_ == 0) {
    spring_->stopBackgroundSound();
    spring_->rearm();
    // The cycle ends before the chosen season would come again. With autumn chosen, the spring
    // passes on to summer here, and stepSummer then finds Autumn as firstSeason_ and returns to
    // the menu.
    if (firstSeason_ != Season::Summer) {
      startSeason(Season::Summer, pickedItems_);
    } else {
      showMenu();
    }
  }
}

void SeasonsGame::startSeason(Season season, SeasonItems& items) {
  showBackground_.play();
  season_ = season;
  loadObjects("settings_" + seasonName(season) + ".xml", items);
  play(layer(), "voice1");
  play(layer(), "background_sound");
  apply(SeasonsEvent::SeasonChosen);
  setAlpha(object(layer(), "background"), 255);
}

// Both the normal end of a cycle and the early end come through here. Setting season_ to None
// keeps stepSeason from running a season's step while the menu shows.
void SeasonsGame::showMenu() {
  apply(SeasonsEvent::MenuBack);
  play("menu", "background_sound");
  menu_.startGrowing();
  menu_.showBackground();
  season_ = Season::None;
  ofSendMessage("hide_pause");
}

// One walker still on its way is enough for true. With no hedgehogs the answer is false, so the
// walking states pass at once.
bool SeasonsGame::hedgehogsMoving() const {
  for (const auto& h : hedgehogs_) {
    if (h->moving()) return true;
  }
  return false;
}

// A walking sound starts again each time it ends, while the walkers walk.
void SeasonsGame::loopSound(const std::string& layerName, const std::string& name) const {
  ofxInteractiveObject* o = object(layerName, name);
  if (o != nullptr && o->isFinished()) o->play();
}

// ---- the states summer and autumn share -------------------------------------

// The things are out: the hedgehogs walk in.
void SeasonsGame::callHedgehogs() {
  apply(SeasonsEvent::ObjectsShown);
  for (auto& h : hedgehogs_) h->appear();
  play("common", "hedgehog_walking_sound");
  play(layer(), "voice2");
}

// The season's picture fades out: its sky and sounds stop mattering, the
// things it made go.
void SeasonsGame::endPictureOut(std::vector<std::unique_ptr<HedgeHog>>& walkers) {
  stop(layer(), "background_sound");
  // The walkers' loads are emptied before clearObjects runs, so nobody enters the next season
  // still carrying things from this one. Winter's end and resetSeasons keep the same order.
  for (auto& hog : walkers) hog->carried().clear();
  clearObjects();
}

void SeasonsGame::stepWalkersIn() {
  if (state_ != SeasonsState::HedgehogsIn) return;
  if (!hedgehogsMoving()) {
    apply(SeasonsEvent::WalkersArrived);
    stop("common", "hedgehog_walking_sound");
  } else {
    loopSound("common", "hedgehog_walking_sound");
  }
}

void SeasonsGame::stepCollect() {
  if (state_ != SeasonsState::Collect) return;
  // Zero means that no delivery is waiting to be praised. Otherwise the praise comes once the
  // difference reaches 500: a stamp of 10000 fails at 10499 and passes at 10500. Clearing the
  // stamp below disarms it for the next round.
  if (allDoneTime_ > 0 && now() - allDoneTime_ > 499) {
    play("common", "well_done_sound");
    apply(SeasonsEvent::AllDelivered);
    allDoneTime_ = 0;
  }
}

void SeasonsGame::stepWellDone() {
  if (state_ != SeasonsState::WellDone || !finished("common", "well_done_sound")) return;
  play("common", "well_done_voice");
  // Winter has the snowman as its only walker, so the hedgehogs are sent off in the other seasons
  // only.
  if (season_ == Season::Winter) {
    snowman_->goAway();
  } else {
    for (auto& h : hedgehogs_) h->goAway();
  }
  apply(SeasonsEvent::WellDoneHeard);
}

void SeasonsGame::stepWalkersOut() {
  if (state_ != SeasonsState::WalkersOut) return;
  if (!hedgehogsMoving()) {
    // Both animations start together because the end of summer and of autumn is a crossfade: one
    // takes the old picture away while the other brings in the next season's background. The
    // walking sound is not stopped here, it is just no longer restarted.
    hideAnimation_.play();
    apply(SeasonsEvent::WalkersGone);
    showBackground_.play();
  } else {
    loopSound("common", "hedgehog_walking_sound");
  }
}

void SeasonsGame::stepSummer() {
  if (state_ == SeasonsState::PictureIn) {
    showBackground_.update();
    pictureAlpha_ = static_cast<int>(showBackground_.getValue());
    // Voice and fade may end in either order; the first thing appears only when both are over.
    if (finished(layer(), "voice1") && !showBackground_.isPlaying) {
      apply(SeasonsEvent::PictureShown);
      for (auto& item : pickedItems_) item->alpha = 255;
      if (!pickedItems_.empty()) pickedItems_.front()->playAppear();
      play("common", "appear_sound");
      // The count goes up even when there are no things. The next branch then finds 1 < 0 false,
      // sets the count back to 0 and calls the hedgehogs.
      ++shownCount_;
      lastGroupTime_ = now();
    }
  }
  if (state_ == SeasonsState::ObjectsIn && now() - lastGroupTime_ > 199) {
    const int n = static_cast<int>(pickedItems_.size());
    if (shownCount_ < n) {
      const int k = tesmira::randomInt(1, 3);
      // The group is cut to what is left, which keeps the index inside the list: with 6 things, 5
      // shown and k = 2, end is 6 and not 7.
      const int end = std::min(shownCount_ + k, n);
      while (shownCount_ < end) pickedItems_[shownCount_++]->playAppear();
      play("common", "appear_sound");
      lastGroupTime_ = now();
    } else {
      shownCount_ = 0;
      callHedgehogs();
    }
  }
  stepWalkersIn();
  stepCollect();
  stepWellDone();
  stepWalkersOut();
  if (state_ != SeasonsState::PictureOut) return;
  hideAnimation_.update();
  showBackground_.update();
  const float h = hideAnimation_.getValue();
  setAlpha(object(layer(), "background"), h);
  for (auto& item : pickedItems_) item->alpha = static_cast<int>(h);
  // With autumn chosen, summer is the last season, so the whole picture fades towards the menu.
  // Otherwise pictureAlpha_ keeps its value and the autumn background is faded in instead.
  if (firstSeason_ == Season::Autumn) {
    pictureAlpha_ = static_cast<int>(h);
  } else {
    setAlpha(object("autumn_background", "background"), showBackground_.getValue());
  }
  // Only the fade-out is awaited. showBackground_ is not started again for autumn, so if it is
  // still running, autumn's PictureIn carries it on to its end.
  if (hideAnimation_.isPlaying) return;
  endPictureOut(hedgehogs_);
  if (firstSeason_ == Season::Autumn) {
    showMenu();
    return;
  }
  season_ = Season::Autumn;
  loadObjects("settings_autumn.xml", lyingItems_);
  play(layer(), "voice1");
  play(layer(), "background_sound");
  apply(SeasonsEvent::SeasonChosen);
}

void SeasonsGame::stepAutumn() {
  if (state_ == SeasonsState::PictureIn) {
    showBackground_.update();
    pictureAlpha_ = static_cast<int>(showBackground_.getValue());
    // The voice's 63 % mark; a voice that has already ended (or is missing)
    // is past it.
    ofxInteractiveObject* voice = object(layer(), "voice1");
    const bool voicePast = voice == nullptr || voice->isFinished() || voice->getPlaybackPosition() >= 0.63f;
    if (voicePast && !showBackground_.isPlaying) {
      apply(SeasonsEvent::PictureShown);
      showLeaves_.play();
      // The things get their full size at once; what brings them in is their alpha, which follows
      // the leaves' fade in the next state.
      for (auto& item : lyingItems_) item->scale = ofVec3f(1, 1, 1);
      play(layer(), "leaves_sound");
    }
  }
  if (state_ == SeasonsState::ObjectsIn) {
    showLeaves_.update();
    leavesAlpha_ = static_cast<int>(showLeaves_.getValue());
    for (auto& item : lyingItems_) item->alpha = leavesAlpha_;
    if (!showLeaves_.isPlaying && finished(layer(), "voice1")) {
      callHedgehogs();
    }
  }
  stepWalkersIn();
  stepCollect();
  stepWellDone();
  stepWalkersOut();
  if (state_ != SeasonsState::PictureOut) return;
  hideAnimation_.update();
  showBackground_.update();
  const float h = hideAnimation_.getValue();
  setAlpha(object(layer(), "background"), h);
  leavesAlpha_ = static_cast<int>(h);
  if (firstSeason_ == Season::Winter) {
    pictureAlpha_ = static_cast<int>(h);
  } else {
    setAlpha(object("winter_background", "background"), showBackground_.getValue());
  }
  // Unlike summer, this waits for both animations, because showBackground_ is played anew below
  // for winter's ground and lake. Restarting it earlier would cut the winter background's fade
  // short.
  if (hideAnimation_.isPlaying || showBackground_.isPlaying) return;
  endPictureOut(hedgehogs_);
  if (firstSeason_ == Season::Winter) {
    showMenu();
    return;
  }
  season_ = Season::Winter;
  loadObjects("settings_winter.xml", lyingItems_);
  showBackground_.play();
  play(layer(), "voice1");
  play(layer(), "background_sound");
  play(layer(), "lake_freeze_sound");
  apply(SeasonsEvent::SeasonChosen);
}

void SeasonsGame::stepWinter() {
  if (state_ == SeasonsState::PictureIn) {
    showBackground_.update();
    const float v = showBackground_.getValue();
    if (winterGround_) setAlpha(winterGround_.get(), v);
    setAlpha(object("winter_background", "lake"), v);
    // The frost does not wait for the voice; voice1 is awaited later, together with the snow.
    if (!showBackground_.isPlaying) {
      apply(SeasonsEvent::FrostShown);
      showSnow_.play();
      play(layer(), "snow_clean_sound");
    }
  }
  if (state_ == SeasonsState::SnowIn) {
    showSnow_.update();
    if (winterSnow_) setAlpha(winterSnow_.get(), showSnow_.getValue());
    if (finished(layer(), "voice1") && !showSnow_.isPlaying) {
      // The things are made visible only after the snow's fade has ended, so they do not show
      // through while it is still thin.
      for (auto& item : lyingItems_) {
        item->scale = ofVec3f(1, 1, 1);
        item->alpha = 255;
      }
      apply(SeasonsEvent::SnowShown);
      play(layer(), "voice2");
      play(layer(), "snowman_steps_sound");
      snowman_->appear();
    }
  }
  if (state_ == SeasonsState::SnowmanIn) {
    if (!snowman_->moving()) {
      apply(SeasonsEvent::WalkersArrived);
      stop(layer(), "snowman_steps_sound");
    } else {
      loopSound(layer(), "snowman_steps_sound");
    }
  }
  stepCollect();
  stepWellDone();
  if (state_ == SeasonsState::WalkersOut) {
    if (!snowman_->moving()) {
      apply(SeasonsEvent::WalkersGone);
      hideAnimation_.play();
    } else {
      loopSound(layer(), "snowman_steps_sound");
    }
  }
  if (state_ != SeasonsState::PictureOut) return;
  hideAnimation_.update();
  // Winter always fades the whole picture, whether spring or the menu follows, so it needs no
  // showBackground_ beside hideAnimation_.
  pictureAlpha_ = static_cast<int>(hideAnimation_.getValue());
  if (hideAnimation_.isPlaying) return;
  stop(layer(), "background_sound");
  if (winterGround_) setAlpha(winterGround_.get(), 0);
  if (winterSnow_) setAlpha(winterSnow_.get(), 0);
  showSnow_.restart();
  snowman_->carried().clear();
  clearObjects();
  setAlpha(object("winter_background", "lake"), 0);
  // Autumn's end raises this background from outside winter. It goes back to 0 here so that the
  // next crossfade from autumn does not begin with it already showing.
  setAlpha(object("winter_background", "background"), 0);
  clearSnow();
  if (firstSeason_ != Season::Spring) {
    // Spring is entered without startSeason: no settings file is loaded and no voice is played
    // from here.
    season_ = Season::Spring;
    apply(SeasonsEvent::SpringChosen);
  } else {
    showMenu();
  }
}

// Back to the file's values after an early end: every object of the scene,
// the things, the walkers, the leaves and the snow.
void SeasonsGame::resetSeasons() {
  if (ofxInteractive* scene = gameScene()) {
    for (ofxInteractiveLayer* l : scene->getLayers()) {
      for (ofxInteractiveObject* o : l->getObjects()) {
        // Sounds are only stopped; the colour, scale and position below are put back for the other
        // objects.
        if (o->getType() == RESOURCE_SOUND) {
          o->stop();
          continue;
        }
        o->setTargetColor(o->getBaseColor(), true);
        o->setTargetScale(o->getBaseScale(), true);
        o->setTargetPosition(o->getBasePosition(), true);
      }
    }
  }
  for (auto& h : hedgehogs_) {
    h->carried().clear();
    h->reset();
  }
  snowman_->carried().clear();
  snowman_->resetSledge();
  clearObjects();
  lyingItems_.clear();
  // An early end can come halfway through summer's groups. Left at 4, the count would become 5
  // after the next summer's first thing, and the things at indexes 1 to 4 would never play their
  // appearance.
  shownCount_ = 0;
  leavesAlpha_ = 0;
  if (winterGround_) setAlpha(winterGround_.get(), 0);
  if (winterSnow_) setAlpha(winterSnow_.get(), 0);
  clearSnow();
  spring_->rearm();
}

}  // namespace action
