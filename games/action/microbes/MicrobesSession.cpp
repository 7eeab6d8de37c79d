/*
 * Plays the rounds: it owns the physics world, the swarm, the balls, the menu and the win panel,
 * and one state decides which of them acts. The constructor readies the world and the balls,
 * attach ties the rest to the scene, and update does nothing until then. Each update steps the
 * swarm and the balls, lets the menu or the win check raise events, and ticks the clock last.
 * Changes of state go through apply and its table, those from presses and leave too.
 */
#include "games/action/microbes/MicrobesSession.h"

#include <algorithm>

#include "games/action/microbes/microbeSounds.h"
#include "games/action/microbes/MicrobesFiles.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::microbes {

MicrobesSession::MicrobesSession(float width, float height) {
  settings_.read(kSettingsFile);
  world_.init();
  world_.setGravity(0, 0);
  world_.createBounds(0, 0, width, height);
  world_.setFPS(kWorldStepsPerSecond);
  world_.setIterations(40, 20);
  balls_.create(width, height, settings_.numBallsBackground, settings_.speedBallsBackground);
}

// The microbes leave the world before it goes.
MicrobesSession::~MicrobesSession() { swarm_.clear(); }

void MicrobesSession::apply(MicrobesGameEvent event) { state_ = nextMicrobesState(state_, event); }

void MicrobesSession::attach(ofxInteractive& scene) {
  scene_ = &scene;
  swarm_.setup(world_, scene, settings_);
  menu_.attach(scene, settings_.allRepeatPlaySound);
  winPanel_.attach(scene);
  nextDriftTurn_ = ofGetElapsedTimeMillis() + kDriftTurnMillis;
}

void MicrobesSession::firstFrame() {
  firstFrameDone_ = true;
  playSound(scene_->getObject("background", "backgroundSound"));
  const ofColor white(255, 255, 255, 255);
  // Only targets are set here; the menu's intro waits until the backdrop's alpha has passed 230 on
  // its way to 255.
  if (ofxInteractiveObject* back = scene_->getObject("background", "background")) back->setTargetColor(white);
  if (ofxInteractiveLayer* balls = scene_->getLayer("balls")) {
    for (ofxInteractiveObject* o : balls->getObjects()) o->setTargetColor(white);
  }
}

int MicrobesSession::driftTurn() {
  const uint64_t now = ofGetElapsedTimeMillis();
  if (now < nextDriftTurn_) return -1;
  // A long pause (a slow frame, a stopped clock) gives one turn, not many.
  nextDriftTurn_ += kDriftTurnMillis;
  // Were turns 40 ms apart and one due at 1000, a call at 1010 would set the next to 1040, keeping
  // the beat, and a call at 1500 would set it to 1540.
  if (nextDriftTurn_ <= now) nextDriftTurn_ = now + kDriftTurnMillis;
  return driftTurns_++ % kDriftTurns;
}

void MicrobesSession::update() {
  if (scene_ == nullptr) return;
  if (!firstFrameDone_) firstFrame();
  swarm_.update();
  const int turn = driftTurn();
  // Turn 0 is the menu's, so the balls get turn 1 as 0 and turn 2 as 1, and a negative number when
  // the turn is not theirs.
  balls_.update(turn - 1);
  updateMenu();
  const bool menuTurn = turn == 0;
  // driftTurn has already counted this turn. With 4 turns a round and 10 backdrop steps, say, menu
  // turns fall on counts 1, 5, 9 and so on: 1 / 4 and 41 / 4 give 0 and 10, which move the
  // backdrop, while 5 / 4 gives 1, which does not.
  menu_.updateWandering(menuTurn, menuTurn && driftTurns_ / kDriftTurns % kBackdropSteps == 0);
  checkWin();
  // This follows checkWin, so the frame that wins gives the clock no further tick.
  if (state_ == MicrobesGameState::Playing) swarm_.tickClock();
}

void MicrobesSession::updateMenu() {
  switch (state_) {
    case MicrobesGameState::MenuIn:
      if (menu_.updateIntro()) apply(MicrobesGameEvent::LogoShown);
      break;
    case MicrobesGameState::MenuOut:
      if (menu_.updateHide()) {
        apply(MicrobesGameEvent::LogoHidden);
        swarm_.startGame();
      }
      break;
    case MicrobesGameState::Menu:
      if (menu_.updateExitPress()) ofSendMessage("exit");
      break;
    default:
      break;
  }
}

void MicrobesSession::checkWin() {
  // This also runs in the update that starts a game, so an empty swarm alone is no win: the burst
  // flag must be set too.
  if (swarm_.microbes().empty() && state_ == MicrobesGameState::Playing && swarm_.burstFlag()) {
    apply(MicrobesGameEvent::AllBurst);
    winPanel_.start();
    // A best of 0 stands for no win yet. Times of 42, 50 and 37 leave the best at 42, 42 and 37.
    if (bestTime_ == 0 || swarm_.lastTime() < bestTime_) {
      bestTime_ = swarm_.lastTime();
      bestTimeText_ = swarm_.timeText();
    }
    ofLogNotice("Microbes") << "won in " << swarm_.timeText() << ", best " << bestTimeText_;
  }
  if (state_ == MicrobesGameState::Won && winPanel_.update()) {
    apply(MicrobesGameEvent::WinHidden);
    menu_.rewind();
    winPanel_.rewind();
    ofSendMessage("hide_pause");
  }
}

bool MicrobesSession::leave() {
  if (!microbesStates().allows(state_, MicrobesGameEvent::Exit)) return false;
  apply(MicrobesGameEvent::Exit);
  menu_.rewind();
  winPanel_.rewind();
  ofSendMessage("hide_pause");
  // update steps the swarm in every state, so leaving Playing is not enough to end it.
  swarm_.stop();
  winPanel_.hide();
  return true;
}

void MicrobesSession::handlePress(int x, int y, bool breed, bool buttons) {
  if (state_ == MicrobesGameState::Playing) {
    const int found = swarm_.findMicrobeAt(static_cast<float>(x), static_cast<float>(y));
    if (found >= 0) {
      // "burst at" only when a microbe starts bursting; the second delivery
      // of a touch, or a tap on a microbe too young or already fading,
      // changes nothing and is said as a touch.
      if (swarm_.burstAt(found)) {
        ofLogNotice("Microbes") << "burst at " << x << " " << y;
      } else {
        ofLogNotice("Microbes") << "touched at " << x << " " << y;
      }
    } else if (breed) {
      if (swarm_.addMicrobeAt(x, y)) ofLogNotice("Microbes") << "bred at " << x << " " << y;
    }
  }
  if (!buttons || state_ != MicrobesGameState::Menu) return;
  if (menu_.press(x, y) == MicrobesMenu::Action::Play) {
    apply(MicrobesGameEvent::PlayPressed);
    ofSendMessage("show_pause");
  }
}

void MicrobesSession::handleSwipe(const ofVec2f& from, const ofVec2f& to, float speed) {
  if (speed <= settings_.speedMoveBlobThreshold || state_ != MicrobesGameState::Playing) return;
  for (const int found : swarm_.findMicrobesAlong(from, to)) {
    if (swarm_.burstAt(found)) {
      // The index is used again after burstAt, and later ones in the list must still fit, so
      // bursting must not take a microbe out of the swarm at once.
      const ofVec2f at = swarm_.microbes()[static_cast<std::size_t>(found)]->centre();
      ofLogNotice("Microbes") << "burst at " << static_cast<int>(at.x) << " " << static_cast<int>(at.y) << " by a swipe";
    }
  }
}

bool MicrobesSession::controlsMoving() const {
  switch (state_) {
    case MicrobesGameState::Menu:
      return menu_.exitPressed() || menu_.signMoving();
    case MicrobesGameState::Playing:
      return swarm_.state() != MicrobeSwarmState::Running;
    default:
      return true;
  }
}

std::string MicrobesSession::restingState() const {
  if (state_ == MicrobesGameState::Menu || state_ == MicrobesGameState::Playing) return microbesStateName(state_);
  return "";
}

bool MicrobesSession::clockShown() const {
  return state_ == MicrobesGameState::Playing && swarm_.state() == MicrobeSwarmState::Running;
}

bool MicrobesSession::resultsShown() const { return state_ == MicrobesGameState::Won && winPanel_.grown(); }

}  // namespace action::microbes
