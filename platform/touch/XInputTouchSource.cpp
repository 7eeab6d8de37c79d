/*
 * Opens a private X connection, selects touch events on one window and feeds them to the
 * translator. attach must succeed before poll or connectionHandle do anything, and the stored
 * window is the mark of that success. The translator runs inside poll, on the caller's thread.
 */
#include "platform/touch/XInputTouchSource.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <cstring>

struct XInputTouchSource::Impl {
  explicit Impl(TouchSinks sinks) : translator(std::move(sinks)) {}
  Display* display = nullptr;
  Window window = 0;
  int opcode = 0;
  TouchTranslator translator;
};

XInputTouchSource::XInputTouchSource(TouchSinks sinks) : impl_(new Impl(std::move(sinks))) {}

XInputTouchSource::~XInputTouchSource() {
  if (impl_->display) XCloseDisplay(impl_->display);
}

bool XInputTouchSource::attached() const { return impl_->display && impl_->window; }

bool XInputTouchSource::attach(unsigned long window) {
  // The connection survives a failed attach, so another try reuses it.
  if (!impl_->display) impl_->display = XOpenDisplay(nullptr);
  Display* d = impl_->display;
  if (!d || !window) return false;
  int event = 0, error = 0;
  if (!XQueryExtension(d, "XInputExtension", &impl_->opcode, &event, &error)) return false;
  int major = 2, minor = 2;
  // The query overwrites the wanted 2.2 with what the server supports; 2.1 is refused, since touch
  // events came with 2.2.
  if (XIQueryVersion(d, &major, &minor) != Success || major < 2 || (major == 2 && minor < 2)) return false;

  unsigned char bits[XIMaskLen(XI_LASTEVENT)];
  std::memset(bits, 0, sizeof bits);
  XISetMask(bits, XI_TouchBegin);
  XISetMask(bits, XI_TouchUpdate);
  XISetMask(bits, XI_TouchEnd);
  XIEventMask mask;
  mask.deviceid = XIAllMasterDevices;
  mask.mask_len = sizeof bits;
  mask.mask = bits;
  if (XISelectEvents(d, window, &mask, 1) != Success) return false;
  // Sends the selection now; otherwise it could sit in Xlib's output buffer while the caller waits
  // for input.
  XFlush(d);
  impl_->window = window;
  return true;
}

int XInputTouchSource::connectionHandle() const {
  if (!impl_->display || !impl_->window) return -1;
  return ConnectionNumber(impl_->display);
}

void XInputTouchSource::forgetTouches() { impl_->translator.forgetAll(); }

void XInputTouchSource::poll() {
  Display* d = impl_->display;
  if (!d || !impl_->window) return;
  // XNextEvent blocks on an empty queue, so it is called only while events are pending.
  while (XPending(d) > 0) {
    XEvent ev;
    XNextEvent(d, &ev);
    XGenericEventCookie* cookie = &ev.xcookie;
    // Other extensions use generic events too, and event numbers mean something only together with
    // the opcode.
    if (cookie->type != GenericEvent || cookie->extension != impl_->opcode) continue;
    if (!XGetEventData(d, cookie)) continue;
    if (cookie->evtype == XI_TouchBegin || cookie->evtype == XI_TouchUpdate || cookie->evtype == XI_TouchEnd) {
      const XIDeviceEvent* e = static_cast<const XIDeviceEvent*>(cookie->data);
      impl_->translator.handle(cookie->evtype, static_cast<uint32_t>(e->detail), e->event_x, e->event_y);
    }
    // Released only after the translator has run, because e points into this data.
    XFreeEventData(d, cookie);
  }
}
