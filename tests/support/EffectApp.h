#pragma once
// The window loop's app around one game screen, as the program runs it:
// the screen's interaction and update each frame, its draw when it asks for
// one. For tests that count the frames a screen draws (ScreenLoop.h).

#include "app/effects/InteractiveEffect.h"
#include "ofBaseApp.h"

namespace test_support {

class EffectApp : public ofBaseApp {
 public:
  explicit EffectApp(InteractiveEffect& screen) : screen_(screen) {}
  void update() override {
    screen_.updateInteraction();
    screen_.update();
  }
  void draw() override { screen_.draw(); }
  bool needsDraw() override { return screen_.needsDraw(); }

 private:
  InteractiveEffect& screen_;
};

}  // namespace test_support
