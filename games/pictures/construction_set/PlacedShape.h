#pragma once
// One shape the child has dragged out of the ring onto the screen.
//
// It draws the ring shape's scene object with a transform and colour of its
// own. One finger moves it (only while the finger is strictly inside the
// bounds, without catching up afterwards); two fingers pinch (scale) and
// twist (turn) it; three or more move nothing. While selected it shows a
// dotted frame with a turn handle above it and a scale handle at its
// lower-right corner; a press on a handle drags that handle until its finger
// lifts. It stays selected for 2000 ms after the last finger leaves.
//
// Touches are recorded between frames (handleTouch) and applied once per
// frame (update). The scale stays in 0.05 ... 1 and a turn step never exceeds
// 15 degrees per frame, whatever the fingers do. The object and the two
// handle objects belong to the scene and are shared by every placed shape;
// each hit test borrows them and puts them back.

#include <cstdint>
#include <string>

#include "games/pictures/construction_set/touchAngles.h"
#include "ofColor.h"
#include "ofVec3f.h"

class ofxInteractiveObject;

namespace pictures::construction_set {

class PlacedShape {
 public:
  enum class Handle { None, Rotate, Scale };

  static constexpr float kMinScale = 0.05f;
  static constexpr float kMaxScale = 1.0f;
  static constexpr float kMaxTurnStep = 15.0f;
  static constexpr uint64_t kSelectedAfterRelease = 2000;  // ms
  static constexpr float kRotateHandleGap = 40;            // handle centre above the top edge

  // Takes the object's colour, scale and target z turn (plus `rotationOffset`,
  // the ring's turn) at (x, y). Handles may be null: then none is hit or drawn.
  void init(ofxInteractiveObject* object, float x, float y, float rotationOffset, ofxInteractiveObject* rotateHandle,
            ofxInteractiveObject* scaleHandle);

  // A finger went down or moved (released false) or lifted (released true).
  void handleTouch(float x, float y, int id, bool released);
  bool hitBody(float x, float y) const;
  bool hitScaleHandle(float x, float y) const;
  bool hitRotateHandle(float x, float y) const;

  // Once per frame: the deselection timer, then the recorded touches. True
  // when the shape looks other than after the previous update (moved,
  // scaled, turned, selected or not).
  bool update();
  // Inside the scene's frame buffer, in scene coordinates.
  void draw() const;

  // Queries.
  const ofVec3f& position() const { return position_; }
  float scale() const { return scale_; }
  float rotation() const { return rotation_; }
  const ofColor& colour() const { return colour_; }
  bool selected() const { return selected_; }
  bool holds(int id) const { return touches_.count(id) != 0; }
  Handle handle() const { return handle_; }
  ofxInteractiveObject* object() const { return object_; }
  // Whether something the picture shows may change by itself (the selection
  // running out) or with the next update (touches to apply).
  bool changing() const { return dirty_ || (selected_ && released_); }

  // The centre strictly inside the screen (0, 0, 1920, 1080).
  bool onScreen() const;

 private:
  ofVec2f naturalSize() const;
  // (x, y) turned back by the shape's rotation about its centre.
  ofVec3f unturned(float x, float y) const;
  static bool hitAt(ofxInteractiveObject* object, const ofVec3f& topLeft, const ofVec3f& point);
  void setScale(float value);
  void scaleBy(float delta);
  void turnBy(float angle);
  void applyTouches();
  void moveOrPinch();

  ofxInteractiveObject* object_ = nullptr;
  ofxInteractiveObject* rotateHandle_ = nullptr;
  ofxInteractiveObject* scaleHandle_ = nullptr;
  TouchPoints touches_;
  TouchPoints touchesPrev_;
  bool dirty_ = false;
  float rotation_ = 0;
  ofColor colour_{255, 255, 255, 255};
  ofVec3f position_;
  float scale_ = 0;
  bool selected_ = false;
  int handleOwner_ = 0;
  Handle handle_ = Handle::None;
  bool released_ = false;  // the last finger has left; releaseTime_ counts
  uint64_t releaseTime_ = 0;

  struct Look {
    ofVec3f position;
    float scale = -1, rotation = 0;
    bool selected = false;
    bool operator==(const Look& o) const {
      return position == o.position && scale == o.scale && rotation == o.rotation && selected == o.selected;
    }
  };
  Look look() const { return Look{position_, scale_, rotation_, selected_}; }
  Look lastLook_;  // after the previous update; scale -1: never updated
};

// Larger shapes first: the draw order puts smaller shapes over larger ones.
bool largerScaleFirst(const PlacedShape& a, const PlacedShape& b);

}  // namespace pictures::construction_set
