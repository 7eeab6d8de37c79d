#pragma once
// What the pointer and the keyboard are doing now, as the window loop last
// saw it. Works headless too: the window (or a test) records input through
// ofInputState, and games read it with the ofGet... functions.

#include <mutex>
#include <set>

// Pointer position in window pixels (last mouse or emulated touch event).
int ofGetMouseX();
int ofGetMouseY();
// The position before the last move.
int ofGetPreviousMouseX();
int ofGetPreviousMouseY();
// Whether a button is held; -1 asks for any button.
bool ofGetMousePressed(int button = -1);
// Whether a key (code point or OF_KEY_ code) is held; -1 asks for any key.
bool ofGetKeyPressed(int key = -1);

// The record behind those functions. The window calls these as events
// arrive; tests may call them to fake input.
class ofInputState {
 public:
  static ofInputState& get();

  void mouseMovedTo(int x, int y);
  void mouseButton(int button, bool pressed);
  void key(int key, bool pressed);
  // Forgets held buttons and keys (the window lost focus).
  void releaseAll();

  int mouseX() const;
  int mouseY() const;
  int previousMouseX() const;
  int previousMouseY() const;
  bool mousePressed(int button) const;
  bool keyPressed(int key) const;

 private:
  mutable std::mutex mutex_;
  int x_ = 0, y_ = 0, previousX_ = 0, previousY_ = 0;
  std::set<int> buttons_;
  std::set<int> keys_;
};
