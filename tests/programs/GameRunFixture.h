#pragma once
// A built game of the table of games on its own generated sample content, in
// this process with a GL context: started as the program starts it (its
// entry of the effect list, the factory, its settings), its scenes loaded
// fully, frames run on the stepped clock and drawn into a frame buffer, mouse
// taps and touches. Shared by the content sweep and the memory test.

#include "GameTable.h"
#include "app/helpers/MemoryReturn.h"
#include "app/effects/EffectFactory.h"
#include "app/effects/EffectList.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractive.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game_run {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920, kHeight = 1080;
// The share of frames drawn (see GameRunFixture::frame()).
constexpr int kDrawEvery = 3;
// Where the taps land (window pixels): the middle, the corners' regions and
// the edges' middles, where menus and buttons usually stand.
const int kTaps[][2] = {{960, 540}, {300, 300}, {1620, 300}, {300, 800}, {1620, 800}, {960, 960}, {1840, 80}};

inline std::vector<std::string> builtTypes() {
  std::vector<std::string> types;
  for (const tesmira::GameRow& row : tesmira::gameTable()) {
    if (row.create != nullptr) types.push_back(row.effectType);
  }
  return types;
}

class GameRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(makeContext(why)) << "needs an X display with GLX (./test starts Xvfb): " << why;
    // The allocator set as the program sets it.
    tesmira::MemoryReturn::setUp();
    previousRoot_ = ofGetDataPathRoot();
    clock_.fixFrameRate(60);
    tracker_.setScreenSize(kWidth, kHeight);
    ofFbo::Settings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.useDepth = true;
    fbo_.allocate(settings);
    // A tap may reach a button that asks something or opens a file dialog.
    setenv("TESMIRA_DIALOG_ANSWER", "no", 1);
    setenv("TESMIRA_FILE_DIALOG_ANSWER", "cancel", 1);
  }
  void TearDown() override {
    effect_.reset();  // with the context still current
    ofInputState::get().releaseAll();
    ofSetDataPathRoot(previousRoot_);
  }

  // The GL context, retried while the display turns the connection away: a
  // display that serves many test programs starting at once may refuse one
  // for a moment. Without a display named, it fails at once.
  static bool makeContext(std::string& why) {
    const char* display = std::getenv("DISPLAY");
    const bool named = display != nullptr && *display != '\0';
    const auto limit = Clock::now() + std::chrono::seconds(30);
    while (!ofOffscreenContext::make(&why)) {
      if (!named || Clock::now() > limit || why.find("cannot open") == std::string::npos) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
  }

  // The game's own sample content (make-sample-content --games <type>) as
  // the data folder, less the file `removed` (data-relative) when one is
  // named, and a working folder seeded as ./run seeds it.
  void prepare(const std::string& type, const std::string& removed = "") {
    const fs::path shared = test_support::sharedSampleContent(type);
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed";
    fs::copy(shared, data(), fs::copy_options::recursive);
    if (!removed.empty()) {
      ASSERT_TRUE(fs::remove(data() / removed)) << removed;
    }
    ofSetDataPathRoot(data().string() + "/");
    setenv("TESMIRA_PROGRAMDATA", (root() / "programdata").c_str(), 1);
    ASSERT_TRUE(test_support::seedWorkFolder(data(), root() / "programdata/Quarn Games/Tesmira"));
  }

  fs::path root() const { return folder_.path(); }
  fs::path data() const { return root() / "data"; }

  // Starts the game as the program does on a tap of its menu button.
  void start(const std::string& type) {
    EffectFactory factory;
    tesmira::registerGames(factory);
    const std::string listPath = (data() / "settings_fx.xml").string();
    EffectList list;
    list.load(listPath);
    EffectDetails details;
    bool found = false;
    for (const EffectEntry& entry : list.effects) {
      if (entry.buttonName == type && EffectList::readEffectDetails(listPath, entry.index, details)) found = true;
    }
    ASSERT_TRUE(found) << "the effect list has no entry " << type;
    const EffectFactory::Registration* registration = factory.find(details.effectType);
    ASSERT_NE(registration, nullptr) << "Unknown effect: " << details.effectType;
    effect_ = registration->create();
    ASSERT_NE(effect_, nullptr);
    if (registration->attachment == EffectFactory::Attachment::SecondOnly) {
      effect_->setSecondTracker(&tracker_);
    } else {
      effect_->setTracker(&tracker_);
    }
    effect_->loadSettings(details.settings);
    effect_->setName(details.effectType);
  }

  // One frame as the program's loop runs it: drawn into the frame buffer
  // when the game asks for it, one frame in kDrawEvery. Drawing a whole
  // frame on software GL costs far more than the update, and what is
  // looked up when drawing is looked up again in any later frame drawn: a
  // state that lasts kDrawEvery frames is drawn (a tap's press and release
  // hold for more).
  void frame() {
    clock_.stepFrame(60);
    effect_->updateInteraction();
    effect_->update();
    if (++frameCount_ % kDrawEvery != 0 || !effect_->needsDraw()) return;
    fbo_.begin();
    ofClear(0, 0, 0, 255);
    effect_->draw();
    fbo_.end();
    // A window's buffer swap waits for the frame; drawing only into the
    // buffer, the software driver would queue every frame's commands.
    if (finishEachFrame_) glFinish();
  }
  // Frames until no scene of the process is loading, seen over a few frames
  // in a row (a screen may start its next scene a frame after the last one
  // ends), bounded by the wall clock: the loader threads read in real time
  // while the stepped clock stands between frames.
  bool loadFully() {
    const auto limit = Clock::now() + std::chrono::seconds(180);
    for (int quiet = 0; quiet < 30;) {
      if (Clock::now() > limit) return false;
      frame();
      if (ofxInteractive::loadingCount() == 0) {
        ++quiet;
      } else {
        quiet = 0;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
      }
    }
    return true;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A mouse tap and then a touch at a window pixel, a few frames each.
  void tap(int x, int y, int touchId) {
    ofInputState& input = ofInputState::get();
    input.mouseMovedTo(x, y);
    effect_->mouseMoved(x, y);
    input.mouseButton(0, true);
    effect_->mousePressed(x, y, 0);
    frames(3);
    input.mouseButton(0, false);
    effect_->mouseReleased(x, y, 0);
    frames(10);
    tracker_.touchDown(touchId, static_cast<float>(x), static_cast<float>(y));
    frames(3);
    tracker_.touchUp(touchId, static_cast<float>(x), static_cast<float>(y));
    frames(10);
  }
  // The taps of kTaps, each followed by loading what it opened (a lesson,
  // a map); false when a load did not finish.
  void tapAround() {
    for (std::size_t i = 0; i < std::size(kTaps); ++i) {
      tap(kTaps[i][0], kTaps[i][1], 100 + static_cast<int>(i));
      EXPECT_TRUE(loadFully()) << "the scenes opened by tap " << i << " did not finish loading";
    }
  }

  bool finishEachFrame_ = false;
  int frameCount_ = -1;
  TempFolder folder_;
  std::string previousRoot_;
  ofManualClock clock_{1000};
  blobTracker tracker_;
  ofFbo fbo_;
  std::unique_ptr<InteractiveEffect> effect_;
};

}  // namespace game_run
