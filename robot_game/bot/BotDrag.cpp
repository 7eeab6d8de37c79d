#include "robot_game/bot/BotDrag.h"

#include "ofVec3f.h"

namespace robot_game {

void BotDrag::takeBy(int id, const ofVec2f& at, const ofVec2f& robotAt) {
  pickup_ = robotAt;
  previous_[id] = at;
}

void BotDrag::moveTo(int id, const ofVec2f& at) { touches_[id] = at; }

void BotDrag::follow(ofRectangle& rect, ofVec2f& centre) {
  for (const auto& [id, point] : touches_) {
    auto previous = previous_.find(id);
    if (previous == previous_.end()) continue;
    rect.x += point.x - previous->second.x;
    rect.y += point.y - previous->second.y;
    ofVec3f c = rect.getCenter();
    centre.set(c.x, c.y);
  }
  previous_ = touches_;
}

bool BotDrag::release(int id, const ofVec2f& at, ofRectangle& rect, ofVec2f& centre) {
  auto held = touches_.find(id);
  if (held == touches_.end()) return false;
  // On a slow frame a release often arrives in the same frame as several
  // moves: their stretch is followed before the touch lets go.
  held->second = at;
  follow(rect, centre);
  touches_.erase(id);
  previous_.erase(id);
  return true;
}

}  // namespace robot_game
