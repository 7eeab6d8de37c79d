/*
 * Runs the engine's search on a thread of its own and spreads weak moves over a shuffled schedule.
 * start() fixes the search's settings and marks a move pending; the main loop polls moveFound(),
 * reads the move and marks it shown. The engine and the result string are shared with the thread,
 * so neither may be touched until it has ended.
 */
#include "boardgames/screens/ComputerPlayer.h"

#include "boardgames/screens/GameRules.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofThread.h"

#include <algorithm>
#include <functional>
#include <iostream>

namespace boardgames {

class ComputerPlayer::SearchThread : public ofThread {
 public:
  ~SearchThread() override { waitForThread(false); }
  std::function<void()> body;

 protected:
  void threadedFunction() override {
    if (body) body();
  }
};

ComputerPlayer::ComputerPlayer(GameRules& rules) : rules_(rules), search_(std::make_unique<SearchThread>()) {}

ComputerPlayer::~ComputerPlayer() { wait(); }

void ComputerPlayer::planWeakMoves(int level, bool report) {
  weakMoveFlags_.assign(5, 0);
  if (level == 0) {
    std::fill(weakMoveFlags_.begin(), weakMoveFlags_.begin() + 4, 1);
  } else if (level == 1) {
    weakMoveFlags_[0] = 1;
  }
  ofShuffle(weakMoveFlags_.begin(), weakMoveFlags_.end());
  if (report) {
    for (int flag : weakMoveFlags_) std::cout << "map stupid = " << flag << std::endl;
  }
  weakMoveIndex_ = 0;
}

void ComputerPlayer::clearWeakMoves() {
  weakMoveFlags_.clear();
  weakMoveIndex_ = 0;
}

void ComputerPlayer::start(bool topLevel) {
  rules_.prepareSearch();
  // What the search uses is copied now: the menus may change meanwhile.
  const bool weak = !weakMoveFlags_.empty() && weakMoveFlags_[weakMoveIndex_ % weakMoveFlags_.size()] != 0;
  // The entry was read above, so a reshuffle after the fifth search cannot change the one about to
  // start.
  if (!weakMoveFlags_.empty()) {
    ++weakMoveIndex_;
    if (weakMoveIndex_ >= int(weakMoveFlags_.size())) {
      weakMoveIndex_ = 0;
      ofShuffle(weakMoveFlags_.begin(), weakMoveFlags_.end());
    }
  }
  pending_ = true;
  move_.clear();
  GameRules* engine = &rules_;
  std::string* result = &move_;
  // The flags are captured by value, but result points into this object, which must outlive the
  // thread.
  search_->body = [engine, result, weak, topLevel] {
    const uint64_t start = ofGetElapsedTimeMillis();
    *result = engine->think(weak, topLevel);
    std::cout << "threadedFunction time " << ofGetElapsedTimeMillis() - start << std::endl;
  };
  search_->startThread();
}

bool ComputerPlayer::searching() const { return search_->isThreadAlive(); }

// A zero timeout makes this a poll that does not hold up the frame.
bool ComputerPlayer::moveFound() const { return search_->waitForThread(false, 0); }

void ComputerPlayer::wait() { search_->waitForThread(false); }

void ComputerPlayer::cancel() {
  wait();
  pending_ = false;
}

}  // namespace boardgames
