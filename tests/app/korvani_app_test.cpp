// The application object: starting effects from the list, routing input and
// messages, closing effects, the laboratory program. Headless: the toolkit's
// window calls are no-ops without a window.

#include "app/KorvaniApp.h"
#include "ofEvents.h"
#include "ofLoopClock.h"
#include "platform/touch/TouchTranslator.h"

#include <X11/extensions/XI2.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Log {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
  bool has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
};

Log* g_log = nullptr;

struct FakeMenu : MainMenu {
  bool shown = true;
  void show() override {
    shown = true;
    g_log->add("menu show");
  }
  void hide() override {
    shown = false;
    g_log->add("menu hide");
  }
  bool isShown() const override { return shown; }
  void setPauseVisible(bool v) override { g_log->add(v ? "pause shown" : "pause hidden"); }
  void setLabLoading(bool on) override { g_log->add(on ? "lab loading on" : "lab loading off"); }
  ofRectangle getScreenRect() const override { return ofRectangle(0, 0, 1920, 1080); }
  void keyPressed(int key) override { g_log->add("menu key " + std::to_string(key)); }
  void mousePressed(int x, int y, int b) override {
    g_log->add("menu press " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(b));
  }
  void mouseReleased(int, int, int) override { g_log->add("menu release"); }
  void mouseDragged(int, int, int) override { g_log->add("menu drag"); }
  void mouseMoved(int, int) override { g_log->add("menu move"); }
  bool needsDraw() override { return moving; }
  void update() override { ++updates; }
  uint64_t idleWaitMillis() override { return idleWait; }
  bool moving = false;
  int updates = 0;
  uint64_t idleWait = 0;
};

// Records what reaches it, under its type name.
template <int Kind>
struct EffectRecorder : InteractiveEffect {
  static const char* kind() {
    const char* names[] = {"fish", "chess", "paint", "demo", "germs", "stay"};
    return names[Kind];
  }
  EffectRecorder() { g_log->add(std::string("create ") + kind()); }
  ~EffectRecorder() override { g_log->add(std::string("delete ") + kind()); }
  void loadSettings(std::string s) override { g_log->add(std::string(kind()) + " settings '" + s + "'"); }
  void keyPressed(int key) override { g_log->add(std::string(kind()) + " key " + std::to_string(key)); }
  void mousePressed(int x, int y, int b) override {
    g_log->add(std::string(kind()) + " press " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(b));
  }
  void mouseReleased(int, int, int) override { g_log->add(std::string(kind()) + " release"); }
  void mouseDragged(int, int, int) override { g_log->add(std::string(kind()) + " drag"); }
  void mouseMoved(int, int) override { g_log->add(std::string(kind()) + " move"); }
  void blobAdded(ofxCvBlob&) override { g_log->add(std::string(kind()) + " blob"); }
  void blobMoved(ofxCvBlob&) override { g_log->add(std::string(kind()) + " blob moved"); }
  void blobRemoved(ofxCvBlob&) override { g_log->add(std::string(kind()) + " blob removed"); }
  void windowResized(int w, int h) override {
    g_log->add(std::string(kind()) + " resized " + std::to_string(w) + "x" + std::to_string(h));
  }
  bool handlesExit() override { return Kind == 5; }
  uint64_t idleWaitMillis() override { return idleWait; }
  uint64_t idleWait = 0;
};

const char* kEffects =
    "<default>0</default>"
    "<effect><keyboardShortcut>4</keyboardShortcut><buttonName>chess</buttonName><effectType>fish</"
    "effectType><settings>f</settings></effect>"
    "<effect><keyboardShortcut>5</keyboardShortcut><buttonName>chess</buttonName><effectType>chess</"
    "effectType><settings>c</settings></effect>"
    "<effect><buttonName>paint</buttonName><effectType>paint</effectType></effect>"
    "<effect><buttonName>demo</buttonName><effectType>particlesDemo</effectType></effect>"
    "<effect><buttonName>germs</buttonName><effectType>germs_game</effectType></effect>"
    "<effect><buttonName>stay</buttonName><effectType>stay</effectType></effect>"
    "<effect><buttonName>odd</buttonName><effectType>no_such_type</effectType></effect>"
    "<effect><buttonName>lab</buttonName><effectType>lab</effectType></effect>";

class KorvaniAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    char pattern[] = "/tmp/tesmira-app-XXXXXX";
    dir = mkdtemp(pattern);
    std::ofstream(dir / "settings_fx.xml") << kEffects;
    setenv("TESMIRA_PROGRAMDATA", (dir / "programdata").c_str(), 1);
    factory.registerClass<EffectRecorder<0>>("fish");
    factory.registerClass<EffectRecorder<1>>("chess");
    factory.registerClass<EffectRecorder<2>>("paint", EffectFactory::Attachment::SecondOnly);
    factory.registerClass<EffectRecorder<3>>("particlesDemo", EffectFactory::Attachment::First, true);
    factory.registerType("germs_game", {[] { return std::unique_ptr<InteractiveEffect>(new EffectRecorder<4>()); },
                                        EffectFactory::Attachment::First, false, true});
    factory.registerClass<EffectRecorder<5>>("stay");
    app.reset(new KorvaniApp(factory));
    app->effectListPath = (dir / "settings_fx.xml").string();
    app->makeMenu = [] { return std::unique_ptr<MainMenu>(new FakeMenu()); };
    app->endProcess = [this](int code) { ended = code; };
    app->tracker.setScreenSize(1920, 1080);
    messages = ofEvents().messageEvent.newListener([this](ofMessage& m) {
      log.add("message " + m.message);
      app->gotMessage(m);
    });
    app->setup();
    app->update();  // first update: the application set-up
    log.lines.clear();
  }
  void TearDown() override {
    app.reset();
    unsetenv("TESMIRA_PROGRAMDATA");
    fs::remove_all(dir);
    g_log = nullptr;
  }
  std::string startAndCapture(const std::string& button) {
    ::testing::internal::CaptureStdout();
    app->startEffect(button);
    return ::testing::internal::GetCapturedStdout();
  }

  Log log;
  fs::path dir;
  EffectFactory factory;
  std::unique_ptr<KorvaniApp> app;
  int ended = -1;
  ofEventListener messages;
};

}  // namespace

TEST_F(KorvaniAppTest, EveryMatchingEntryRunsAndTheLastOneStays) {
  std::string out = startAndCapture("chess");
  std::string names;  // the output without the start and close lines
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Effect ", 0) != 0) names += line + "\n";
  }
  EXPECT_EQ(names.substr(0, 12), "chess\nchess\n") << "every button name is printed";
  EXPECT_NE(out.find("lab\n"), std::string::npos);
  std::vector<std::string> expected = {"create fish", "fish settings 'f'", "delete fish", "create chess",
                                       "chess settings 'c'"};
  EXPECT_EQ(log.lines, expected);
  ASSERT_TRUE(app->currentEffect);
  EXPECT_EQ(app->currentEffect->getName(), "chess");
  EXPECT_EQ(app->currentEffect->keyboardShortcut, 5);
  EXPECT_EQ(ofGetTargetFrameRate(), 90);
  // One line when an effect starts and one when it closes, by type.
  const auto at = [&out](const std::string& line) { return out.find(line + "\n"); };
  ASSERT_NE(at("Effect started: fish"), std::string::npos) << out;
  ASSERT_NE(at("Effect closed: fish"), std::string::npos) << out;
  ASSERT_NE(at("Effect started: chess"), std::string::npos) << out;
  EXPECT_LT(at("Effect started: fish"), at("Effect closed: fish"));
  EXPECT_LT(at("Effect closed: fish"), at("Effect started: chess"));
  EXPECT_EQ(out.find("Effect closed: chess"), std::string::npos);
}

// The window's touch events reach the tracker while the application lives;
// its subscriptions (touches and the menu's buttons) go with it.
TEST_F(KorvaniAppTest, WindowTouchesReachTheTrackerAndTheSubscriptionsGoWithTheApp) {
  ofTouchEventArgs down(ofTouchEventArgs::down, 960, 540, 1);
  ofNotifyEvent(ofEvents().touchDown, down);
  EXPECT_EQ(app->tracker.getBlobs().size(), 1u);
  ofTouchEventArgs up(ofTouchEventArgs::up, 960, 540, 1);
  ofNotifyEvent(ofEvents().touchUp, up);
  EXPECT_TRUE(app->tracker.getBlobs().empty());
  ASSERT_TRUE(app->menu);
  std::unique_ptr<MainMenu> menu = std::move(app->menu);  // kept past the application
  EXPECT_EQ(menu->buttonEvent.size(), 1u);
  app.reset();
  EXPECT_TRUE(menu->buttonEvent.empty());
  EXPECT_TRUE(ofEvents().touchDown.empty());
  EXPECT_TRUE(ofEvents().touchMoved.empty());
  EXPECT_TRUE(ofEvents().touchUp.empty());
  EXPECT_TRUE(ofEvents().touchDoubleTap.empty());
  EXPECT_TRUE(ofEvents().touchCancelled.empty());
}

TEST_F(KorvaniAppTest, UnknownTypeAndCaseMismatchStartNothing) {
  std::string out = startAndCapture("odd");
  EXPECT_NE(out.find("ERROR: Unknown effect. Ignoring.\n"), std::string::npos);
  EXPECT_EQ(out.find("Effect started"), std::string::npos);
  EXPECT_FALSE(app->currentEffect);
  startAndCapture("Chess");
  EXPECT_FALSE(app->currentEffect);
}

TEST_F(KorvaniAppTest, PaintTakesBlobsAsSecondTrackerAndDemoShowsPauseBeforeSettings) {
  startAndCapture("paint");
  ASSERT_TRUE(app->currentEffect);
  EXPECT_EQ(app->currentEffect->tracker, nullptr);
  EXPECT_EQ(app->currentEffect->secondTracker, &app->tracker);
  ofTouchEventArgs touch(ofTouchEventArgs::down, 100, 100, 1001);
  app->onTouchDown(touch);
  EXPECT_TRUE(log.has("paint blob"));

  log.lines.clear();
  startAndCapture("demo");
  auto pause = std::find(log.lines.begin(), log.lines.end(), "message show_pause");
  auto settings = std::find(log.lines.begin(), log.lines.end(), "demo settings ''");
  ASSERT_NE(pause, log.lines.end());
  ASSERT_NE(settings, log.lines.end());
  EXPECT_LT(pause, settings);
  EXPECT_TRUE(log.has("pause shown"));
}

TEST_F(KorvaniAppTest, EscapeEndsWithoutAGameAndClosesAGameAtTheNextUpdate) {
  startAndCapture("chess");
  log.lines.clear();
  app->keyPressed(27);
  EXPECT_EQ(ended, -1);
  EXPECT_TRUE(log.has("menu key 27"));
  EXPECT_TRUE(log.has("chess key 27")) << "the game still receives ESC";
  EXPECT_TRUE(app->currentEffect);
  app->update();
  EXPECT_FALSE(app->currentEffect);
  EXPECT_TRUE(log.has("delete chess"));
  EXPECT_TRUE(log.has("menu show"));
  EXPECT_TRUE(log.has("pause hidden"));
  app->keyPressed(27);
  EXPECT_EQ(ended, 0);
}

TEST_F(KorvaniAppTest, FramesAreDrawnWhenTheMenuOrTheRunningGameAsksOrWhatIsShownChanged) {
  auto* fake = static_cast<FakeMenu*>(app->menu.get());
  EXPECT_TRUE(app->needsDraw());  // nothing drawn yet
  app->draw();
  EXPECT_FALSE(app->needsDraw());  // the menu at rest
  fake->moving = true;
  EXPECT_TRUE(app->needsDraw());
  fake->moving = false;
  startAndCapture("stay");  // a game that does not answer draws every frame
  EXPECT_TRUE(app->needsDraw());
  app->draw();
  EXPECT_TRUE(app->needsDraw());
  app->keyPressed(27);
  app->update();  // the game closes and the menu is back
  ASSERT_FALSE(app->currentEffect);
  EXPECT_TRUE(app->needsDraw());
  app->draw();
  EXPECT_FALSE(app->needsDraw());
  fake->hide();  // the version text goes with the menu
  EXPECT_TRUE(app->needsDraw());
}

TEST_F(KorvaniAppTest, ExitIsConsumedByAGameThatHandlesIt) {
  startAndCapture("stay");
  ofSendMessage("exit");
  app->update();
  EXPECT_TRUE(app->currentEffect);
  startAndCapture("chess");
  ofSendMessage("exit");
  ::testing::internal::CaptureStdout();
  app->update();
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Effect closed: chess\n"), std::string::npos);
  EXPECT_FALSE(app->currentEffect);
  ofSendMessage("exit");  // no game: only the flag, cleared at the next update
  app->update();
  EXPECT_FALSE(app->closeRequested);
}

// A pointer held when a game closes stays with the game: none of its drags,
// moves or its release reach the menu that comes back or the game started
// after it, and a finger leaves no blob behind. The next press after the
// lift acts as always.
struct HeldThroughClose {
  const char* what;
  std::vector<int> buttons;  // mouse buttons held
  std::vector<int> touches;  // touch ids held; the first also presses button 0, as the first finger does
  bool byEscape;             // else the game sends "exit"
};

void PrintTo(const HeldThroughClose& c, std::ostream* out) { *out << c.what; }

class PointersHeldThroughAClose : public KorvaniAppTest, public ::testing::WithParamInterface<HeldThroughClose> {
 protected:
  void touch(ofTouchEventArgs::Type type, int id, int x, int y) {
    ofTouchEventArgs t(type, static_cast<float>(x), static_cast<float>(y), id);
    if (type == ofTouchEventArgs::down) ofNotifyEvent(ofEvents().touchDown, t);
    if (type == ofTouchEventArgs::move) ofNotifyEvent(ofEvents().touchMoved, t);
    if (type == ofTouchEventArgs::up) ofNotifyEvent(ofEvents().touchUp, t);
  }
  // Every held pointer moves (a drag, a touch move), as it does while held.
  void moveAll(const HeldThroughClose& c, int x) {
    for (int b : c.buttons) app->mouseDragged(x, 500, b);
    for (int id : c.touches) touch(ofTouchEventArgs::move, id, x, 500);
    if (!c.touches.empty()) app->mouseDragged(x, 500, 0);
  }
  void started(const std::string& button) {
    std::string name = button;
    ::testing::internal::CaptureStdout();
    app->onMenuEvent(name);
    ::testing::internal::GetCapturedStdout();
  }
  void update() {
    ::testing::internal::CaptureStdout();
    app->update();
    ::testing::internal::GetCapturedStdout();
  }
};

TEST_P(PointersHeldThroughAClose, StayWithTheGameTheyPressed) {
  const HeldThroughClose& c = GetParam();
  started("chess");
  for (int b : c.buttons) app->mousePressed(100, 500, b);
  for (std::size_t i = 0; i < c.touches.size(); ++i) {
    touch(ofTouchEventArgs::down, c.touches[i], 100, 500);
    if (i == 0) app->mousePressed(100, 500, 0);
  }
  moveAll(c, 150);
  if (c.byEscape) {
    app->keyPressed(27);
  } else {
    ofSendMessage("exit");
  }
  moveAll(c, 200);  // before the close, the game still runs
  update();         // the close
  ASSERT_FALSE(app->currentEffect);
  EXPECT_TRUE(app->tracker.getBlobs().empty()) << "a finger held through the close left its blob";
  log.lines.clear();
  moveAll(c, 400);
  update();
  started("demo");  // the next game starts while the pointers are still held
  ASSERT_TRUE(app->currentEffect);
  EXPECT_TRUE(app->tracker.getBlobs().empty());
  moveAll(c, 600);
  update();
  for (int b : c.buttons) app->mouseReleased(700, 500, b);
  for (std::size_t i = 0; i < c.touches.size(); ++i) {
    touch(ofTouchEventArgs::up, c.touches[i], 700, 500);
    if (i == 0) app->mouseReleased(700, 500, 0);
  }
  update();
  std::vector<std::string> reached;
  for (const std::string& line : log.lines) {
    for (const char* held : {"menu drag", "menu release", "demo drag", "demo release", "demo blob"}) {
      if (line.rfind(held, 0) == 0) reached.push_back(line);
    }
  }
  EXPECT_EQ(reached, std::vector<std::string>{}) << c.what;
  // The next press after the lift acts as always, on the screen shown now.
  log.lines.clear();
  touch(ofTouchEventArgs::down, 1009, 800, 500);
  app->mousePressed(800, 500, 0);
  app->mouseDragged(810, 500, 0);
  app->mouseReleased(810, 500, 0);
  touch(ofTouchEventArgs::up, 1009, 810, 500);
  const std::vector<std::string> expected = {"demo blob",  "demo press 800,500 0", "menu press 800,500 0", "demo drag",
                                             "menu drag",  "demo release",         "menu release",
                                             "demo blob removed"};
  EXPECT_EQ(log.lines, expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    KorvaniApp, PointersHeldThroughAClose,
    ::testing::Values(HeldThroughClose{"the mouse, exit", {0}, {}, false},
                      HeldThroughClose{"the mouse, ESC", {0}, {}, true},
                      HeldThroughClose{"two mouse buttons, ESC", {0, 2}, {}, true},
                      HeldThroughClose{"one finger, exit", {}, {1001}, false},
                      HeldThroughClose{"one finger, ESC", {}, {1001}, true},
                      HeldThroughClose{"two fingers, exit", {}, {1001, 1002}, false},
                      HeldThroughClose{"a finger and the right button, ESC", {2}, {1001}, true}));

// A pointer held on the menu when a game starts (an earlier tap's click
// ended) stays with the menu: the game gets none of it, not even the press
// that a game taking touch presses is handed at its next update.
TEST_F(KorvaniAppTest, APointerHeldWhenAGameStartsStaysWithTheMenu) {
  ofTouchEventArgs down(ofTouchEventArgs::down, 300, 400, 1001);
  ofNotifyEvent(ofEvents().touchDown, down);
  app->mousePressed(300, 400, 0);
  app->mousePressed(300, 400, 2);
  std::string germs = "germs";
  ::testing::internal::CaptureStdout();
  app->onMenuEvent(germs);
  ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(app->currentEffect);
  EXPECT_TRUE(app->tracker.getBlobs().empty());
  log.lines.clear();
  app->update();
  ofTouchEventArgs moved(ofTouchEventArgs::move, 350, 400, 1001);
  ofNotifyEvent(ofEvents().touchMoved, moved);
  app->mouseDragged(350, 400, 0);
  app->mouseDragged(350, 400, 2);
  ofTouchEventArgs up(ofTouchEventArgs::up, 350, 400, 1001);
  ofNotifyEvent(ofEvents().touchUp, up);
  app->mouseReleased(350, 400, 0);
  app->mouseReleased(350, 400, 2);
  app->update();
  EXPECT_EQ(log.lines, std::vector<std::string>{});
  app->mousePressed(500, 600, 0);
  EXPECT_TRUE(log.has("germs press 500,600 0"));
}

// Fingers the application lets go of when the screen changes are let go of
// by the touch bridge too: the next finger on the menu acts as the mouse
// there, also when a finger is still resting on the table, or when the
// system never sent a finger's end. A finger resting on the menu itself
// still keeps others from acting as the mouse.
struct FingersAtAScreenChange {
  const char* what;
  bool endLost;      // else the held finger is lifted after the close
  bool liftedLater;  // the held finger is lifted only after the new tap
};

void PrintTo(const FingersAtAScreenChange& c, std::ostream* out) { *out << c.what; }

class FingersForgottenAtAScreenChange : public KorvaniAppTest,
                                        public ::testing::WithParamInterface<FingersAtAScreenChange> {};

TEST_P(FingersForgottenAtAScreenChange, LeaveTheNextFingerFreeToActAsTheMouse) {
  const FingersAtAScreenChange& c = GetParam();
  TouchTranslator translator(
      {[](const TouchPoint& p) {
         const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
         if (p.phase == TouchPhase::Down) {
           ofTouchEventArgs t(ofTouchEventArgs::down, x, y, p.id);
           ofNotifyEvent(ofEvents().touchDown, t);
         } else if (p.phase == TouchPhase::Moved) {
           ofTouchEventArgs t(ofTouchEventArgs::move, x, y, p.id);
           ofNotifyEvent(ofEvents().touchMoved, t);
         } else {
           ofTouchEventArgs t(ofTouchEventArgs::up, x, y, p.id);
           ofNotifyEvent(ofEvents().touchUp, t);
         }
       },
       [this](MouseAction a, int x, int y, int button) {
         if (a == MouseAction::Pressed) app->mousePressed(x, y, button);
         if (a == MouseAction::Dragged) app->mouseDragged(x, y, button);
         if (a == MouseAction::Released) app->mouseReleased(x, y, button);
       }});
  app->forgetTouches = [&] { translator.forgetAll(); };
  startAndCapture("chess");
  translator.handle(XI_TouchBegin, 1, 100, 500);
  translator.handle(XI_TouchBegin, 2, 200, 500);
  if (c.endLost) translator.handle(XI_TouchEnd, 2, 200, 500);  // the end of finger 1 never comes
  app->keyPressed(27);
  ::testing::internal::CaptureStdout();
  app->update();  // the close
  ::testing::internal::GetCapturedStdout();
  ASSERT_FALSE(app->currentEffect);
  if (!c.endLost && !c.liftedLater) {
    translator.handle(XI_TouchEnd, 1, 100, 500);
    translator.handle(XI_TouchEnd, 2, 200, 500);
  }
  log.lines.clear();
  translator.handle(XI_TouchBegin, 3, 800, 500);
  translator.handle(XI_TouchUpdate, 3, 801, 500);
  translator.handle(XI_TouchEnd, 3, 801, 500);
  if (c.liftedLater) {
    translator.handle(XI_TouchUpdate, 1, 120, 500);
    translator.handle(XI_TouchEnd, 1, 120, 500);
    translator.handle(XI_TouchEnd, 2, 200, 500);
  }
  const std::vector<std::string> expected = {"menu press 800,500 0", "menu drag", "menu release"};
  EXPECT_EQ(log.lines, expected) << c.what;
  // On the menu itself, a finger resting keeps the next one from the mouse.
  log.lines.clear();
  translator.handle(XI_TouchBegin, 4, 300, 500);
  translator.handle(XI_TouchBegin, 5, 900, 500);
  translator.handle(XI_TouchEnd, 5, 900, 500);
  translator.handle(XI_TouchEnd, 4, 300, 500);
  const std::vector<std::string> resting = {"menu press 300,500 0", "menu release"};
  EXPECT_EQ(log.lines, resting) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    KorvaniApp, FingersForgottenAtAScreenChange,
    ::testing::Values(FingersAtAScreenChange{"two fingers held through ESC, lifted after it", false, false},
                      FingersAtAScreenChange{"two fingers held through ESC, lifted after the next tap", false, true},
                      FingersAtAScreenChange{"a finger whose end was lost, then ESC", true, false}));

TEST_F(KorvaniAppTest, InputGoesToTheGameFirstAndMovesOnlyToTheGame) {
  startAndCapture("fish");
  app->currentEffect.reset();
  startAndCapture("chess");
  log.lines.clear();
  app->mousePressed(5, 6, 0);
  app->mouseMoved(7, 8);
  app->keyPressed('a');
  std::vector<std::string> expected = {"chess press 5,6 0", "menu press 5,6 0", "chess move", "menu key 97",
                                       "chess key 97"};
  EXPECT_EQ(log.lines, expected);
}

TEST_F(KorvaniAppTest, GermsGameGetsOnePressPerTouchDownInIdOrder) {
  startAndCapture("germs");
  log.lines.clear();
  ofTouchEventArgs b(ofTouchEventArgs::down, 300, 400, 1002);
  ofTouchEventArgs a(ofTouchEventArgs::down, 100, 200, 1001);
  ofTouchEventArgs again(ofTouchEventArgs::down, 900, 900, 1001);
  app->onTouchDown(b);
  app->onTouchDown(a);
  app->onTouchDown(again);  // same id in one frame keeps its first position
  log.lines.clear();
  app->update();
  std::vector<std::string> expected = {"germs press 100,200 7", "germs press 300,400 7"};
  EXPECT_EQ(log.lines, expected);
  log.lines.clear();
  app->update();
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(KorvaniAppTest, ZeroWidthResizeIsForwardedWithoutResizingTheWindow) {
  startAndCapture("chess");
  log.lines.clear();
  app->windowResized(0, 0);
  EXPECT_TRUE(log.has("chess resized 0x0"));
}

TEST_F(KorvaniAppTest, LaboratoryHidesTheMenuAndItsEndBringsItBack) {
  fs::path lab = dir / "lab";
  std::ofstream(lab) << "#!/bin/sh\nexit 0\n";
  fs::permissions(lab, fs::perms::owner_all);
  app->labProgramPath = lab.string();
  startAndCapture("lab");
  EXPECT_FALSE(app->currentEffect);
  EXPECT_TRUE(log.has("lab loading on"));
  EXPECT_TRUE(log.has("menu hide"));
  ASSERT_TRUE(app->labProcess.started());
  app->labProcess.wait(5000);
  log.lines.clear();
  ::testing::internal::CaptureStdout();
  app->update();
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("LAB EXIT!\n"), std::string::npos);
  EXPECT_TRUE(log.has("menu show"));
  EXPECT_FALSE(app->labProcess.started());
}

TEST_F(KorvaniAppTest, MissingLaboratoryChangesNothing) {
  app->labProgramPath = (dir / "no-lab").string();
  startAndCapture("lab");
  EXPECT_FALSE(log.has("menu hide"));
  EXPECT_FALSE(app->labProcess.started());
}

// A game chosen on the menu hides it; the hidden menu is not updated until
// the game has closed and the menu is back.
TEST_F(KorvaniAppTest, TheHiddenMenuIsNotUpdatedWhileAGameRuns) {
  auto* fake = static_cast<FakeMenu*>(app->menu.get());
  const int before = fake->updates;
  app->update();
  EXPECT_EQ(fake->updates, before + 1);
  std::string button = "stay";
  ::testing::internal::CaptureStdout();
  app->onMenuEvent(button);
  ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(app->currentEffect);
  EXPECT_FALSE(fake->isShown());
  for (int i = 0; i < 5; ++i) app->update();
  EXPECT_EQ(fake->updates, before + 1);
  app->keyPressed(27);
  ::testing::internal::CaptureStdout();
  app->update();  // the game closes and the menu is back, updated from this frame on
  ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(app->currentEffect);
  EXPECT_TRUE(fake->isShown());
  EXPECT_EQ(fake->updates, before + 2);
}

// How long the loop may sleep when nothing was drawn: what the shown menu
// or the running game says, nothing while a touch or a close waits.
TEST_F(KorvaniAppTest, TheLoopSleepsAsLongAsTheMenuOrTheRunningGameAllows) {
  auto* fake = static_cast<FakeMenu*>(app->menu.get());
  fake->idleWait = 40;
  EXPECT_EQ(app->idleWaitMillis(), 40u);
  ofTouchEventArgs down(ofTouchEventArgs::down, 960, 540, 1);
  ofNotifyEvent(ofEvents().touchDown, down);
  EXPECT_EQ(app->idleWaitMillis(), 0u);  // the touch is handed on at the next update
  app->update();
  EXPECT_EQ(app->idleWaitMillis(), 40u);
  startAndCapture("stay");
  EXPECT_EQ(app->idleWaitMillis(), 0u);  // the game cannot tell
  static_cast<EffectRecorder<5>*>(app->currentEffect.get())->idleWait = ofBaseApp::kWaitForInput;
  EXPECT_EQ(app->idleWaitMillis(), ofBaseApp::kWaitForInput);
  app->keyPressed(27);
  EXPECT_EQ(app->idleWaitMillis(), 0u);  // the close waits for the next update
}
