/*
 * Keeps the robots of the game and ties each one to a map cell, a number, the selection and the
 * command panel. The vector order is the stacking order: presses search it from the back, and a
 * raised robot moves to the back. Each frame the screen calls updateRobots(), then snap(), which
 * eases robots onto cells and numbers those that land, then releaseNumbers(), which reads the
 * on-board flag snap() sets, and later deletePending(). A cell's occupant and a robot's number
 * hold the same value, with -1 for none, so the two have to change together.
 */
#include "robot_game/screen/RobbyFleet.h"

#include <algorithm>
#include <set>

#include "app/helpers/randomInt.h"
#include "ofLog.h"
#include "robot_game/map/RobbyMap.h"
#include "robot_game/panel/RobbyBotQueueCommandMenu.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

const ofRectangle RobbyFleet::kAddArea(24, 127, 373, 932);

namespace {

ofVec2f centreOf(const ofRectangle& r) { return ofVec2f(r.x + r.width / 2, r.y + r.height / 2); }

// A robot that has its number but is still free, such as one just landing, does not count yet.
bool onTheBoard(const RobbyBot& robot) {
  return (robot.state == RobbyBot::STATE_IDLE || robot.state == RobbyBot::STATE_RUNNING) && robot.number != -1;
}

}  // namespace

RobbyFleet::RobbyFleet(RobbyMap& map, RobbyBotQueueCommandMenu& panel) : map_(map), panel_(panel) {}

RobbyFleet::~RobbyFleet() = default;

void RobbyFleet::setup(ofxInteractive* scene, std::function<void(ofVec3f&)> onCellEvent) {
  scene_ = scene;
  onCellEvent_ = std::move(onCellEvent);
}

// ---- robots come and go -------------------------------------------------------

void RobbyFleet::add(const std::string& kind) {
  ofxInteractiveLayer* layer = scene_ ? scene_->getLayer("robots") : nullptr;
  if (!layer || layer->getObjects().empty()) {
    ofLogWarning("Robby") << "no robot kinds in layer \"robots\": no robot added";
    return;
  }
  // An unknown or empty kind is not an error: a random kind from the layer takes its place.
  ofxInteractiveObject* templ = scene_->findObject("robots", kind);
  if (!templ) {
    const std::vector<ofxInteractiveObject*>& kinds = layer->getObjects();
    templ = kinds[static_cast<size_t>(tesmira::randomInt(0, static_cast<int>(kinds.size()) - 1))];
    ofLogWarning("Robby") << "no robot kind \"" << kind << "\": adding a " << templ->getName();
  }
  const ofVec2f size = templ->getSize();
  const int top = static_cast<int>(kAddArea.y), left = static_cast<int>(kAddArea.x);
  // The robot's size is taken off so that it fits inside the area: one 100 high gets y from 127 to
  // 127 + 932 - 100 = 959. For a robot larger than the area, max keeps the range from turning
  // upside down.
  const int bottom = std::max(top, static_cast<int>(kAddArea.y + kAddArea.height - size.y));
  const int right = std::max(left, static_cast<int>(kAddArea.x + kAddArea.width - size.x));
  const int y = tesmira::randomInt(top, bottom);
  const int x = tesmira::randomInt(left, right);
  // Each robot is a heap object of its own, so its address survives reordering of the vector; the
  // selection, the listener map and the delete list all keep raw pointers to it.
  robots_.push_back(std::make_unique<RobbyBot>(templ, scene_, static_cast<float>(x), static_cast<float>(y), &map_));
  RobbyBot& robot = *robots_.back();
  if (robot.state == RobbyBot::STATE_FREE) robot.popSeq.play();
  watch(robot);
}

void RobbyFleet::watch(RobbyBot& robot) {
  // The handles are kept per robot because dropping an ofEventListener unsubscribes it; erasing
  // the map entry in forget() ends both subscriptions.
  std::vector<ofEventListener>& handles = listeners_[&robot];
  handles.push_back(robot.deleteRequested.newListener(this, &RobbyFleet::onDeleteRequest));
  handles.push_back(robot.cellEvent.newListener([this](ofVec3f& event) {
    if (onCellEvent_) onCellEvent_(event);
  }));
}

// Compares addresses and never reads through the argument, so a pointer to a robot that is gone
// yields null.
RobbyBot* RobbyFleet::find(const RobbyBot* robot) const {
  for (const auto& r : robots_) {
    if (r.get() == robot) return r.get();
  }
  return nullptr;
}

// Only queues the robot, since the request can arrive from inside that robot's own code or while a
// loop walks the fleet. Repeated requests leave one entry.
void RobbyFleet::onDeleteRequest(RobbyBot& robot) {
  RobbyBot* found = find(&robot);
  if (!found) return;
  if (std::find(pendingDelete_.begin(), pendingDelete_.end(), found) == pendingDelete_.end()) {
    pendingDelete_.push_back(found);
  }
}

void RobbyFleet::forget(RobbyBot& robot) {
  listeners_.erase(&robot);
  panel_.onRobotDeleted(&robot);
}

void RobbyFleet::deletePending() {
  if (pendingDelete_.empty()) return;
  std::vector<RobbyBot*> doomed;
  // The list is emptied before the loop, so a request raised during the deletions waits for the
  // next call instead of changing the list being walked.
  doomed.swap(pendingDelete_);
  for (RobbyBot* robot : doomed) {
    auto it = std::find_if(robots_.begin(), robots_.end(), [robot](const auto& r) { return r.get() == robot; });
    if (it == robots_.end()) continue;
    // The cell is freed and the listeners and panel let go while the robot still exists; the erase
    // further down destroys it.
    clearNumberFromCells(robot->number);
    forget(*robot);
    panel_.clearBot();
    selected_ = nullptr;
    robots_.erase(it);
  }
}

void RobbyFleet::removeAll() {
  panel_.clearBot();
  for (auto& robot : robots_) forget(*robot);
  robots_.clear();
  pendingDelete_.clear();
  selected_ = nullptr;
}

// ---- the board ----------------------------------------------------------------

void RobbyFleet::updateRobots() {
  // By index: a robot's update may raise events that the screen answers.
  for (size_t i = 0; i < robots_.size(); ++i) robots_[i]->update();
}

void RobbyFleet::clearNumberFromCells(int number) {
  if (number == -1) return;
  for (RobbyCell& cell : map_.cells) {
    if (cell.occupant == number) cell.occupant = -1;
  }
}

void RobbyFleet::snap() {
  stillAfterSnap_ = true;
  // Half the average cell side: cells of 100 by 80 give a reach of 45.
  const float reach = (map_.cellWidth + map_.cellHeight) * 0.25f;
  for (RobbyCell& cell : map_.cells) {
    for (size_t i = 0; i < robots_.size(); ++i) {
      // A robot sent back ends this frame's snapping.
      if (!snapOnto(cell, *robots_[i], reach)) return;
    }
  }
}

// Eases a robot that lies within `reach` of the cell's centre, untouched and
// not turning, toward it; a free robot that has arrived stands on the cell
// or is sent back. False when it was sent back.
bool RobbyFleet::snapOnto(RobbyCell& cell, RobbyBot& robot, float reach) {
  const ofVec2f centre = centreOf(cell.rect);
  ofRectangle& rect = robot.getRect();
  if (!(centre.distance(centreOf(rect)) < reach) || robot.isHeld() || robot.isRotating()) return true;
  const ofVec2f before = centreOf(rect);
  ofVec2f now = before;
  // Covers a fifth of the remaining distance per call. From 10 pixels away the gaps are 8, 6.4,
  // 5.12 and so on, dropping below the 1 pixel that counts as arrived on the eleventh call.
  now += (centre - now) * 0.2f;
  if (now.distance(before) > 0.01f) stillAfterSnap_ = false;
  rect.setFromCenter(now.x, now.y, rect.width, rect.height);
  robot.position = now;
  robot.setOnBoard(true);
  if (!(centre.distance(now) < 1) || robot.state != RobbyBot::STATE_FREE) return true;
  // The number comes first because the occupant checks below compare against it.
  assignNumber(robot);
  if (cell.type != 0) {
    // A cell of a type other than 0 accepts only a robot whose last cell was this one, and its
    // occupant is left unchanged.
    if (robot.lastCell.distance(centre) > reach) {
      robot.returnToLastCell();
      stillAfterSnap_ = false;
      return false;
    }
  } else if (cell.occupant != -1 && cell.occupant != robot.number) {
    robot.returnToLastCell();
    stillAfterSnap_ = false;
    return false;
  } else if (cell.occupant == -1) {
    // The old cell is released before the new one is claimed, so the robot's number stands on one
    // cell only.
    clearNumberFromCells(robot.number);
    cell.occupant = robot.number;
  }
  standOn(cell, robot);
  return true;
}

// The robot stands on the cell, its motion and turn at rest; placed anew
// (not where it stood before) it starts its program from there.
void RobbyFleet::standOn(RobbyCell& cell, RobbyBot& robot) {
  const ofVec2f centre = centreOf(cell.rect);
  ofRectangle& rect = robot.getRect();
  robot.state = RobbyBot::STATE_IDLE;
  robot.position = robot.moveFrom = robot.moveTo = centre;
  rect.setFromCenter(centre.x, centre.y, rect.width, rect.height);
  robot.rotationFrom = robot.rotationTo = robot.angle;
  robot.lastCell = centre;
  if (scene_) {
    if (ofxInteractiveObject* sound = scene_->getObject("sounds", "attach_map_robby_sound")) sound->play();
  }
  // Has to be tested before previousCell is overwritten below. Reaching either side length is
  // enough: with cells of 100 by 80, a move of 80 counts as a new placement, while settling back
  // on the same cell keeps the old start.
  if (centre.distance(robot.previousCell) >= map_.cellWidth || centre.distance(robot.previousCell) >= map_.cellHeight) {
    robot.startPosition = centre;
    robot.startAngle = robot.angle;
    panel_.onRobotPlaced(robot);
  }
  robot.previousCell = centre;
}

// Gives the smallest number not on the board, so 0, 1 and 3 in use yield 2, and makes the robot
// the selected one. A robot that already has a number keeps both it and the current selection.
void RobbyFleet::assignNumber(RobbyBot& robot) {
  if (robot.number != -1) return;
  const std::vector<int> board = boardNumbers();
  const std::set<int> taken(board.begin(), board.end());
  int number = 0;
  while (taken.count(number)) ++number;
  robot.number = number;
  if (selected_) selected_->selected = false;
  selected_ = &robot;
  robot.selected = true;
  panel_.onRobotNumbered();
}

void RobbyFleet::releaseNumbers() {
  for (auto& robot : robots_) {
    if (robot->isHeld() || robot->isRotating() || robot->number == -1 || robot->onBoard) continue;
    // Must precede the reset, because clearing the cells for -1 does nothing.
    clearNumberFromCells(robot->number);
    robot->number = -1;
    panel_.onRobotLost();
  }
}

// Places the robot at once, without the easing and without the checks of cell type and occupant
// that snapOnto() makes. A column and row with no cell change nothing.
void RobbyFleet::placeOn(RobbyBot& robot, int column, int row) {
  RobbyCell* cell = map_.cellAt(column, row);
  if (!cell) return;
  standOn(*cell, robot);
  robot.setOnBoard(true);
  cell->occupant = robot.number;
}

bool RobbyFleet::allStill() const {
  // An empty fleet counts as still.
  return std::all_of(robots_.begin(), robots_.end(), [](const auto& r) { return r->isStill(); });
}

// ---- touches ------------------------------------------------------------------

void RobbyFleet::press(int x, int y, int id) {
  for (size_t i = robots_.size(); i-- > 0;) {
    RobbyBot* robot = robots_[i].get();
    if (!robot->onTouch(x, y, id, false)) continue;
    raiseAt(i);
    // Only the topmost robot that accepts the touch gets it. The loop also has to stop here
    // because raiseAt() has just reordered the vector.
    break;
  }
  // A robot raised above is now the last one, so this selects it, provided it has a number.
  if (!robots_.empty() && robots_.back()->number != -1 && robots_.back()->hitTest(static_cast<float>(x), static_cast<float>(y))) {
    select(robots_.back().get());
  }
}

void RobbyFleet::drag(int x, int y, int id) {
  for (size_t i = robots_.size(); i-- > 0;) {
    if (robots_[i]->hasTouch(id)) robots_[i]->onTouch(x, y, id, false);
  }
}

void RobbyFleet::release(int x, int y, int id, const ofVec2f& down) {
  // Every robot hears the release, along with the point where the touch went down, whether or not
  // it holds that touch.
  for (size_t i = robots_.size(); i-- > 0;) robots_[i]->onTouch(x, y, id, true, down);
}

void RobbyFleet::endClicks() {
  for (auto& robot : robots_) robot->endClicks();
}

void RobbyFleet::letGo() {
  for (auto& robot : robots_) robot->letGo();
}

// ---- selection ----------------------------------------------------------------

void RobbyFleet::select(RobbyBot* robot) {
  for (auto& r : robots_) r->selected = false;
  selected_ = robot;
  if (robot) robot->selected = true;
  allRobots_ = false;
}

std::vector<int> RobbyFleet::boardNumbers() const {
  std::vector<int> numbers;
  for (const auto& robot : robots_) {
    if (onTheBoard(*robot)) numbers.push_back(robot->number);
  }
  return numbers;
}

void RobbyFleet::raise(int number) {
  for (size_t i = robots_.size(); i-- > 0;) {
    if (robots_[i]->number != number) continue;
    raiseAt(i);
    return;
  }
}

// The robot at the index to the top (drawn last, touched first), followed
// by the panel.
void RobbyFleet::raiseAt(size_t index) {
  // The panel is given the robot before the move, which leaves this slot null. Raising index 1 of
  // A, B, C gives A, C, B.
  panel_.setRobbyBot(robots_[index].get());
  std::unique_ptr<RobbyBot> raised = std::move(robots_[index]);
  robots_.erase(robots_.begin() + static_cast<std::ptrdiff_t>(index));
  robots_.push_back(std::move(raised));
}

// Steps through the board numbers in order, with "all robots" as one more stop between the last
// and the first. With 0, 1 and 2, next from 2 selects all and next again selects 0; previous from
// 0 also selects all, then 2.
void RobbyFleet::switchSelection(bool next) {
  if (!selected_) {
    RobbyBot* found = nullptr;
    // With nothing selected, next takes the highest number and previous the lowest; robots without
    // a number are passed over.
    int best = next ? -1 : 1410065408;
    for (auto& robot : robots_) {
      if (robot->number == -1) continue;
      if ((next && robot->number > best) || (!next && robot->number < best)) {
        best = robot->number;
        found = robot.get();
      }
    }
    if (!found) return;
    allRobots_ = false;
    selected_ = found;
    found->selected = true;
    // Compared before the panel changes robot, so the path's alpha is reset only when the robot
    // really differs.
    if (panel_.getRobot() != found) panel_.pathAlpha = 0;
    panel_.setRobbyBot(found);
    return;
  }
  std::vector<int> numbers = boardNumbers();
  std::sort(numbers.begin(), numbers.end());
  if (numbers.empty()) return;
  const int count = static_cast<int>(numbers.size());
  // A selected robot that is not on the board gives p equal to count, so previous leads to the
  // highest number and next falls out of range.
  const int p = static_cast<int>(std::find(numbers.begin(), numbers.end(), selected_->number) - numbers.begin());
  int candidate;
  if (allRobots_) {
    candidate = next ? 0 : count - 1;
  } else {
    candidate = next ? p + 1 : p - 1;
  }
  // A lone robot is chosen in either direction, so "all" is not entered from here.
  if (count == 1) candidate = 0;
  if (candidate >= 0 && candidate < count) {
    raise(numbers[static_cast<size_t>(candidate)]);
    // raise() has just moved the candidate to the back.
    select(robots_.back().get());
  } else if (count >= 2) {
    // selected_ stays set, which padTargets() needs before it returns the whole group.
    allRobots_ = true;
  }
}

std::vector<RobbyBot*> RobbyFleet::padTargets() const {
  std::vector<RobbyBot*> targets;
  if (!selected_) return targets;
  if (allRobots_) {
    for (const auto& robot : robots_) {
      // In group mode a number is enough; the robot's state is not looked at.
      if (robot->number != -1) targets.push_back(robot.get());
    }
  } else if (find(selected_)) {
    targets.push_back(selected_);
  }
  return targets;
}

std::string RobbyFleet::numberDisplayText() const {
  if (allRobots_) return "BCE";
  if (selected_ && selected_->number != -1) return std::to_string(selected_->number + 1);
  return "";
}

}  // namespace robot_game
