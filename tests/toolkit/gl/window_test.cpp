// The program window and its loop on a real X display: the app's slots and
// the core events in frame order, input from X11 (mouse through GLUT, keys
// through the UTF-8 lookup, Cyrillic included), resizing, messages, work
// posted from other threads, the touch bridge hook, frame pacing, and the
// ways the process ends.

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

class RecordingApp : public ofBaseApp {
 public:
  std::vector<std::string> calls;
  std::vector<int> keysDown, keysUp;
  std::vector<std::string> messages;
  int lastWidth = 0, lastHeight = 0;
  // While set, the picture changes only there (window pixels), and the
  // app's parts use depth or not as partsUseDepth says.
  std::optional<ofRectangle> changesOnlyIn;
  bool partsUseDepth = true;

  void setup() override { calls.push_back("setup"); }
  void update() override { calls.push_back("update"); }
  void draw() override {
    calls.push_back("draw");
    ofSetColor(255, 0, 0);
    ofDrawRectangle(0, 0, 20, 10);
  }
  void exit() override { std::fprintf(stderr, "app exit called\n"); }
  bool changedArea(ofRectangle& area) override {
    if (changesOnlyIn) area = *changesOnlyIn;
    return changesOnlyIn.has_value();
  }
  bool windowPartsUseDepth() override { return partsUseDepth; }
  void windowResized(int w, int h) override {
    lastWidth = w;
    lastHeight = h;
    calls.push_back("resized " + std::to_string(w) + "x" + std::to_string(h));
  }
  void keyPressed(int key) override { keysDown.push_back(key); }
  void keyReleased(int key) override { keysUp.push_back(key); }
  void mousePressed(int x, int y, int button) override {
    calls.push_back("pressed " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
  }
  void mouseReleased(int x, int y, int button) override {
    calls.push_back("released " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
  }
  void mouseDragged(int x, int y, int button) override {
    calls.push_back("dragged " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
  }
  void mouseMoved(int x, int y) override { calls.push_back("moved " + std::to_string(x) + "," + std::to_string(y)); }
  void gotMessage(ofMessage msg) override { messages.push_back(msg.message); }
  void touchDown(int id, int x, int y) override { touch("down", id, x, y); }
  void touchMoved(int id, int x, int y) override { touch("moved", id, x, y); }
  void touchUp(int id, int x, int y) override { touch("up", id, x, y); }

 private:
  void touch(const char* what, int id, int x, int y) {
    calls.push_back(std::string("touch ") + what + " " + std::to_string(id) + " " + std::to_string(x) + "," +
                    std::to_string(y));
  }
};

// One window and one app for the whole program (GLUT has one window).
ofAppGlutWindow* window() {
  static ofAppGlutWindow* w = nullptr;
  if (w == nullptr) {
    ofSetupOpenGL(320, 240, OF_WINDOW);
    w = ofGetWindowPtr();
  }
  return w;
}

RecordingApp& app() {
  static RecordingApp* a = nullptr;
  if (a == nullptr) {
    a = new RecordingApp();
    ofSetEscapeQuitsApp(false);
    window()->startApp(a);
  }
  return *a;
}

// A second connection to the display, as another client would send events.
class Sender {
 public:
  Sender() : display_(XOpenDisplay(nullptr)) {}
  ~Sender() {
    if (display_) XCloseDisplay(display_);
  }
  Display* display() const { return display_; }

  void send(XEvent& event, long mask) {
    event.xany.display = display_;
    event.xany.window = window()->getX11Window();
    XSendEvent(display_, window()->getX11Window(), False, mask, &event);
    XSync(display_, False);
  }

  void key(int type, int keycode, unsigned int state = 0) {
    XEvent e = {};
    e.xkey.type = type;
    e.xkey.keycode = static_cast<unsigned int>(keycode);
    e.xkey.state = state;
    e.xkey.root = DefaultRootWindow(display_);
    e.xkey.same_screen = True;
    e.xkey.time = CurrentTime;
    send(e, type == KeyPress ? KeyPressMask : KeyReleaseMask);
  }

  void button(int type, int button, int x, int y) {
    XEvent e = {};
    e.xbutton.type = type;
    e.xbutton.button = static_cast<unsigned int>(button);
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.root = DefaultRootWindow(display_);
    e.xbutton.same_screen = True;
    e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    send(e, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
  }

  // A key code that the server's keymap leaves empty, now mapped to the two
  // keysyms (plain and shifted).
  int mapSpareKey(KeySym plain, KeySym shifted) {
    int min = 0, max = 0;
    XDisplayKeycodes(display_, &min, &max);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(min), max - min + 1, &perCode);
    int spare = 0;
    for (int code = max; code >= min && spare == 0; --code) {
      bool empty = true;
      for (int i = 0; i < perCode; ++i) empty = empty && map[(code - min) * perCode + i] == NoSymbol;
      if (empty) spare = code;
    }
    XFree(map);
    if (spare == 0) return 0;
    KeySym syms[2] = {plain, shifted};
    XChangeKeyboardMapping(display_, spare, 2, syms, 1);
    XSync(display_, False);
    return spare;
  }

  // A window of another program over all of the screen, mapped and taken
  // away again: every window under it is exposed.
  void coverAndUncover() {
    Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0,
                                       static_cast<unsigned>(DisplayWidth(display_, DefaultScreen(display_))),
                                       static_cast<unsigned>(DisplayHeight(display_, DefaultScreen(display_))), 0, 0,
                                       0);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display_, cover, CWOverrideRedirect, &attributes);
    XMapRaised(display_, cover);
    XSync(display_, False);
    XDestroyWindow(display_, cover);
    XSync(display_, False);
  }

  void unmapKey(int code) {
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display_, code, 2, none, 1);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

void runFrames(int n) {
  for (int i = 0; i < n; ++i) window()->runFrame();
}

// Runs frames until `done` or about two seconds have passed.
template <class Done>
bool runUntil(Done done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    window()->runFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// Runs frames until one is shown the given way, at most 100.
bool runUntilPlanned(ofFramePlan::Kind kind) {
  for (int i = 0; i < 100; ++i) {
    window()->runFrame();
    if (window()->getLastFramePlan().kind == kind) return true;
  }
  return false;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "window tests need an X display (./test starts Xvfb)";
    XCloseDisplay(display);
    ASSERT_TRUE(window()->isSetup());
    app();
    ofSetFrameRate(0);  // no pacing unless a test asks for it
  }
};

TEST_F(WindowTest, SetupThenUpdateBeforeDrawEachFrame) {
  RecordingApp& a = app();
  ASSERT_FALSE(a.calls.empty());
  EXPECT_EQ(a.calls.front(), "setup");
  std::vector<std::string> order;
  auto onUpdate = ofEvents().update.newListener([&](ofEventArgs&) { order.push_back("update event"); });
  auto onDraw = ofEvents().draw.newListener([&](ofEventArgs&) { order.push_back("draw event"); });
  a.calls.clear();
  runFrames(2);
  std::vector<std::string> appOrder;
  for (const std::string& c : a.calls) {
    if (c == "update" || c == "draw") appOrder.push_back(c);
  }
  EXPECT_EQ(appOrder, (std::vector<std::string>{"update", "draw", "update", "draw"}));
  EXPECT_EQ(order, (std::vector<std::string>{"update event", "draw event", "update event", "draw event"}));
}

TEST_F(WindowTest, EachFrameStartsFromTheBackgroundColour) {
  ofPixels seen;
  auto onDraw = ofEvents().draw.newListener([&](ofEventArgs&) { seen = ofReadCurrentTargetPixels(); });
  ofSetBackgroundColor(ofColor(0, 0, 80));
  runFrames(1);
  ASSERT_EQ(seen.getWidth(), window()->getWidth());
  EXPECT_EQ(seen.getColor(5, 5), ofColor(255, 0, 0));   // the app's rectangle, top left
  EXPECT_EQ(seen.getColor(50, 50), ofColor(0, 0, 80));  // cleared background
  ofSetBackgroundColor(ofColor(60));
}

// A frame drawn in part starts its part from the background colour, and
// from cleared depth and stencil unless the app says its parts use neither.
// A square drawn with the depth test at the same place every frame shows
// again in the part after a whole frame only where depth was cleared.
TEST_F(WindowTest, APartClearsDepthUnlessTheAppSaysItsPartsUseNone) {
  ASSERT_TRUE(window()->getFramePlanner().isPartialPresentAvailable()) << "the GL offers no partial copy";
  RecordingApp& a = app();
  ofPixels seen;
  auto onDraw = ofEvents().draw.newListener([&](ofEventArgs&) {
    ofEnableDepthTest();
    ofSetColor(0, 200, 0);
    ofDrawRectangle(40, 40, 40, 40);
    ofDisableDepthTest();
    seen = ofReadCurrentTargetPixels();
  });
  ofSetBackgroundColor(ofColor(0, 0, 80));
  a.changesOnlyIn = ofRectangle(30, 30, 60, 60);
  const struct {
    bool usesDepth;
    ofColor square;  // the square's middle in the part
  } cases[] = {{true, ofColor(0, 200, 0)}, {false, ofColor(0, 0, 80)}};
  for (const auto& c : cases) {
    a.partsUseDepth = c.usesDepth;
    window()->requestRedraw();
    runFrames(1);
    ASSERT_EQ(window()->getLastFramePlan().kind, ofFramePlan::kWhole);
    EXPECT_EQ(seen.getColor(60, 60), ofColor(0, 200, 0));
    // On a display that other programs share, their windows come and go over
    // this one, and each expose brings a whole frame, which draws the square
    // over cleared depth again. One comes here; frames run until one is drawn
    // in part.
    Sender().coverAndUncover();
    ASSERT_TRUE(runUntilPlanned(ofFramePlan::kPart)) << "parts use depth: " << c.usesDepth;
    EXPECT_EQ(seen.getColor(60, 60), c.square) << "parts use depth: " << c.usesDepth;
    EXPECT_EQ(seen.getColor(35, 35), ofColor(0, 0, 80)) << "parts use depth: " << c.usesDepth;
  }
  a.changesOnlyIn.reset();
  a.partsUseDepth = true;
  ofSetBackgroundColor(ofColor(60));
  window()->requestRedraw();
}

TEST_F(WindowTest, MouseThroughGlutReachesTheAppTheEventsAndTheState) {
  RecordingApp& a = app();
  std::vector<std::string> events;
  auto onPress = ofEvents().mousePressed.newListener([&](ofMouseEventArgs& e) {
    events.push_back("pressed " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
  });
  a.calls.clear();
  Sender sender;
  sender.button(ButtonPress, Button1, 40, 30);
  ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
  EXPECT_TRUE(ofGetMousePressed());
  EXPECT_TRUE(ofGetMousePressed(OF_MOUSE_BUTTON_LEFT));
  EXPECT_EQ(ofGetMouseX(), 40);
  EXPECT_EQ(a.mouseY, 30);
  sender.button(ButtonRelease, Button1, 42, 31);
  ASSERT_TRUE(runUntil([&] { return !ofGetMousePressed(); }));
  std::vector<std::string> mouse;
  for (const std::string& c : a.calls) {
    if (c.rfind("pressed", 0) == 0 || c.rfind("released", 0) == 0) mouse.push_back(c);
  }
  EXPECT_EQ(mouse, (std::vector<std::string>{"pressed 40,30 0", "released 42,31 0"}));
  EXPECT_EQ(events, (std::vector<std::string>{"pressed 40,30"}));
}

TEST_F(WindowTest, KeysArriveAsCodePointsAndSpecialCodes) {
  RecordingApp& a = app();
  Sender sender;
  const int zhe = sender.mapSpareKey(XK_Cyrillic_zhe, XK_Cyrillic_ZHE);
  ASSERT_NE(zhe, 0) << "no spare key code to map";
  const int left = XKeysymToKeycode(sender.display(), XK_Left);
  const int pageDown = XKeysymToKeycode(sender.display(), XK_Next);
  const int letterA = XKeysymToKeycode(sender.display(), XK_a);
  runFrames(2);  // let the window see the new keyboard mapping
  a.keysDown.clear();
  a.keysUp.clear();
  std::vector<unsigned int> codepoints;
  auto onKey = ofEvents().keyPressed.newListener([&](ofKeyEventArgs& e) { codepoints.push_back(e.codepoint); });

  sender.key(KeyPress, zhe);
  sender.key(KeyPress, zhe, ShiftMask);
  sender.key(KeyPress, letterA);
  sender.key(KeyPress, left);
  sender.key(KeyPress, pageDown);
  ASSERT_TRUE(runUntil([&] { return a.keysDown.size() >= 5; }));
  EXPECT_EQ(a.keysDown, (std::vector<int>{0x0436, 0x0416, 'a', OF_KEY_LEFT, OF_KEY_PAGE_DOWN}));
  EXPECT_EQ(codepoints, (std::vector<unsigned int>{0x0436, 0x0416, 'a', 0, 0}));
  codepoints.clear();
  EXPECT_TRUE(ofGetKeyPressed(OF_KEY_LEFT));
  EXPECT_TRUE(ofGetKeyPressed(0x0416));

  std::vector<bool> repeats;
  auto onRepeat = ofEvents().keyPressed.newListener([&](ofKeyEventArgs& e) { repeats.push_back(e.isRepeat); });
  sender.key(KeyPress, left);  // held: a repeat
  ASSERT_TRUE(runUntil([&] { return !repeats.empty(); }));
  EXPECT_TRUE(repeats.front());

  sender.key(KeyRelease, left);
  sender.key(KeyRelease, zhe);  // shift is up now: still the key its press gave
  ASSERT_TRUE(runUntil([&] { return a.keysUp.size() >= 2; }));
  EXPECT_EQ(a.keysUp, (std::vector<int>{OF_KEY_LEFT, 0x0416}));
  EXPECT_FALSE(ofGetKeyPressed(OF_KEY_LEFT));
  sender.unmapKey(zhe);
  ofInputState::get().releaseAll();
}

TEST_F(WindowTest, EscapeReachesTheAppWhenItDoesNotQuit) {
  RecordingApp& a = app();
  Sender sender;
  a.keysDown.clear();
  sender.key(KeyPress, XKeysymToKeycode(sender.display(), XK_Escape));
  ASSERT_TRUE(runUntil([&] { return !a.keysDown.empty(); }));
  EXPECT_EQ(a.keysDown.front(), OF_KEY_ESC);
  ofInputState::get().releaseAll();
}

TEST_F(WindowTest, ResizingDownToOnePixelAndBack) {
  RecordingApp& a = app();
  ofSetWindowShape(1, 1);
  ASSERT_TRUE(runUntil([&] { return a.lastWidth == 1 && a.lastHeight == 1; }));
  EXPECT_EQ(ofGetWidth(), 1);
  EXPECT_EQ(ofGetHeight(), 1);
  ofSetWindowShape(320, 240);
  ASSERT_TRUE(runUntil([&] { return a.lastWidth == 320 && a.lastHeight == 240; }));
  EXPECT_EQ(ofGetWidth(), 320);
  EXPECT_EQ(ofGetScreenWidth(), 1920);  // the display, not the window
}

TEST_F(WindowTest, MessagesReachGotMessageAtOnce) {
  RecordingApp& a = app();
  a.messages.clear();
  ofSendMessage("show_pause");
  ofSendMessage(std::string("exit"));
  EXPECT_EQ(a.messages, (std::vector<std::string>{"show_pause", "exit"}));
}

TEST_F(WindowTest, WindowCallsFromOtherThreadsRunOnTheLoop) {
  std::thread worker([] { ofSetWindowTitle("Игры Korvani"); });
  worker.join();
  runFrames(1);
  Sender sender;
  Atom netWmName = XInternAtom(sender.display(), "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(sender.display(), window()->getX11Window(), netWmName, 0, 256, False, AnyPropertyType,
                               &type, &format, &count, &after, &data),
            Success);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), count), "Игры Korvani");
  XFree(data);
}

// Calls that depend on the window manager or the driver must not upset a
// bare X server (no window manager, no real vertical retrace).
TEST_F(WindowTest, WindowManagerCallsAreHarmlessWithoutOne) {
  ofSetVerticalSync(true);
  ofSetWindowPosition(10, 20);
  ofHideCursor();
  ofIconifyWindow();
  runFrames(2);
  ofRestoreWindow();
  ofRaiseWindow();
  ofShowCursor();
  ofSetVerticalSync(false);
  runFrames(2);
  Sender sender;
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(sender.display(), window()->getX11Window(), &attributes));
  EXPECT_EQ(attributes.map_state, IsViewable);
  EXPECT_EQ(ofGetWindowMode(), OF_WINDOW);
}

class ScriptedBridge : public ofTouchBridge {
 public:
  bool attached = false;
  int polls = 0;
  void attach(ofAppGlutWindow&) override { attached = true; }
  void poll(ofAppGlutWindow& w) override {
    if (++polls != 1) return;
    w.injectTouchDown(5, 100, 60);
    w.injectMousePressed(100, 60, 0);  // the first touch also acts as the mouse
    w.injectTouchMoved(5, 110, 65);
    w.injectMouseDragged(110, 65, 0);
    w.injectTouchUp(5, 110, 65);
    w.injectMouseReleased(110, 65, 0);
  }
};

TEST_F(WindowTest, TouchBridgeIsPolledOncePerFrameBeforeUpdate) {
  RecordingApp& a = app();
  auto bridge = std::make_shared<ScriptedBridge>();
  std::vector<std::string> touchEvents;
  auto down = ofEvents().touchDown.newListener([&](ofTouchEventArgs& t) {
    touchEvents.push_back("down " + std::to_string(t.id) + " " + std::to_string(int(t.x)) + "," +
                          std::to_string(int(t.y)));
  });
  auto up =
      ofEvents().touchUp.newListener([&](ofTouchEventArgs& t) { touchEvents.push_back("up " + std::to_string(t.id)); });
  window()->setTouchBridge(bridge);
  EXPECT_TRUE(bridge->attached);
  a.calls.clear();
  runFrames(3);
  window()->setTouchBridge(nullptr);
  EXPECT_EQ(bridge->polls, 3);
  // A new window reports its size in its first frame: not the bridge's call.
  std::vector<std::string> calls;
  for (const std::string& c : a.calls) {
    if (c.rfind("resized ", 0) != 0) calls.push_back(c);
  }
  ASSERT_GE(calls.size(), 7u);
  std::vector<std::string> firstFrame(calls.begin(), calls.begin() + 7);
  EXPECT_EQ(firstFrame,
            (std::vector<std::string>{"touch down 5 100,60", "pressed 100,60 0", "touch moved 5 110,65",
                                      "dragged 110,65 0", "touch up 5 110,65", "released 110,65 0", "update"}));
  EXPECT_EQ(touchEvents, (std::vector<std::string>{"down 5 100,60", "up 5"}));
  EXPECT_FALSE(ofGetMousePressed());
}

TEST_F(WindowTest, FramesAreHeldToTheTargetRate) {
  ofSetFrameRate(50);
  runFrames(1);
  const auto start = std::chrono::steady_clock::now();
  runFrames(10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ofSetFrameRate(0);
  // Ten frames at 50 per second cannot take less than 0.2 s (minus one
  // frame of slack for the first deadline).
  EXPECT_GE(seconds, 0.18);
  EXPECT_GT(ofGetFrameRate(), 0);
}

TEST_F(WindowTest, OffscreenHelperUsesTheProgramWindow) {
  ASSERT_TRUE(ofOffscreenContext::make());
  ofPixels px = ofRenderToPixels(8, 8, [] {
    ofSetColor(0, 255, 0);
    ofDrawRectangle(0, 0, 8, 8);
  });
  EXPECT_EQ(px.getColor(4, 4), ofColor(0, 255, 0));
}

// ---- ways the process ends (each in a child process) ----------------------

TEST(WindowEndTest, ClosingTheWindowEndsTheProcessWithCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RecordingApp& a = app();
        (void)a;
        Sender sender;
        XEvent e = {};
        e.xclient.type = ClientMessage;
        e.xclient.message_type = XInternAtom(sender.display(), "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(sender.display(), "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        sender.send(e, NoEventMask);
        for (int i = 0; i < 400; ++i) {
          window()->runFrame();
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::exit(3);  // not reached when the close ends the process
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(WindowEndTest, EscapeEndsTheAppThroughItsExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        app();
        ofSetEscapeQuitsApp(true);
        window()->injectKeyPressed(OF_KEY_ESC);
        window()->runFrame();
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "app exit called");
}

TEST(WindowEndTest, AnOrdinaryExitKeepsItsCodeWhenTheWindowGoesWithIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The window is torn down as the process ends; that must not turn a failure into 0.
  EXPECT_EXIT(
      {
        app();
        window()->runFrame();
        std::exit(5);
      },
      ::testing::ExitedWithCode(5), "");
}

TEST(WindowEndTest, OfExitEndsWithTheGivenStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        app();
        ofExit(4);
        window()->runFrame();
        std::exit(3);
      },
      ::testing::ExitedWithCode(4), "app exit called");
}

}  // namespace
