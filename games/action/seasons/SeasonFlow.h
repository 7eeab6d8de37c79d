#pragma once
// One season of SeasonsGame: how it starts, its steps from the picture
// fading in to the hand-over to the next season, what a tap takes and what a
// held finger does while it plays. Summer, autumn and winter run the states
// of SeasonsState.h on the shared SeasonsCore; spring runs a game of its
// own (SeasonGameSpring). Within one frame a season's branches run in the
// order of its states, so a state reached by an earlier branch runs its own
// branch in the same frame.

namespace action::seasons {

struct SeasonsCore;

class SeasonFlow {
 public:
  explicit SeasonFlow(SeasonsCore& core) : core_(core) {}
  virtual ~SeasonFlow() = default;
  SeasonFlow(const SeasonFlow&) = delete;
  SeasonFlow& operator=(const SeasonFlow&) = delete;

  // The season starts: chosen in the menu (`chosen`), or handed over by the
  // season before it as that one's picture fades out.
  virtual void begin(bool chosen) = 0;
  // One frame of the season in play.
  virtual void step() = 0;
  // A tap while the things can be taken (the state Collect), with the
  // finger's radius.
  virtual void pick(float x, float y, float radius) { (void)x, (void)y, (void)radius; }
  // Any tap outside the menu: the sounds of what was touched.
  virtual void touch(float x, float y) { (void)x, (void)y; }
  // A finger or the pressed mouse held at (x, y), every frame.
  virtual void pointerAt(float x, float y) { (void)x, (void)y; }
  // Whether the walkers that take the things still walk (the state Collect).
  virtual bool walkersMoving() const { return false; }
  // Back to the start after an early end.
  virtual void reset() {}

 protected:
  SeasonsCore& core_;
};

}  // namespace action::seasons
