#pragma once
// Key codes of key events and mouse button numbers. Printable keys are their
// character codes; special keys start at 256.

enum : int {
  OF_KEY_BACKSPACE = 8,
  OF_KEY_TAB = 9,
  OF_KEY_RETURN = 13,
  OF_KEY_ESC = 27,
  OF_KEY_DEL = 127,

  OF_KEY_F1 = 257,
  OF_KEY_F2,
  OF_KEY_F3,
  OF_KEY_F4,
  OF_KEY_F5,
  OF_KEY_F6,
  OF_KEY_F7,
  OF_KEY_F8,
  OF_KEY_F9,
  OF_KEY_F10,
  OF_KEY_F11,
  OF_KEY_F12,

  OF_KEY_LEFT = 356,
  OF_KEY_UP = 357,
  OF_KEY_RIGHT = 358,
  OF_KEY_DOWN = 359,
  OF_KEY_PAGE_UP = 360,
  OF_KEY_PAGE_DOWN = 361,
  OF_KEY_HOME = 362,
  OF_KEY_END = 363,
  OF_KEY_INSERT = 364,

  OF_KEY_SHIFT = 0x100 + 0x2000,
  OF_KEY_CONTROL = 0x100 + 0x4000,
  OF_KEY_ALT = 0x100 + 0x8000,
};

enum : int {
  OF_MOUSE_BUTTON_1 = 0,
  OF_MOUSE_BUTTON_2 = 1,
  OF_MOUSE_BUTTON_3 = 2,
  OF_MOUSE_BUTTON_LEFT = OF_MOUSE_BUTTON_1,
  OF_MOUSE_BUTTON_MIDDLE = OF_MOUSE_BUTTON_2,
  OF_MOUSE_BUTTON_RIGHT = OF_MOUSE_BUTTON_3,
};
