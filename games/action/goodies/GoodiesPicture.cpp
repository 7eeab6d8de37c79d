/*
 * Finds out what has changed on screen since the last draw, by comparing the match with a stored
 * copy of how its pills and timer looked. drawn() takes that copy and has to follow each real
 * draw, or later answers are measured against an outdated picture. Before the first copy, the
 * yes-or-no queries report a change and changes() gives up.
 */
#include "games/action/goodies/GoodiesPicture.h"

#include <algorithm>

#include "games/action/goodies/DaintyManager.h"
#include "games/action/goodies/GoodiesMatch.h"
#include "ofCamera.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"

namespace action::goodies {

namespace {

// The pills' models are made this large at most (model units), before
// their scale.
constexpr float kModelExtent = 640;

}  // namespace

// Floats are compared exactly, so even the smallest turn or fade counts as a change.
bool GoodiesPicture::PillLook::operator==(const PillLook& o) const {
  return state == o.state && place == o.place && scale == o.scale && angle == o.angle && opacity == o.opacity;
}

// Entries keep the order of the match's pills, because changes() pairs old and new by index. An
// eaten pill keeps the default values, so a later move of its body is not seen as a change.
std::vector<GoodiesPicture::PillLook> GoodiesPicture::pillLooks(GoodiesMatch& match) {
  std::vector<PillLook> looks;
  for (const auto& pill : match.pills()->pills()) {
    PillLook look;
    look.state = pill->state;
    // An eaten pill is not drawn, wherever it lies.
    if (pill->state != DaintyState::Eaten) {
      look.place = DaintyManager::shownPlace(*pill);
      look.scale = pill->model.getScale();
      look.angle = pill->body.getRotation();
      look.opacity = pill->opacity;
    }
    looks.push_back(look);
  }
  return looks;
}

void GoodiesPicture::drawn(GoodiesMatch& match) {
  pills_ = pillLooks(match);
  timer_ = match.gluttons()->shownTimerText();
  known_ = true;
}

bool GoodiesPicture::pillsChanged(GoodiesMatch& match) const { return !known_ || pillLooks(match) != pills_; }

bool GoodiesPicture::timerChanged(GoodiesMatch& match) const {
  return !known_ || match.gluttons()->shownTimerText() != timer_;
}

ofRectangle GoodiesPicture::pillBox(const PillLook& look, const ofCamera& camera, float width, float height,
                                    ofVec2f shadowSize) {
  if (look.state == DaintyState::Eaten) return scene::emptyBox();
  // The table's rows run down the frame and are mirrored under the camera
  // (Goodies::drawGame); the camera's screen rows run down as well.
  const ofRectangle viewport(0, 0, width, height);
  // The box starts inside out and add() stretches it over each projected point. A pill fully
  // outside still gets a box reaching the frame's edge: in a frame 1000 wide, points from 1100 to
  // 1200 give 1000 to 1200.
  float x0 = width, y0 = height, x1 = 0, y1 = 0;
  auto add = [&](float x, float y, float z) {
    const ofVec3f s = camera.worldToScreen(ofVec3f(x, height - y, z), viewport);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  };
  // The full extent is taken to each side: at a largest scale of 0.1, r is 64 and the cube is 128
  // wide. All eight corners are projected, since the camera decides which ones end up outermost.
  const float r = kModelExtent * std::max({look.scale.x, look.scale.y, look.scale.z});
  for (const float dx : {-r, r}) {
    for (const float dy : {-r, r}) {
      for (const float dz : {-r, r}) add(look.place.x + dx, look.place.y + dy, look.place.z + dz);
    }
  }
  const ofVec2f corner = DaintyManager::shadowCorner(look.place);
  // At kBaseScale the shadow has its full size; at twice that scale it is twice as wide and high.
  const ofVec2f size = shadowSize * (look.scale.x / Dainty::kBaseScale);
  for (const float dx : {0.0f, size.x}) {
    for (const float dy : {0.0f, size.y}) add(corner.x + dx, corner.y + dy, 0);
  }
  return ofRectangle(x0, y0, x1 - x0, y1 - y0);
}

// True with no boxes means nothing has changed; false also leaves the list empty, but then the
// whole picture must count as changed.
bool GoodiesPicture::changes(GoodiesMatch& match, const ofCamera& camera, float width, float height,
                             ofVec2f shadowSize, std::vector<ofRectangle>& boxes) const {
  boxes.clear();
  const std::vector<PillLook> now = pillLooks(match);
  if (!known_ || now.size() != pills_.size()) return false;
  auto add = [&](const ofRectangle& box) {
    // Emptiness is tested before growing, so a pill that was just eaten adds only the box it left.
    if (!scene::isEmptyBox(box)) boxes.push_back(scene::growBox(box, ofxInteractive::kEdgeMargin));
  };
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] == pills_[i]) continue;
    add(pillBox(pills_[i], camera, width, height, shadowSize));
    add(pillBox(now[i], camera, width, height, shadowSize));
  }
  GluttonManager& gluttons = *match.gluttons();
  const std::string text = gluttons.shownTimerText();
  // The two texts can differ in width, so both boxes are joined to cover what remains of the old
  // one.
  if (text != timer_) add(scene::uniteBoxes(gluttons.timerBox(timer_), gluttons.timerBox(text)));
  return true;
}

}  // namespace action::goodies
