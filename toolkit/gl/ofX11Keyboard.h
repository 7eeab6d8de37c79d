#pragma once
// Keyboard input for the GLUT window, read from X11 directly.
//
// freeglut's keyboard callback hands over only the Latin-1 byte of a key, so
// Cyrillic letters (typed into name boxes) would never arrive. The window
// therefore takes key events itself: a hook on the display sees every key
// press and release as Xlib reads it (whoever reads the queue), and this class
// turns them into key codes with X11's UTF-8 lookup (Xutf8LookupString through
// an input context), falling back to a keysym table when no input method can
// be opened.
//
// Characters arrive as their Unicode code point; keys without a character as
// the OF_KEY_ codes of ofGLConstants.h. A release reports the same code as
// its press did, even when the modifiers changed in between.

#include <cstdint>
#include <map>
#include <vector>

typedef struct _XDisplay Display;
union _XEvent;
typedef union _XEvent XEvent;

struct ofKeyStroke {
  bool pressed = true;     // false for a release
  int key = 0;             // code point or OF_KEY_ code
  uint32_t codepoint = 0;  // the character (0 for keys without one)
  int keycode = 0;         // X key code
  bool repeat = false;     // a press of a key that is held already
};

// OF_KEY_ code for a keysym of a key without a character (arrows, page keys,
// function keys, Return, Escape, Shift, Control, Alt ...); -1 for others.
int ofKeyFromKeysym(unsigned long keysym);
// The character a keysym stands for (Latin-1, Cyrillic and the 0x01000000
// Unicode range); 0 when it stands for none.
uint32_t ofUnicodeFromKeysym(unsigned long keysym);

class ofX11Keyboard {
 public:
  ofX11Keyboard() = default;
  ~ofX11Keyboard();
  ofX11Keyboard(const ofX11Keyboard&) = delete;
  ofX11Keyboard& operator=(const ofX11Keyboard&) = delete;

  // Starts watching key events of `window` on `display`. Returns false when
  // the display is null. Asks the server for key repeat without fake releases.
  bool open(Display* display, unsigned long window);
  void close();

  // Key events of the window seen since the last call, translated, in order.
  std::vector<ofKeyStroke> takeStrokes();
  // Translates one event (press or release); exposed for tests.
  std::vector<ofKeyStroke> translate(XEvent& event);

  bool hasInputContext() const { return inputContext_ != nullptr; }

 private:
  Display* display_ = nullptr;
  unsigned long window_ = 0;
  void* inputMethod_ = nullptr;   // XIM
  void* inputContext_ = nullptr;  // XIC
  std::map<int, int> heldKeys_;   // keycode -> key code its press reported
};
