/*
 * Runs spring as one season of the cycle by passing steps and input to the spring game and handing
 * over when it is done. create() must come before step(), touch() and pointerAt(), which use the
 * game unchecked; reset() may come earlier.
 */
#include "games/action/seasons/SpringFlow.h"

#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsCore.h"

namespace action::seasons {

SpringFlow::SpringFlow(SeasonsCore& core) : SeasonFlow(core) {}

SpringFlow::~SpringFlow() = default;

void SpringFlow::create(ofxInteractive& scene) { spring_ = std::make_unique<SeasonGameSpring>(scene); }

void SpringFlow::begin(bool chosen) {
  (void)chosen;
  core_.season = Season::Spring;
  core_.apply(SeasonsEvent::SpringChosen);
}

void SpringFlow::step() {
  SeasonsCore& w = core_;
  spring_->update();
  w.pictureAlpha = spring_->getBackgroundAlpha();
  // The state is checked too, so a spring that is fading out after Exit does not start the next
  // season.
  if (w.state == SeasonsState::Spring && spring_->getState() == SpringState::Finished && w.pictureAlpha == 0) {
    spring_->stopBackgroundSound();
    spring_->rearm();
    if (w.firstSeason != Season::Summer) {
      w.begin(Season::Summer, false);
    } else {
      w.showMenu();
    }
  }
}

void SpringFlow::touch(float x, float y) {
  core_.touchLake(x, y);
  spring_->pressAt(x, y);
}

void SpringFlow::pointerAt(float x, float y) { spring_->mouseMoved(static_cast<int>(x), static_cast<int>(y)); }

void SpringFlow::reset() {
  if (spring_) spring_->rearm();
}

}  // namespace action::seasons
