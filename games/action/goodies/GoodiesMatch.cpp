/*
 * Drives the match frame by frame: update runs the step of the current state, and a step that
 * reports its end applies an event that moves the flow on from the menu to setup, play, result and
 * back. The physics world is stepped only in setup and play. Fingers and the mouse become entries
 * of one touch list, which the pill manager is given by pointer. Contacts come back from the world
 * through onContact and turn into clash sounds.
 */
#include "games/action/goodies/GoodiesMatch.h"

#include <iostream>
#include <sstream>
#include <string>

#include "ofEvents.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"

namespace action::goodies {

namespace {

// A pill slower than this (metres per second, 3 pixels a second) counts as
// lying still for the at-rest line.
constexpr float kStillSpeed = 0.1f;

}  // namespace

GoodiesMatch::GoodiesMatch(ofxInteractive* scene) {
  const int w = scene->getNativeWidth(), h = scene->getNativeHeight();
  width_ = static_cast<float>(w);
  height_ = static_cast<float>(h);

  world_.init();
  world_.setGravity(0, 0);
  world_.createBounds(-1, -1, w + 1, h + 1);
  world_.setFPS(60);
  contacts_ = world_.contactStartEvents.newListener(this, &GoodiesMatch::onContact);

  settings_ = readGoodiesSettings("goodies/settings.xml");
  const ofVec3f centre(static_cast<float>(w / 2), static_cast<float>(h / 2), 70);
  std::cout << "soundIsEnable " << (menu_.soundOn() ? 1 : 0) << std::endl;

  sounds_.attach(scene);
  // The pills need the world, the sounds and the settings set up above, and the gluttons keep a
  // reference to the pill manager, so the order is fixed.
  pills_ = std::make_unique<DaintyManager>(settings_.gudiesCountMultipler, centre, world_, scene, &sounds_, settings_);
  gluttons_ = std::make_unique<GluttonManager>(scene, world_, &sounds_, settings_, *pills_);
  pills_->setTouches(&touches_);

  menu_.attach(scene, &sounds_);
  result_.attach(scene, &sounds_, settings_);
}

GoodiesMatch::~GoodiesMatch() {
  // The gluttons and pills hold bodies of the world: they go first.
  contacts_.unsubscribe();
  // The gluttons refer to the pill manager, so they are destroyed before it.
  gluttons_.reset();
  pills_.reset();
}

void GoodiesMatch::loaded() { apply(GoodiesEvent::Loaded); }

void GoodiesMatch::update() {
  switch (state_) {
    case GoodiesState::Loading:
      break;
    case GoodiesState::FadeIn:
      if (menu_.updateFadeIn()) apply(GoodiesEvent::Faded);
      break;
    case GoodiesState::MenuShow:
      if (menu_.updateShow()) apply(GoodiesEvent::MenuShown);
      break;
    case GoodiesState::Menu: {
      const GoodiesMenu::Action action = menu_.updateMenu();
      if (action == GoodiesMenu::Action::Play) {
        apply(GoodiesEvent::PlayPressed);
        ofSendMessage("show_pause");
      } else if (action == GoodiesMenu::Action::Exit) {
        ofSendMessage("exit");
      }
      break;
    }
    case GoodiesState::MenuHide:
      if (menu_.updateHide()) {
        apply(GoodiesEvent::MenuHidden);
        pills_->createBodies();
        // In the Created state drawFront draws nothing, so without Matching the gluttons of the
        // first match would show themselves unseen.
        gluttons_->setState(GluttonSetState::Matching);
        pills_->setState(DaintySetState::Falling);
      }
      break;
    case GoodiesState::MatchSetup:
      updateMatchSetup();
      break;
    case GoodiesState::Play:
      updatePlay();
      break;
    case GoodiesState::Result:
      if (result_.update()) apply(GoodiesEvent::ResultShown);
      break;
    case GoodiesState::ResultHide:
      if (result_.updateHide()) {
        apply(GoodiesEvent::ResultHidden);
        ofSendMessage("hide_pause");
      }
      break;
  }
  // The match clock runs in every state, drawn or not; the text it shows
  // changes once a second.
  gluttons_->updateTimer();
}

void GoodiesMatch::updateMatchSetup() {
  gluttons_->update();
  world_.update();
  gluttons_->updateShow();
  // updateShow can turn the set AllShown in this same frame, and the pills then start to fall at
  // once. Setup goes on until they report Landed.
  if (gluttons_->state() == GluttonSetState::AllShown) pills_->updateFall(menu_.soundOn());
  if (pills_->state() != DaintySetState::Landed || gluttons_->state() != GluttonSetState::AllShown) return;
  apply(GoodiesEvent::MatchReady);
  // A spit ends with the mouth wide open, so each glutton gets ready for its first pill.
  for (const auto& glutton : gluttons_->gluttons()) glutton->startSpewing();
  std::ostringstream where;
  for (const auto& pill : pills_->pills()) {
    where << " " << static_cast<int>(pill->position().x) << "," << static_cast<int>(pill->position().y);
  }
  ofLogNotice("Goodies") << "pills at" << where.str();
}

void GoodiesMatch::updatePlay() {
  // The world moves first, so the drag and the mouth check follow this frame's step. The gluttons
  // update before checkEating, so a pill handed over now meets their next update a frame later.
  // The end check comes last and sees an AllGone set in this very frame.
  world_.update();
  pills_->updateDrag();
  gluttons_->update();
  gluttons_->checkEating();
  checkMatchEnd();
}

void GoodiesMatch::checkMatchEnd() {
  if (gluttons_->state() != GluttonSetState::AllGone) return;
  apply(GoodiesEvent::AllGone);
  result_.finishMatch(gluttons_->matchTime(), gluttons_->matchText());
}

bool GoodiesMatch::handlesExit() {
  if (!goodiesStates().allows(state_, GoodiesEvent::Exit)) return false;
  apply(GoodiesEvent::Exit);
  pills_->hideAll();
  for (const auto& glutton : gluttons_->gluttons()) glutton->reset();
  // AllGone stops the clock and takes the timer's text off the picture; the MenuHide step sets
  // Matching again for the next match.
  gluttons_->setState(GluttonSetState::AllGone);
  result_.rewind();
  ofSendMessage("hide_pause");
  return true;
}

// ---- touches -----------------------------------------------------------------

void GoodiesMatch::addTouch(int id, ofVec2f point) {
  for (const GoodiesTouch& t : touches_) {
    if (t.id == id) return;
  }
  touches_.push_back({id, point.x, point.y});
  if (state_ == GoodiesState::Play) {
    pills_->take(id, point);
    int held = 0;
    for (const auto& pill : pills_->pills()) held += pill->holder == id ? 1 : 0;
    if (held > 0) ofLogNotice("Goodies") << "touch " << id << " holds " << held << (held == 1 ? " pill" : " pills");
  }
  if (state_ == GoodiesState::Menu) menu_.press(point.x, point.y);
}

void GoodiesMatch::moveTouch(int id, ofVec2f point) {
  // An id that is not in the list is ignored, so a finger laid down outside Menu and Play stays
  // without effect when it moves later.
  for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
    if (it->id != id) continue;
    it->x = point.x;
    it->y = point.y;
    return;
  }
}

// Works in every state: a finger pressed in play and lifted during the result still has to leave
// the list, or addTouch would refuse its id from then on.
void GoodiesMatch::removeTouch(int id) {
  for (auto it = touches_.begin(); it != touches_.end(); ++it) {
    if (it->id != id) continue;
    if (state_ == GoodiesState::Play) pills_->release(id);
    touches_.erase(it);
    return;
  }
}

void GoodiesMatch::fingerPressed(int id, ofVec2f point) {
  if (state_ == GoodiesState::Menu || state_ == GoodiesState::Play) addTouch(id, point);
}

void GoodiesMatch::fingerDragged(int id, ofVec2f point) {
  if (state_ == GoodiesState::Menu || state_ == GoodiesState::Play) moveTouch(id, point);
}

// A mouse button presses the menu's buttons at the whole pixel under it.
void GoodiesMatch::mousePressed(int button, ofVec2f point) {
  // Only button 0 becomes a touch, under the same id that mouseDragged and Goodies::onRelease use.
  if (button == 0) addTouch(kMouseId, point);
  if (state_ == GoodiesState::Menu) {
    menu_.press(static_cast<float>(static_cast<int>(point.x)), static_cast<float>(static_cast<int>(point.y)));
  }
}

void GoodiesMatch::mouseDragged(ofVec2f point) { moveTouch(kMouseId, point); }

void GoodiesMatch::released(int id) { removeTouch(id); }

// ---- clash sounds ------------------------------------------------------------

void GoodiesMatch::onContact(ofxBox2dContactArgs& contact) {
  if (state_ != GoodiesState::Play || contact.a == nullptr || contact.b == nullptr) return;
  for (const b2Fixture* f : {contact.a, contact.b}) {
    // The body's origin counts, not the point of contact: a plug away at (-1000, -1000) is ruled
    // out, while a wall in place at (0, 0) passes.
    const b2Vec2 p = f->GetBody()->GetPosition();
    const float x = ofxBox2dToPixels(p.x), y = ofxBox2dToPixels(p.y);
    if (x < 0 || x > width_ || y < 0 || y > height_) return;
  }
  const uint64_t now = ofGetElapsedTimeMillis();
  // lastClash_ moves only when a contact passes all the tests, so dropped contacts do not prolong
  // the wait.
  if (now - lastClash_ <= static_cast<uint64_t>(settings_.clashDelay)) return;
  // Box2D puts the circle second when it meets a polygon, an edge or a chain, so testing b alone
  // covers these as well as two circles.
  if (contact.bType != b2Shape::e_circle) return;
  // The cast cuts the fraction off: 2.7 becomes 2 and plays "dainty3".
  const int k = static_cast<int>(ofRandom(0, 3));
  if (k >= 0 && k < 3) sounds_.play("dainty" + std::to_string(k + 1));
  lastClash_ = now;
}

// ---- rest --------------------------------------------------------------------

bool GoodiesMatch::pillsAtRest() const {
  for (const auto& pill : pills_->pills()) {
    // The speed of an eaten pill's body does not count.
    if (pill->state == DaintyState::Eaten) continue;
    if (pill->body.getVelocity().length() > kStillSpeed) return false;
  }
  return true;
}

bool GoodiesMatch::gluttonsBusy() const {
  for (const auto& glutton : gluttons_->gluttons()) {
    if (glutton->eating() || glutton->spitting()) return true;
  }
  return false;
}

}  // namespace action::goodies
