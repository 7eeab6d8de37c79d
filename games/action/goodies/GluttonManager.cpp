/*
 * Runs the gluttons as one set with a single state and keeps the match clock beside it.
 * GoodiesMatch sets Matching, repeated calls of updateShow lead to AllShown, and update, which
 * does nothing outside AllShown, then leads to AllGone. In play checkEating compares the pill
 * positions with each mouth and hands the pills in reach to the gluttons. updateTimer has to come
 * last in a frame, because updateShow wipes the time and text that it writes.
 */
#include "games/action/goodies/GluttonManager.h"

#include "games/action/goodies/GoodiesAnimations.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::goodies {

namespace {

const char* const kFont = "goodies\\content\\BeeskneesCTT.ttf";
// Where the timer's text starts, on its base line.
constexpr float kTimerX = 880, kTimerY = 1060;

void drawPart(ofxInteractiveLayer* layer, const std::string& name) {
  if (ofxInteractiveObject* o = layer->getObject(name)) o->draw();
}

}  // namespace

std::vector<GluttonPlace> GluttonManager::places() {
  // The values fill GluttonPlace in declaration order: layer, colour, mouth, swallow, toss, wall,
  // plug. The colour must equal that of the pills this glutton keeps, as checkEating compares the
  // two. Swapping two of the points still compiles but moves the mouth.
  return {
      {"gluttonBlue", 2, {1717, 880}, {1756, 918}, {1419, 530},
       {{{1649, 1069}, {1715, 975}, {1820, 881}, {1911, 851}}},
       {{{1860, 871}, {1782, 762}, {1683, 783}, {1620, 846}, {1622, 917}, {1705, 1008}}}},
      {"gluttonGreen", 1, {197, 874}, {159, 913}, {485, 527},
       {{{256, 1075}, {210, 984}, {88, 893}, {8, 843}}},
       {{{71, 877}, {148, 793}, {222, 788}, {279, 845}, {294, 928}, {225, 994}}}},
      {"gluttonRed", 0, {1718, 208}, {1760, 166}, {1419, 530},
       {{{1917, 279}, {1818, 196}, {1724, 95}, {1666, 0}}},
       {{{1729, 86}, {1603, 129}, {1584, 218}, {1668, 322}, {1767, 321}, {1830, 185}}}},
      {"gluttonYellow", 3, {208, 212}, {156, 156}, {485, 527},
       {{{297, 0}, {187, 109}, {119, 203}, {0, 284}}},
       {{{58, 237}, {147, 318}, {229, 299}, {300, 223}, {301, 145}, {244, 44}}}},
  };
}

GluttonManager::GluttonManager(ofxInteractive* scene, ofxBox2d& world, GoodiesSounds* sounds,
                               const GoodiesSettings& settings, DaintyManager& pills)
    : scene_(scene), settings_(settings), pills_(pills) {
  const AnimationSeq show = goodiesSequence("gluttonShow"), hide = goodiesSequence("gluttonHide");
  for (const GluttonPlace& place : places()) {
    gluttons_.push_back(std::make_unique<Glutton>(place, scene, sounds, settings, show, hide));
  }
  font_.load(kFont, 64, true, false, false, 0.3f);
  createWalls(world);
}

void GluttonManager::createWalls(ofxBox2d& world) {
  for (auto& glutton : gluttons_) glutton->createWalls(world);
}

void GluttonManager::updateShow() {
  // Wiped on each call, even after AllShown; updateTimer fills both again at the end of the same
  // frame.
  matchTime_ = 0;
  matchText_.clear();
  if (state_ == GluttonSetState::AllShown) return;
  bool allShown = true;
  for (auto& glutton : gluttons_) allShown = allShown && glutton->state() == GluttonState::Shown;
  // Tested before the gluttons advance, so the set turns AllShown one call after the last glutton
  // did.
  if (allShown) {
    state_ = GluttonSetState::AllShown;
    return;
  }
  for (auto& glutton : gluttons_) glutton->updateShow();
}

void GluttonManager::update() {
  if (state_ != GluttonSetState::AllShown) return;
  for (auto& glutton : gluttons_) glutton->update();
  bool allHidden = true;
  for (auto& glutton : gluttons_) allHidden = allHidden && glutton->state() == GluttonState::Hidden;
  if (allHidden) state_ = GluttonSetState::AllGone;
}

void GluttonManager::checkEating() {
  const auto& pills = pills_.pills();
  for (auto& glutton : gluttons_) {
    const ofVec2f mouth = glutton->place().mouth;
    for (const auto& pill : pills) {
      if (mouth.distance(pill->modelPoint()) >= settings_.eatingRadius) continue;
      // A pill of another colour is never the last. One of the glutton's own colour is, unless
      // another of that colour is still OnTable: with two red pills on the table the first to
      // arrive passes false.
      bool last = pill->colour == glutton->colour();
      for (const auto& other : pills) {
        if (!last) break;
        if (other.get() != pill.get() && other->colour == pill->colour && other->state == DaintyState::OnTable) {
          last = false;
        }
      }
      glutton->startEating(pill.get(), last);
    }
  }
}

std::string GluttonManager::timeText(uint64_t millis) {
  // 65432 ms gives 1 minute and 5432 / 1000 = 5 seconds, so "1:5".
  return std::to_string(millis / 60000) + ":" + std::to_string(millis % 60000 / 1000);
}

void GluttonManager::updateTimer() {
  const uint64_t now = ofGetElapsedTimeMillis();
  if (state_ != GluttonSetState::AllShown) {
    // The start follows the clock until the set is AllShown, so the time begins near zero. The
    // time and text stay untouched here, which lets the result still read them after AllGone.
    timerStart_ = now;
    return;
  }
  const uint64_t t = now - timerStart_;
  matchText_ = timeText(t);
  matchTime_ = static_cast<int>(t);
}

std::string GluttonManager::shownTimerText() const {
  return state_ == GluttonSetState::Created || state_ == GluttonSetState::AllGone ? std::string() : matchText_;
}

ofRectangle GluttonManager::timerBox(const std::string& text) {
  if (text.empty()) return scene::emptyBox();
  return font_.getStringBoundingBox(text, kTimerX, kTimerY);
}

uint64_t GluttonManager::millisUntilTimerTicks() const {
  if (state_ != GluttonSetState::AllShown) return ofBaseApp::kWaitForInput;
  // 12345 ms into the match this gives 1000 - 345 = 655. Right on a full second it gives 1000,
  // never 0.
  return 1000 - (ofGetElapsedTimeMillis() - timerStart_) % 1000;
}

void GluttonManager::drawBack() {
  if (scene_ == nullptr) return;
  for (auto& glutton : gluttons_) {
    ofxInteractiveLayer* layer = scene_->getLayer(glutton->place().layer);
    if (layer == nullptr) continue;
    ofPushMatrix();
    ofTranslate(layer->getBasePosition());
    drawPart(layer, "hatch");
    drawPart(layer, "apron");
    ofPopMatrix();
  }
}

void GluttonManager::drawFront() {
  if (state_ == GluttonSetState::Created || scene_ == nullptr) return;
  for (auto& glutton : gluttons_) {
    ofxInteractiveLayer* layer = scene_->getLayer(glutton->place().layer);
    if (layer == nullptr) continue;
    ofPushMatrix();
    ofTranslate(layer->getBasePosition());
    // Only the opaque frame shows; the transparent ones cost a pass each.
    for (int i = 1; i <= Glutton::kMouthFrames; ++i) {
      ofxInteractiveObject* frame = layer->getObject(std::to_string(i));
      if (frame != nullptr && frame->getColor().a > 0) frame->draw();
    }
    // Drawn after the mouth so that the feet lie over it: Goodies::drawGame has the depth test off
    // here, so the order decides.
    drawPart(layer, "feet");
    ofPopMatrix();
  }
  ofPushStyle();
  ofSetColor(182, 169, 19, 255);
  font_.drawString(shownTimerText(), kTimerX, kTimerY);
  ofPopStyle();
}

}  // namespace action::goodies
