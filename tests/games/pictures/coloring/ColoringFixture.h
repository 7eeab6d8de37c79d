#pragma once
// The colouring game without its screen, headless on the stepped clock and
// the generated sample content: the game scene loaded by its loader thread,
// the game driven frame by frame, taps given in layout coordinates as the
// window system sends them (a move, a press, a release).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/pictures/coloring/ColoringPictures.h"
#include "games/pictures/coloring/ColoringCore.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

namespace coloring_test {

inline ::testing::Environment* const kContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("coloring"));

using namespace pictures::coloring;

class ColoringFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    ofSeedRandom(seed());
    scene = std::make_unique<ofxInteractive>();
    scene->load("games_data/Coloring/layers.xml");
    ASSERT_TRUE(test_support::loadFully(*scene, [&] { scene->update(); }));
    play = std::make_unique<ColoringCore>();
    play->setup();
    ASSERT_TRUE(test_support::loadFully(play->options().scene, [&] { play->update(); }));
    play->begin(*scene);
  }
  virtual unsigned seed() const { return 11; }

  void frame() {
    clock.stepFrame(60);
    scene->update();
    play->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool until(const std::function<bool()>& done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame();
    return done();
  }
  // Frames until nothing but the hint's flash runs.
  bool settle() {
    return until([&] { return play->atRest(); });
  }

  ofxInteractiveObject* object(const std::string& layer, const std::string& name) {
    return scene->getObject(layer, name);
  }
  ofVec2f centreOf(const ofxInteractiveObject& o) {
    return ofVec2f(o.getPosition().x, o.getPosition().y) + o.getSize() / 2;
  }
  ofVec2f centreOf(const std::string& layer, const std::string& name) { return centreOf(*object(layer, name)); }
  void tap(const ofVec2f& p) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    play->move(x, y);
    play->press(x, y);
    play->release(x, y);
  }
  void tapButton(const std::string& layer, const std::string& name) { tap(centreOf(layer, name)); }

  // Into a mode from the menu, until the picture can be painted (or, for
  // free mode, the strip has come to rest).
  void choose(ColoringMode mode) {
    ASSERT_TRUE(until([&] { return play->atRest() && play->state() == ColoringState::Menu; }));
    const char* names[] = {"btn_easy", "btn_normal", "btn_hard", "btn_free"};
    tapButton("buttons", names[static_cast<int>(mode)]);
    if (mode == ColoringMode::Free) {
      ASSERT_TRUE(until([&] { return play->state() == ColoringState::Choosing && play->atRest(); }));
    } else {
      ASSERT_TRUE(until([&] { return play->ready(); }));
    }
  }

  // The regions of the current picture (objects before its first
  // background), and those a child must paint (not "static").
  std::vector<ofxInteractiveObject*> regions() {
    std::vector<ofxInteractiveObject*> out;
    for (ofxInteractiveObject* o : play->pictureLayer()->getObjects()) {
      if (o->getName().find("background") != std::string::npos) break;
      out.push_back(o);
    }
    return out;
  }
  std::vector<ofxInteractiveObject*> paintable() {
    std::vector<ofxInteractiveObject*> out;
    for (ofxInteractiveObject* o : regions()) {
      if (o->getName().find("static") == std::string::npos) out.push_back(o);
    }
    return out;
  }
  static int paintOf(const ofxInteractiveObject& region) {
    for (int n = 1; n <= pictures::coloring::kPaintCount; ++n) {
      if (pictures::coloring::sameRgb(pictures::coloring::paintColour(pictures::coloring::paintName(n)),
                                      region.getPaintingColor()))
        return n;
    }
    return 0;
  }
  // A paint other than the region's.
  static int otherPaint(const ofxInteractiveObject& region) { return paintOf(region) % pictures::coloring::kPaintCount + 1; }
  // The pot of paint n, tapped where it stands now.
  void takePaint(int n) { tapButton("painters", pictures::coloring::paintName(n) + "_paint"); }
  void paintWith(int n, ofxInteractiveObject* region) {
    play->setPaint(n);
    tap(centreOf(*region));
  }
  // Every region in file order with its own paint.
  void paintAll() {
    for (ofxInteractiveObject* r : paintable()) paintWith(paintOf(*r), r);
  }
  // Until the next button (or the results button) has popped up.
  bool untilOffered(const std::string& button) {
    return until([&] { return object("buttons", button)->getTargetScale().x >= 1 && play->atRest(); });
  }
  int64_t now() const { return static_cast<int64_t>(ofGetElapsedTimeMillis()); }
  int count(const std::vector<std::string>& list, const std::string& item) const {
    int n = 0;
    for (const std::string& s : list) n += s == item ? 1 : 0;
    return n;
  }

  ofManualClock clock{1000};
  std::unique_ptr<ofxInteractive> scene;
  std::unique_ptr<ColoringCore> play;
};

}  // namespace coloring_test
