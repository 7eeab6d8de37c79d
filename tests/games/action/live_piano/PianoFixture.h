#pragma once
// The live piano headless on the stepped clock over the generated sample
// content ("live_piano_game"): the whole game screen fed through the touch
// tracker, with named points of the sample layout and helpers that hold
// fingers down frame by frame.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/input/blobTracker.h"
#include "games/action/live_piano/LivePianoGame.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/SampleContent.h"

namespace piano_test {

inline test_support::SampleContent* const content = static_cast<test_support::SampleContent*>(
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("live_piano_game")));

// A finger held in one frame: its id and where it is.
struct Finger {
  int id;
  ofVec2f at;
};

class PianoTest : public test_support::GameScreenFixture<action::live_piano::LivePianoGame> {
 protected:
  PianoTest() : GameScreenFixture(90, 20000) {}
  void SetUp() override {
    start(7);
    open();
  }

  // A new game, waited on until it has loaded (its first frame has run).
  void open() {
    openScreen([](action::live_piano::LivePianoGame& g) { g.windowResized(1920, 1080); });
  }

  bool toPlay() { return until([&] { return game->reportedRest() == "play"; }); }

  action::live_piano::LivePianoCore& play() { return game->core(); }
  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return game->gameScene()->getObject(layer, name);
  }
  ofVec2f centre(const std::string& layer, const std::string& name) { return GameScreenFixture::centre(object(layer, name)); }
  // The lower part of a key (below the cover) and its upper part (under it).
  ofVec2f key(const std::string& note) { return centre("piano_body", note) + ofVec2f(0, 100); }
  ofVec2f keyUnderCover(const std::string& note) {
    ofxInteractiveObject* cover = object("piano_cover", "cover");
    return ofVec2f(centre("piano_body", note).x, cover->getPosition().y + cover->getSize().y * 0.5f);
  }
  ofVec2f pad(const std::string& character) { return centre(character, "pad"); }
  int alpha(const std::string& layer, const std::string& name) { return object(layer, name)->getTargetColor().a; }

  // One frame with exactly these fingers down: new ids go down, known ones
  // move, missing ones lift.
  void hold(const std::vector<Finger>& fingers) {
    std::map<int, ofVec2f> next;
    for (const Finger& f : fingers) next[f.id] = f.at;
    for (const auto& [id, at] : down) {
      if (!next.count(id)) tracker.touchUp(id, at.x, at.y);
    }
    for (const auto& [id, at] : next) {
      if (down.count(id)) {
        tracker.touchMoved(id, at.x, at.y);
      } else {
        tracker.touchDown(id, at.x, at.y);
      }
    }
    down = next;
    frame();
  }
  void tap(ofVec2f at) {
    hold({{1, at}});
    hold({});
  }

  // The game's own lines about presses ("key la in piano", "cow asks mi").
  static std::vector<std::string> pressLines(const LogRecorder& log) {
    std::vector<std::string> out;
    for (const LogRecorder::Entry& e : log.entries()) {
      if (e.module == "LivePiano" && e.message.find("at rest") == std::string::npos) out.push_back(e.message);
    }
    return out;
  }

  std::map<int, ofVec2f> down;
};

// Takes the object `object` out of the layer file "LivePianoGame/layers/<layer>.xml"
// of the test's content copy while it lives (the scene's zip cache goes too).
class WithoutObject {
 public:
  WithoutObject(const std::string& layer, const std::string& object) {
    namespace fs = std::filesystem;
    path_ = content->data() / "LivePianoGame" / "layers" / (layer + ".xml");
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    original_ = text.str();
    std::string edited;
    std::istringstream lines(original_);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("objects/" + layer + "/" + object + ".xml") == std::string::npos) edited += line + "\n";
    }
    removed_ = edited.size() != original_.size();
    write(edited);
  }
  ~WithoutObject() { write(original_); }
  bool removed() const { return removed_; }

 private:
  void write(const std::string& text) {
    std::filesystem::remove(content->data() / "LivePianoGame" / "game.zip");
    std::ofstream(path_) << text;
  }
  std::filesystem::path path_;
  std::string original_;
  bool removed_ = false;
};

}  // namespace piano_test
