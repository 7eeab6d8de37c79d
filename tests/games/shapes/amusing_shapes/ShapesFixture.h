#pragma once
// The amusing shapes game on the generated sample content, headless on the
// stepped clock: the game scene loaded by its loader thread, the game driven
// by frames, touches given in scene coordinates, and a scripted player that
// drops covers into their boxes.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "games/shapes/amusing_shapes/AmusingShapesCore.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/games/shapes/ShapesContent.h"

namespace shapes_test {

using shapes::amusing_shapes::AmusingShapesCore;
using shapes::amusing_shapes::ShapesState;

class ShapesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(90);
    ofSeedRandom(17);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) { sent.push_back(m.message); });
    scene = std::make_unique<ofxInteractive>();
    scene->load("AmusingShapes\\game.xml");
    ASSERT_TRUE(test_support::loadFully(*scene, [&] { scene->update(); }));
    game = std::make_unique<AmusingShapesCore>();
    game->loadContent("AmusingShapes\\animations.xml");
    game->begin(*scene);
  }

  void frame() {
    clock.stepFrame(90);
    scene->update();
    game->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until done. Sounds play in real time: each frame also lets a
  // little real time pass when `realTime` is set.
  bool until(const std::function<bool()>& done, int maxFrames = 2000, bool realTime = false) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      frame();
      if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return scene->getObject(layer, name);
  }
  static ofVec2f middleOf(const ofxInteractiveObject* o) {
    const ofVec2f half = o->getSize() / 2;
    return ofVec2f(o->getPosition().x + half.x, o->getPosition().y + half.y);
  }
  ofVec2f middle(const std::string& layer, const std::string& name) { return middleOf(object(layer, name)); }
  void tap(const ofVec2f& p, int id = 3) {
    game->touchDown(p.x, p.y, id);
    game->touchUp(p.x, p.y, id, p);
  }

  void waitForMenu() { ASSERT_TRUE(until([&] { return game->menuReady(); })); }
  // Sets the knob's mode by a drag onto its slot.
  void chooseMode(int slot) {
    const ofVec2f from = middle("menu", "level");
    const float dy = shapes::amusing_shapes::ModeKnob::slotY(slot) - object("menu", "level")->getPosition().y;
    // In steps small enough to stay on the knob.
    game->touchDown(from.x, from.y, 5);
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) game->touchMove(from.x, from.y + dy * i / steps, 5);
    game->touchUp(from.x, from.y + dy, 5, from);
    frames(60);
  }
  // From the ready menu into the first level, its covers free to take.
  void play() {
    tap(middle("menu", "play"));
    ASSERT_TRUE(until([&] { return game->state() == ShapesState::Play; }));
    ASSERT_TRUE(until([&] { return game->inputEnabled() || game->returningToMenu(); }));
  }

  // Presses the cover, drags its middle onto `to` over two frames and lets go.
  void dropCover(const std::string& name, const ofVec2f& to, int id = 3) {
    ofxInteractiveObject* cover = object("covers", name);
    const ofVec2f from = middleOf(cover);
    game->touchDown(from.x, from.y, id);
    frame();
    game->touchMove(to.x, to.y, id);
    frame();
    game->touchUp(to.x, to.y, id, from);
    frame();
  }
  // The box of this level the cover belongs to, or null.
  ofxInteractiveObject* boxFor(const std::string& cover) const {
    for (ofxInteractiveObject* box : game->boxes()) {
      if (cover.find(box->getName()) != std::string::npos) return box;
    }
    return nullptr;
  }
  // A child who knows the rules: plain covers first, then each underscored
  // cover into its box, until the level is won.
  void winLevel() {
    for (bool plainFirst : {true, false}) {
      std::vector<std::string> names;
      for (const shapes::amusing_shapes::CoverItem& c : game->covers()) {
        if (c.plain == plainFirst) names.push_back(c.object->getName());
      }
      for (const std::string& name : names) {
        if (game->winShown()) return;
        ofxInteractiveObject* box = boxFor(name);
        if (box == nullptr) continue;
        dropCover(name, middleOf(box));
      }
    }
  }
  // Plays the level and waits until the next one's covers are free to take
  // (or the menu is back).
  void playLevel() {
    winLevel();
    ASSERT_TRUE(game->winShown()) << "placed " << game->placedCount() << " of " << game->boxes().size();
    ASSERT_TRUE(until([&] { return !game->winShown(); }, 20000, true));
    ASSERT_TRUE(until([&] { return game->inputEnabled() || game->state() == ShapesState::Menu; }, 4000));
  }
  int count(const std::string& message) const {
    int n = 0;
    for (const std::string& m : sent) n += m == message ? 1 : 0;
    return n;
  }
  int sounds(const std::string& name) const {
    int n = 0;
    for (const std::string& s : game->soundsPlayed()) n += s == name ? 1 : 0;
    return n;
  }

  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::unique_ptr<AmusingShapesCore> game;
  std::vector<std::string> sent;
  ofEventListener messages;
};

}  // namespace shapes_test
