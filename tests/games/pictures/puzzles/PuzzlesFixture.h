#pragma once
// The picture puzzles without their screen, headless on the stepped clock
// and the generated sample content: the game scene loaded by its loader
// thread, a working folder of its own holding the sample store (its six
// pictures, oldest first), the game driven frame by frame and tapped in
// scene pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "games/pictures/puzzles/CarouselManager.h"
#include "games/pictures/puzzles/PuzzlesCore.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"

namespace puzzles_test {

inline ::testing::Environment* const kContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("puzzles"));

using namespace pictures::puzzles;

// Sets a file's modification time (seconds since the epoch).
inline void setTime(const std::string& path, long seconds) {
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = seconds;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The sample store copied into `work` + "Puzzles/", times in name order.
inline void seedStore(const std::string& work) {
  namespace fs = std::filesystem;
  const fs::path from = ofToDataPath("Puzzles/sample_store", true);
  fs::copy(from, fs::path(work) / "Puzzles", fs::copy_options::recursive);
  for (const char* dir : {"images", "images_thumbnail"}) {
    long t = 1704067200;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(work) / "Puzzles" / dir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) setTime(f.string(), t += 3600);
  }
}

class PuzzlesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    ofSeedRandom(9);
    seedStore(work.path() + "/");
    scene = std::make_unique<ofxInteractive>();
    scene->load("Puzzles/game.xml");
    ASSERT_TRUE(test_support::loadFully(*scene, [&] { scene->update(); }));
    game = std::make_unique<PuzzlesCore>();
    if (withTemplates()) game->loadTemplates();
    game->begin(*scene, work.path() + "/");
  }
  void TearDown() override { game.reset(); }
  virtual bool withTemplates() const { return true; }

  void frame(float fps = 60) {
    clock.stepFrame(fps);
    scene->update();
    game->update();
  }
  bool until(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
  }
  bool settle() {
    return until([&] { return game->atRest(); });
  }
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return scene->getObject(layer, name);
  }
  ofVec2f centreOf(const std::string& layer, const std::string& name) {
    ofxInteractiveObject* o = object(layer, name);
    return ofVec2f(o->getPosition().x, o->getPosition().y) + o->getSize() / 2;
  }
  void tap(const ofVec2f& p, int id = 0) {
    game->pointerDown(static_cast<int>(p.x), static_cast<int>(p.y), id);
    game->pointerUp(static_cast<int>(p.x), static_cast<int>(p.y), id);
  }
  void tapButton(const std::string& layer, const std::string& name) { tap(centreOf(layer, name)); }
  // Play with the selected picture at the given level (selector name). A
  // game that does not start is a fatal failure here only: callers wrap the
  // call in ASSERT_NO_FATAL_FAILURE before they look at the board.
  void startGame(const std::string& selector = "level_selector_very_easy") {
    ASSERT_TRUE(settle());
    tapButton("main_menu", selector);
    tapButton("main_menu", "play");
    ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Game && game->atRest(); }));
  }
  CarouselManager& carousel() { return CarouselManager::getInstance(); }

  ofManualClock clock;
  TempFolder work;
  std::unique_ptr<ofxInteractive> scene;
  std::unique_ptr<PuzzlesCore> game;
};

}  // namespace puzzles_test
