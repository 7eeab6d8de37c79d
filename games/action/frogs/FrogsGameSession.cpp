/*
 * Builds a match from the two content files and takes it through its stages. setup makes the
 * zones, update steps them until the frogs have finished and then runs the win and place
 * animations, and animate moves the zones apart from that, so they can drift on after the match. A
 * stage that ends hands over within the same update, because the later stages are tested after it.
 * The zones are given pointers to the settings and the font owned here.
 */
#include "games/action/frogs/FrogsGameSession.h"

#include <string>

#include "effects/SettingsNumbers.h"
#include "games/action/frogs/FrogsFiles.h"
#include "games/action/frogs/frogsSounds.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

namespace {

const char* const kFrogLayers[] = {"frog0_Green", "frog1_Blue", "frog2_Red", "frog3_Yellow"};

// The place in the list, not the kind, picks the colour and the frog layer in setup: RightDown is
// third with three players and gets the red frog, but fourth with four and gets the yellow one.
// Any other count gives an empty list and so no zones.
std::vector<FrogsZoneKind> zonesFor(int players) {
  switch (players) {
    case 1:
      return {FrogsZoneKind::Single};
    case 2:
      return {FrogsZoneKind::Left, FrogsZoneKind::Right};
    case 3:
      return {FrogsZoneKind::LeftUp, FrogsZoneKind::LeftDown, FrogsZoneKind::RightDown};
    case 4:
      return {FrogsZoneKind::LeftUp, FrogsZoneKind::LeftDown, FrogsZoneKind::RightUp, FrogsZoneKind::RightDown};
    default:
      return {};
  }
}

AnimationSeq loaded(const std::string& name) {
  AnimationSeq seq;
  seq.loadFromXml(kFrogsAnimations, name);
  return seq;
}

}  // namespace

FrogsGameSession::FrogsGameSession()
    : tasks_("Frogs//tasks.xml"),
      spawns_("Frogs//resps.xml"),
      colours_{ofColor(204, 250, 142, 255), ofColor(25, 16, 217, 255), ofColor(163, 20, 14, 255),
               ofColor(250, 227, 69, 255)},
      font_(std::make_unique<ofxFTGLFont>()) {
  for (int i = 0; i < 4; ++i) showPlace_[i] = loaded("showPlace" + std::to_string(i + 1));
  winScreen_ = loaded("winScreenAnimation");
  templates_.labelShow = loaded("showTextSeq");
  templates_.labelHide = loaded("hideTextSeq");
  templates_.imageShow = loaded("showImageSeq");
  templates_.imageHide = loaded("hideImageSeq");
  templates_.wave = loaded("waveSeq");
  templates_.waveHide = loaded("waveHideSeq");
  templates_.pulse = loaded("clickButton");
}

FrogsGameSession::~FrogsGameSession() = default;

void FrogsGameSession::setup(int players, int taskNumber, ofxInteractive& scene) {
  ofLogNotice("Frogs") << "FrogsGameSession::setup";
  // Cleared before the task is looked up, so a missing task leaves an empty match and not the last
  // one's zones.
  zones_.clear();
  places_.clear();
  ofLogNotice("Frogs") << "difficulty = " << taskNumber;

  int task = -1;
  for (int i = 0; i < tasks_.getNumTags("task"); ++i) {
    // A task without a number is read as number 11.
    if (tasks_.getAttribute("task", "number", 11, i) == taskNumber) {
      task = i;
      break;
    }
  }
  if (task < 0) {
    ofLogNotice("Frogs") << "TAG <task> NOT FOUND";
    return;
  }
  // Read before pushTag, while the task can still be addressed by its index from the top level.
  const int size = effects::settingIntAttribute(tasks_, "task", "size", kDefaultFontSize, 1, kMaxFontSize, task);
  // A font the content lacks is reported by its first load only; the labels
  // are then not drawn.
  if (!fontMissing_) {
    fontMissing_ = !font_->load("Frogs\\content\\frogs_font.ttf", static_cast<float>(size), true, true, false, 0, 72);
  }
  ofLogNotice("Frogs") << "fontSize " << size;
  // The zones are built while tasks_ stands inside the chosen task. The popTag after the loop must
  // match this, or the next setup would look for its tasks inside this one; the early return above
  // comes before the push.
  tasks_.pushTag("task", task);

  ofxInteractiveLayer* sounds = scene.getLayer("sounds");
  ofxInteractiveLayer* winLayer = scene.getLayer("win");
  ofxInteractiveLayer* objects = scene.getLayer("objects");
  FrogsZoneConfig config;
  config.tasks = &tasks_;
  config.spawns = &spawns_;
  config.leafTemplate = scene::getObject(objects, "nenuphar");
  config.flowerTemplate = scene::getObject(objects, "nenupharFlower");
  config.waveTemplate = scene::getObject(objects, "wave");
  config.font = font_.get();
  config.sequences = templates_;
  config.splashSounds = {scene::getObject(sounds, "splash1"), scene::getObject(sounds, "splash2")};
  config.finishSound = scene::getObject(sounds, "frogWin");
  config.wrongSound = scene::getObject(sounds, "wrong");
  config.jumpSound = scene::getObject(sounds, "frogJump");
  config.startSound = scene::getObject(sounds, "start_game");
  winSound_ = scene::getObject(sounds, "win");
  rays_ = scene::getObject(winLayer, "win_rays");
  win_ = scene::getObject(winLayer, "win");
  raysAngle_ = 0;

  const std::vector<FrogsZoneKind> kinds = zonesFor(players);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string name = FrogsZone::kindName(kinds[i]);
    // A zone whose element is missing reads the top level; a failed enter
    // is not followed by a leave.
    const bool entered = spawns_.pushTag(name);
    if (!entered) ofLogNotice("Frogs") << "TAG <" << name << "> NOT FOUND";
    config.kind = kinds[i];
    config.colour = colours_[i];
    config.frogLayer = scene.getLayer(kFrogLayers[i]);
    zones_.push_back(std::make_unique<FrogsZone>(config));
    if (entered) spawns_.popTag();
  }
  // A place object belongs to a finishing rank, not to a zone: places_[0] goes to whichever frog
  // finishes first. A single player gets none.
  if (kinds.size() >= 2) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      places_.push_back(scene::getObject(winLayer, "place" + std::to_string(i + 1)));
    }
  }
  tasks_.popTag();
  state_ = FrogsGameSessionState::Playing;
}

void FrogsGameSession::update(const FrogsTouches& touches) {
  if (state_ == FrogsGameSessionState::Playing) {
    for (auto& zone : zones_) zone->update(touches);
    checkFinished();
  }
  if (state_ == FrogsGameSessionState::Win) updateWin();
  if (state_ == FrogsGameSessionState::Places) updatePlaces();
}

void FrogsGameSession::checkFinished() {
  bool finished = false;
  if (zones_.size() == 1) {
    finished = zones_[0]->frog().state() == FrogState::Finished;
  } else {
    std::size_t placed = 0;
    // Frogs placed in earlier frames are counted first, so the next to finish takes the next free
    // rank: with one of three already placed, placed is 1 and the frog gets places_[1], the object
    // place2.
    for (auto& zone : zones_) placed += zone->state() == FrogsZoneState::Placed ? 1 : 0;
    for (auto& zone : zones_) {
      if (zone->frog().state() != FrogState::Finished || zone->state() != FrogsZoneState::Playing) continue;
      zone->setPlaced();
      playObject(zone->frog().finishSound());
      if (placed < places_.size() && places_[placed] != nullptr) {
        const ofVec2f p = zone->placePoint();
        places_[placed]->setTargetPosition(p.x, p.y, 0, true);
      }
      ++placed;
    }
    finished = placed == zones_.size();
  }
  if (!finished) return;
  state_ = FrogsGameSessionState::Win;
  winScreen_.play();
  playObject(winSound_);
}

void FrogsGameSession::updateWin() {
  // Grows by 60 a second whatever the frame rate: a frame of 0.02 s adds 1.2.
  raysAngle_ += static_cast<float>(ofGetLastFrameTime()) * 60.0f;
  winScreen_.update();
  const float v = winScreen_.getValue();
  if (win_ != nullptr) win_->setTargetScale(v, v, 1, true);
  if (rays_ != nullptr) {
    rays_->setTargetScale(v, v, 1, true);
    rays_->setTargetRotation(0, 0, raysAngle_, true);
  }
  if (winScreen_.isPlaying) return;
  if (zones_.size() <= 1) {
    state_ = FrogsGameSessionState::Done;
    return;
  }
  for (std::size_t i = 0; i < zones_.size() && i < 4; ++i) showPlace_[i].play();
  state_ = FrogsGameSessionState::Places;
}

void FrogsGameSession::updatePlaces() {
  for (AnimationSeq& seq : showPlace_) seq.update();
  for (std::size_t i = 0; i < places_.size() && i < 4; ++i) {
    const float s = showPlace_[i].getValue();
    if (places_[i] != nullptr) places_[i]->setTargetScale(s, s, s, true);
  }
  // Waits for the last zone's sequence alone: showPlace_[1] with two zones. The size tests come
  // first because an empty list would make size() - 1 wrap around, and more than four zones would
  // pass the end of the array.
  if (zones_.empty() || zones_.size() > 4 || !showPlace_[zones_.size() - 1].isPlaying) {
    state_ = FrogsGameSessionState::Done;
  }
}

void FrogsGameSession::animate() {
  const uint64_t now = ofGetElapsedTimeMillis();
  // A late frame sets the next showing 250 ms after itself, without catching up: shown at 1000,
  // then not before 1250. The zones are still animated in the frames between, with false.
  const bool showDrift = now >= driftShownAt_;
  if (showDrift) driftShownAt_ = now + kDriftShownMillis;
  for (auto& zone : zones_) zone->animate(showDrift);
}

bool FrogsGameSession::moving() const {
  for (const auto& zone : zones_) {
    if (zone->moving()) return true;
  }
  return false;
}

void FrogsGameSession::draw(FrogsPicture& picture) const {
  for (const auto& zone : zones_) zone->draw(picture);
}

void FrogsGameSession::draw() const {
  FrogsPicture picture(true);
  draw(picture);
}

void FrogsGameSession::touchDown(int id, int x, int y) {
  for (auto& zone : zones_) zone->touchDown(x, y, id);
}

// The session's own state stays as it is: outside a match FrogsCore does not call update, and a
// setup that finds its task returns it to Playing.
void FrogsGameSession::rewindWinScreen() {
  for (AnimationSeq& seq : showPlace_) {
    seq.pause();
    seq.restart();
  }
  winScreen_.pause();
  winScreen_.restart();
}

}  // namespace action::frogs
