#pragma once
// The seasons game on real pixels (Mesa under Xvfb) over the generated
// sample content: a whole game screen on the stepped clock, fed through a
// touch tracker like the program feeds it, with frames drawn only where a
// test looks (software GL is slow).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/support/UntilReady.h"

namespace seasons_test {

inline ::testing::Environment* const glContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("seasons_game"));

class SeasonsGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    clock.fixFrameRate(90);
    ofSeedRandom(45);
    tracker.setScreenSize(1920, 1080);
    game = std::make_unique<action::seasons::SeasonsGame>();
    game->windowResized(1920, 1080);
    game->setTracker(&tracker);
    // The loading advances in update; the loading screen is drawn one frame
    // in 30, leaving the cores to the loader threads.
    test_support::stepUntilReady([&] { return game->isReady(); }, [&](int i) { frame(i % 30 == 0); },
                                 std::chrono::microseconds(250));
    ASSERT_TRUE(game->isReady());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  void TearDown() override { game.reset(); }

  // Whether a frame of the ready game is drawn: by default in the menu and in
  // winter, where the snow is made.
  virtual bool drawn() const {
    return game->season() == action::seasons::Season::Winter || game->state() == action::seasons::SeasonsState::Menu;
  }
  void frame(bool loadingDrawn = true) {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    const bool draw = game->isReady() ? drawn() : loadingDrawn;
    if (draw && game->needsDraw()) game->draw();
  }
  bool until(const std::function<bool()>& done, int limit = 6000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // A tap on a menu button, as a finger.
  void choose(action::seasons::SeasonsMenu::Button button) {
    ofxInteractiveObject* b = game->menu().button(button);
    const ofVec2f c = ofVec2f(b->getPosition().x, b->getPosition().y) + b->getSize() * 0.5f;
    tracker.touchDown(1000, c.x, c.y);
    tracker.touchUp(1000, c.x, c.y);
  }
  // The game's last frame (native size) as RGBA rows.
  std::vector<unsigned char> framePixels() {
    std::vector<unsigned char> rgba;
    if (ofFbo* f = game->frameBuffer()) f->readToRGBA(rgba);
    return rgba;
  }
  static ofColor at(const std::vector<unsigned char>& rgba, int x, int y, int width = 1920) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return ofColor(rgba.at(i), rgba.at(i + 1), rgba.at(i + 2), rgba.at(i + 3));
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  std::unique_ptr<action::seasons::SeasonsGame> game;
};

}  // namespace seasons_test
