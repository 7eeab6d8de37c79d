#pragma once
// Guess-the-sound headless on the stepped clock (90 frames a second, the
// rate the games run at) over the generated sample content ("guess_sound"):
// a whole game screen in a 1920 x 1080 window, seeded, with the real flee
// particles, and the messages it sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "effects/flee/ofxFleeParticles.h"
#include "games/action/guess_sound/GuessSoundGame.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/support/UntilReady.h"

namespace guess_sound_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("guess_sound"));

class GuessSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(7);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
  }
  void TearDown() override { game.reset(); }

  // Makes the game and waits until the panel takes a choice.
  void open() {
    tracker.setScreenSize(1920, 1080);
    game = std::make_unique<action::guess_sound::GuessSoundGame>();
    game->windowResized(1920, 1080);
    game->setTracker(&tracker);
    // The scenes' files are read by loader threads in real time.
    test_support::stepUntilReady([&] { return game->isReady(); }, [&](int) { frame(); },
                                 std::chrono::microseconds(250));
    ASSERT_TRUE(game->isReady());
    ASSERT_TRUE(untilRest("panel"));
  }

  action::guess_sound::GuessSoundCore& core() { return game->core(); }
  effects::ofxFleeParticles& particles() { return core().particles(); }

  void frame() {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    if (++frames % drawEvery == 0 && game->needsDraw()) game->draw();
    if (onFrame) onFrame();
  }
  bool until(const std::function<bool()>& done, int limit = 4000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  bool untilRest(const std::string& state) {
    return until([&] { return game->reportedRest() == state; });
  }

  ofxInteractiveObject* panelButton(const std::string& name) {
    return core().options().getButtonsLayer()->getObject(name);
  }
  ofxInteractiveObject* sound(const std::string& name) {
    return game->gameScene()->getObject("sounds", name);
  }
  static ofVec2f centre(ofxInteractiveObject* o) {
    return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
  }
  void click(ofVec2f p) {
    game->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    frame();
    game->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    frame();
  }
  // Presses the category's button and waits for its first turn to take
  // input (the picture's sound has ended).
  void choose(const std::string& category) {
    click(centre(panelButton("btn_category_" + category)));
    ASSERT_TRUE(untilRest("turn")) << "stage " << action::guess_sound::guessSoundStageName(core().stage());
  }
  // The mouse held down and swept row by row over the frame until the
  // picture counts as revealed (or the rows run out).
  void chase() {
    game->mousePressed(0, 0, 0);
    frame();
    for (int y = 60; y < 1080 && core().revealTime() == 0; y += 160) {
      for (int x = 0; x <= 1920 && core().revealTime() == 0; x += 120) {
        game->mouseDragged(x, y, 0);
        frame();
      }
    }
    game->mouseReleased(1900, 1000, 0);
    frame();
  }
  bool sentMessage(const std::string& message) const {
    return std::find(sent.begin(), sent.end(), message) != sent.end();
  }

  ofManualClock clock{1000};
  blobTracker tracker;  // outlives the game, which unsubscribes from it
  std::unique_ptr<action::guess_sound::GuessSoundGame> game;
  std::vector<std::string> sent;
  ofEventListener messages;
  std::function<void()> onFrame;  // after every frame
  int drawEvery = 1;  // frames are drawn when they changed, every this many
  int frames = 0;
};

}  // namespace guess_sound_test
