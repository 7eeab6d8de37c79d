#pragma once
// A main menu on the sample content, driven frame by frame at 60 frames per
// second by the stepped clock. The screen is 1920 x 1080 headless, so window
// and scene coordinates coincide.

#include "app/menu/KorvaniMenuZR.h"
#include "menu_test_support.h"
#include "ofRandom.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace menu_test {

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(11);
    clock.fixFrameRate(60);
    menu = std::make_unique<KorvaniMenuZR>();
    menu->endProcess = [this] { ++processEnds; };
    ofAddListener(menu->buttonEvent, this, &MenuFixture::onGame);
    ASSERT_TRUE(loadFully(menu->scene, [this] { menu->update(); }));
  }
  void TearDown() override { ofRemoveListener(menu->buttonEvent, this, &MenuFixture::onGame); }

  // With hideOnGame the menu hides when it names a game, as the application
  // hides it once the game has started.
  void onGame(std::string& game) {
    games.push_back(game);
    if (hideOnGame) menu->hide();
  }

  void frame() {
    clock.stepFrame(60);
    menu->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the condition holds (checked before each frame).
  bool until(const std::function<bool()>& condition, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      frame();
    }
    return condition();
  }
  void showMenu() {
    ASSERT_TRUE(until([this] { return menu->isShown() && menu->subState == KorvaniMenuZR::kInteractive; }));
  }
  void waitForRest() {
    ASSERT_TRUE(until([this] { return menu->pages.atRest() && menu->pages.offset == menu->pages.offsetTarget; }));
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* found = menu->scene.getObject(layer, name);
    EXPECT_NE(found, nullptr) << layer << ":" << name;
    return found;
  }
  ofVec2f centre(const std::string& layer, const std::string& name) {
    return centreOf(*menu->scene.getLayer(layer), *object(layer, name));
  }
  void tap(ofVec2f p) {
    menu->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    menu->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  // A finger moved horizontally from one x to another in ten drag steps.
  void swipe(float fromX, float toX, float y = 540) {
    menu->mousePressed(static_cast<int>(fromX), static_cast<int>(y), 0);
    for (int i = 1; i <= 10; ++i) {
      float x = fromX + (toX - fromX) * static_cast<float>(i) / 10;
      menu->mouseDragged(static_cast<int>(x), static_cast<int>(y), 0);
    }
    menu->mouseReleased(static_cast<int>(toX), static_cast<int>(y), 0);
  }
  bool playing(const std::string& instance) { return menu->player.isPlaying(instance); }
  int running(AnimationPlayer& player, const std::string& instance) {
    auto& records = player.getAnimations();
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const Animation& a) { return a.name == instance; }));
  }

  ofManualClock clock{1000};
  std::unique_ptr<KorvaniMenuZR> menu;
  std::vector<std::string> games;
  bool hideOnGame = false;
  int processEnds = 0;
};

}  // namespace menu_test
