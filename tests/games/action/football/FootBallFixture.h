#pragma once
// The table-football screen headless on the stepped clock over the
// generated sample content ("football_game"): the screen is made, loaded
// and stepped frame by frame (update, then draw, which carries the figures'
// frames and the score overlay), and driven through the touch tracker and
// the mouse.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/action/football/FootBall.h"
#include "ofDataPath.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace football_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("football_game"));

// Replaces a content file for one test and puts the original back after.
class ContentSwap {
 public:
  ContentSwap(const std::string& path, const std::string& text) : path_(ofToDataPath(path)) {
    std::ifstream in(path_, std::ios::binary);
    original_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    existed_ = in.good() || !original_.empty();
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
  }
  // Removes the file for one test.
  explicit ContentSwap(const std::string& path) : ContentSwap(path, "") { std::filesystem::remove(path_); }
  ~ContentSwap() {
    if (existed_) std::ofstream(path_, std::ios::binary | std::ios::trunc) << original_;
  }

 private:
  std::string path_;
  std::string original_;
  bool existed_ = false;
};


class FootBallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(44);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    tracker.setScreenSize(1920, 1080);
  }
  void TearDown() override { game.reset(); }

  // Makes the screen and steps it until the scene has loaded.
  void open() {
    game = std::make_unique<action::FootBall>();
    game->windowResized(1920, 1080);
    game->setTracker(&tracker);
    // The scene's files are read by its loader thread in real time.
    for (int i = 0; i < 40000 && !game->isReady(); ++i) {
      frame();
      if (!game->isReady()) std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    ASSERT_TRUE(game->isReady());
  }
  // Opens and plays until the ball has landed.
  void openToPlay() {
    open();
    ASSERT_TRUE(until([&] { return match().state() == action::FootBallState::Play; }));
  }
  void frame() {
    clock.stepFrame(90);
    game->updateInteraction();
    game->update();
    game->draw();
  }
  bool until(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  action::FootBallMatch& match() { return game->match(); }
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return game->gameScene()->getObject(layer, name);
  }
  // The first active player of a team and kind.
  action::FootBallPlayer* player(int team, bool goalkeeper) {
    for (const auto& p : match().players()) {
      if (p->active() && p->team() == team && p->goalkeeper() == goalkeeper) return p.get();
    }
    return nullptr;
  }
  // Puts the ball at `at`, at rest.
  void placeBall(ofVec2f at) {
    match().field().ball().setPosition(at);
    match().field().ball().setVelocity(0, 0);
  }

  ofManualClock clock{1000};
  blobTracker tracker;
  std::unique_ptr<action::FootBall> game;
  std::vector<std::string> sent;
  ofEventListener messages;
};

}  // namespace football_test
