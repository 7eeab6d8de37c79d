/*
 * Runs the grow, press and shrink of the menu buttons by setting target scales on scene objects
 * that it looks up and does not own. attach must come first, since it fills the button pointers
 * and sequences that the other methods index by Button value. startGrowing then starts the
 * sequences, and repeated update calls carry their values to the buttons until growing turns
 * false.
 */
#include "games/action/seasons/SeasonsMenu.h"

#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::seasons {

namespace {

// Both tables are indexed by Button, so their order must match the enum: entry 4 is Exit in each.
const char* const kButtons[] = {"play_summer", "play_autumn", "play_winter", "play_spring", "exit"};
const char* const kSequences[] = {"showPlaySummerAnimation", "showPlayAutumnAnimation", "showPlayWinterAnimation",
                                  "showPlaySpringAnimation", "showExitAnimation"};

}  // namespace

void SeasonsMenu::attach(ofxInteractive& scene, const std::string& animationFile) {
  scene_ = &scene;
  for (int i = 0; i < ButtonCount; ++i) {
    buttons_[i] = scene.getObject("menu", kButtons[i]);
    sequences_[i].loadFromXml(animationFile, kSequences[i]);
    clicked_[i] = false;
  }
}

void SeasonsMenu::startGrowing() {
  for (AnimationSeq& s : sequences_) s.play();
}

void SeasonsMenu::playClick() {
  if (scene_ == nullptr) return;
  if (ofxInteractiveObject* sound = scene_->getObject("menu", "button_sound")) sound->play();
}

void SeasonsMenu::update() {
  for (int i = 0; i < ButtonCount; ++i) {
    AnimationSeq& s = sequences_[i];
    s.update();
    const float v = s.getValue();
    if (s.isPlaying && buttons_[i] != nullptr) buttons_[i]->setTargetScale(v, v, v, true);
    // Tested even when the sequence has just stopped, so a step from 0.2 straight to a final 1
    // still clicks. The flag keeps later steps from clicking again.
    if (v > 0.3f && !clicked_[i]) {
      clicked_[i] = true;
      playClick();
    }
  }
}

bool SeasonsMenu::growing() const {
  for (const AnimationSeq& s : sequences_) {
    if (s.isPlaying) return true;
  }
  return false;
}

void SeasonsMenu::hover(const std::vector<ofVec2f>& points) {
  for (ofxInteractiveObject* b : buttons_) {
    if (b == nullptr) continue;
    bool hit = false;
    for (const ofVec2f& p : points) hit = hit || b->hitTest(p.x, p.y);
    if (hit) {
      b->setTargetScale(0.9f, 0.9f, 1.0f);
    } else {
      b->setTargetScale(1, 1, 1);
    }
  }
}

void SeasonsMenu::release() {
  for (ofxInteractiveObject* b : buttons_) {
    if (b != nullptr) b->setTargetScale(1, 1, 1);
  }
}

int SeasonsMenu::seasonAt(float x, float y) const {
  // Stops at Spring (3), so Exit (4) is never returned. Where buttons overlap, the lower index
  // wins.
  for (int i = Summer; i <= Spring; ++i) {
    if (buttons_[i] != nullptr && buttons_[i]->hitTest(x, y)) return i;
  }
  return -1;
}

bool SeasonsMenu::exitAt(float x, float y) const { return buttons_[Exit] != nullptr && buttons_[Exit]->hitTest(x, y); }

void SeasonsMenu::shrink() {
  for (ofxInteractiveObject* b : buttons_) {
    if (b != nullptr) b->setTargetScale(0, 0, 0);
  }
  if (scene_ != nullptr) {
    if (ofxInteractiveObject* back = scene_->getObject("menu", "background")) back->setTargetScale(0, 0, 0);
  }
  // Without this the next grow would be silent, as startGrowing leaves the flags alone.
  clicked_.fill(false);
}

void SeasonsMenu::showBackground() {
  if (scene_ == nullptr) return;
  ofxInteractiveObject* back = scene_->getObject("menu", "background");
  if (back == nullptr) return;
  back->setTargetScale(1, 1, 1, true);
  back->setColor(ofColor(255, 0));
  back->setTargetColor(ofColor(255, 255));
}

}  // namespace action::seasons
