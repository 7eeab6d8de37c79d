#pragma once
// The computer's side of a one-player board game: one engine search per
// computer move on its own thread, the weak-move schedule that makes the
// lower levels play some moves weakly, and the found move handed to the
// main loop.
//
// The schedule of a one-player game has five entries (1: that search plays
// weak): level 0 plays four of every five moves weakly, level 1 one, higher
// levels none. The entries are shuffled at the start of a game and again
// each time the schedule has been used up.
//
// Threads: start() copies what the search needs (weak or not, top level)
// and runs GameRules::think on the search thread, which writes only the
// found move. The main thread reads the move only once the thread has ended
// (moveFound()), and never calls the engine while a search runs: every
// reset or query joins it first (wait()). The destructor joins too.
//
// Whether a computer move is pending (searched, or found but not shown yet)
// is kept here as well: the main loop shows the move once it is found and
// nothing else moves, then marks it shown.

#include <memory>
#include <string>
#include <vector>

namespace boardgames {

class GameRules;

class ComputerPlayer {
 public:
  explicit ComputerPlayer(GameRules& rules);
  // Joins a running search.
  ~ComputerPlayer();
  ComputerPlayer(const ComputerPlayer&) = delete;
  ComputerPlayer& operator=(const ComputerPlayer&) = delete;

  // A new one-player game at `level`: the five entries, shuffled. `report`
  // prints each entry ("map stupid = <flag>", chess).
  void planWeakMoves(int level, bool report);
  // A two-player game: no schedule.
  void clearWeakMoves();
  const std::vector<int>& weakMoveFlags() const { return weakMoveFlags_; }
  // The entry the next search uses.
  int weakMoveIndex() const { return weakMoveIndex_; }

  // Starts the search for the side to move (the engine's stop flag cleared
  // first), taking the schedule's next entry; the move becomes pending.
  void start(bool topLevel);
  bool searching() const;
  // The search has ended (or none ran): the found move may be read.
  bool moveFound() const;
  // Joins a running search (no-op otherwise).
  void wait();
  // The move of the last search; "" when the position had none.
  const std::string& move() const { return move_; }

  // A computer move is pending: searched, or found and not shown yet.
  bool pending() const { return pending_; }
  void setPending() { pending_ = true; }
  void markShown() { pending_ = false; }
  // Joins a running search and drops its move: it belongs to a position
  // being left.
  void cancel();

 private:
  class SearchThread;

  GameRules& rules_;
  std::vector<int> weakMoveFlags_;
  int weakMoveIndex_ = 0;
  bool pending_ = false;
  std::string move_;
  // Last: it goes first, joined before the fields it writes.
  std::unique_ptr<SearchThread> search_;
};

}  // namespace boardgames
