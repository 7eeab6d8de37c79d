// The main program end to end under an X server: it starts on the sample
// content, opens its "Korvani" window marked with its process id, shows the
// menu, starts entries by their buttons, runs the laboratory and ends on ESC.

#include "platform/process/ChildProcess.h"
#include "platform/process/ProcessList.h"
#include "platform/x11/ProcessWindow.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Bool
#undef Status

#include <chrono>
#include <algorithm>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kBin = fs::path(TESMIRA_BINARY_DIR) / "bin";

std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

int run(const std::string& command) { return std::system(command.c_str()); }

// An installation in a folder of its own: the program, its data, a laboratory.
class Installation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (./test starts Xvfb)";
    char pattern[] = "/tmp/tesmira-e2e-XXXXXX";
    root = mkdtemp(pattern);
    fs::copy_file(kBin / "Tesmira", root / "Tesmira");
    fs::create_directories(root / "lab");
    fs::copy_file(STUB_WINDOW, root / "lab" / "lab");
    ASSERT_EQ(run((kBin / "make-sample-content").string() + " " + (root / "data").string() + " >/dev/null"), 0);
    setenv("TESMIRA_PROGRAMDATA", (root / "programdata").c_str(), 1);
    // The robot game's sample maps, with their times, as ./run places them.
    fs::path maps = root / "programdata" / "Quarn Games" / "Tesmira" / "Robby" / "maps";
    fs::create_directories(maps);
    ASSERT_EQ(run("cp -p '" + (root / "data" / "Robby" / "sample_maps").string() + "'/*.zip '" + maps.string() + "/'"),
              0);
    setenv("TESMIRA_LOCK_DIR", root.c_str(), 1);
    setenv("STUB_GAME_LIFETIME_MS", "2500", 1);
    setenv("TESMIRA_DIALOG_ANSWER", "no", 1);
  }
  void TearDown() override {
    if (game.isRunning()) game.end(500);
    if (!root.empty()) fs::remove_all(root);
  }
  void start() {
    // exec keeps the process id, so the window carries the id we know.
    ASSERT_TRUE(game.start(
        "/bin/sh", {"-c", "exec '" + (root / "Tesmira").string() + "' > '" + (root / "out.txt").string() + "' 2>&1"}));
    ASSERT_TRUE(waitFor([&] { return findProcessWindow(uint32_t(game.pid())) != 0; }, 20s)) << "no window; output:\n"
                                                                                            << output();
  }
  std::string output() const { return readAll(root / "out.txt"); }
  void xdotool(const std::string& args) { run("xdotool " + args + " >/dev/null 2>&1"); }
  // A click at a point of the 1920 x 1080 menu scene, fitted into the screen.
  void clickScene(float sx, float sy) {
    Display* d = XOpenDisplay(nullptr);
    float w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    XCloseDisplay(d);
    float scale = std::min(w / 1920, h / 1080);
    int x = int((w - 1920 * scale) / 2 + sx * scale), y = int((h - 1080 * scale) / 2 + sy * scale);
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(100ms);
    xdotool("click 1");
  }
  void pressKey(const std::string& key) {
    xdotool("windowfocus --sync " + std::to_string(findProcessWindow(uint32_t(game.pid()))));
    xdotool("key " + key);
  }
  // Distinct colours in a screenshot of the whole screen.
  size_t screenColours() {
    fs::path shot = root / "shot.txt";
    run("import -window root -depth 8 -resize 240x135 txt:- 2>/dev/null | awk 'NR>1{print $3}' > '" + shot.string() +
        "'");
    std::ifstream in(shot);
    std::set<std::string> colours;
    for (std::string c; in >> c;) colours.insert(c);
    return colours.size();
  }

  fs::path root;
  ChildProcess game;
};

}  // namespace

TEST_F(Installation, OpensItsWindowShowsTheMenuAndEndsOnEscape) {
  // No sound device, on any machine: the sound library's back end is pointed
  // at a device name that does not exist.
  const fs::path soundConf = root / "alsoft.conf";
  std::ofstream(soundConf) << "[general]\ndrivers=alsa\n[alsa]\ndevice=tesmira-no-such-pcm\n";
  setenv("ALSOFT_CONF", soundConf.c_str(), 1);
  start();
  XWindowId window = findProcessWindow(uint32_t(game.pid()));
  Display* d = XOpenDisplay(nullptr);
  ASSERT_NE(d, nullptr);
  char* name = nullptr;
  XFetchName(d, window, &name);
  EXPECT_STREQ(name ? name : "", "Korvani");
  if (name) XFree(name);
  XWindowAttributes attributes;
  XGetWindowAttributes(d, window, &attributes);
  int screenW = DisplayWidth(d, DefaultScreen(d)), screenH = DisplayHeight(d, DefaultScreen(d));
  XCloseDisplay(d);

  // The intro ends and the menu with its buttons is drawn: many colours, not a blank frame.
  EXPECT_TRUE(waitFor([&] { return screenColours() > 20; }, 15s)) << output();
  EXPECT_NE(output().find("swidth: " + std::to_string(screenW)), std::string::npos) << output();
  (void)screenH;

  pressKey("Escape");
  EXPECT_TRUE(game.wait(10000)) << output();
  EXPECT_EQ(game.exitCode(), 0);
  unsetenv("ALSOFT_CONF");

  // A start without a sound device is quiet: the toolkit's one notice, and no
  // line of the sound libraries' own.
  const std::string printed = output();
  EXPECT_NE(printed.find("no audio device; sounds play silently"), std::string::npos) << printed;
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.rfind("ALSA lib ", 0), 0u) << line;
    EXPECT_NE(line.rfind("AL lib: ", 0), 0u) << line;
  }
}

TEST_F(Installation, SecondStartReturnsAtOnce) {
  start();
  ChildProcess second;
  ASSERT_TRUE(second.start((root / "Tesmira").string()));
  EXPECT_TRUE(second.wait(5000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(game.isRunning());
}

TEST_F(Installation, GameButtonsStartEntriesAndTheLaboratoryComesAndGoes) {
  start();
  // The chess button of the first page; chess is not built into the program
  // yet. The menu takes taps once its intro is over (the first start also
  // builds the scene's cache), so tap until it answers.
  auto unknown = [&] { return output().find("ERROR: Unknown effect. Ignoring.") != std::string::npos; };
  for (int tap = 0; tap < 20 && !unknown(); ++tap) {
    clickScene(170 + 3 * 420 + 160, 390 + 160);
    waitFor(unknown, 1500ms);
  }
  ASSERT_TRUE(unknown()) << output();

  // The laboratory button: the stub laboratory opens its window, ends, and the menu is back.
  clickScene(170 + 160, 390 + 160);
  EXPECT_TRUE(waitFor([&] { return !findProcessIds(std::string("lab")).empty(); }, 5s)) << output();
  EXPECT_TRUE(waitFor([&] { return output().find("LAB EXIT!") != std::string::npos; }, 15s)) << output();
  EXPECT_TRUE(game.isRunning());
}
