/*
 * Reads the outputs and modes of an X screen through RandR and switches the mode of one output.
 * Each public call builds a ServerConnection, which fetches the screen resources on first demand
 * and releases everything when the call returns. setMode works out the screen extent that all lit
 * CRTCs need, then grows the screen, sets the CRTC and fits the screen, in that order, with the
 * server grabbed. An ErrorTrap around those steps turns X errors into a false result.
 */
#include "platform/x11/XRandrModeServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <mutex>

namespace {

// Owns a connection and the resource list read over it. Pointers from resources() or findMode die
// with this object, so they must not outlive the call that made it.
class ServerConnection {
 public:
  explicit ServerConnection(const std::string& name) : display_(XOpenDisplay(name.empty() ? nullptr : name.c_str())) {}
  ~ServerConnection() {
    if (resources_) XRRFreeScreenResources(resources_);
    if (display_) XCloseDisplay(display_);
  }
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  Display* display() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }
  // Null without a display or without RandR.
  XRRScreenResources* resources() {
    int event = 0, error = 0;
    // The list is fetched once and then reused, so ids and mode pointers stay consistent within
    // one call.
    if (!resources_ && display_ && XRRQueryExtension(display_, &event, &error)) {
      resources_ = XRRGetScreenResources(display_, root());
    }
    return resources_;
  }

 private:
  Display* display_;
  XRRScreenResources* resources_ = nullptr;
};

// Collects the X errors of one connection's requests instead of letting the
// default handler end the process. The handler is process-wide, so one trap at
// a time.
class ErrorTrap {
 public:
  // The first sync delivers errors of earlier requests to the old handler, so they are not counted
  // here. lock_ is declared first and therefore released last, after the destructor has put the
  // old handler back.
  explicit ErrorTrap(Display* display) : lock_(mutex()), display_(display) {
    XSync(display_, False);
    failed() = false;
    previous_ = XSetErrorHandler(&ErrorTrap::onError);
  }
  ~ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  // True when a request since the trap was set failed.
  bool failedSoFar() {
    // Requests are buffered and their errors arrive later; only after this round trip is the flag
    // final.
    XSync(display_, False);
    return failed();
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  // Static because Xlib calls the handler as a plain function, with no pointer to the trap.
  static bool& failed() {
    static bool f = false;
    return f;
  }
  static int onError(Display*, XErrorEvent*) {
    failed() = true;
    return 0;
  }

  std::lock_guard<std::mutex> lock_;
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

const XRRModeInfo* findMode(const XRRScreenResources* resources, RRMode id) {
  for (int i = 0; i < resources->nmode; ++i) {
    if (resources->modes[i].id == id) return &resources->modes[i];
  }
  return nullptr;
}

// Rotation is a bit mask that may also hold reflection bits, so it is tested with a mask instead
// of compared.
bool quarterTurn(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

}  // namespace

XRandrModeServer::XRandrModeServer(std::string displayName) : displayName_(std::move(displayName)) {}

bool XRandrModeServer::canSwitchModes() {
  ServerConnection c(displayName_);
  return c.resources() != nullptr && DefaultDepth(c.display(), DefaultScreen(c.display())) >= 24;
}

std::vector<DisplayOutput> XRandrModeServer::outputs() {
  std::vector<DisplayOutput> list;
  ServerConnection c(displayName_);
  XRRScreenResources* res = c.resources();
  if (!res) return list;
  const RROutput primary = XRRGetOutputPrimary(c.display(), c.root());
  for (int i = 0; i < res->noutput; ++i) {
    XRROutputInfo* info = XRRGetOutputInfo(c.display(), res, res->outputs[i]);
    if (!info) continue;
    DisplayOutput output;
    output.id = res->outputs[i];
    output.primary = output.id == primary;
    output.active = info->crtc != 0;
    // An output without a CRTC keeps currentMode 0 but is still listed with its modes.
    if (output.active) {
      if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(c.display(), res, info->crtc)) {
        output.currentMode = crtc->mode;
        XRRFreeCrtcInfo(crtc);
      }
    }
    for (int m = 0; m < info->nmode; ++m) {
      // The output holds only mode ids; the sizes come from the screen's list. An id not found
      // there is left out, and the server's order is kept.
      if (const XRRModeInfo* mode = findMode(res, info->modes[m])) {
        output.modes.push_back({mode->id, static_cast<int>(mode->width), static_cast<int>(mode->height)});
      }
    }
    XRRFreeOutputInfo(info);
    list.push_back(output);
  }
  return list;
}

bool XRandrModeServer::setMode(unsigned long outputId, unsigned long modeId) {
  ServerConnection c(displayName_);
  XRRScreenResources* res = c.resources();
  if (!res) return false;
  Display* d = c.display();
  const XRRModeInfo* mode = findMode(res, modeId);
  XRROutputInfo* output = XRRGetOutputInfo(d, res, outputId);
  const RRCrtc crtcId = output ? output->crtc : 0;
  if (output) XRRFreeOutputInfo(output);
  XRRCrtcInfo* crtc = crtcId ? XRRGetCrtcInfo(d, res, crtcId) : nullptr;
  // An unknown mode, or an output that has no CRTC, is refused before anything is changed.
  if (!mode || !crtc) {
    if (crtc) XRRFreeCrtcInfo(crtc);
    return false;
  }

  // The screen must hold every output: this one with its new size, the
  // others where they are.
  int width = static_cast<int>(quarterTurn(crtc->rotation) ? mode->height : mode->width);
  int height = static_cast<int>(quarterTurn(crtc->rotation) ? mode->width : mode->height);
  // For example, a 1280 x 1024 mode on a CRTC at x = 1920 needs a width of 3200; with a quarter
  // turn it needs 1920 + 1024 = 2944.
  int needW = crtc->x + width, needH = crtc->y + height;
  for (int i = 0; i < res->ncrtc; ++i) {
    // This CRTC's old size must not count, or the screen could never shrink to a smaller mode.
    if (res->crtcs[i] == crtcId) continue;
    if (XRRCrtcInfo* other = XRRGetCrtcInfo(d, res, res->crtcs[i])) {
      if (other->mode != 0) {
        needW = std::max(needW, other->x + static_cast<int>(other->width));
        needH = std::max(needH, other->y + static_cast<int>(other->height));
      }
      XRRFreeCrtcInfo(other);
    }
  }
  int minW = 0, minH = 0, maxW = 0, maxH = 0;
  XRRGetScreenSizeRange(d, c.root(), &minW, &minH, &maxW, &maxH);
  needW = std::max(needW, minW);
  needH = std::max(needH, minH);
  const int screen = DefaultScreen(d);
  const int curW = DisplayWidth(d, screen), curH = DisplayHeight(d, screen);
  const int curMmW = DisplayWidthMM(d, screen), curMmH = DisplayHeightMM(d, screen);
  // Scales from the sizes read before any change, so the second call does not build on the first
  // one's rounding. Going from 1920 to 1280 pixels turns 508 mm into 508 * 1280 / 1920 = 338.
  auto resize = [&](int w, int h) {
    // The same dots per millimetre as before.
    XRRSetScreenSize(d, c.root(), w, h, curW > 0 ? curMmW * w / curW : curMmW, curH > 0 ? curMmH * h / curH : curMmH);
  };

  bool ok = needW <= maxW && needH <= maxH;
  if (ok) {
    ErrorTrap trap(d);
    // Other clients' requests wait until the ungrab, so they cannot act on a half-changed layout.
    XGrabServer(d);
    // A CRTC must lie inside the screen, so growth comes first. Each axis takes the larger value:
    // from 1280 x 1024 to a needed 1920 x 800, the screen is 1920 x 1024 until the CRTC is set.
    if (needW > curW || needH > curH) resize(std::max(curW, needW), std::max(curH, needH));
    Status status = XRRSetCrtcConfig(d, res, crtcId, CurrentTime, crtc->x, crtc->y, modeId, crtc->rotation,
                                     crtc->outputs, crtc->noutput);
    ok = status == RRSetConfigSuccess && !trap.failedSoFar();
    // Fitted to the new extent; a screen that keeps its old extent (or a
    // refused change that grew it) still shows the same outputs.
    if (needW != curW || needH != curH) resize(ok ? needW : curW, ok ? needH : curH);
    XUngrabServer(d);
  }
  XRRFreeCrtcInfo(crtc);
  return ok;
}
