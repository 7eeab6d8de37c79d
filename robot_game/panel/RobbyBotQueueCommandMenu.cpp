/*
 * Keeps a column of icons in step with a robot's command list and lets a finger reorder, delete or
 * scroll it. Changing robots takes time: setRobbyBot only notes the next one and sends the strip
 * out, and update attaches it once strip and path are gone, rebuilding the column through addIcon.
 * Icon i stands for command i, so swaps and deletions use the same index in both lists. A touch
 * runs through selectIcon, replaceIcon and touchUp, which share selectedIcon and lastTouch.
 */
#include "robot_game/panel/RobbyBotQueueCommandMenu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ofGraphics.h"
#include "ofLog.h"
#include "ofMath.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/ScissorClip.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

namespace {

float queueMenuLerp(float a, float b, float t) { return a + (b - a) * t; }

const char* const kPictures[] = {"icon_left", "icon_right", "icon_up", "icon_down", "icon_pause"};

}  // namespace

RobbyBotQueueCommandMenu::RobbyBotQueueCommandMenu() = default;

RobbyBotQueueCommandMenu::~RobbyBotQueueCommandMenu() = default;

void RobbyBotQueueCommandMenu::setup(ofxInteractive* gameScene) {
  scene = gameScene;
  panelRect.set(0, 0, 95, scene ? static_cast<float>(scene->getNativeHeight()) : 1080.0f);
  panelX = panelXTarget = kHiddenX;
  selectedIcon = -1;
  playing = false;
  scroll = scrollTarget = 0;
  showPath = false;
  showHistory = true;
  switching = false;
  pathAlpha = pathAlphaTarget = 0;
}

ofxInteractiveObject* RobbyBotQueueCommandMenu::pictureFor(int command) const {
  // The command is used as an index into kPictures, so only 0 to 4 may pass; other commands get an
  // icon without a picture.
  if (!scene || command < 0 || command > 4) return nullptr;
  return scene->getObject("history_icons", kPictures[command]);
}

void RobbyBotQueueCommandMenu::attachListeners(RobbyBot* target) {
  // Destroying the old listeners ends their subscriptions, so the former robot's events can no
  // longer change the icons.
  robotListeners.clear();
  if (!target) return;
  robotListeners.push_back(target->commandAdded.newListener(this, &RobbyBotQueueCommandMenu::addIcon));
  robotListeners.push_back(target->commandStarted.newListener(this, &RobbyBotQueueCommandMenu::onCommandStarted));
  robotListeners.push_back(target->rotationFinished.newListener(this, &RobbyBotQueueCommandMenu::onRotationFinished));
}

bool RobbyBotQueueCommandMenu::isAtRest() const {
  if (!touches.empty() || pendingRobot || std::fabs(panelX - panelXTarget) >= 0.05f ||
      std::fabs(scroll - scrollTarget) >= 0.05f || std::fabs(pathAlpha - pathAlphaTarget) >= 0.5f) {
    return false;
  }
  return std::all_of(icons.begin(), icons.end(), [](const HistoryIcon& icon) { return icon.isAtRest(); });
}

void RobbyBotQueueCommandMenu::recomputeContentHeight() {
  // Five icons give 5 x 99 + 25 = 520.
  contentHeight = static_cast<int>(icons.size()) * static_cast<int>(kIconStep) + static_cast<int>(kTopMargin);
}

// ---------------------------------------------------------------------------
// Following robots

void RobbyBotQueueCommandMenu::setRobbyBot(RobbyBot* next) {
  if (next == robot) return;
  // The attached robot and its icons stay in use while the strip slides out; update makes the
  // exchange.
  pendingRobot = next;
  panelXTarget = kHiddenX;
  switching = true;
  pathAlphaTarget = 0;
  ofLogVerbose("RobbyBotQueueCommandMenu") << "setRobbyBot = " << next;
}

void RobbyBotQueueCommandMenu::clearBot() {
  if (!robot) return;
  ofLogVerbose("RobbyBotQueueCommandMenu") << "clearBot";
  robotListeners.clear();
  panelXTarget = kHiddenX;
  switching = true;
  pathAlphaTarget = 0;
  // The icons stay in the vector, but draw skips them while robot is null, and the next attachment
  // clears them. A pending robot is left waiting and still takes over.
  robot = nullptr;
}

void RobbyBotQueueCommandMenu::onRobotDeleted(RobbyBot* deleted) {
  if (!deleted) return;
  // update dereferences pendingRobot, so a deleted robot must not stay there.
  if (pendingRobot == deleted) pendingRobot = nullptr;
  if (robot == deleted) clearBot();
}

void RobbyBotQueueCommandMenu::onRobotLost() {
  switching = true;
  panelXTarget = kHiddenX;
  pathAlphaTarget = 0;
}

void RobbyBotQueueCommandMenu::onRobotNumbered() {
  if (showHistory) panelXTarget = 0;
  if (showPath) pathAlphaTarget = 255;
  touches.clear();
}

void RobbyBotQueueCommandMenu::onRobotPlaced(RobbyBot& placed) {
  ofLogVerbose("RobbyBotQueueCommandMenu")
      << "input name = " << placed.getKind() << " my name = " << (robot ? robot->getKind() : std::string());
  // computePath starts from this copy of the pose, not from the robot, so it has to be refreshed
  // when the robot's start changes.
  homePosition = placed.startPosition;
  homeAngle = static_cast<float>(placed.startAngle);
  ofLogVerbose("RobbyBotQueueCommandMenu")
      << "set pos = " << homePosition.x << ", " << homePosition.y << " set angle = " << homeAngle;
}

void RobbyBotQueueCommandMenu::onRotationFinished(RobbyBot& turned) {
  if (&turned == robot) onRobotPlaced(turned);
}

void RobbyBotQueueCommandMenu::setShowPath(bool show) {
  showPath = show;
  pathAlphaTarget = show ? 255 : 0;
}

void RobbyBotQueueCommandMenu::setShowHistory(bool show) {
  showHistory = show;
  if (!show) {
    panelXTarget = kHiddenX;
  } else if (robot && robot->number != -1) {
    panelXTarget = 0;
  }
}

// ---------------------------------------------------------------------------
// Per frame

void RobbyBotQueueCommandMenu::update() {
  if (robot) {
    // Checked on each update, so a path target of 255 set elsewhere lasts only while the robot is
    // idle, not rotating and has commands.
    if (!showPath || robot->isRotating() || robot->state != RobbyBot::STATE_IDLE || robot->queueCommands.empty()) {
      pathAlphaTarget = 0;
    } else if (showHistory) {
      // With the strip in use, its target of 0 tells that no robot change is under way. With the
      // strip turned off that target stays at -96, so the switching flag has to tell instead.
      if (panelXTarget == 0) pathAlphaTarget = 255;
    } else if (!switching) {
      pathAlphaTarget = 255;
    }
  }
  pathAlpha = queueMenuLerp(pathAlpha, pathAlphaTarget, 0.2f);
  panelX = queueMenuLerp(panelX, panelXTarget, 0.2f);
  scroll = queueMenuLerp(scroll, scrollTarget, 0.2f);

  // A path that is turned off counts as faded at once, so it does not hold up the change of robot.
  bool pathFaded = !showPath || (pathAlphaTarget == 0 && std::fabs(pathAlphaTarget - pathAlpha) < 1);
  // The exchange happens out of sight. Sliding out from 0, the gap shrinks 96, 76.8, 61.4 and so
  // on, and drops below 1 after 21 updates. A strip called back in meanwhile has a target of 0 and
  // puts the exchange off.
  if (pendingRobot && panelXTarget < 0 && std::fabs(panelXTarget - panelX) < 1 && pathFaded) {
    // Must precede the addIcon calls below, which look at robot's command list.
    robot = pendingRobot;
    attachListeners(robot);
    onRobotPlaced(*robot);
    pendingRobot = nullptr;
    icons.clear();
    scrollTarget = 0;
    switching = false;
    std::vector<RobbyBot::RobbyBotCommand> program = robot->queueCommands;
    for (RobbyBot::RobbyBotCommand command : program) addIcon(command);
    if (robot->number != -1) {
      if (showHistory) panelXTarget = 0;
      if (showPath) pathAlphaTarget = 255;
      touches.clear();
    }
  }
  for (HistoryIcon& icon : icons) icon.update();
  // clear() empties the program at once but leaves its icons to fade. From alpha 255 the last one
  // drops below 0.05 after 39 updates, and then the whole column goes.
  if (robot && robot->queueCommands.empty() && !icons.empty() && icons.back().alpha < 0.05f) {
    icons.clear();
    selectedIcon = -1;
    recomputeContentHeight();
  }
}

// ---------------------------------------------------------------------------
// Events of the attached robot

void RobbyBotQueueCommandMenu::addIcon(RobbyBot::RobbyBotCommand& command) {
  // Icons left from a cleared program would push the first new command off index 0, so they are
  // dropped here even if still fading. Rebuilding a longer program does not trigger this, as its
  // size is above 1 throughout.
  if (robot && robot->queueCommands.size() == 1 && !icons.empty()) {
    icons.clear();
    selectedIcon = -1;
  }
  icons.emplace_back();
  const float n = static_cast<float>(icons.size());
  recomputeContentHeight();
  // From the second icon on, the start is the resting place of the icon before: the second begins
  // at 99 - 74 = 25 and slides to 124, the third goes from 124 to 223. The first slides from 0 to
  // 25.
  const float y0 = n - 1 < 1 ? 0 : (n - 1) * kIconStep - 74;
  icons.back().init(pictureFor(command), 8, y0, 8, (n - 1) * kIconStep + kTopMargin, command);
  // Shows the end of the list: 11 icons are 1114 high, so a strip of 1080 scrolls to -34.
  if (contentHeight > panelRect.height) scrollTarget = panelRect.height - static_cast<float>(contentHeight);
}

void RobbyBotQueueCommandMenu::onCommandStarted(int& index) {
  // -1 passes the range test because it signals the end of a run.
  if (index != -1 && (index < 0 || index >= static_cast<int>(icons.size()))) return;
  // Resetting all icons first leaves only the current one enlarged.
  for (HistoryIcon& icon : icons) icon.scaleTarget = 1;
  if (index == -1) {
    playing = false;
    ofLogVerbose("RobbyBotQueueCommandMenu") << "end play robot!";
    return;
  }
  HistoryIcon& icon = icons[static_cast<size_t>(index)];
  icon.scaleTarget = 1.2f;
  if (!playing) {
    ofLogVerbose("RobbyBotQueueCommandMenu") << "start play robot!";
    playing = true;
    // A run that begins at the first icon gives 25 - 25 = 0, the top of the list.
    scrollTarget = icon.target.y - kTopMargin;
    ofLogVerbose("RobbyBotQueueCommandMenu") << "command = " << icon.command << "___targetY = " << scrollTarget;
  }
  if (panelRect.height < icon.target.y) scrollTarget = panelRect.height - icon.target.y;
}

// ---------------------------------------------------------------------------
// Touches

void RobbyBotQueueCommandMenu::selectIcon(int x, int y, int id) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (!panelRect.inside(fx, fy) || !touches.empty()) return;
  lastTouch.set(fx, fy);
  // Stays -1 when no icon is hit; the touch is still taken, and replaceIcon then scrolls the list.
  selectedIcon = -1;
  for (size_t i = 0; i < icons.size(); ++i) {
    ofRectangle r = icons[i].rect;
    // Icon rectangles are in list coordinates, so the scroll is added before comparing with the
    // finger: an icon at 223 with scroll -34 is found from 189 down.
    r.y += scroll;
    if (r.inside(fx, fy)) {
      selectedIcon = static_cast<int>(i);
      icons[i].dragging = true;
      break;
    }
  }
  ofLogVerbose("RobbyBotQueueCommandMenu") << "selectIcon = " << selectedIcon;
  touches[id] = ofVec2f(fx, fy);
}

void RobbyBotQueueCommandMenu::replaceIcon(int x, int y, int id) {
  if (touches.count(id) == 0) return;
  const ofVec2f point(static_cast<float>(x), static_cast<float>(y));
  // The movement since the last handled move, not since touch down; its sign gives the direction
  // for the swap test below.
  dragDelta = point - lastTouch;
  const float panelH = panelRect.height;
  if (selectedIcon < 0 || selectedIcon >= static_cast<int>(icons.size())) {
    // lastTouch is left alone outside the strip, so on return the list catches up with the whole
    // distance moved.
    if (!panelRect.inside(point)) return;
    scrollTarget += dragDelta.y;
    // A list shorter than the strip cannot be pushed up, so the upward move is taken back. For a
    // longer one the next two lines keep the target between panelH - contentHeight and 0, for
    // example -34 to 0 at heights 1080 and 1114.
    if (contentHeight < panelH && dragDelta.y < 0) scrollTarget -= dragDelta.y;
    if (scrollTarget < panelH - contentHeight && contentHeight > panelH) scrollTarget = panelH - contentHeight;
    if (scrollTarget > 0) scrollTarget = 0;
    lastTouch = point;
    return;
  }
  HistoryIcon& held = icons[static_cast<size_t>(selectedIcon)];
  held.dragOffset += dragDelta;
  lastTouch = point;
  // An icon on its way out no longer reorders the list; at a width of 60 this begins just past an
  // offset of 50.
  if (held.removeFade < 0.95f) return;
  ofRectangle moved = held.rect;
  moved.x += held.dragOffset.x;
  moved.y += held.dragOffset.y + scroll;
  const ofVec3f centre = moved.getCenter();
  for (size_t j = 0; j < icons.size(); ++j) {
    if (static_cast<int>(j) == selectedIcon) continue;
    HistoryIcon& other = icons[j];
    ofRectangle r = other.rect;
    r.y += scroll;
    const ofVec3f otherCentre = r.getCenter();
    // The held icon's centre must have crossed the other's in the direction of this move; without
    // the direction, a pair could swap back while the finger goes on the same way. With icons 80
    // high at 25 and 124, the upper one swaps once its centre is below 164.
    bool passed = (dragDelta.y < 0 && centre.y < otherCentre.y) || (dragDelta.y > 0 && centre.y > otherCentre.y);
    // An icon still sliding from an earlier swap is passed over until it has arrived.
    if (!r.inside(centre) || !passed || !other.arrived()) continue;
    ofLogVerbose("RobbyBotQueueCommandMenu") << "icone replace id = " << j;
    HistoryIcon& selected = icons[static_cast<size_t>(selectedIcon)];
    const ofVec2f selectedPosition = selected.position;
    const ofVec2f otherPosition = other.position;
    other.target = selectedPosition;
    selected.target = otherPosition;
    // Makes up for the jump in position so the icon stays under the finger: at 25 with offset 100
    // it is drawn at 125, and after moving to 124 its offset becomes 1.
    selected.dragOffset = (selectedPosition + selected.dragOffset) - otherPosition;
    selected.position = otherPosition;
    // The references above name slots, not icons, so after this swap they mean the opposite icon
    // and must not be relied on.
    std::swap(icons[static_cast<size_t>(selectedIcon)], icons[j]);
    if (robot) {
      auto& program = robot->queueCommands;
      size_t a = static_cast<size_t>(selectedIcon);
      if (a < program.size() && j < program.size()) std::swap(program[a], program[j]);
    }
    // The finger keeps hold of the same icon in its new slot.
    selectedIcon = static_cast<int>(j);
    break;
  }
}

void RobbyBotQueueCommandMenu::touchUp(int, int, int id) {
  if (touches.erase(id) == 0) return;
  if (selectedIcon < 0 || selectedIcon >= static_cast<int>(icons.size())) return;
  HistoryIcon& held = icons[static_cast<size_t>(selectedIcon)];
  held.dragging = false;
  // An icon that is not deleted needs nothing more: with dragging off, update eases its offset and
  // fade back.
  if (held.removeFade >= 0.5f || !robot) return;
  const size_t index = static_cast<size_t>(selectedIcon);
  auto& program = robot->queueCommands;
  if (index < program.size()) program.erase(program.begin() + static_cast<std::ptrdiff_t>(index));
  const float panelH = panelRect.height;
  if (index + 1 == icons.size()) {
    icons.pop_back();
    recomputeContentHeight();
    if (contentHeight > panelH) scrollTarget = panelH - static_cast<float>(contentHeight);
  } else {
    // Only the targets move, so the icons below slide up into the gap: after deleting the second
    // icon, the third goes from 223 to 124. The erase afterwards shifts the elements, so held no
    // longer names the deleted icon.
    for (size_t k = index + 1; k < icons.size(); ++k) icons[k].target.y -= kIconStep;
    icons.erase(icons.begin() + static_cast<std::ptrdiff_t>(index));
    recomputeContentHeight();
  }
  selectedIcon = -1;
}

void RobbyBotQueueCommandMenu::letGo() {
  touches.clear();
  if (selectedIcon >= 0 && selectedIcon < static_cast<int>(icons.size())) {
    icons[static_cast<size_t>(selectedIcon)].dragging = false;
  }
}

void RobbyBotQueueCommandMenu::clear() {
  // A robot that is not idle keeps its program and its icons.
  if (!robot || robot->state != RobbyBot::STATE_IDLE) return;
  for (HistoryIcon& icon : icons) {
    icon.scaleTarget = 0;
    icon.alphaTarget = 0;
  }
  robot->clearProgram();
  robot->startAngle = robot->rotationTo;
  robot->startPosition = robot->lastCell;
  // Keeps the preview's start equal to the robot's new start pose; otherwise computePath would go
  // on from the old one.
  homePosition = robot->startPosition;
  homeAngle = static_cast<float>(robot->startAngle);
  scrollTarget = 0;
  pathAlphaTarget = 0;
}

// ---------------------------------------------------------------------------
// Drawing

void RobbyBotQueueCommandMenu::draw() {
  ofEnableAlphaBlending();
  ofPushMatrix();
  ofTranslate(panelX, 0);
  ofSetColor(54);
  ofDrawRectangle(panelRect);
  ofSetColor(255);
  if (robot) {
    ofPushMatrix();
    // The scroll moves the icons only; the background is already drawn and moves with panelX
    // alone.
    ofTranslate(0, scroll);
    for (HistoryIcon& icon : icons) icon.draw();
    ofPopMatrix();
  }
  ofPopMatrix();
  ofDisableAlphaBlending();
}

// Replays the icons' commands on a local position and angle, so the robot itself is not changed.
RobbyBotQueueCommandMenu::Path RobbyBotQueueCommandMenu::computePath() const {
  Path path;
  if (!robot || !robot->map) return path;
  const RobbyMap& map = *robot->map;
  const ofRectangle& board = map.getBoardRect();
  ofVec2f p = homePosition;
  int a = static_cast<int>(homeAngle);
  // Cell sizes are cut to whole numbers, so 99.7 counts as 99.
  const float w = static_cast<float>(static_cast<int>(map.cellWidth));
  const float h = static_cast<float>(static_cast<int>(map.cellHeight));
  for (const HistoryIcon& icon : icons) {
    ofVec2f q = p;
    bool isStep = false;
    switch (icon.command) {
      case RobbyBot::TURN_LEFT:
        a -= 90;
        break;
      case RobbyBot::TURN_RIGHT:
        a += 90;
        break;
      case RobbyBot::STEP_FORWARD:
      case RobbyBot::STEP_BACKWARD: {
        isStep = true;
        const float d = icon.command == RobbyBot::STEP_FORWARD ? 1.0f : -1.0f;
        // The angle adds up without limit and may be negative, so it is brought into 0 to 359
        // first: -90 becomes 270 and 450 becomes 90. Heading 0 lowers y, and 90 raises x.
        const int heading = ((a % 360) + 360) % 360;
        if (heading == 90) q.x += d * w;
        if (heading == 180) q.y += d * h;
        if (heading == 270) q.x -= d * w;
        if (heading == 0) q.y -= d * h;
        break;
      }
      default:
        break;
    }
    // Each icon adds one entry; a turn or pause adds one of zero length, whose dots fall on a
    // single point.
    path.steps.push_back(PathStep{p, q});
    // A step that leaves the board is still recorded, but the next command starts from the last
    // position inside. On a board starting at 0 with cells of 100, a step up from (50, 50) draws
    // toward (50, -50) and stays at (50, 50).
    if (isStep && board.inside(q)) p = q;
  }
  path.end = p;
  path.endAngle = a;
  return path;
}

void RobbyBotQueueCommandMenu::drawPath() {
  if (!robot || !robot->map) return;
  ofEnableAlphaBlending();
  // The early return comes before this call, so each begin is matched by the end below.
  scene::ScissorClip::begin(robot->map->getBoardRect());
  const Path path = computePath();
  const int alpha = static_cast<int>(ofClamp(pathAlpha, 0, 255));
  ofSetColor(249, 137, 12, alpha);
  for (const PathStep& s : path.steps) {
    // Eight dots include both ends; over a cell of 100 they lie about 14 apart.
    for (int i = 0; i <= 7; ++i) {
      const float t = static_cast<float>(i) / 7.0f;
      ofDrawCircle(queueMenuLerp(s.from.x, s.to.x, t), queueMenuLerp(s.from.y, s.to.y, t), 6);
    }
  }
  if (ofxInteractiveObject* arrow = scene ? scene->getObject("history_icons", "icon_up") : nullptr) {
    ofVec2f size = arrow->getSize();
    ofSetColor(255, alpha);
    ofPushMatrix();
    ofTranslate(path.end.x, path.end.y);
    ofRotate(static_cast<float>(path.endAngle));
    // Drawing from minus half the size puts the picture's centre on the path's end, so the
    // rotation turns it in place.
    arrow->drawAt(static_cast<int>(-size.x / 2), static_cast<int>(-size.y / 2));
    ofPopMatrix();
  }
  scene::ScissorClip::end();
  ofSetColor(255);
  ofDisableAlphaBlending();
}

}  // namespace robot_game
