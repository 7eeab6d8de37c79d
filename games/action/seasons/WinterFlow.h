#pragma once
// Winter in the seasons game: the lake freezes, snow covers the picture and
// rubbing clears it (the snow closes again); a tap takes what is clear
// enough, and the snowman pulls the things away on his sledge. Its picture
// fades out into the spring.

#include "games/action/seasons/SeasonFlow.h"

namespace action::seasons {

class SeasonsPicture;

class WinterFlow : public SeasonFlow {
 public:
  WinterFlow(SeasonsCore& core, SeasonsPicture& picture) : SeasonFlow(core), picture_(picture) {}

  void begin(bool chosen) override;
  void step() override;
  void pick(float x, float y, float radius) override;
  void touch(float x, float y) override;
  void pointerAt(float x, float y) override;
  bool walkersMoving() const override;
  void reset() override;

 private:
  SeasonsPicture& picture_;
};

}  // namespace action::seasons
