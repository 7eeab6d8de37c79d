#pragma once
// Autumn in the seasons game: leaves cover the picture and flee from the
// fingers; a tap takes what no leaf covers within 20 px. Its picture fades out
// into winter's.

#include "games/action/seasons/SeasonFlow.h"

namespace action::seasons {

class AutumnFlow : public SeasonFlow {
 public:
  using SeasonFlow::SeasonFlow;

  void begin(bool chosen) override;
  void step() override;
  void pick(float x, float y, float radius) override;
  void touch(float x, float y) override;
  void pointerAt(float x, float y) override;
  bool walkersMoving() const override;
};

}  // namespace action::seasons
