#pragma once
// Spring in the seasons game: the spring game (SeasonGameSpring) plays on its
// own layer; once it has ended and its picture faded out, summer follows
// (or the menu, when the cycle began with summer).

#include <memory>

#include "games/action/seasons/SeasonFlow.h"

class ofxInteractive;

namespace action::seasons {

class SeasonGameSpring;

class SpringFlow : public SeasonFlow {
 public:
  explicit SpringFlow(SeasonsCore& core);
  ~SpringFlow() override;

  // The spring game starts on the scene that has loaded.
  void create(ofxInteractive& scene);
  SeasonGameSpring* game() const { return spring_.get(); }

  void begin(bool chosen) override;
  void step() override;
  void touch(float x, float y) override;
  void pointerAt(float x, float y) override;
  void reset() override;

 private:
  std::unique_ptr<SeasonGameSpring> spring_;
};

}  // namespace action::seasons
