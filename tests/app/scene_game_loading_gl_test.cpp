// The loading picture of the shared game screen in a program window (1280 x
// 720, the 1920 x 1080 frame scaled by 2/3), on a loading scene made as the
// games' are: a backdrop, the bar "progress" growing from its left end and
// the knob "right" riding on that end. The loading picture is drawn whole
// once, then only where it changes by a whole pixel, each part showing what
// the whole frame of the same state shows (tests/support/PartialFrameCheck.h);
// a waiting loading screen draws nothing; the first frame shows the knob at
// the bar's start. Headless on the stepped clock; the game scene is read by
// its loader thread in real time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/SceneGameScreen.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofPixels.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/PartialFrameCheck.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntilReady.h"

// A namespace of its own: the folder's test files are built as one unit.
namespace scene_game_loading {

constexpr int kWindowWidth = 1280, kWindowHeight = 720;
constexpr float kToWindow = 2.0f / 3.0f;

// The loading scene's places (native frame): the bar's left end and size,
// the knob's size; the knob stands 10 pixels above the bar, as in the games.
constexpr int kBarX = 460, kBarY = 900, kBarWidth = 1000, kBarHeight = 24, kKnob = 44;
const ofColor kBackdrop(20, 30, 70), kYellow(250, 220, 90), kKnobColour(255, 255, 255);

test_support::PartialFrameCheck<tesmira::SceneGameScreen>& check() {
  return test_support::partialFrameCheck<tesmira::SceneGameScreen>(kWindowWidth, kWindowHeight);
}

void writePicture(const TempFolder& folder, const std::string& name, int w, int h, const ofColor& colour) {
  ofPixels pixels;
  pixels.allocate(w, h, 4);
  pixels.setColor(colour);
  folder.write(name, "");
  ASSERT_TRUE(ofSaveImage(pixels, folder.file(name)));
}

std::string objectFile(const std::string& name, const std::string& picture, int x, int y, int speed) {
  return "<ofxInteractiveObject><name>" + name + "</name><type_resource>image</type_resource><fileName>" + picture +
         "</fileName><currentPos x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
         "\" z=\"0\"/><color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/><blendMode>Alpha</blendMode>"
         "<speedLerpAnimation>" +
         std::to_string(speed) + "</speedLerpAnimation></ofxInteractiveObject>";
}

// The data folder of the tests: "Load/load.xml", the loading scene, and
// "Game/game.xml", a game scene of `pictures` small pictures in one layer.
class LoadingContent {
 public:
  explicit LoadingContent(int pictures) : previousRoot_(ofGetDataPathRoot()) {
    writePicture(folder_, "Load/back.png", 1920, 1080, kBackdrop);
    writePicture(folder_, "Load/bar.png", kBarWidth, kBarHeight, kYellow);
    writePicture(folder_, "Load/knob.png", kKnob, kKnob, kKnobColour);
    // Both ease a tenth of the way a frame at 60 frames a second.
    folder_.write("Load/back.xml", objectFile("back", "Load/back.png", 0, 0, 100));
    folder_.write("Load/progress.xml", objectFile("progress", "Load/bar.png", kBarX, kBarY, 100));
    folder_.write("Load/right.xml", objectFile("right", "Load/knob.png", kBarX, kBarY - 10, 100));
    folder_.write("Load/layer.xml",
                  "<ofxInteractiveLayer><name>load</name><objects><obj>Load/back.xml</obj>"
                  "<obj>Load/progress.xml</obj><obj>Load/right.xml</obj></objects></ofxInteractiveLayer>");
    folder_.write("Load/load.xml",
                  "<ofxInteractive><native_resolution w=\"1920\" h=\"1080\"/><layers><layer>Load/layer.xml</layer>"
                  "</layers></ofxInteractive>");
    writePicture(folder_, "Game/piece.png", 32, 32, ofColor(200, 60, 60));
    std::string objects;
    for (int i = 0; i < pictures; ++i) {
      const std::string file = "Game/piece" + std::to_string(i) + ".xml";
      folder_.write(file, objectFile("piece" + std::to_string(i), "Game/piece.png", 40 * (i % 40), 40 * (i / 40), 0));
      objects += "<obj>" + file + "</obj>";
    }
    folder_.write("Game/layer.xml", "<ofxInteractiveLayer><name>game</name><objects>" + objects +
                                        "</objects></ofxInteractiveLayer>");
    folder_.write("Game/game.xml",
                  "<ofxInteractive><native_resolution w=\"1920\" h=\"1080\"/><layers><layer>Game/layer.xml</layer>"
                  "</layers></ofxInteractive>");
    ofSetDataPathRoot(folder_.path() + "/");
  }
  ~LoadingContent() { ofSetDataPathRoot(previousRoot_); }

 private:
  TempFolder folder_;
  std::string previousRoot_;
};

// A game on the shared game screen with the loading scene above; `hold`
// keeps it from becoming ready once its scene has loaded (as a game waits
// for a panel of its own), so that the loading picture stands.
class Loading : public tesmira::SceneGameScreen {
 public:
  Loading() : SceneGameScreen("Loading") { loadScenes("Load/load.xml", "Game/game.xml"); }
  bool hold = false;

 private:
  bool finishLoading() override { return !hold; }
};

// The window's pixel under a point of the native frame.
ofColor shownAt(const std::vector<uint8_t>& rgb, float x, float y) {
  const int wx = static_cast<int>(x * kToWindow), wy = static_cast<int>(y * kToWindow);
  const size_t i = (static_cast<size_t>(wy) * kWindowWidth + static_cast<size_t>(wx)) * 3;
  return ofColor(rgb[i], rgb[i + 1], rgb[i + 2]);
}

bool near(const ofColor& a, const ofColor& b) {
  return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

class SceneGameLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(check().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
  }
  void TearDown() override { check().app.screen = nullptr; }

  // Steps the held screen until its game scene has loaded and the loading
  // picture has come to rest (nothing left to draw).
  void loadAndSettle(Loading& screen) {
    check().app.screen = &screen;
    check().window().requestRedraw();
    test_support::stepUntilReady([&] { return screen.gameScene()->isLoaded(); }, [&](int) { check().step(clock); });
    ASSERT_TRUE(screen.gameScene()->isLoaded());
    check().frames(clock, 600, [&] { return !screen.needsDraw(); });
    ASSERT_FALSE(screen.needsDraw());
    ASSERT_FALSE(screen.isReady());
  }

  ofManualClock clock{1000};
};

// The bar is eased from its place in the file (its whole length): unless
// the first step places it, the first frames show yellow reaching out past
// the knob, which stands at the start.
TEST_F(SceneGameLoadingTest, TheFirstLoadingFrameShowsTheKnobAtTheBarsStart) {
  LoadingContent content(40);
  Loading screen;
  check().app.screen = &screen;
  check().window().requestRedraw();
  const auto first = check().step(clock);
  ASSERT_TRUE(first.drawn);
  std::vector<uint8_t> rgb;
  check().grabWindow(rgb);
  const float barMiddle = kBarY + kBarHeight / 2.0f;
  EXPECT_TRUE(near(shownAt(rgb, kBarX + kKnob / 2.0f, barMiddle), kKnobColour)) << "the knob at the bar's start";
  for (float x = kBarX + kKnob + 8; x < kBarX + kBarWidth; x += 40) {
    const ofColor shown = shownAt(rgb, x, barMiddle);
    EXPECT_TRUE(near(shown, kBackdrop)) << "x " << x << ": " << shown;
  }
}

// Loaded and waiting (the game not ready yet): nothing changes, nothing is
// drawn, frame after frame.
TEST_F(SceneGameLoadingTest, AWaitingLoadingScreenDrawsNoFrame) {
  LoadingContent content(40);
  Loading screen;
  screen.hold = true;
  loadAndSettle(screen);
  int drawn = 0;
  for (int frame = 0; frame < 60; ++frame) drawn += check().step(clock).drawn;
  EXPECT_EQ(drawn, 0);
  screen.hold = false;
  check().step(clock);
  EXPECT_TRUE(screen.isReady());
}

// The bar and the knob moved by hand on the waiting screen: a move that
// shifts no edge by a whole pixel since the last frame drawn draws nothing;
// the one that does draws a small part, which takes in the moves before it.
TEST_F(SceneGameLoadingTest, ABarMovingByLessThanAPixelDrawsNothing) {
  LoadingContent content(40);
  Loading screen;
  screen.hold = true;
  loadAndSettle(screen);
  ofxInteractiveObject* bar = screen.loadingScene()->getObject("load", "progress");
  ofxInteractiveObject* knob = screen.loadingScene()->getObject("load", "right");
  ASSERT_TRUE(bar && knob);
  struct Case {
    float barEnd;  // pixels of the bar shown
    float knobX;   // the knob's left edge
    bool drawn;
  };
  const float half = kBarX + kBarWidth / 2.0f;
  const Case cases[] = {
      {500.0f, half, true},          // a long move
      {500.4f, half + 0.4f, false},  // 0.4 px since the last frame
      {500.8f, half + 0.8f, false},  // 0.8 px since the last frame
      {501.1f, half + 1.1f, true},   // 1.1 px: drawn, with the moves before
      {501.1f, half + 1.6f, false},  // the knob alone, 0.5 px
      {500.3f, half + 1.6f, false},  // the bar back by 0.8 px
      {499.9f, half + 1.6f, true},   // back by 1.2 px
  };
  for (const Case& c : cases) {
    bar->setTargetScale(ofVec3f(c.barEnd / kBarWidth, 1, 1), true);
    knob->setTargetPosition(ofVec3f(c.knobX, kBarY - 10, 0), true);
    const auto step = check().step(clock);
    EXPECT_EQ(step.drawn, c.drawn) << "bar " << c.barEnd << ", knob " << c.knobX;
    if (!step.drawn) continue;
    EXPECT_EQ(step.differing, 0) << "bar " << c.barEnd;
    ASSERT_EQ(step.plan.kind, ofFramePlan::kPart) << "bar " << c.barEnd;
    long pixels = 0;
    for (const ofFramePlan::Box& b : step.plan.parts) pixels += static_cast<long>(b.width) * b.height;
    EXPECT_LT(pixels, kWindowWidth * kWindowHeight / 10) << "bar " << c.barEnd;
  }
}

// A whole load: the first frame whole, then parts only where the bar and
// the knob moved, each showing what the whole frame shows; the frames in
// which the bar stood drew nothing.
TEST_F(SceneGameLoadingTest, ALoadIsDrawnInPartsThatShowWhatWholeFramesShow) {
  LoadingContent content(120);
  Loading screen;
  check().app.screen = &screen;
  check().window().requestRedraw();
  int frames = 0, drawn = 0, whole = 0, inPart = 0;
  long largest = 0;
  test_support::stepUntilReady([&] { return screen.isReady(); },
                               [&](int) {
                                 const auto step = check().step(clock);
                                 ++frames;
                                 if (!step.drawn || screen.isReady()) return;
                                 ++drawn;
                                 if (step.plan.kind != ofFramePlan::kPart) {
                                   ++whole;
                                   return;
                                 }
                                 ++inPart;
                                 long pixels = 0;
                                 for (const ofFramePlan::Box& b : step.plan.parts) {
                                   pixels += static_cast<long>(b.width) * b.height;
                                 }
                                 largest = std::max(largest, pixels);
                                 EXPECT_EQ(step.differing, 0) << "frame " << frames;
                               });
  ASSERT_TRUE(screen.isReady());
  EXPECT_EQ(whole, 1) << "of " << drawn << " frames drawn while loading";
  EXPECT_GE(inPart, 1);
  EXPECT_LT(largest, kWindowWidth * kWindowHeight / 10);
  EXPECT_LT(drawn, frames);
}

}  // namespace scene_game_loading
