// The main menu in the program window, drawn over one scripted animation
// twice: once with partial frames (only the changed part drawn, clipped, and
// copied to the window) and once whole. The robot hovers, blinks and glances,
// is set talking, a game button is clicked, and the pause tabs slide in
// (across most of the width: whole frames then). What the X server shows after every
// frame must be the same both ways, pixel for pixel; a few frames are also
// compared by ImageMagick (`compare -metric AE` counts differing pixels).
// Both playbacks run on the stepped clock from the same seed, so they repeat
// exactly; the window lives on an X server of its own (Xvfb, started here),
// where no other test's window can cover it while its pixels are read back.

#include "menu_test_support.h"

#include "app/menu/KorvaniMenuZR.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofGLHeaders.h"
#include "ofRandom.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbDisplay.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using menu_test::centreOf;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 90;
// Frames whose pictures ImageMagick compares too.
const std::vector<int> kCheckpoints = {5, 40, 80};

// The loop's app: the menu of the current run.
class MenuApp : public ofBaseApp {
 public:
  void update() override {
    if (menu) menu->update();
  }
  void draw() override {
    if (menu) menu->draw();
  }
  bool needsDraw() override { return menu && menu->needsDraw(); }
  bool changedArea(ofRectangle& area) override { return menu && menu->changedArea(area); }
  KorvaniMenuZR* menu = nullptr;
};

// The private X server; it ends with the process, after the window.
test_support::XvfbDisplay& display() {
  static test_support::XvfbDisplay server(kWidth, kHeight);
  return server;
}

ofAppGlutWindow* window() {
  static ofAppGlutWindow* w = nullptr;
  if (w == nullptr) {
    setenv("DISPLAY", display().name().c_str(), 1);
    ofSetupOpenGL(kWidth, kHeight, OF_WINDOW);
    w = ofGetWindowPtr();
  }
  return w;
}

MenuApp& app() {
  static MenuApp* a = nullptr;
  if (a == nullptr) {
    a = new MenuApp();
    ofSetEscapeQuitsApp(false);
    window()->startApp(a);
  }
  return *a;
}

// What one run saw.
struct Playback {
  std::vector<uint64_t> frameHashes;  // of the window's pixels after each frame
  std::vector<bool> drawn;            // whether each frame was drawn
  std::vector<uint64_t> millis;       // the loop clock's time of each frame
  uint64_t framesInPart = 0;
  uint64_t framesDrawn = 0;
  ofFramePlan firstPart;  // the first frame drawn in part
};

class MenuPartialFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(display().name().empty()) << "the partial frames test starts an X server of its own (Xvfb)";
    ASSERT_TRUE(window()->isSetup());
    app();
    // The window can be read back once the server shows all of it: mapped,
    // and placed in the screen's top-left corner.
    window()->setWindowPosition(0, 0);
    Display* shown = window()->getX11Display();
    XWindowAttributes attributes{};
    int x = -1, y = -1;
    for (int i = 0; i < 1000; ++i) {
      window()->runFrame();
      XGetWindowAttributes(shown, window()->getX11Window(), &attributes);
      Window child;
      XTranslateCoordinates(shown, window()->getX11Window(), DefaultRootWindow(shown), 0, 0, &x, &y, &child);
      if (attributes.map_state == IsViewable && x == 0 && y == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(attributes.map_state, IsViewable) << "the window never showed";
    ASSERT_EQ(x, 0);
    ASSERT_EQ(y, 0);
    ASSERT_GE(attributes.width, kWidth);
    ASSERT_GE(attributes.height, kHeight);
  }

  // The window's pixels as the X server shows them.
  bool grab(std::vector<uint8_t>& rgb) {
    Display* display = window()->getX11Display();
    glFinish();
    XSync(display, False);
    XImage* image = XGetImage(display, window()->getX11Window(), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    rgb.resize(static_cast<size_t>(kWidth) * kHeight * 3);
    size_t at = 0;
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
                       image->green_mask == 0xff00 && image->blue_mask == 0xff;
    for (int y = 0; plain && y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const uint8_t*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
      for (int x = 0; x < kWidth; ++x) {
        rgb[at++] = row[4 * x + 2];
        rgb[at++] = row[4 * x + 1];
        rgb[at++] = row[4 * x];
      }
    }
    for (int y = 0; !plain && y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        rgb[at++] = static_cast<uint8_t>((pixel & image->red_mask) >> 16);
        rgb[at++] = static_cast<uint8_t>((pixel & image->green_mask) >> 8);
        rgb[at++] = static_cast<uint8_t>(pixel & image->blue_mask);
      }
    }
    XDestroyImage(image);
    return true;
  }

  static uint64_t hashOf(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
  }

  void writePpm(const std::string& path, const std::vector<uint8_t>& rgb) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  }

  // The script, from a freshly made menu on the same seed and clock.
  Playback play(bool partial, const std::string& picturePrefix) {
    Playback run;
    ofSeedRandom(11);
    ofManualClock clock(1000);
    clock.fixFrameRate(60);
    auto menu = std::make_unique<KorvaniMenuZR>();
    menu->endProcess = [] {};
    EXPECT_TRUE(test_support::loadFully(menu->scene, [&] { menu->update(); }));
    for (int i = 0; i < 1200 && !(menu->isShown() && menu->subState == KorvaniMenuZR::kInteractive); ++i) {
      clock.stepFrame(60);
      menu->update();
    }
    EXPECT_TRUE(menu->isShown());
    app().menu = menu.get();
    window()->getFramePlanner().setEnabled(partial);
    window()->requestRedraw();
    const uint64_t partBefore = window()->getFramesDrawnInPart();
    const uint64_t framesBefore = window()->getFramesDrawn();
    ofxInteractiveLayer* buttons = menu->scene.getLayer("buttons");
    ofxInteractiveObject* chess = menu->scene.getObject("buttons", "button_game_chess");
    std::vector<uint8_t> rgb;
    for (int frame = 0; frame < kFrames; ++frame) {
      if (frame == 20) {
        menu->mascot.talk();
        menu->mascot.player.play("talking", "talkingRobot");
      }
      if (frame == 35 && buttons != nullptr && chess != nullptr) {
        const ofVec2f p = centreOf(*buttons, *chess);
        menu->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
        menu->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
      }
      // The tabs ease in at both sides: whole frames from here.
      if (frame == 70) menu->setPauseVisible(true);
      clock.advanceMicros(16667);
      run.millis.push_back(ofGetElapsedTimeMillis());
      const uint64_t drawnBefore = window()->getFramesDrawn();
      window()->runFrame();
      run.drawn.push_back(window()->getFramesDrawn() > drawnBefore);
      if (run.firstPart.kind != ofFramePlan::kPart && window()->getLastFramePlan().kind == ofFramePlan::kPart) {
        run.firstPart = window()->getLastFramePlan();
      }
      if (!grab(rgb)) {
        ADD_FAILURE() << "cannot read the window back";
        break;
      }
      run.frameHashes.push_back(hashOf(rgb));
      for (int checkpoint : kCheckpoints) {
        if (frame == checkpoint) writePpm(picturePrefix + std::to_string(frame) + ".ppm", rgb);
      }
    }
    run.framesInPart = window()->getFramesDrawnInPart() - partBefore;
    run.framesDrawn = window()->getFramesDrawn() - framesBefore;
    app().menu = nullptr;
    return run;
  }
};

TEST_F(MenuPartialFramesTest, PartialFramesShowWhatWholeFramesShow) {
  ASSERT_TRUE(window()->getFramePlanner().isPartialPresentAvailable())
      << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
  TempFolder folder;
  const std::string partPrefix = folder.path() + "/part", wholePrefix = folder.path() + "/whole";
  const Playback part = play(true, partPrefix);
  const Playback whole = play(false, wholePrefix);
  ASSERT_EQ(part.frameHashes.size(), static_cast<size_t>(kFrames));
  ASSERT_EQ(whole.frameHashes.size(), static_cast<size_t>(kFrames));

  // Both ways draw the same frames. Until the talk starts only the robot
  // moves, and it is drawn at its own rate: one frame for each of its steps
  // (1000 / kMascotFrameRate ms) that the 60 frames a second reach. Those
  // frames and the click's are drawn in part, the first part being the
  // robot's corner.
  EXPECT_EQ(part.drawn, whole.drawn);
  EXPECT_TRUE(part.drawn[0]) << "the first frame";
  const auto stepOf = [&](int frame) {
    return part.millis[static_cast<size_t>(frame)] / (1000 / KorvaniMenuZR::kMascotFrameRate);
  };
  int steps = 0, drawnAlone = 0;
  for (int frame = 1; frame < 20; ++frame) {
    steps += stepOf(frame) != stepOf(frame - 1);
    drawnAlone += part.drawn[static_cast<size_t>(frame)];
  }
  EXPECT_EQ(part.millis, whole.millis);
  EXPECT_EQ(drawnAlone, steps) << "frames drawn while only the robot moves";
  EXPECT_LT(drawnAlone, 19);
  EXPECT_EQ(whole.framesInPart, 0u);
  EXPECT_GE(part.framesInPart, 20u);
  ASSERT_EQ(part.firstPart.kind, ofFramePlan::kPart);
  EXPECT_GE(part.firstPart.x, kWidth / 2);
  EXPECT_LT(part.firstPart.width * part.firstPart.height, kWidth * kHeight / 10);

  for (int frame = 0; frame < kFrames; ++frame) {
    EXPECT_EQ(part.frameHashes[static_cast<size_t>(frame)], whole.frameHashes[static_cast<size_t>(frame)])
        << "frame " << frame << " differs between partial and whole drawing";
  }
  for (int checkpoint : kCheckpoints) {
    const std::string a = partPrefix + std::to_string(checkpoint) + ".ppm";
    const std::string b = wholePrefix + std::to_string(checkpoint) + ".ppm";
    const std::string command = "compare -metric AE '" + a + "' '" + b + "' null: 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char text[128] = {};
    const size_t n = fread(text, 1, sizeof text - 1, pipe);
    pclose(pipe);
    EXPECT_EQ(std::string(text, n), "0") << "frame " << checkpoint << ": differing pixels by ImageMagick";
  }
}

}  // namespace
