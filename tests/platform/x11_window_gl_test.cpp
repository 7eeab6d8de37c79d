// Finding a process's windows by _NET_WM_PID on a real X server.

#include "platform/x11/ProcessWindow.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

// Creates one mapped and one unmapped top-level window, tags both with this process's id, and
// expects the lookups to find them, then to return 0 once both are destroyed.
TEST(ProcessWindow, FindsMappedAndHiddenWindowsOfThisProcess) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr) << "needs an X display (./test starts Xvfb)";
  Window root = DefaultRootWindow(display);
  Window shown = XCreateSimpleWindow(display, root, 0, 0, 20, 20, 0, 0, 0);
  Window hidden = XCreateSimpleWindow(display, root, 0, 0, 20, 20, 0, 0, 0);
  Window child = XCreateSimpleWindow(display, hidden, 0, 0, 5, 5, 0, 0, 0);
  (void)child;
  XMapWindow(display, shown);
  setWindowProcessId(display, shown);
  setWindowProcessId(display, hidden);
  // Xlib buffers requests; this round trip makes the server process them before the lookups, which
  // are not handed this connection, go looking.
  XSync(display, False);

  std::vector<XWindowId> mine = findProcessWindows(static_cast<uint32_t>(getpid()));
  EXPECT_NE(std::find(mine.begin(), mine.end(), shown), mine.end());
  EXPECT_NE(std::find(mine.begin(), mine.end(), hidden), mine.end());
  XWindowId first = findProcessWindow(static_cast<uint32_t>(getpid()));
  // Either window is accepted, so the test does not depend on search order.
  EXPECT_TRUE(first == shown || first == hidden);

  // Linux process ids stay far below this number, so no window should match.
  EXPECT_EQ(findProcessWindow(0x7ffffff0u), 0u);
  XDestroyWindow(display, shown);
  // The server destroys child along with its parent.
  XDestroyWindow(display, hidden);
  XSync(display, False);
  EXPECT_EQ(findProcessWindow(static_cast<uint32_t>(getpid())), 0u);
  XCloseDisplay(display);
}
