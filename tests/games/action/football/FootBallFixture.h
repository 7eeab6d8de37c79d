#pragma once
// The table-football screen headless on the stepped clock over the
// generated sample content ("football_game"): the screen is made, loaded
// and stepped frame by frame (update, then draw), and driven through the
// touch tracker and the mouse.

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
#include "tests/support/GameScreenFixture.h"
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


class FootBallTest : public test_support::GameScreenFixture<action::football::FootBall> {
 protected:
  FootBallTest() : GameScreenFixture(90, 3000) { drawEveryFrame = true; }
  void SetUp() override { start(44); }

  // Makes the screen and steps it until the scene has loaded.
  void open() {
    openScreen([](action::football::FootBall& g) { g.windowResized(1920, 1080); });
  }
  // Opens and plays until the ball has landed.
  void openToPlay() {
    open();
    ASSERT_TRUE(until([&] { return match().state() == action::football::FootBallState::Play; }));
  }
  action::football::FootBallMatch& match() { return game->match(); }
  // The first active player of a team and kind.
  action::football::FootBallPlayer* player(int team, bool goalkeeper) {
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
};

}  // namespace football_test
