// The fingers of the table-football match: grabbing the nearest player,
// dragging it, letting go, and the mouse as touch id 1.
#include "games/action/football/FootBallMatch.h"

#include <algorithm>

#include "ofLoopClock.h"

namespace action {

FootBallPlayer* FootBallMatch::holder(int id) const {
  for (const auto& player : players_) {
    if (player->active() && player->touchId() == id) return player.get();
  }
  return nullptr;
}

// Only the nearest player is tried: when it is held or out of reach, the
// finger moves nobody.
void FootBallMatch::touchAdded(int id, ofVec2f point) {
  if (state_ != FootBallState::Play) return;
  for (const FootBallTouch& t : touches_) {
    if (t.id == id) return;
  }
  touches_.push_back({id, point});
  if (holder(id) != nullptr) return;
  FootBallPlayer* nearest = nullptr;
  float best = 1000000;
  for (const auto& player : players_) {
    if (!player->active()) continue;
    const float d = player->position().distance(point);
    if (d < best) {
      best = d;
      nearest = player.get();
    }
  }
  if (nearest != nullptr) nearest->grab(id, point, ofGetElapsedTimeMillis());
}

void FootBallMatch::touchMoved(int id, ofVec2f point) {
  if (state_ != FootBallState::Play) return;
  auto it = std::find_if(touches_.rbegin(), touches_.rend(), [id](const FootBallTouch& t) { return t.id == id; });
  if (it == touches_.rend()) return;
  it->point = point;
  const uint64_t now = ofGetElapsedTimeMillis();
  for (const auto& player : players_) player->moveTouch(id, point, now);
}

// Outside play the finger still lets go of its player and is forgotten.
void FootBallMatch::touchRemoved(int id) {
  auto it = std::find_if(touches_.rbegin(), touches_.rend(), [id](const FootBallTouch& t) { return t.id == id; });
  if (it == touches_.rend()) return;
  for (const auto& player : players_) player->release(id);
  touches_.erase(std::next(it).base());
}

void FootBallMatch::mousePressed(ofVec2f point) {
  if (state_ != FootBallState::Play) {
    resetPlayers();
    return;
  }
  touchAdded(kMouseId, point);
}

void FootBallMatch::mouseDragged(ofVec2f point) {
  if (state_ != FootBallState::Play) {
    resetPlayers();
    return;
  }
  touchMoved(kMouseId, point);
}

void FootBallMatch::mouseReleased() {
  if (state_ != FootBallState::Play) {
    resetPlayers();
    return;
  }
  touchRemoved(kMouseId);
}

void FootBallMatch::resetPlayers() {
  touches_.clear();
  for (const auto& player : players_) player->reset();
}

}  // namespace action
