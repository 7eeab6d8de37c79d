#include "games/action/seasons/SpringFlow.h"

#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsWorld.h"

namespace action::seasons {

SpringFlow::SpringFlow(SeasonsWorld& world) : SeasonFlow(world) {}

SpringFlow::~SpringFlow() = default;

void SpringFlow::create(ofxInteractive& scene) { spring_ = std::make_unique<SeasonGameSpring>(scene); }

void SpringFlow::begin(bool chosen) {
  (void)chosen;
  world_.season = Season::Spring;
  world_.apply(SeasonsEvent::SpringChosen);
}

void SpringFlow::step() {
  SeasonsWorld& w = world_;
  spring_->update();
  w.pictureAlpha = spring_->getBackgroundAlpha();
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
  world_.touchLake(x, y);
  spring_->pressAt(x, y);
}

void SpringFlow::pointerAt(float x, float y) { spring_->mouseMoved(static_cast<int>(x), static_cast<int>(y)); }

void SpringFlow::reset() {
  if (spring_) spring_->rearm();
}

}  // namespace action::seasons
