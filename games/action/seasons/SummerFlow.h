#pragma once
// Summer in the seasons game: the things grow out of the picture in small
// groups of one to three, 200 ms apart; each tap sends the things under the
// finger to the least loaded of the four hedgehogs. Its picture fades out into
// autumn's.

#include "games/action/seasons/SeasonFlow.h"

namespace action::seasons {

class SummerFlow : public SeasonFlow {
 public:
  using SeasonFlow::SeasonFlow;

  void begin(bool chosen) override;
  void step() override;
  void pick(float x, float y, float radius) override;
  void touch(float x, float y) override;
  bool walkersMoving() const override;
};

}  // namespace action::seasons
