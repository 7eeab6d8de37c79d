#pragma once
// A robot game screen run headless on the stepped clock with the sample
// content and the six sample maps (or several copies of them) in a temporary
// working folder.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "ofTextConversions.h"
#include "robot_game/carousel/RobbyCarouselManager.h"
#include "robot_game/screen/Robby.h"
#include "robot_test_support.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_test {

class RobbyScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TESMIRA_PROGRAMDATA", work.path().c_str(), 1);
    const std::string maps = work.path() + "/Quarn Games/Tesmira/Robby/maps";
    std::filesystem::create_directories(maps);
    ASSERT_EQ(spawnAndWait(
                  {"/bin/sh", "-c", "cp -p '" + SampleContent::folder() + "/Robby/sample_maps/'*.zip '" + maps + "/'"}),
              0);
    // More copies of the sample maps under other names (a teacher's folder).
    for (int copy = 2; copy <= mapCopies(); ++copy) {
      const std::string prefix = "copy" + std::to_string(copy) + "_";
      ASSERT_EQ(spawnAndWait({"/bin/sh", "-c",
                              "cd '" + SampleContent::folder() + "/Robby/sample_maps' && for f in *.zip; do cp -p \"$f\" '" +
                                  maps + "/" + prefix + "'\"$f\"; done"}),
                0);
    }
    clock.fixFrameRate(60);
    robby = std::make_unique<robot_game::Robby>();
    // The scene's files are read by its loader thread in real time; on a busy
    // machine that can take a while, so the bound is generous.
    ASSERT_TRUE(until([&] { return robby->screenState() == robot_game::Robby::STATE_MAIN_MENU; }, 200000));
  }
  void TearDown() override { robby.reset(); }
  // How many times the six sample maps stand in the maps folder.
  virtual int mapCopies() const { return 1; }

  void frame() {
    clock.stepFrame(60);
    robby->update();
  }
  bool until(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frame();
      // The scene's loader thread reads in real time while the clock stands.
      if (!robby->isReady()) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return robby->gameScene()->getObject(layer, name);
  }
  static ofVec2f centre(ofxInteractiveObject* o) {
    ofVec3f p = o->getPosition();
    ofVec2f s = o->getSize();
    return ofVec2f(p.x + s.x / 2, p.y + s.y / 2);
  }
  void tap(float x, float y, int id = 1) {
    robby->touchDown(static_cast<int>(x), static_cast<int>(y), id);
    robby->touchUp(static_cast<int>(x), static_cast<int>(y), id);
  }
  void tap(ofxInteractiveObject* o, int id = 1) {
    ASSERT_NE(o, nullptr);
    ofVec2f c = centre(o);
    tap(c.x, c.y, id);
  }
  // A finger from one point to another in small steps, a frame apart.
  void drag(ofVec2f from, ofVec2f to, int id = 1, int steps = 12) {
    robby->touchDown(static_cast<int>(from.x), static_cast<int>(from.y), id);
    frame();
    for (int i = 1; i <= steps; ++i) {
      ofVec2f p = from + (to - from) * (static_cast<float>(i) / steps);
      robby->touchMoved(static_cast<int>(p.x), static_cast<int>(p.y), id);
      frame();
    }
    robby->touchUp(static_cast<int>(to.x), static_cast<int>(to.y), id);
  }
  bool menuIdle(const robot_game::RobbyMenuBase& menu) { return menu.player.getAnimations().empty(); }

  // From the main menu: choose the map of tile `tile`, wait for the
  // information menu and start the map.
  void startMap(int tile) {
    robot_game::RobbyCarouselManager& carousel = robot_game::RobbyCarouselManager::getInstance();
    ASSERT_TRUE(until([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
    ASSERT_NE(carousel.findTile(tile), nullptr);
    ofVec3f c = carousel.findTile(tile)->rect.getCenter();
    tap(c.x, c.y);
    ASSERT_TRUE(until([&] { return robby->screenState() == robot_game::Robby::STATE_INFO && menuIdle(robby->infoMapMenu()); }));
    tap(object("info_map_menu", "button_start"));
    ASSERT_TRUE(until([&] { return robby->screenState() == robot_game::Robby::STATE_GAME && !robby->robots().empty(); }));
  }
  // Drags the last robot onto a cell and waits until it stands there.
  void placeLastRobot(int column, int row, int id = 5) {
    robot_game::RobbyBot* robot = robby->robots().back().get();
    ASSERT_TRUE(until([&] { return !robot->isRotating(); }));
    ofVec3f from = robot->getRect().getCenter();
    ofVec3f to = robby->map().cellAt(column, row)->rect.getCenter();
    // Picked up off its centre, where the robot's own buttons are not.
    ofVec2f grip(from.x - robot->getRect().width * 0.3f, from.y - robot->getRect().height * 0.3f);
    drag(grip, grip + ofVec2f(to.x - from.x, to.y - from.y), id);
    ASSERT_TRUE(until([&] { return robot->state == robot_game::RobbyBot::STATE_IDLE; }));
  }

  TempFolder work;
  ofManualClock clock{1000};
  std::unique_ptr<robot_game::Robby> robby;
};

}  // namespace robot_test
