/*
 * Keeps one process-wide record of the pointer position and the held buttons and keys. Event
 * handlers write to it through the member functions, and the free ofGet... functions at the end
 * read the same object through get(). One mutex guards both directions, so input can be recorded
 * on one thread and read on another.
 */
#include "ofInputState.h"

ofInputState& ofInputState::get() {
  static ofInputState state;
  return state;
}

void ofInputState::mouseMovedTo(int x, int y) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The old position must be saved before it is overwritten: moves to (10, 20) and then (15, 25)
  // leave (10, 20) as the previous one.
  previousX_ = x_;
  previousY_ = y_;
  x_ = x;
  y_ = y;
}

void ofInputState::mouseButton(int button, bool pressed) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A set holds a button once however often it is pressed, so a single release clears it.
  if (pressed) {
    buttons_.insert(button);
  } else {
    buttons_.erase(button);
  }
}

void ofInputState::key(int key, bool pressed) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pressed) {
    keys_.insert(key);
  } else {
    keys_.erase(key);
  }
}

void ofInputState::releaseAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  buttons_.clear();
  keys_.clear();
}

int ofInputState::mouseX() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return x_;
}
int ofInputState::mouseY() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return y_;
}
int ofInputState::previousMouseX() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return previousX_;
}
int ofInputState::previousMouseY() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return previousY_;
}

bool ofInputState::mousePressed(int button) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Every negative number, not just -1, asks for any button.
  return button < 0 ? !buttons_.empty() : buttons_.count(button) > 0;
}

bool ofInputState::keyPressed(int key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return key < 0 ? !keys_.empty() : keys_.count(key) > 0;
}

int ofGetMouseX() { return ofInputState::get().mouseX(); }
int ofGetMouseY() { return ofInputState::get().mouseY(); }
int ofGetPreviousMouseX() { return ofInputState::get().previousMouseX(); }
int ofGetPreviousMouseY() { return ofInputState::get().previousMouseY(); }
bool ofGetMousePressed(int button) { return ofInputState::get().mousePressed(button); }
bool ofGetKeyPressed(int key) { return ofInputState::get().keyPressed(key); }
