// A display mode changed at start-up goes back exactly once however the main
// program ends: ESC on the menu, the menu's close button, the window closed
// by the window manager, a fatal content error, a working folder that cannot
// be made. Each way runs in a child process, since each ends the process;
// the mode switch goes to a fake mode list that notes every mode it is asked
// to set in a file the test reads afterwards.

#include "app/KorvaniApp.h"
#include "app/menu/KorvaniMenuZR.h"
#include "menu_test_support.h"
#include "ofAppRunner.h"
#include "ofLoopClock.h"
#include "platform/dialogs.h"
#include "platform/folders/WorkFolder.h"
#include "platform/x11/DisplayControl.h"
#include "platform/x11/DisplayModes.h"
#include "scene/SceneContentError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

const unsigned long kDesktopMode = 1, kSmallMode = 2;

// One output at 2560 x 1440 that also offers 1280 x 720. Every mode set is
// appended to a file at once, so nothing is lost when the process ends.
class NotingModeServer : public DisplayModeServer {
 public:
  explicit NotingModeServer(std::string notes) : notes_(std::move(notes)) {}
  bool canSwitchModes() override { return true; }
  std::vector<DisplayOutput> outputs() override {
    DisplayOutput output;
    output.id = 1;
    output.primary = output.active = true;
    output.currentMode = current_;
    output.modes = {{kDesktopMode, 2560, 1440}, {kSmallMode, 1280, 720}};
    return {output};
  }
  bool setMode(unsigned long, unsigned long mode) override {
    current_ = mode;
    const std::string line = "set " + std::to_string(mode) + "\n";
    int fd = open(notes_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      ssize_t written = write(fd, line.data(), line.size());
      (void)written;
      close(fd);
    }
    return true;
  }

 private:
  std::string notes_;
  unsigned long current_ = kDesktopMode;
};

// The main program's application in a real window, its set-up done; no menu.
KorvaniApp& appInWindow(EffectFactory& factory) {
  ofSetupOpenGL(320, 240, OF_WINDOW);
  auto* app = new KorvaniApp(factory);
  app->effectListPath = "no-such-settings_fx.xml";
  ofGetWindowPtr()->startApp(app);
  ofGetWindowPtr()->runFrame();
  return *app;
}

void runFramesUntilTheEnd() {
  for (int i = 0; i < 2000; ++i) {
    ofGetWindowPtr()->runFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void escapeOnTheMenu() {
  EffectFactory factory;
  KorvaniApp& app = appInWindow(factory);
  ASSERT_TRUE(app.setupDone);
  ofGetWindowPtr()->injectKeyPressed(27);
}

void closeTheWindow() {
  EffectFactory factory;
  appInWindow(factory);
  Display* sender = XOpenDisplay(nullptr);
  ASSERT_NE(sender, nullptr);
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = ofGetWindowPtr()->getX11Window();
  e.xclient.message_type = XInternAtom(sender, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(sender, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(sender, e.xclient.window, False, NoEventMask, &e);
  XSync(sender, False);
  runFramesUntilTheEnd();
}

// The main menu on the sample content, as the program makes it: its close
// button's click animation ends the process.
void tapTheCloseButton() {
  ofManualClock clock{1000};
  clock.fixFrameRate(60);
  KorvaniMenuZR menu;
  auto frame = [&] {
    clock.stepFrame(60);
    menu.update();
  };
  ASSERT_TRUE(menu_test::loadFully(menu.scene, [&] { menu.update(); }));
  for (int i = 0; i < 1200 && !(menu.isShown() && menu.subState == KorvaniMenuZR::kInteractive); ++i) frame();
  ofxInteractiveLayer* layer = menu.scene.getLayer("main");
  ofxInteractiveObject* close = menu.scene.getObject("main", "button_close");
  ASSERT_TRUE(layer && close);
  ofVec2f at = menu_test::centreOf(*layer, *close);
  menu.mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  menu.mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  for (int i = 0; i < 600; ++i) frame();
}

void aFatalContentError() {
  platform::DialogRecorder boxes;  // no box on the tester's screen
  platform::ScopedDialogSink sink(boxes);
  reportFatalContentError("img/missing.png");
}

void noWorkingFolder(const std::string& blocked) {
  platform::DialogRecorder boxes;
  platform::ScopedDialogSink sink(boxes);
  setenv("TESMIRA_PROGRAMDATA", blocked.c_str(), 1);
  createWorkFolder();
}

TEST(DisplayModeAtTheEnd, EveryWayOutRestoresTheModeOnce) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
  TempFolder folder;
  setenv("TESMIRA_PROGRAMDATA", folder.file("programdata").c_str(), 1);
  const std::string blocked = folder.write("blocked/Quarn Games", "a file where the folder should be");
  struct Way {
    const char* name;
    std::function<void()> end;
    int exitCode;
  };
  const std::vector<Way> ways = {
      {"ESC on the menu", escapeOnTheMenu, 0},
      {"the menu's close button", tapTheCloseButton, 0},
      {"the window closed", closeTheWindow, 0},
      {"a fatal content error", aFatalContentError, kContentErrorExitCode},
      {"no working folder", [&] { noWorkingFolder(folder.file("blocked")); }, 1},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string notes = folder.file(std::string("notes-") + std::to_string(&way - ways.data()));
    EXPECT_EXIT(
        {
          NotingModeServer server(notes);
          useDisplayModeServer(&server);
          if (!changeDisplayMode(1280, 720)) std::exit(90);
          way.end();
          std::exit(91);  // not reached when that way ends the process
        },
        ::testing::ExitedWithCode(way.exitCode), "");
    // The change, then exactly one restore.
    EXPECT_EQ(readWholeFile(notes), "set 2\nset 1\n");
  }
  unsetenv("TESMIRA_PROGRAMDATA");
}

}  // namespace
