/*
 * Collects key events inside Xlib as they come off the wire and later turns them into strokes.
 * open installs captureKeyEvent as the converter for both key event types; the hook appends to the
 * shared capture queue, takeStrokes empties that queue, and translate makes strokes of the events
 * for its window. The queue and the saved converters are shared by all keyboards in the process
 * and guarded by captureMutex, while heldKeys_ belongs to one keyboard and links a release to its
 * press.
 */
#include "ofX11Keyboard.h"

#include "ofGLConstants.h"
#include "ofLog.h"
#include "ofTextConversions.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <mutex>

namespace {

// Key events captured by the display hook, per display connection.
struct CapturedEvents {
  Display* display = nullptr;
  // The converters Xlib used before the hook; captureKeyEvent passes each event on to them, and
  // close puts them back.
  Bool (*originalPress)(Display*, XEvent*, xEvent*) = nullptr;
  Bool (*originalRelease)(Display*, XEvent*, xEvent*) = nullptr;
  std::vector<XEvent> events;
  // Number of open keyboards sharing the hook; the converters are restored when it falls to 0.
  int users = 0;
};

std::mutex captureMutex;
CapturedEvents capture;  // one window, one display connection

// Runs in whichever thread is reading the connection. The original converter fills in the event
// first, and only events it accepts are queued, as copies, so the normal event queue still gets
// them too.
Bool captureKeyEvent(Display* display, XEvent* event, xEvent* wire) {
  Bool (*original)(Display*, XEvent*, xEvent*) = nullptr;
  {
    std::lock_guard<std::mutex> lock(captureMutex);
    // The top bit of the wire type marks events made by XSendEvent, so it is masked off before the
    // comparison: 0x82 and 0x02 both count as KeyPress. The lock covers only this read and is
    // released before the original converter runs.
    original = ((wire->u.u.type & 0x7f) == KeyPress) ? capture.originalPress : capture.originalRelease;
  }
  Bool keep = original ? original(display, event, wire) : False;
  if (keep) {
    std::lock_guard<std::mutex> lock(captureMutex);
    if (capture.display == display) capture.events.push_back(*event);
  }
  return keep;
}

// Cyrillic keysyms 0x6c0..0x6df name the lower-case letters in KOI8 order;
// 0x6e0..0x6ff are the same letters in upper case.
const uint16_t kCyrillicKoi8[32] = {0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
                                    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,
                                    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,
                                    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A};

}  // namespace

int ofKeyFromKeysym(unsigned long keysym) {
  switch (keysym) {
    case XK_BackSpace:
      return OF_KEY_BACKSPACE;
    case XK_Tab:
    case XK_ISO_Left_Tab:
      return OF_KEY_TAB;
    case XK_Return:
    case XK_KP_Enter:
      return OF_KEY_RETURN;
    case XK_Escape:
      return OF_KEY_ESC;
    case XK_Delete:
    case XK_KP_Delete:
      return OF_KEY_DEL;
    case XK_Left:
    case XK_KP_Left:
      return OF_KEY_LEFT;
    case XK_Up:
    case XK_KP_Up:
      return OF_KEY_UP;
    case XK_Right:
    case XK_KP_Right:
      return OF_KEY_RIGHT;
    case XK_Down:
    case XK_KP_Down:
      return OF_KEY_DOWN;
    case XK_Page_Up:
    case XK_KP_Page_Up:
      return OF_KEY_PAGE_UP;
    case XK_Page_Down:
    case XK_KP_Page_Down:
      return OF_KEY_PAGE_DOWN;
    case XK_Home:
    case XK_KP_Home:
      return OF_KEY_HOME;
    case XK_End:
    case XK_KP_End:
      return OF_KEY_END;
    case XK_Insert:
    case XK_KP_Insert:
      return OF_KEY_INSERT;
    case XK_Shift_L:
    case XK_Shift_R:
      return OF_KEY_SHIFT;
    case XK_Control_L:
    case XK_Control_R:
      return OF_KEY_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
      return OF_KEY_ALT;
    default:
      break;
  }
  if (keysym >= XK_F1 && keysym <= XK_F12) {
    // Function keys are consecutive in both numberings as used here, so XK_F3 gives OF_KEY_F1 + 2.
    return OF_KEY_F1 + static_cast<int>(keysym - XK_F1);
  }
  return -1;
}

uint32_t ofUnicodeFromKeysym(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) {
    return static_cast<uint32_t>(keysym);  // Latin-1 keysyms are their code points
  }
  if (keysym >= 0x01000100 && keysym <= 0x0110ffff) {
    // Unicode keysyms carry the code point above an offset of 0x01000000: 0x010020AC gives 0x20AC,
    // the euro sign.
    return static_cast<uint32_t>(keysym - 0x01000000);
  }
  if (keysym >= 0x6c0 && keysym <= 0x6df) return kCyrillicKoi8[keysym - 0x6c0];
  // Capital letters from U+0410 to U+042F lie 0x20 below their small forms. Keysym 0x6e1 takes
  // entry 1, 0x0430, and gives 0x0410. The letter io does not fit this pattern and is handled in
  // the switch below.
  if (keysym >= 0x6e0 && keysym <= 0x6ff) return kCyrillicKoi8[keysym - 0x6e0] - 0x20;
  switch (keysym) {
    case XK_Cyrillic_io:
      return 0x0451;
    case XK_Cyrillic_IO:
      return 0x0401;
    case XK_KP_Space:
      return ' ';
    case XK_KP_Add:
      return '+';
    case XK_KP_Subtract:
      return '-';
    case XK_KP_Multiply:
      return '*';
    case XK_KP_Divide:
      return '/';
    case XK_KP_Decimal:
      return '.';
    case XK_KP_Equal:
      return '=';
    default:
      break;
  }
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return '0' + static_cast<uint32_t>(keysym - XK_KP_0);
  return 0;
}

ofX11Keyboard::~ofX11Keyboard() { close(); }

bool ofX11Keyboard::open(Display* display, unsigned long window) {
  // Any earlier watch ends first, even when the new display turns out to be null.
  close();
  if (display == nullptr) return false;
  display_ = display;
  window_ = window;

  // Held keys repeat as presses only; without this X sends a release before
  // every repeated press and ofGetKeyPressed would flicker.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, True, &supported);

  // The built-in input method gives UTF-8 text (and compose sequences) for
  // whatever layout is active, without needing an input-method server.
  XSetLocaleModifiers("@im=none");
  XIM im = XOpenIM(display, nullptr, nullptr, nullptr);
  if (im != nullptr) {
    XIC ic = XCreateIC(im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                       static_cast<Window>(window), XNFocusWindow, static_cast<Window>(window), nullptr);
    if (ic != nullptr) {
      XSetICFocus(ic);
      inputMethod_ = im;
      inputContext_ = ic;
    } else {
      // An input method without a context is of no use to translate, so it is closed at once and
      // both members stay null.
      XCloseIM(im);
    }
  }
  if (inputContext_ == nullptr) {
    ofLogNotice("ofX11Keyboard") << "no X input method; typing falls back to the keysym table";
  }

  std::lock_guard<std::mutex> lock(captureMutex);
  // A further keyboard on the same display joins the installed hook and only raises the user
  // count.
  if (capture.users == 0 || capture.display != display) {
    capture.display = display;
    capture.events.clear();
    // Both hooks are installed under the display lock Xlib takes itself.
    capture.originalPress = XESetWireToEvent(display, KeyPress, captureKeyEvent);
    capture.originalRelease = XESetWireToEvent(display, KeyRelease, captureKeyEvent);
    // If the hook was already in place, Xlib hands back captureKeyEvent itself; keeping that as
    // the original would make the hook call itself without end.
    if (capture.originalPress == captureKeyEvent) capture.originalPress = nullptr;
    if (capture.originalRelease == captureKeyEvent) capture.originalRelease = nullptr;
  }
  ++capture.users;
  return true;
}

void ofX11Keyboard::close() {
  if (display_ == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(captureMutex);
    // Only the last user takes the hook out; resetting capture also discards events nobody has
    // fetched.
    if (capture.display == display_ && --capture.users == 0) {
      if (capture.originalPress) XESetWireToEvent(display_, KeyPress, capture.originalPress);
      if (capture.originalRelease) XESetWireToEvent(display_, KeyRelease, capture.originalRelease);
      capture = CapturedEvents();
    }
  }
  // The context belongs to the input method, so it is destroyed before the method is closed.
  if (inputContext_) XDestroyIC(static_cast<XIC>(inputContext_));
  if (inputMethod_) XCloseIM(static_cast<XIM>(inputMethod_));
  inputContext_ = nullptr;
  inputMethod_ = nullptr;
  display_ = nullptr;
  heldKeys_.clear();
}

std::vector<ofKeyStroke> ofX11Keyboard::takeStrokes() {
  std::vector<XEvent> events;
  {
    std::lock_guard<std::mutex> lock(captureMutex);
    if (capture.display != display_) return {};
    // Swapping empties the queue in one step, so the lock is not held during translation and the
    // hook can go on queueing.
    events.swap(capture.events);
  }
  std::vector<ofKeyStroke> strokes;
  for (XEvent& event : events) {
    if (event.xkey.window != window_) continue;
    std::vector<ofKeyStroke> some = translate(event);
    strokes.insert(strokes.end(), some.begin(), some.end());
  }
  return strokes;
}

std::vector<ofKeyStroke> ofX11Keyboard::translate(XEvent& event) {
  std::vector<ofKeyStroke> strokes;
  const int keycode = static_cast<int>(event.xkey.keycode);

  if (event.type == KeyRelease) {
    ofKeyStroke stroke;
    stroke.pressed = false;
    stroke.keycode = keycode;
    auto held = heldKeys_.find(keycode);
    // The code stored at the press wins over a new lookup. If Shift+A reported 65 and Shift is let
    // go first, the release of A still reports 65 and not 97.
    if (held != heldKeys_.end()) {
      stroke.key = held->second;
      heldKeys_.erase(held);
    } else {
      // No press was recorded, for instance because the key went down before open, so the code is
      // worked out from the release itself. A keysym that gives neither a special code nor a
      // character yields no stroke.
      KeySym keysym = NoSymbol;
      char ignored[8];
      XLookupString(&event.xkey, ignored, sizeof(ignored), &keysym, nullptr);
      int special = ofKeyFromKeysym(keysym);
      stroke.key = special >= 0 ? special : static_cast<int>(ofUnicodeFromKeysym(keysym));
      if (stroke.key == 0) return strokes;
    }
    if (stroke.key < 256 || (stroke.key > OF_KEY_INSERT && stroke.key < OF_KEY_SHIFT)) {
      stroke.codepoint = static_cast<uint32_t>(stroke.key);
    }
    strokes.push_back(stroke);
    return strokes;
  }
  if (event.type != KeyPress) return strokes;

  // Compose and dead keys: the input method swallows the first keys of a
  // sequence and hands over the finished character later.
  if (inputContext_ && XFilterEvent(&event, None)) return strokes;

  KeySym keysym = NoSymbol;
  std::string text;
  if (inputContext_) {
    char buffer[64];
    Status status = 0;
    int length =
        Xutf8LookupString(static_cast<XIC>(inputContext_), &event.xkey, buffer, sizeof(buffer) - 1, &keysym, &status);
    if (status == XBufferOverflow) length = 0;
    // Text counts only for these two statuses. An overflow, or a key with just a keysym, leaves it
    // empty.
    if (status == XLookupChars || status == XLookupBoth) text.assign(buffer, length);
    // With this status there is text but no keysym, so the special-key lookup below must not
    // match.
    if (status == XLookupChars) keysym = NoSymbol;
  } else {
    char buffer[8];
    XLookupString(&event.xkey, buffer, sizeof(buffer), &keysym, nullptr);
    uint32_t codepoint = ofUnicodeFromKeysym(keysym);
    if (codepoint != 0) text = wideToUtf8(std::wstring(1, static_cast<wchar_t>(codepoint)));
  }

  // With the server's detectable auto-repeat a held key sends presses only.
  const bool repeat = heldKeys_.count(keycode) > 0;
  int special = ofKeyFromKeysym(keysym);
  if (special >= 0) {
    ofKeyStroke stroke;
    stroke.key = special;
    stroke.keycode = keycode;
    stroke.repeat = repeat;
    // Keys with a control character keep it as their character too.
    if (special < 256) stroke.codepoint = static_cast<uint32_t>(special);
    heldKeys_[keycode] = special;
    strokes.push_back(stroke);
    return strokes;
  }
  // One press can deliver several characters, and each becomes a stroke with the same keycode.
  // heldKeys_ keeps the last of them for the release.
  for (wchar_t c : utf8ToWide(text)) {
    if (c == 0) continue;
    ofKeyStroke stroke;
    stroke.key = static_cast<int>(c);
    stroke.codepoint = static_cast<uint32_t>(c);
    stroke.keycode = keycode;
    stroke.repeat = repeat;
    heldKeys_[keycode] = stroke.key;
    strokes.push_back(stroke);
  }
  return strokes;
}
