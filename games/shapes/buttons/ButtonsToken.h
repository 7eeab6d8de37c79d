#pragma once
// A loose button of the buttons game: a picture of layer "buttons" that the
// child drags onto a plate. Many tokens share one scene object; the token's
// own position decides where it is drawn, and the object's position is only
// borrowed for a hit test.
//
// A token's colour, size and shape come from its object's name
// (splitTokenName). One finger at a time holds a token; its drag step is
// refused when the token's centre would leave the table (0, 0)-(1920, 1080),
// strictly inside. Moves (home, onto a plate, a glide) run on the move
// sequence ("ObjectMove", 0..1 progress) between move start and move end.
// A glide stays on the table too: one that would carry the centre off it
// ends where it comes within a pixel of the edge (glideEndOnTable), in the
// same time.

#include <cstdint>
#include <map>
#include <string>

#include "ofVec2f.h"
#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractiveObject;

namespace shapes::buttons {

struct TokenName {
  std::string colour, size, shape;
};

// "blue" -> colour; "red_small" -> colour, size; "red__circle" -> colour,
// empty size, shape; "circle_wrong" -> colour "circle", size "wrong".
TokenName splitTokenName(const std::string& name);

// Whether a point lies strictly inside the table the pieces move on.
bool insideTable(float x, float y);

// Moves a piece by a finger's step unless that would take it off the table;
// whether it moved.
bool stepOnTable(ofVec3f& position, const ofVec2f& step);

// Whether the point hits the object of a piece centred at `centre`: the
// object, which the pieces of one kind share, is put there for the test and
// then back.
bool hitsCentredAt(ofxInteractiveObject& object, const ofVec3f& centre, int x, int y);

class ButtonsToken {
 public:
  // `object` must not be null; `move` is the move sequence template.
  ButtonsToken(ofxInteractiveObject* object, const AnimationSeq& move, int id);

  bool hitTest(int x, int y) const;
  // Takes a press or move of the touch; false when the token refuses it.
  bool touchMoved(int x, int y, int touchId);
  // Drops the touch; true when it held the token.
  bool release(int touchId);
  bool heldBy(int touchId) const { return touches_.count(touchId) != 0; }
  bool held() const { return !touches_.empty(); }

  void setTarget(float x, float y, bool animate);
  // Glides on by the last accepted drag step, as far as the table reaches.
  void glide();
  // Moves back to where it was scattered.
  void goHome();
  void updateMove();
  // Shifts the token and its move's ends (it lies on a moving plate).
  void shift(const ofVec3f& step);
  void draw() const;

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& colour() const { return parts_.colour; }
  const std::string& size() const { return parts_.size; }
  const std::string& shape() const { return parts_.shape; }
  ofxInteractiveObject* object() const { return object_; }
  bool moving() const { return move_.isPlaying; }

  uint64_t startTime = 0;  // elapsed milliseconds of its appearance; 0: none pending
  ofVec3f position;
  ofVec3f home;
  ofVec3f scale{0, 0, 0};
  bool draggable = true;
  bool wrong = false;
  ofVec3f moveStart, moveEnd;
  ofVec3f lastStep;

 private:
  ofxInteractiveObject* object_;
  std::string name_;
  TokenName parts_;
  std::map<int, ofVec2f> touches_;
  AnimationSeq move_;
  int id_;
};

}  // namespace shapes::buttons
