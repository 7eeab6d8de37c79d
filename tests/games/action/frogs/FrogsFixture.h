#pragma once
// The frogs pond headless on the stepped clock over the generated sample
// content ("frogs"): the game scene loaded once per test program, zones built
// from small task and layout files given as text, and a whole game screen.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "games/action/frogs/FrogsGame.h"
#include "games/action/frogs/FrogsZone.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/support/SceneSuite.h"

namespace frogs_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("frogs"));

// A zone layout element with `points` "pos" points 200 apart on a row, the
// start leaf far left, the finish far right and the spawn beside the start.
inline std::string layout(const std::string& kind, int points) {
  std::string xml = "<" + kind + ">";
  for (int i = 0; i < points; ++i) xml += "<pos x=\"" + std::to_string(400 + 200 * i) + "\" y=\"500\"/>";
  return xml +
         "<first x=\"200\" y=\"500\" angle=\"30\"/><last x=\"1800\" y=\"200\"/><frogSpawn x=\"100\" y=\"700\"/></" +
         kind + ">";
}

// A task with `steps` steps "1", "2", ... and the decor bounds.
inline std::string task(int number, int steps,
                        const std::string& extra = "<otherObjects><single min=\"1\" max=\"3\"/></otherObjects>") {
  std::string xml = "<task number=\"" + std::to_string(number) + "\">";
  for (int i = 1; i <= steps; ++i) xml += "<step>" + std::to_string(i) + "</step>";
  return xml + extra + "</task>";
}

class SceneFixture : public test_support::SceneSuite<SceneFixture> {
 public:
  static constexpr const char* kScene = "Frogs\\game.xml";

 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    ofSeedRandom(45);
  }

  static ofxInteractive& scene() { return *scene_; }
  static ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return scene_->getObject(layer, name);
  }

  // A zone of `kind` from the task text (inside which it stands) and the
  // layout text (inside the kind's element, when there is one).
  std::unique_ptr<action::frogs::FrogsZone> zone(const std::string& taskXml, const std::string& layoutXml,
                                          action::frogs::FrogsZoneKind kind = action::frogs::FrogsZoneKind::Single) {
    EXPECT_TRUE(tasks.loadFromBuffer(taskXml));
    EXPECT_TRUE(spawns.loadFromBuffer(layoutXml));
    tasks.pushTag("task");
    spawns.pushTag(action::frogs::zoneKindName(kind));
    action::frogs::FrogsZoneConfig c;
    c.kind = kind;
    c.tasks = &tasks;
    c.spawns = &spawns;
    ofxInteractiveLayer* objects = scene().getLayer("objects");
    c.leafTemplate = objects->getObject("nenuphar");
    c.flowerTemplate = objects->getObject("nenupharFlower");
    c.waveTemplate = objects->getObject("wave");
    c.colour = ofColor(204, 250, 142);
    c.frogLayer = scene().getLayer("frog0_Green");
    for (auto [seq, name] : {std::pair{&c.sequences.labelShow, "showTextSeq"},
                             {&c.sequences.labelHide, "hideTextSeq"},
                             {&c.sequences.imageShow, "showImageSeq"},
                             {&c.sequences.imageHide, "hideImageSeq"},
                             {&c.sequences.wave, "waveSeq"},
                             {&c.sequences.waveHide, "waveHideSeq"},
                             {&c.sequences.pulse, "clickButton"}}) {
      seq->loadFromXml("Frogs\\animations.xml", name);
    }
    ofxInteractiveLayer* sounds = scene().getLayer("sounds");
    c.splashSounds = {sounds->getObject("splash1"), sounds->getObject("splash2")};
    c.wrongSound = sounds->getObject("wrong");
    c.jumpSound = sounds->getObject("frogJump");
    c.finishSound = sounds->getObject("frogWin");
    c.startSound = sounds->getObject("start_game");
    return std::make_unique<action::frogs::FrogsZone>(c);
  }

  // One frame of a zone as the match runs it: update and animate, then draw.
  void frame(action::frogs::FrogsZone& z) {
    clock.stepFrame(60);
    scene().update();
    z.update(touches);
    z.animate();
    z.draw();
  }
  bool until(action::frogs::FrogsZone& z, const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) frame(z);
    return done();
  }
  // Through the intro until the frog waits on the start leaf.
  void settle(action::frogs::FrogsZone& z) {
    ASSERT_TRUE(until(z, [&] { return z.state() == action::frogs::FrogsZoneState::Playing && !z.busy(); }));
  }
  // A finger from the frog to `to`, held for a frame there (when `held`
  // runs), then let go.
  void drag(action::frogs::FrogsZone& z, ofVec2f to, int id = 1000, const std::function<void()>& held = {}) {
    const ofVec2f at = z.frog().point();
    z.touchDown(static_cast<int>(at.x), static_cast<int>(at.y), id);
    touches[id] = at;
    frame(z);
    touches[id] = to;
    frame(z);
    if (held) held();
    touches.erase(id);
    frame(z);
  }

  ofManualClock clock{1000};
  ofxXmlSettings tasks, spawns;
  action::frogs::FrogsTouches touches;

 private:
};

}  // namespace frogs_test
