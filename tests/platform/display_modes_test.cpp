// Choosing the display mode: over fake mode lists, the exact size on the main
// output first, else the first listed mode at least as large, and the mode it
// replaced put back once. Then the same on a real X server of the test's own.

#include "platform/process/ChildProcess.h"
#include "platform/x11/DisplayModes.h"
#include "platform/x11/XRandrModeServer.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A mode list in place of the X server: records what it is asked to set and
// refuses the modes it is told to.
class FakeModeServer : public DisplayModeServer {
 public:
  bool canSwitchModes() override { return switchable; }
  std::vector<DisplayOutput> outputs() override { return list; }
  bool setMode(unsigned long output, unsigned long mode) override {
    sets.push_back({output, mode});
    return refused.count(mode) == 0;
  }

  bool switchable = true;
  std::vector<DisplayOutput> list;
  std::set<unsigned long> refused;
  std::vector<std::pair<unsigned long, unsigned long>> sets;
};

// Mode ids say their size: 2560x1440 is id 25601440.
DisplayMode mode(int w, int h) { return {static_cast<unsigned long>(w) * 10000 + h, w, h}; }
unsigned long id(int w, int h) { return mode(w, h).id; }

DisplayOutput output(unsigned long outputId, bool primary, bool active, std::vector<DisplayMode> modes) {
  DisplayOutput o;
  o.id = outputId;
  o.primary = primary;
  o.active = active;
  o.modes = std::move(modes);
  o.currentMode = active && !o.modes.empty() ? o.modes.front().id : 0;
  return o;
}

using Sets = std::vector<std::pair<unsigned long, unsigned long>>;

TEST(DisplayModeChoice, ExactSizeFirstThenTheFirstListedLargerModeOnTheMainOutput) {
  const DisplayOutput desktop = output(1, true, true, {mode(2560, 1440), mode(1920, 1080), mode(1280, 720)});
  struct Case {
    const char* name;
    std::vector<DisplayOutput> outputs;
    std::set<unsigned long> refused;
    bool switchable;
    int width, height;
    bool result;
    std::string report;
    Sets sets;
    Sets restored;  // what restore() then sets
  };
  const std::string unsupported = "...^31920x1080 is unsupported in 32 bit^0\n";
  const std::string next = "...trying next higher resolution:";
  // clang-format off
  const std::vector<Case> cases = {
      {"exact size below the native first mode",
       {desktop}, {}, true, 1280, 720,
       true, "1 ok\n", {{1, id(1280, 720)}}, {{1, id(2560, 1440)}}},
      {"exact size in the middle of the list",
       {desktop}, {}, true, 1920, 1080,
       true, "1 ok\n", {{1, id(1920, 1080)}}, {{1, id(2560, 1440)}}},
      {"only larger sizes: the first listed one",
       {output(1, true, true, {mode(1280, 1024), mode(2560, 1440), mode(1920, 1200), mode(1680, 1050)})}, {}, true,
       1600, 900,
       true, next + "ok\n", {{1, id(2560, 1440)}}, {{1, id(1280, 1024)}}},
      {"exact size refused: the first listed mode at least as large",
       {desktop}, {id(1280, 720)}, true, 1280, 720,
       true, next + "ok\n", {{1, id(1280, 720)}, {1, id(2560, 1440)}}, {{1, id(2560, 1440)}}},
      {"both refused",
       {desktop}, {id(1280, 720), id(2560, 1440)}, true, 1280, 720,
       false, next + "\n...^3no high res mode found^0\n", {{1, id(1280, 720)}, {1, id(2560, 1440)}}, {}},
      {"none at least as large",
       {output(1, true, true, {mode(1366, 768), mode(1024, 768)})}, {}, true, 1920, 1080,
       false, unsupported, {}, {}},
      {"wider but not as tall",
       {output(1, true, true, {mode(2560, 1080), mode(1920, 1000)})}, {}, true, 1920, 1200,
       false, "...^31920x1200 is unsupported in 32 bit^0\n", {}, {}},
      {"several outputs: only the primary one's modes count",
       {output(7, false, true, {mode(1920, 1080), mode(1280, 720)}),
        output(8, true, true, {mode(2560, 1440), mode(1600, 900)})}, {}, true, 1280, 720,
       true, next + "ok\n", {{8, id(2560, 1440)}}, {{8, id(2560, 1440)}}},
      {"several outputs: the exact size on the primary one",
       {output(7, false, true, {mode(1280, 720)}),
        output(8, true, true, {mode(2560, 1440), mode(1920, 1080)})}, {}, true, 1920, 1080,
       true, "1 ok\n", {{8, id(1920, 1080)}}, {{8, id(2560, 1440)}}},
      {"several outputs, none primary: the first that shows a picture",
       {output(5, false, false, {mode(1920, 1080)}),
        output(6, false, true, {mode(3840, 2160), mode(1920, 1080)}),
        output(7, false, true, {mode(1920, 1080)})}, {}, true, 1920, 1080,
       true, "1 ok\n", {{6, id(1920, 1080)}}, {{6, id(3840, 2160)}}},
      {"no output shows a picture",
       {output(5, true, false, {mode(1920, 1080)})}, {}, true, 1920, 1080,
       false, unsupported, {}, {}},
      {"no mode switching at all",
       {desktop}, {}, false, 1920, 1080,
       false, unsupported, {}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeModeServer server;
    server.list = c.outputs;
    server.refused = c.refused;
    server.switchable = c.switchable;
    std::ostringstream report;
    DisplayModeSwitch modes(server, report);
    EXPECT_EQ(modes.change(c.width, c.height), c.result);
    EXPECT_EQ(report.str(), c.report);
    EXPECT_EQ(server.sets, c.sets);
    server.sets.clear();
    EXPECT_EQ(modes.restore(), !c.restored.empty());
    EXPECT_EQ(server.sets, c.restored);
  }
}

TEST(DisplayModeChoice, TheFirstReplacedModeIsPutBackOnce) {
  FakeModeServer server;
  server.list = {output(1, true, true, {mode(2560, 1440), mode(1920, 1080), mode(1280, 720)})};
  std::ostringstream report;
  DisplayModeSwitch modes(server, report);
  ASSERT_TRUE(modes.change(1920, 1080));
  server.list[0].currentMode = id(1920, 1080);  // what the server now shows
  ASSERT_TRUE(modes.change(1280, 720));
  server.sets.clear();
  EXPECT_TRUE(modes.restore());
  EXPECT_FALSE(modes.restore());
  EXPECT_EQ(server.sets, (Sets{{1, id(2560, 1440)}}));
}

// ---- a real X server -------------------------------------------------------

// An X virtual frame buffer of the test's own, so switching its modes
// disturbs no other test's display; it picks a free display number itself.
class OwnXServer {
 public:
  OwnXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // The pipe's writing end is left open across exec for the server's answer.
    if (!server_.start("/usr/bin/Xvfb", {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
                                         "-nolisten", "tcp", "+extension", "RANDR"})) {
      close(fds[0]);
      close(fds[1]);
      return;
    }
    close(fds[1]);
    std::string number;
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~OwnXServer() {
    if (server_.isRunning()) server_.end(2000);
  }
  const std::string& name() const { return name_; }  // empty when it did not start

 private:
  ChildProcess server_;
  std::string name_;
};

// Adds a mode of the given size to every output of the server, as a monitor
// offering it would; returns its id.
RRMode addMode(Display* d, int w, int h) {
  std::string name = std::to_string(w) + "x" + std::to_string(h) + "_test";
  XRRModeInfo info = {};
  info.width = w;
  info.height = h;
  info.dotClock = static_cast<unsigned long>(w + 200) * (h + 30) * 60;
  info.hSyncStart = w + 50;
  info.hSyncEnd = w + 100;
  info.hTotal = w + 200;
  info.vSyncStart = h + 5;
  info.vSyncEnd = h + 10;
  info.vTotal = h + 30;
  info.name = name.data();
  info.nameLength = static_cast<unsigned int>(name.size());
  Window root = DefaultRootWindow(d);
  XRRScreenResources* res = XRRGetScreenResources(d, root);  // also agrees the RandR version first
  RRMode id = XRRCreateMode(d, root, &info);
  for (int i = 0; i < res->noutput; ++i) XRRAddOutputMode(d, res->outputs[i], id);
  XRRFreeScreenResources(res);
  XSync(d, False);
  return id;
}

// The size the server's first active CRTC shows, read over a connection of its own.
std::pair<int, int> shownSize(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return {0, 0};
  std::pair<int, int> size{0, 0};
  XRRScreenResources* res = XRRGetScreenResources(d, DefaultRootWindow(d));
  for (int i = 0; res && i < res->ncrtc && size.first == 0; ++i) {
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(d, res, res->crtcs[i]);
    if (crtc && crtc->mode != 0) size = {static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
    if (crtc) XRRFreeCrtcInfo(crtc);
  }
  if (res) XRRFreeScreenResources(res);
  XCloseDisplay(d);
  return size;
}

TEST(XRandrModeServer, SwitchesAndRestoresTheModeOfARealServer) {
  OwnXServer xserver;
  if (xserver.name().empty()) GTEST_SKIP() << "Xvfb did not start";
  Display* d = XOpenDisplay(xserver.name().c_str());
  ASSERT_NE(d, nullptr);
  int event = 0, error = 0;
  if (!XRRQueryExtension(d, &event, &error)) {
    XCloseDisplay(d);
    GTEST_SKIP() << "the server has no RandR";
  }
  // The modes live as long as the connection that made them.
  addMode(d, 1280, 720);
  addMode(d, 1600, 900);

  XRandrModeServer server(xserver.name());
  ASSERT_TRUE(server.canSwitchModes());
  std::vector<DisplayOutput> outputs = server.outputs();
  ASSERT_FALSE(outputs.empty());
  std::vector<std::pair<int, int>> sizes;
  for (const DisplayMode& m : outputs[0].modes) sizes.push_back({m.width, m.height});
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}, {1280, 720}, {1600, 900}}));
  ASSERT_EQ(shownSize(xserver.name()), std::make_pair(1920, 1080));

  std::ostringstream report;
  DisplayModeSwitch modes(server, report);
  EXPECT_TRUE(modes.change(1280, 720));
  EXPECT_EQ(shownSize(xserver.name()), std::make_pair(1280, 720));
  EXPECT_TRUE(modes.change(1600, 900));
  EXPECT_EQ(shownSize(xserver.name()), std::make_pair(1600, 900));
  // Larger than the screen can become: refused, and the process goes on.
  EXPECT_FALSE(modes.change(2560, 1440));
  EXPECT_EQ(report.str(), "1 ok\n1 ok\n...^32560x1440 is unsupported in 32 bit^0\n");

  EXPECT_TRUE(modes.restore());
  EXPECT_EQ(shownSize(xserver.name()), std::make_pair(1920, 1080));
  XCloseDisplay(d);
}

}  // namespace
