#pragma once
// A whole game screen headless on the stepped clock, fed through a touch
// tracker on the 1920 x 1080 game screen as the program feeds it, with the
// messages it sends recorded: what the game folders' fixtures share.
//
//   class MyTest : public test_support::GameScreenFixture<MyGame> {
//    protected:
//     MyTest() : GameScreenFixture(90, 5000) {}   // frame rate, until's bound
//     void SetUp() override {
//       start(7);                                  // the random seed
//       openScreen([](MyGame& g) { g.windowResized(1920, 1080); });
//       ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
//     }
//   };
//
// A frame steps the clock by one frame at the fixture's rate and runs the
// screen as the loop does: input, update, and a draw when it asks for one
// (every frame with drawEveryFrame); an undrawn frame leaves the draw out.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofVec2f.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/UntilReady.h"

namespace test_support {

template <class Screen>
class GameScreenFixture : public ::testing::Test {
 protected:
  GameScreenFixture(int frameRate, int untilLimit) : rate(frameRate), untilLimit_(untilLimit) {}

  void TearDown() override { game.reset(); }

  // The clock at the fixture's rate, the random seed, the messages recorded
  // from here on, and the tracker on the game screen.
  void start(unsigned seed) {
    clock.fixFrameRate(static_cast<float>(rate));
    ofSeedRandom(seed);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
  }

  // A new screen in place of the last one: `prepare` runs on it first, then
  // it is put on the tracker and stepped until it is ready. The scene's
  // files are read by its loader thread in real time, which on a loaded
  // machine may take long: the bound is generous. `whileLoading` runs on the
  // loading screen before its first update and after each update that
  // leaves it loading (at least once: its load has begun in its
  // constructor, and only an update can find it done).
  void openScreen(const std::function<void(Screen&)>& prepare = nullptr,
                  const std::function<void(Screen&)>& whileLoading = nullptr) {
    game.reset();
    game = std::make_unique<Screen>();
    if (prepare) prepare(*game);
    game->setTracker(&tracker);
    // The loading advances in update; the loading screen is drawn one
    // frame in kLoadingDrawEvery, since a whole frame on software GL costs
    // more than the update and takes the cores the loader threads need.
    if (whileLoading) whileLoading(*game);
    stepUntilReady([&] { return game->isReady(); },
                   [&](int i) {
                     step(i % kLoadingDrawEvery == 0);
                     if (whileLoading && !game->isReady()) whileLoading(*game);
                   },
                   std::chrono::microseconds(250));
    ASSERT_TRUE(game->isReady());
  }

  // A new screen opened as openScreen does, with the application's "exit"
  // tried on it while it loads (before each of its loading updates): each
  // try must leave the closing to the application (handlesExit false) and
  // send no message. Answers how many tries there were.
  int openTryingExitWhileLoading() {
    int tries = 0;
    openScreen(nullptr, [&](Screen& loading) {
      ++tries;
      const std::size_t messages = sent.size();
      EXPECT_FALSE(loading.handlesExit()) << "try " << tries << " while loading";
      EXPECT_EQ(sent.size(), messages) << "try " << tries << " while loading";
    });
    return tries;
  }

  void frame() { step(true); }
  // A frame the loop does not draw (a still screen, a skipped frame): the
  // clock, the input and the update only.
  void undrawnFrame() { step(false); }
  // Frames until `done` (checked before each), at most `limit` (the
  // fixture's bound when negative). With realTimePause every 16th frame
  // also lets 2 ms of real time pass, for waits on sounds, which play in
  // real time beside the stepped clock.
  bool until(const std::function<bool()>& done, int limit = -1) {
    if (limit < 0) limit = untilLimit_;
    for (int i = 0; i < limit && !done(); ++i) {
      frame();
      if (realTimePause && i % 16 == 15 && !done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return game->gameScene()->getObject(layer, name);
  }
  // The middle of an object's box (its position is the top-left corner).
  static ofVec2f centre(const ofxInteractiveObject* o) {
    return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() * 0.5f;
  }

  // A finger down at `at` for one frame, then up for one.
  void tap(ofVec2f at, int id = 1000) {
    tracker.touchDown(id, at.x, at.y);
    frame();
    tracker.touchUp(id, at.x, at.y);
    frame();
  }
  // A finger from `from` to `to`, at most 20 pixels a frame.
  void drag(ofVec2f from, ofVec2f to, int id = 1000) {
    tracker.touchDown(id, from.x, from.y);
    frame();
    const int steps = std::max(4, static_cast<int>(from.distance(to) / 20));
    for (int i = 1; i <= steps; ++i) {
      const ofVec2f p = from + (to - from) * (static_cast<float>(i) / steps);
      tracker.touchMoved(id, p.x, p.y);
      frame();
    }
    tracker.touchUp(id, to.x, to.y);
    frame();
  }

  // How often the screen has sent `message`.
  int count(const std::string& message) const {
    return static_cast<int>(std::count(sent.begin(), sent.end(), message));
  }
  bool sentMessage(const std::string& message) const { return count(message) > 0; }

  static constexpr int kLoadingDrawEvery = 30;
  int rate;
  bool drawEveryFrame = false;
  bool realTimePause = false;
  ofManualClock clock{1000};
  blobTracker tracker;  // outlives the game, which unsubscribes from it
  std::unique_ptr<Screen> game;
  std::vector<std::string> sent;
  ofEventListener messages;

 private:
  // One frame; drawn when `drawn` allows and the screen asks for it (every
  // frame with drawEveryFrame).
  void step(bool drawn) {
    clock.stepFrame(static_cast<float>(rate));
    game->updateInteraction();
    game->update();
    if (drawn && (drawEveryFrame || game->needsDraw())) game->draw();
  }

  int untilLimit_;
};

}  // namespace test_support
