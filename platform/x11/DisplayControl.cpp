#include "platform/x11/DisplayControl.h"

#include "ofProcessEnd.h"
#include "platform/x11/DisplayModes.h"
#include "platform/x11/XRandrModeServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <iostream>
#include <mutex>

namespace {

struct OwnDisplay {
  Display* d = XOpenDisplay(nullptr);
  ~OwnDisplay() {
    if (d) XCloseDisplay(d);
  }
};

// The process's one mode switch, on the X server unless a test routes it
// elsewhere. Its restore runs from ofEndProcess, registered with the first
// change.
std::mutex g_modeMutex;
DisplayModeServer* g_routedServer = nullptr;

DisplayModeSwitch*& currentSwitch() {
  static DisplayModeSwitch* modeSwitch = nullptr;
  return modeSwitch;
}

DisplayModeSwitch& modeSwitch() {
  static XRandrModeServer xServer;
  DisplayModeSwitch*& current = currentSwitch();
  if (!current) current = new DisplayModeSwitch(g_routedServer ? *g_routedServer : xServer, std::cout);
  return *current;
}

}  // namespace

void makeBorderless(void* display, unsigned long window) {
  Display* d = static_cast<Display*>(display);
  if (!d || !window) return;
  struct {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
  } hints = {2 /* decorations field is set */, 0, 0 /* none */, 0, 0};
  Atom motif = XInternAtom(d, "_MOTIF_WM_HINTS", False);
  XChangeProperty(d, window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&hints), 5);
  XFlush(d);
}

void keepDisplayAwake(void* display) {
  static OwnDisplay own;  // keeps the suspension alive for the program's life
  Display* d = display ? static_cast<Display*>(display) : own.d;
  if (!d) return;
  int event = 0, error = 0;
  if (XScreenSaverQueryExtension(d, &event, &error)) XScreenSaverSuspend(d, True);
  if (DPMSQueryExtension(d, &event, &error) && DPMSCapable(d)) DPMSDisable(d);
  XFlush(d);
}

bool changeDisplayMode(int width, int height) {
  std::lock_guard<std::mutex> lock(g_modeMutex);
  std::fflush(stdout);  // after what the program printed before
  const bool ok = modeSwitch().change(width, height);
  static bool restoreAtEnd = false;
  if (ok && !restoreAtEnd) {
    restoreAtEnd = true;
    ofAddProcessEndHandler(restoreDisplayMode);
  }
  return ok;
}

void restoreDisplayMode() {
  std::lock_guard<std::mutex> lock(g_modeMutex);
  if (currentSwitch()) currentSwitch()->restore();
}

void useDisplayModeServer(DisplayModeServer* server) {
  std::lock_guard<std::mutex> lock(g_modeMutex);
  g_routedServer = server;
  delete currentSwitch();  // a mode changed through the old route is left as it is
  currentSwitch() = nullptr;
}

void getDesktopSize(int& width, int& height) {
  width = height = 0;
  OwnDisplay own;
  if (!own.d) return;
  width = DisplayWidth(own.d, DefaultScreen(own.d));
  height = DisplayHeight(own.d, DefaultScreen(own.d));
}
