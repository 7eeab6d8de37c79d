#include "platform/x11/DisplayControl.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct SavedMode {
  bool changed = false;
  RRCrtc crtc = 0;
  RRMode mode = 0;
  int x = 0, y = 0;
  Rotation rotation = RR_Rotate_0;
  std::vector<RROutput> outputs;
};

std::mutex g_modeMutex;
SavedMode g_saved;

struct OwnDisplay {
  Display* d = XOpenDisplay(nullptr);
  ~OwnDisplay() {
    if (d) XCloseDisplay(d);
  }
};

// The primary output's CRTC, or the first active one.
RRCrtc primaryCrtc(Display* d, Window root, XRRScreenResources* res) {
  RROutput primary = XRRGetOutputPrimary(d, root);
  for (int i = 0; i < res->noutput; ++i) {
    if (primary && res->outputs[i] != primary) continue;
    XRROutputInfo* info = XRRGetOutputInfo(d, res, res->outputs[i]);
    RRCrtc crtc = info ? info->crtc : 0;
    if (info) XRRFreeOutputInfo(info);
    if (crtc) return crtc;
  }
  return res->ncrtc > 0 ? res->crtcs[0] : 0;
}

bool applyMode(Display* d, XRRScreenResources* res, RRCrtc crtc, RRMode mode) {
  XRRCrtcInfo* info = XRRGetCrtcInfo(d, res, crtc);
  if (!info) return false;
  Status s =
      XRRSetCrtcConfig(d, res, crtc, CurrentTime, info->x, info->y, mode, info->rotation, info->outputs, info->noutput);
  XRRFreeCrtcInfo(info);
  XSync(d, False);
  return s == Success;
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
  OwnDisplay own;
  Display* d = own.d;
  int event = 0, error = 0;
  if (!d || !XRRQueryExtension(d, &event, &error)) {
    std::printf("...^3%dx%d is unsupported in 32 bit^0\n", width, height);
    return false;
  }
  Window root = DefaultRootWindow(d);
  XRRScreenResources* res = XRRGetScreenResources(d, root);
  if (!res) return false;
  RRCrtc crtc = primaryCrtc(d, root, res);
  RRMode chosen = 0;
  for (int i = 0; i < res->nmode && !chosen; ++i) {
    if (int(res->modes[i].width) >= width && int(res->modes[i].height) >= height) chosen = res->modes[i].id;
  }
  bool ok = false;
  if (!crtc || !chosen || DefaultDepth(d, DefaultScreen(d)) < 24) {
    std::printf("...^3%dx%d is unsupported in 32 bit^0\n", width, height);
  } else {
    XRRCrtcInfo* info = XRRGetCrtcInfo(d, res, crtc);
    if (info) {
      if (!g_saved.changed) {
        g_saved.crtc = crtc;
        g_saved.mode = info->mode;
        g_saved.changed = true;
      }
      XRRFreeCrtcInfo(info);
    }
    ok = info && applyMode(d, res, crtc, chosen);
    std::printf(ok ? "1 ok\n" : "\n...^3no high res mode found^0\n");
  }
  XRRFreeScreenResources(res);
  std::fflush(stdout);
  return ok;
}

void restoreDisplayMode() {
  std::lock_guard<std::mutex> lock(g_modeMutex);
  if (!g_saved.changed) return;
  OwnDisplay own;
  if (!own.d) return;
  XRRScreenResources* res = XRRGetScreenResources(own.d, DefaultRootWindow(own.d));
  if (res) {
    applyMode(own.d, res, g_saved.crtc, g_saved.mode);
    XRRFreeScreenResources(res);
  }
  g_saved.changed = false;
}

void getDesktopSize(int& width, int& height) {
  width = height = 0;
  OwnDisplay own;
  if (!own.d) return;
  width = DisplayWidth(own.d, DefaultScreen(own.d));
  height = DisplayHeight(own.d, DefaultScreen(own.d));
}
