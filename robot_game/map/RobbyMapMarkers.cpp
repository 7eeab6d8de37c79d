/*
 * Shows what happens on the board: cell events become overlay blinks, badges, star pick-ups and
 * sounds. onCellEvent() starts named records in the player and notes each badge in `shownIcons`
 * under the same name; while update() runs, stepRecord() copies a record's value into the badge's
 * scale, and draw() paints from that. The name is therefore the link between animation and badge,
 * and its prefix decides what is drawn. setup() resets `map` to null, so the map has to be set
 * after it; until then stars and drawing are skipped.
 */
#include "robot_game/map/RobbyMapMarkers.h"

#include <algorithm>
#include <sstream>

#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "robot_game/common/RobotSequences.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/AnimationNameRules.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {
const char* const kLayer = "map_event_animation";
}

// The point becomes part of a badge's name, so each place has its own badge: (690, 432) gives
// "690_432".
std::string RobbyMapMarkers::keyFor(float x, float y) {
  std::ostringstream key;
  key << x << "_" << y;
  return key.str();
}

RobbyMapMarkers::RobbyMapMarkers()
    : stepListener_(player_.updateEvent.newListener(this, &RobbyMapMarkers::stepRecord)),
      endListener_(player_.endEvent.newListener(this, &RobbyMapMarkers::endRecord)) {}

void RobbyMapMarkers::setup(ofxInteractive* gameScene) {
  scene = gameScene;
  map = nullptr;
  shownIcons.clear();
  // Running records are dropped directly, together with the badges their names refer to.
  player_.getAnimations().clear();
  if (scene) {
    stopBackground = scene->getObject(kLayer, "stop_background");
    finishBackground = scene->getObject(kLayer, "finish_background");
    finishRays = scene->getObject(kLayer, "finish_rays");
    finishLike = scene->getObject(kLayer, "finish_like");
    stopIcon = scene->getObject(kLayer, "stop");
    checkpointRays = scene->getObject(kLayer, "checkpont_rays");
    checkpointLike = scene->getObject(kLayer, "checkpont_like");
    star = scene->getObject(kLayer, "star");
  }
  // These are copies held for the events, so starting a marker needs no lookup in the animation
  // file. An entry the file lacks arrives as an empty sequence.
  blinkSeq = RobotSequences::get("animationNoSpriteBlink");
  finishBackgroundSeq = RobotSequences::get("showBackgroundFinish");
  stopIconSeq = RobotSequences::get("showIconStop");
  checkpointIconSeq = RobotSequences::get("showIconCheckPoint");
  finishIconSeq = RobotSequences::get("showIconsFinish");
}

void RobbyMapMarkers::playSound(const std::string& name) {
  if (!scene) return;
  if (ofxInteractiveObject* sound = scene->getObject("sounds", name)) sound->play();
}

bool RobbyMapMarkers::isAnimationPlaying(const std::string& name, bool contains) const {
  return player_.isPlaying(name, contains);
}

void RobbyMapMarkers::onCellEvent(ofVec3f& event) {
  const std::string key = keyFor(event.x, event.y);
  // The event packs a point in x and y and the cell type in z. Numbers other than 1 to 4 match no
  // branch and show nothing.
  const int kind = static_cast<int>(event.z);
  if (kind == 1) {
    // A blink under way is left to finish, so repeated bumps do not stack records on the shared
    // overlay.
    if (!isAnimationPlaying("show_stop_background_opacity", false)) {
      player_.add("show_stop_background_opacity", blinkSeq, stopBackground);
    }
    const std::string name = "show_icon_stop_" + key;
    shownIcons[name] = Icon{event.x, event.y, event.z, 0};
    std::vector<Animation>& running = player_.getAnimations();
    // A second bump at the same place restarts its badge from scale 0. Without this removal two
    // records of one name would both write that badge's scale.
    running.erase(std::remove_if(running.begin(), running.end(), [&](const Animation& a) { return a.name == name; }),
                  running.end());
    player_.add(name, stopIconSeq, stopIcon);
    playSound("forbidden_cell_sound");
  } else if (kind == 3) {
    const std::string name = "show_icon_checkpoint_rays_" + key;
    shownIcons[name] = Icon{event.x, event.y, event.z, 0};
    // Without a target, the record's value reaches the screen only through the badge's scale,
    // which lets several checkpoints draw the same two objects at different sizes.
    player_.add(name, checkpointIconSeq, nullptr);
    playSound("checkpoint_sound");
  } else if (kind == 4) {
    // The finish is celebrated once at a time: while either record runs, further finish events are
    // ignored, sound included.
    if (isAnimationPlaying("show_finish_background_opacity", false) || isAnimationPlaying("show_icon_finish", false))
      return;
    player_.add("show_finish_background_opacity", finishBackgroundSeq, finishBackground);
    shownIcons["show_icon_finish"] = Icon{event.x, event.y, event.z, 0};
    player_.add("show_icon_finish", finishIconSeq, nullptr);
    playSound("finish_robby_sound");
  } else if (kind == 2) {
    if (!map) return;
    for (RobbyStar& s : map->stars) {
      // The point picks the star: only one whose rectangle holds it is collected.
      if (s.rect.inside(event.x, event.y)) s.collect();
    }
    playSound("star_sound");
  }
}

void RobbyMapMarkers::update() {
  player_.update();
  advanceStars();
  // The badges' rays turn 30 degrees a second, once for every badge shown.
  const float turn = 30.0f / ofGetFrameRate();
  for (const auto& [name, icon] : shownIcons) {
    (void)icon;
    // All checkpoint badges share one angle, so with two of them shown at 60 frames per second it
    // grows by 2 * 0.5 = 1 degree a frame.
    if (name.rfind("show_icon_checkpoint_rays_", 0) == 0) checkpointAngle += turn;
    if (name == "show_icon_finish") finishAngle += turn;
  }
}

void RobbyMapMarkers::stepRecord(Animation& record) {
  const float value = record.seq.getValue();
  scene::applyNameRules(record, value);
  // The background records lack this part in their names and stop here; they have no badge to
  // scale.
  if (record.name.find("show_icon_") == std::string::npos) return;
  auto icon = shownIcons.find(record.name);
  if (icon != shownIcons.end()) icon->second.scale = value;
}

void RobbyMapMarkers::advanceStars() {
  if (!map) return;
  for (RobbyStar& s : map->stars) s.update();
}

// Rest needs three things: no running record, no badge still shown, and no star animating or being
// collected. Without a map the stars do not count.
bool RobbyMapMarkers::isAtRest() const {
  if (!player_.getAnimations().empty() || !shownIcons.empty()) return false;
  if (!map) return true;
  return std::none_of(map->stars.begin(), map->stars.end(),
                      [](const RobbyStar& s) { return s.animating || s.isCollecting(); });
}

void RobbyMapMarkers::drawCentred(ofxInteractiveObject* object, float x, float y, float sx, float sy, float rotation) {
  if (!object) return;
  ofVec2f size = object->getSize();
  // The last transform acts on the picture first: it is drawn around the origin, turned there,
  // scaled and then moved to (x, y), so it spins about its own centre. A 216x216 object is drawn
  // at (-108, -108).
  ofPushMatrix();
  ofTranslate(x, y);
  ofScale(sx, sy);
  ofRotate(rotation);
  object->drawAt(static_cast<int>(-size.x / 2), static_cast<int>(-size.y / 2));
  ofPopMatrix();
}

void RobbyMapMarkers::draw() {
  if (!map) return;
  ofEnableAlphaBlending();
  const ofRectangle& board = map->getBoardRect();
  // Both overlays are stretched over the whole board in their current colour, beneath the stars
  // and badges.
  for (ofxInteractiveObject* overlay : {stopBackground, finishBackground}) {
    if (!overlay) continue;
    ofSetColor(overlay->getColor());
    overlay->drawAt(static_cast<int>(board.x), static_cast<int>(board.y), static_cast<int>(board.width),
                    static_cast<int>(board.height));
  }
  ofSetColor(255);
  // Badges shrink with small cells but do not grow with large ones: a 108 pixel cell gives 0.5, a
  // 270 pixel cell is capped at 1.
  float sx = std::min(map->cellWidth / 216.0f, 1.0f);
  float sy = std::min(map->cellHeight / 216.0f, 1.0f);
  for (RobbyStar& s : map->stars) s.draw();
  ofSetColor(255);
  for (auto& [name, icon] : shownIcons) {
    if (name.rfind("show_icon_stop_", 0) == 0) {
      drawCentred(stopIcon, icon.x, icon.y, icon.scale * sx, icon.scale * sy, 0);
    } else if (name.rfind("show_icon_checkpoint_rays_", 0) == 0) {
      drawCentred(checkpointRays, icon.x, icon.y, icon.scale * sx, icon.scale * sy, checkpointAngle);
      // Drawn after the rays and without their angle, so it stays upright on top while they turn.
      drawCentred(checkpointLike, icon.x, icon.y, icon.scale * sx, icon.scale * sy, 0);
    } else if (name == "show_icon_finish") {
      // The finish badge ignores both the event's point and the cell scale; it sits at the centre
      // of the board at its full animated size.
      ofVec3f c = board.getCenter();
      drawCentred(finishRays, c.x, c.y, icon.scale, icon.scale, finishAngle);
      drawCentred(finishLike, c.x, c.y, icon.scale, icon.scale, 0);
    }
  }
  ofSetColor(255);
  ofDisableAlphaBlending();
}

}  // namespace robot_game
