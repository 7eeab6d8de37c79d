#pragma once
// Argument types of the core events (see ofEvents.h).

#include <string>
#include <vector>

#include "ofKeyCodes.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

// setup, update, draw and exit carry no data.
class ofEventArgs {};

class ofKeyEventArgs : public ofEventArgs {
 public:
  enum Type { Pressed, Released };

  ofKeyEventArgs() = default;
  ofKeyEventArgs(Type type_, int key_) : type(type_), key(key_), keycode(key_) {}

  Type type = Pressed;
  int key = 0;      // character code or OF_KEY_* of the key
  int keycode = 0;  // the window system's key number
  int scancode = 0;
  unsigned int codepoint = 0;  // Unicode code point of the typed character, if any
  bool isRepeat = false;
  int modifiers = 0;
};

// Window coordinates in pixels, origin top left.
class ofMouseEventArgs : public ofEventArgs, public ofVec2f {
 public:
  enum Type { Pressed, Moved, Released, Dragged, Scrolled, Entered, Exited };

  ofMouseEventArgs() = default;
  ofMouseEventArgs(Type type_, float x_, float y_, int button_ = 0) : ofVec2f(x_, y_), type(type_), button(button_) {}

  Type type = Pressed;
  int button = 0;  // OF_MOUSE_BUTTON_*
  float scrollX = 0, scrollY = 0;
  int modifiers = 0;
};

// One touch point. The touch bridge sets id, x and y (window pixels); the
// other fields stay 0 unless a source knows them.
class ofTouchEventArgs : public ofEventArgs, public ofVec2f {
 public:
  enum Type { down, up, move, doubleTap, cancel };

  ofTouchEventArgs() = default;
  ofTouchEventArgs(Type type_, float x_, float y_, int id_) : ofVec2f(x_, y_), type(type_), id(id_) {}

  Type type = down;
  int id = 0;
  int time = 0;
  int numTouches = 0;
  float width = 0, height = 0;
  float angle = 0;
  float minoraxis = 0, majoraxis = 0;
  float pressure = 0;
  float xspeed = 0, yspeed = 0;
  float xaccel = 0, yaccel = 0;
};

class ofResizeEventArgs : public ofEventArgs {
 public:
  ofResizeEventArgs() = default;
  ofResizeEventArgs(int width_, int height_) : width(width_), height(height_) {}
  int width = 0;
  int height = 0;
};

// An application message (ofSendMessage).
class ofMessage : public ofEventArgs {
 public:
  ofMessage() = default;
  ofMessage(const std::string& msg) : message(msg) {}
  ofMessage(const char* msg) : message(msg ? msg : "") {}
  std::string message;
};

// Files dropped on the window.
class ofDragInfo : public ofEventArgs {
 public:
  std::vector<std::string> files;
  ofPoint position;
};
