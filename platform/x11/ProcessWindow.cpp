/*
 * Looks up windows by the process id in their _NET_WM_PID property, and stamps that property on a
 * window. Both lookups run through search, which holds a lock while it uses one lazily opened
 * connection, swaps the X error handler for the walk and lets collect recurse from each screen's
 * root. Stamping works on the caller's own connection and takes no lock.
 */
#include "platform/x11/ProcessWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <mutex>

namespace {

bool windowPid(Display* display, Window window, Atom pidAtom, uint32_t& pid) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  // Asks for one 32-bit unit. A window without the property yields type None and fails the test,
  // and pid is written only when the result is true.
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_CARDINAL && format == 32 && count == 1 && data) {
    // Format-32 properties come back as longs whatever the machine's word size.
    pid = static_cast<uint32_t>(*reinterpret_cast<unsigned long*>(data));
    found = true;
  }
  if (data) XFree(data);
  return found;
}

// Tests a window before its children, so a parent comes before its descendants in out. With
// firstOnly, the loop condition also stops the sibling loops of the outer calls once out holds a
// match.
void collect(Display* display, Window window, Atom pidAtom, uint32_t pid, std::vector<XWindowId>& out, bool firstOnly) {
  uint32_t owner = 0;
  if (windowPid(display, window, pidAtom, owner) && owner == pid) {
    out.push_back(window);
    if (firstOnly) return;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count && !(firstOnly && !out.empty()); ++i) {
    collect(display, children[i], pidAtom, pid, out, firstOnly);
  }
  if (children) XFree(children);
}

// Windows can vanish while the tree is walked; such errors are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The lookup runs every frame while a program's window is awaited, so it
// keeps one connection of its own instead of opening one per call.
std::mutex g_searchMutex;
Display* g_searchDisplay = nullptr;

std::vector<XWindowId> search(uint32_t pid, bool firstOnly) {
  std::vector<XWindowId> out;
  std::lock_guard<std::mutex> lock(g_searchMutex);
  if (!g_searchDisplay) g_searchDisplay = XOpenDisplay(nullptr);
  Display* display = g_searchDisplay;
  if (!display) return out;
  XErrorHandler previous = XSetErrorHandler(ignoreErrors);
  // True means "only if it exists": None says the name was never interned on this server, so no
  // window can carry the property.
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom != None) {
    for (int s = 0; s < ScreenCount(display) && !(firstOnly && !out.empty()); ++s) {
      collect(display, RootWindow(display, s), pidAtom, pid, out, firstOnly);
    }
  }
  // Errors reach whichever handler is installed when they arrive, so pending ones are drained
  // before the previous handler returns.
  XSync(display, False);
  XSetErrorHandler(previous);
  return out;
}

}  // namespace

XWindowId findProcessWindow(uint32_t pid) {
  std::vector<XWindowId> found = search(pid, true);
  return found.empty() ? 0 : found.front();
}

std::vector<XWindowId> findProcessWindows(uint32_t pid) { return search(pid, false); }

void setWindowProcessId(void* display, XWindowId window) {
  Display* d = static_cast<Display*>(display);
  if (!d || !window) return;
  Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  // Xlib reads format-32 data as an array of longs, so the id is widened before its address is
  // passed.
  unsigned long pid = static_cast<unsigned long>(getpid());
  XChangeProperty(d, window, pidAtom, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
  XFlush(d);
}
