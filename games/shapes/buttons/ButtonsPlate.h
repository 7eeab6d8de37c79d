#pragma once
// A plate of the buttons game: the one "plate" picture of layer "field",
// drawn turned by the plate's angle at the plate's position, with its size
// or shape pattern upright on it and its rug under it. It slides in from its
// start position (off the table's nearer side edge) to its end position and
// back out again, carrying its rug and the tokens lying on it.
//
// Several fingers may rest on a plate (free play); the one with the smallest
// touch id moves it, and the lying tokens no finger holds move with it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ofVec2f.h"
#include "ofVec3f.h"

class ofxInteractiveObject;

namespace shapes::buttons {

class ButtonsRug;
class ButtonsToken;

class ButtonsPlate {
 public:
  // `object` must not be null; `id` names the plate for as long as the
  // game lives, wherever it stands in the game's list.
  ButtonsPlate(ofxInteractiveObject* object, int id) : object_(object), id_(id) {}

  bool hitTest(int x, int y) const;
  bool touchMoved(int x, int y, int touchId);
  bool release(int touchId) { return touches_.erase(touchId) != 0; }
  bool heldBy(int touchId) const { return touches_.count(touchId) != 0; }
  bool held() const { return !touches_.empty(); }

  // Lays the token at a random point around the plate's centre.
  void place(ButtonsToken* token, bool animate, bool lock);
  bool holds(const ButtonsToken* token) const;
  void letGo(const ButtonsToken* token);
  // Moves the plate to `to`, its rug with it, its lying tokens by the step.
  void moveTo(const ofVec3f& to);
  void draw() const;

  int id() const { return id_; }
  ofxInteractiveObject* object() const { return object_; }
  const std::vector<ButtonsToken*>& lying() const { return lying_; }

  uint64_t startTime = 0;  // elapsed milliseconds of its next slide; 0: none pending
  float angle = 0;
  ofVec3f position, startPosition, endPosition;
  std::string colour, size, shape;
  ButtonsRug* rug = nullptr;
  ofxInteractiveObject* pattern = nullptr;

 private:
  ofxInteractiveObject* object_;
  int id_;
  std::map<int, ofVec2f> touches_;
  std::vector<ButtonsToken*> lying_;
};

}  // namespace shapes::buttons
