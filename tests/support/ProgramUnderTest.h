#pragma once
// End-to-end harness for the main program under an X server.
//
// ProgramUnderTest is a gtest fixture: a temporary installation of
// build/bin/Tesmira with its sample content (tests/support/SampleContent.h),
// its own TESMIRA_PROGRAMDATA and TESMIRA_LOCK_DIR, and the stub laboratory
// program when the test defines STUB_WINDOW. A test starts the program, drives
// it through xdotool at points of the 1920 x 1080 design frame fitted into the
// screen, and reads its output (stdout and stderr) and what the screen shows:
//
//   class ChessScreen : public ProgramUnderTest {
//    protected:
//     ChessScreen() { contentGames = "chess"; }  // generate only what the test needs
//   };
//   TEST_F(ChessScreen, Opens) {
//     start();
//     ASSERT_TRUE(openGame("chess")) << output();      // menu -> its page -> tap -> "Effect started: chess"
//     EXPECT_TRUE(showsBackdropOf("chess"));           // the game's own backdrop colour is on screen
//     EXPECT_GT(shareIn({660, 60, 600, 140}, backdropColour("chess")), 0.5);  // a design-frame rectangle
//     dragScene({400, 500}, {900, 500}, 10);
//   }
//
// A failed test leaves a screenshot beside the test log
// (build/Testing/Temporary/<suite>.<test>.png). useDisplay(width, height)
// runs the program on an Xvfb of its own of that size, for the mapping on
// wider or taller screens, and for every test that moves the pointer or
// reads screenshots: the suite runs tests side by side, and on a shared
// display another test's window or pointer would take its taps and fill
// its screenshots.

#include "platform/process/ChildProcess.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/XvfbDisplay.h"
#include "tools/content/Backdrop.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <X11/Xlib.h>
#undef None
#undef Bool
#undef Status

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

using namespace std::chrono_literals;

struct ScenePoint {
  float x = 0, y = 0;
};
// A rectangle of the design frame; the default is the whole frame.
struct SceneRect {
  float x = 0, y = 0, w = 1920, h = 1080;
};

inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

inline int runCommand(const std::string& command) { return std::system(command.c_str()); }

inline std::string commandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class ProgramUnderTest : public ::testing::Test {
 protected:
  // make-sample-content's --games value for this installation ("" = every
  // game, "none" = the shell alone). Set it in the test's constructor.
  std::string contentGames = "none";
  // How long start(), waitForMenu() and openGame() wait for the program
  // (software GL on two busy cores can take seconds for a frame). Waits end
  // as soon as the program says what they wait for, so a long bound costs
  // nothing when things go well.
  std::chrono::milliseconds patience = 120s;

  void SetUp() override {
    namespace fs = std::filesystem;
    if (const char* display = std::getenv("DISPLAY")) previousDisplay_ = display;
    ASSERT_FALSE(previousDisplay_.empty()) << "needs an X display (./test starts Xvfb)";
    std::string pattern = (fs::temp_directory_path() / "tesmira-e2e-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    fs::copy_file(buildFolder() / "bin/Tesmira", root / "Tesmira");
#ifdef STUB_WINDOW
    fs::create_directories(root / "lab");
    fs::copy_file(STUB_WINDOW, root / "lab" / "lab");
#endif
    const fs::path shared = sharedSampleContent(contentGames);
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed";
    fs::copy(shared, root / "data", fs::copy_options::recursive);
    // The chess engine's files, which the generator writes beside the data
    // folder, go beside the program as in the sample installation.
    for (const char* name : {"chess_engine.ini", "chess_book.txt"}) {
      if (fs::is_regular_file(shared.parent_path() / name)) fs::copy_file(shared.parent_path() / name, root / name);
    }
    setenv("TESMIRA_PROGRAMDATA", (root / "programdata").c_str(), 1);
    // The files the games need in the working folder, as ./run places them.
    ASSERT_TRUE(seedWorkFolder(data(), workFolder())) << "make-sample-content --seed-work-folder failed";
    setenv("TESMIRA_LOCK_DIR", root.c_str(), 1);
    setenv("STUB_GAME_LIFETIME_MS", "2500", 1);
    setenv("TESMIRA_DIALOG_ANSWER", "no", 1);
    setenv("TESMIRA_FILE_DIALOG_ANSWER", "cancel", 1);
    FailureScreenshots::installOnce();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FailureScreenshots::beginTest(info ? std::string(info->test_suite_name()) + "." + info->name() : "test");
    current() = this;
  }

  void TearDown() override {
    current() = nullptr;
    if (program.isRunning()) program.end(500);
    if (!touchPipe_.empty()) unsetenv("TESMIRA_TOUCH_INPUT");
    if (!previousDisplay_.empty()) setenv("DISPLAY", previousDisplay_.c_str(), 1);
    ownDisplay_.reset();
    if (!root.empty()) std::filesystem::remove_all(root);
  }

  // Runs everything that follows on an Xvfb of its own of this size. Call
  // before start().
  void useDisplay(int width, int height) {
    ownDisplay_ = std::make_unique<XvfbDisplay>(width, height);
    ASSERT_FALSE(ownDisplay_->name().empty()) << "Xvfb " << width << "x" << height << " did not start";
    setenv("DISPLAY", ownDisplay_->name().c_str(), 1);
  }

  // The installation's generated data folder.
  std::filesystem::path data() const { return root / "data"; }
  // Its working folder (TESMIRA_PROGRAMDATA's "Quarn Games/Tesmira").
  std::filesystem::path workFolder() const { return root / "programdata" / "Quarn Games" / "Tesmira"; }

  // Changes the effect type of the "settings_fx.xml" entry with this button
  // name (before start()).
  void setEffectType(const std::string& buttonName, const std::string& effectType) {
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile((data() / "settings_fx.xml").string()));
    bool found = false;
    for (TiXmlElement* e = doc.FirstChildElement("effect"); e; e = e->NextSiblingElement("effect")) {
      TiXmlElement* button = e->FirstChildElement("buttonName");
      TiXmlElement* type = e->FirstChildElement("effectType");
      if (!button || !type || !button->GetText() || buttonName != button->GetText()) continue;
      type->Clear();
      type->LinkEndChild(new TiXmlText(effectType));
      found = true;
    }
    ASSERT_TRUE(found) << "no entry with button " << buttonName;
    ASSERT_TRUE(doc.SaveFile());
  }

  // Starts the program (its output goes to out.txt) and waits for its window.
  void start(const std::vector<std::string>& arguments = {}) {
    std::string command = "exec " + quoted(root / "Tesmira");
    for (const std::string& a : arguments) command += " '" + a + "'";
    command += " > " + quoted(root / "out.txt") + " 2>&1";
    // exec keeps the process id, so the window carries the id we know.
    ASSERT_TRUE(program.start("/bin/sh", {"-c", command}));
    ASSERT_TRUE(waitUntil([&] { return !programWindow().empty(); }, patience)) << "no window; output:\n" << output();
  }
  // The program's top-level window (found by the process id it carries) on
  // the current display, as xdotool's window id; empty before it exists.
  // (The platform's lookup keeps one connection to the first display, so the
  // harness asks xdotool, which follows useDisplay.)
  std::string programWindow() const {
    std::istringstream ids(commandOutput("xdotool search --pid " + std::to_string(program.pid()) + " 2>/dev/null"));
    std::string id;
    ids >> id;
    return id;
  }

  std::string output() const {
    std::ifstream in(root / "out.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The output's length now: later waits can look only at what follows.
  std::size_t outputMark() const { return output().size(); }
  // Waits until `text` appears in the output after `from`; gives up at once
  // when the program has ended (a crash fails the test without waiting out
  // the limit).
  bool waitForOutput(const std::string& text, std::chrono::milliseconds limit, std::size_t from = 0) {
    const auto printed = [&] { return output().find(text, from) != std::string::npos; };
    waitUntil([&] { return printed() || !program.isRunning(); }, limit);
    return printed();
  }
  // Waits until the menu takes input: its latest "takes input" line (the
  // intro is over, or a game or the laboratory has closed) follows its latest
  // "hidden" line.
  bool waitForMenu() {
    const auto takesInput = [&] {
      const std::string out = output();
      const std::size_t taking = out.rfind("menu: takes input");
      const std::size_t hidden = out.rfind("menu: hidden");
      return taking != std::string::npos && (hidden == std::string::npos || hidden < taking);
    };
    waitUntil([&] { return takesInput() || !program.isRunning(); }, patience);
    return takesInput();
  }

  // ---- input at design-frame points ----
  void screenSize(float& width, float& height) const {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
      width = 1920, height = 1080;
      return;
    }
    width = static_cast<float>(DisplayWidth(d, DefaultScreen(d)));
    height = static_cast<float>(DisplayHeight(d, DefaultScreen(d)));
    XCloseDisplay(d);
  }
  // The screen pixel of a point of the 1920 x 1080 frame fitted (centred,
  // aspect kept) into the screen.
  void toScreen(ScenePoint p, int& x, int& y) const {
    float w, h;
    screenSize(w, h);
    const float scale = std::min(w / 1920, h / 1080);
    x = static_cast<int>((w - 1920 * scale) / 2 + p.x * scale);
    y = static_cast<int>((h - 1080 * scale) / 2 + p.y * scale);
  }
  // The design-frame point of a screen pixel (toScreen's inverse).
  ScenePoint toScene(double x, double y) const {
    float w, h;
    screenSize(w, h);
    const float scale = std::min(w / 1920, h / 1080);
    return {static_cast<float>((x - (w - 1920 * scale) / 2) / scale), static_cast<float>((y - (h - 1080 * scale) / 2) / scale)};
  }
  void xdotool(const std::string& args) { runCommand("xdotool " + args + " >/dev/null 2>&1"); }
  // Moves the pointer to a screen pixel. Each xdotool run ends by waiting
  // for the server to have handled its requests, so a later press or click
  // always follows the move. (xdotool's own --sync is not used: it can wait
  // 15 s for a motion that never comes, e.g. back to where the pointer
  // started.)
  void movePointer(int x, int y) { xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y)); }
  void moveScene(ScenePoint p) {
    int x, y;
    toScreen(p, x, y);
    movePointer(x, y);
  }
  void pressScene(ScenePoint p) {
    moveScene(p);
    xdotool("mousedown 1");
  }
  void releaseScene() { xdotool("mouseup 1"); }
  void clickScene(float sx, float sy) {
    moveScene({sx, sy});
    xdotool("click 1");
  }
  // Press at `from`, move in `steps` even steps to `to`, release.
  void dragScene(ScenePoint from, ScenePoint to, int steps = 10) {
    pressScene(from);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      moveScene({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    releaseScene();
  }
  // ---- fingers ----
  // A virtual display has no touch screen: the program started after this
  // reads its finger touches from a pipe of the installation instead
  // (TESMIRA_TOUCH_INPUT, platform/touch/PipeTouchSource.h), and fingers()
  // writes them there. The first finger also acts as the mouse, as on a
  // touch screen.
  void useTouchPipe() {
    touchPipe_ = (root / "touches").string();
    ASSERT_EQ(::mkfifo(touchPipe_.c_str(), 0600), 0);
    setenv("TESMIRA_TOUCH_INPUT", touchPipe_.c_str(), 1);
  }
  // One touch event at a design-frame point: "begin", "update" or "end" of
  // the system's touch number `finger`.
  std::string fingerLine(const std::string& phase, int finger, ScenePoint p) const {
    int x = 0, y = 0;
    toScreen(p, x, y);
    return phase + " " + std::to_string(finger) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  // Writes touch lines in one piece: the program takes them all in one
  // frame (at most PIPE_BUF bytes).
  void fingers(const std::string& lines) {
    ASSERT_FALSE(touchPipe_.empty()) << "useTouchPipe() first";
    ASSERT_LE(lines.size(), static_cast<std::size_t>(PIPE_BUF)) << "one write must stay whole";
    const int fd = ::open(touchPipe_.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0) << "the program does not read its touch pipe";
    EXPECT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    ::close(fd);
  }

  // Press at `at`, run `whileHeld` (wait there for what the hold should do),
  // then release.
  void holdScene(ScenePoint at, const std::function<void()>& whileHeld) {
    pressScene(at);
    if (whileHeld) whileHeld();
    releaseScene();
  }
  void pressKey(const std::string& key) {
    xdotool("windowfocus --sync " + programWindow());
    xdotool("key " + key);
  }

  // ---- the menu ----
  // Where the menu's button "button_game_<type>" lies in the generated menu
  // scene: its top-left corner and size (scene pixels; x >= 1920 on the
  // second page). False when the content has no such button.
  bool gameButton(const std::string& effectType, ScenePoint& corner, ScenePoint& size) const {
    namespace fs = std::filesystem;
    TiXmlDocument doc;
    const fs::path file = data() / "mainMenuZR/objects/buttons" / ("button_game_" + effectType + ".xml");
    if (!doc.LoadFile(file.string()) || doc.RootElement() == nullptr) return false;
    TiXmlElement* pos = doc.RootElement()->FirstChildElement("currentPos");
    TiXmlElement* picture = doc.RootElement()->FirstChildElement("fileName");
    if (pos == nullptr || picture == nullptr || picture->GetText() == nullptr) return false;
    double x = 0, y = 0;
    pos->QueryDoubleAttribute("x", &x);
    pos->QueryDoubleAttribute("y", &y);
    corner = {static_cast<float>(x), static_cast<float>(y)};
    // The picture's size from its PNG header.
    std::ifstream png(data() / picture->GetText(), std::ios::binary);
    unsigned char header[24] = {};
    if (!png.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    auto big = [&](int at) {
      return static_cast<float>((std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
                                (std::uint32_t(header[at + 2]) << 8) | header[at + 3]);
    };
    size = {big(16), big(20)};
    return size.x > 0 && size.y > 0;
  }
  // The page the menu last reported at rest (0 until it reports another).
  int menuPage() const {
    const std::string out = output();
    const std::size_t at = out.rfind("menu: page ");
    return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + 11);
  }
  // Swipes the menu to the page (0 or 1) and waits until it is at rest there.
  // A swipe that a loaded machine lets end short of the page is tried again.
  bool showMenuPage(int page) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (menuPage() == page) return true;
      const std::size_t mark = outputMark();
      // A swipe across the empty lower band, clear of buttons and mascot.
      if (page == 1) {
        dragScene({1300, 1050}, {300, 1050}, 12);
      } else {
        dragScene({300, 1050}, {1300, 1050}, 12);
      }
      if (waitForOutput("menu: page " + std::to_string(page) + " at rest", 20s, mark)) return true;
    }
    return menuPage() == page;
  }
  // From the menu: goes to the page that holds the game's button and taps
  // it. Does not wait for the game.
  bool tapGameButton(const std::string& effectType) {
    ScenePoint corner, size;
    if (!gameButton(effectType, corner, size)) {
      ADD_FAILURE() << "the menu content has no button_game_" << effectType;
      return false;
    }
    if (!waitForMenu()) {
      ADD_FAILURE() << "the menu never took input; output:\n" << output();
      return false;
    }
    const int page = corner.x >= 1920 ? 1 : 0;
    if (!showMenuPage(page)) {
      ADD_FAILURE() << "the menu did not come to rest on page " << page << "; output:\n" << output();
      return false;
    }
    clickScene(corner.x - 1920 * page + size.x / 2, corner.y + size.y / 2);
    return true;
  }
  // tapGameButton, then waits for "Effect started: <type>". False when the
  // program answers "ERROR: Unknown effect. Ignoring." or nothing starts.
  bool openGame(const std::string& effectType) {
    const std::size_t mark = outputMark();
    if (!tapGameButton(effectType)) return false;
    const std::string started = "Effect started: " + effectType + "\n";
    waitUntil(
        [&] {
          const std::string out = output();
          return out.find(started, mark) != std::string::npos ||
                 out.find("ERROR: Unknown effect. Ignoring.", mark) != std::string::npos || !program.isRunning();
        },
        patience);
    return output().find(started, mark) != std::string::npos;
  }

  // Opens a game whose button lies on the menu's second page: once the menu
  // takes input, swipes it there (the swipe tried again when a loaded
  // machine let the menu rest short of the page), taps the button and waits
  // for "Effect started: <type>" (openGame). With `restLine` (the game's
  // "<Game>: <state> at rest"), also waits for that line after the start.
  bool open(const std::string& effectType, const std::string& restLine = "") {
    if (!waitForMenu()) return false;
    for (int attempt = 0; attempt < 3 && menuPage() != 1; ++attempt) showMenuPage(1);
    const std::size_t mark = outputMark();
    return openGame(effectType) && (restLine.empty() || waitForOutput(restLine, patience, mark));
  }

  // ---- what the screen shows ----
  bool screenshot(const std::filesystem::path& png) {
    return runCommand("import -window root " + quoted(png) + " 2>/dev/null") == 0;
  }
  // The screen's pixels in a design-frame rectangle (tests/support/ScreenPixels.h).
  ScreenSamples samplesIn(SceneRect rect) const {
    int x0, y0, x1, y1;
    toScreen({rect.x, rect.y}, x0, y0);
    toScreen({rect.x + rect.w, rect.y + rect.h}, x1, y1);
    return readScreen(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0));
  }
  // Share (0..1) of the screen's pixels in a design-frame rectangle that
  // match; with `centre`, where the matching pixels' centre lies in the
  // design frame (left alone when none matches). Sampled evenly: a big
  // rectangle costs no more than a small one, so it can be polled.
  double shareIn(SceneRect rect, const std::function<bool(const Rgba&)>& matches, ScenePoint* centre = nullptr) const {
    double sx = 0, sy = 0;
    const double share = shareOf(samplesIn(rect), matches, &sx, &sy);
    if (centre != nullptr && share > 0) *centre = toScene(sx, sy);
    return share;
  }
  // The same for pixels within `tolerance` of the colour on every channel.
  double shareIn(SceneRect rect, Rgba colour, int tolerance = 12, ScenePoint* centre = nullptr) const {
    return shareIn(rect, [&](const Rgba& c) { return colourNear(c, colour, tolerance); }, centre);
  }
  // Waits until at least `atLeast` of the rectangle shows the colour.
  bool waitForShare(SceneRect rect, Rgba colour, double atLeast, std::chrono::milliseconds limit,
                    int tolerance = 12) const {
    return waitUntil([&] { return shareIn(rect, colour, tolerance) >= atLeast; }, limit);
  }
  // Waits until the rectangle shows the same pixels in two looks half a
  // second apart: what moved there (an animation, particles) has come to rest.
  bool waitForStill(SceneRect rect, std::chrono::milliseconds limit) const {
    std::vector<Rgba> before;
    return waitUntil(
        [&] {
          const std::vector<Rgba> now = samplesIn(rect).pixels;
          const bool still = !now.empty() && now.size() == before.size() &&
                             std::equal(now.begin(), now.end(), before.begin(), [](const Rgba& a, const Rgba& b) {
                               return a.r == b.r && a.g == b.g && a.b == b.b;
                             });
          before = now;
          if (!still) std::this_thread::sleep_for(500ms);
          return still;
        },
        limit);
  }
  // Distinct colours on the screen (sampled): a blank frame has one or two.
  std::size_t screenColours() const { return distinctColours(samplesIn({})); }
  // Whether the game's generated backdrop (tools/content/Backdrop.h) fills
  // at least `share` of the screen, waiting up to `limit` for it.
  bool showsBackdropOf(const std::string& effectType, double share = 0.3, std::chrono::milliseconds limit = 10s) {
    return waitForShare({}, backdropColour(effectType), share, limit, 3);
  }

  // Beside the test log: build/Testing/Temporary/<suite>.<test>.png.
  static std::filesystem::path failureScreenshotPath(std::string name) {
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    return buildFolder() / "Testing/Temporary" / (name + ".png");
  }

  std::filesystem::path root;
  ChildProcess program;

 private:
  // Takes the screenshot at a test's first failure, while the screen still
  // shows what went wrong.
  class FailureScreenshots : public ::testing::EmptyTestEventListener {
   public:
    static void installOnce() {
      static bool installed = false;
      if (installed) return;
      installed = true;
      ::testing::UnitTest::GetInstance()->listeners().Append(new FailureScreenshots);
    }
    // The test's name is given by SetUp: this runs with gtest's own lock
    // held, so asking gtest for the current test here would wait for ever.
    static void beginTest(const std::string& name) {
      taken() = false;
      testName() = name;
    }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
      ProgramUnderTest* test = current();
      if (!result.failed() || taken() || test == nullptr || test->root.empty()) return;
      taken() = true;
      const std::filesystem::path shot = failureScreenshotPath(testName());
      std::error_code ignored;
      std::filesystem::create_directories(shot.parent_path(), ignored);
      if (test->screenshot(shot)) std::printf("Screenshot at the first failure: %s\n", shot.c_str());
    }

   private:
    static bool& taken() {
      static bool value = false;
      return value;
    }
    static std::string& testName() {
      static std::string value;
      return value;
    }
  };
  static ProgramUnderTest*& current() {
    static ProgramUnderTest* test = nullptr;
    return test;
  }

  std::string previousDisplay_;
  std::unique_ptr<XvfbDisplay> ownDisplay_;
  std::string touchPipe_;

 protected:
  // ---- lines counted ----
  // How many times `line` stands in the output after `from`. A screen says
  // "<Game>: <state> at rest" again each time it settles, so a wait for a
  // screen compares a count taken before the tap with the count after it
  // rather than looking for any occurrence.
  std::size_t lineCount(const std::string& line, std::size_t from = 0) const {
    const std::string out = output();
    std::size_t n = 0;
    for (std::size_t at = out.find(line, from); at != std::string::npos; at = out.find(line, at + 1)) ++n;
    return n;
  }
  // Waits until `line` stands `times` times in the output after `from`;
  // gives up at once when the program has ended.
  bool waitForLineCount(const std::string& line, std::size_t times, std::chrono::milliseconds limit,
                        std::size_t from = 0) {
    const auto enough = [&] { return lineCount(line, from) >= times; };
    waitUntil([&] { return enough() || !program.isRunning(); }, limit);
    return enough();
  }
  // Waits until the screen the tap is for says it is at rest (`restLine`
  // comes after the output position `since`), then taps the design-frame
  // point until `word` comes once more than before the tap. One tap is the
  // normal path; a tap a loaded machine loses is repeated after
  // `retryAfter`. `since` becomes the output's length at the tap, where the
  // next screen's at-rest line is looked for:
  //
  //   std::size_t since = 0;
  //   tapWhenAtRest({960, 520}, "Chess: start menu at rest", since, "message = select_play");
  //   tapWhenAtRest({740, 520}, "Chess: player menu at rest", since, "message = select_one_player");
  bool tapWhenAtRest(ScenePoint point, const std::string& restLine, std::size_t& since, const std::string& word,
                     int attempts = 6, std::chrono::milliseconds retryAfter = 20s) {
    if (!waitForLineCount(restLine, 1, patience, since)) return false;
    since = outputMark();
    const std::size_t before = lineCount(word);
    for (int i = 0; i < attempts; ++i) {
      clickScene(point.x, point.y);
      if (waitForLineCount(word, before + 1, retryAfter)) return true;
    }
    return false;
  }
};

}  // namespace test_support
