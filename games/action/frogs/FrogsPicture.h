#pragma once
// What the frogs screen draws beside its scene layers (the match's zones),
// listed as it is drawn, and where one such picture differs from another.
//
// Each thing drawn is listed with where it paints (native frame, grown for
// the pixels that edge filtering touches) and how it looks: a template
// object as posed for it, or the values a label or the aiming guide is
// drawn from. Two pictures differ in the boxes of the things one of them
// has and the other lacks: a leaf that drifted a pixel gives the box it
// left and the box it takes; one that stood still gives none.
//
// A picture made for drawing draws each object as it is listed; the caller
// draws its labels and guides itself (drawing()).

#include <cstddef>
#include <vector>

#include "ofRectangle.h"

class ofxInteractiveObject;

namespace action::frogs {

class FrogsPicture {
 public:
  explicit FrogsPicture(bool drawing) : drawing_(drawing) {}

  bool drawing() const { return drawing_; }
  // The object as posed now: listed, and drawn when drawing.
  void object(ofxInteractiveObject& object);
  // Something the caller draws: its source, where it paints (native frame,
  // the margin for edge pixels already added), the values it is drawn from
  // and the hash of its text (0 for none).
  void shape(const void* source, const ofRectangle& box, std::vector<float> look, std::size_t text = 0);
  // Whether every box could be told.
  bool known() const { return known_; }
  // Adds the boxes where this picture and `other` differ.
  void differences(const FrogsPicture& other, std::vector<ofRectangle>& boxes) const;

 private:
  struct Drawn {
    const void* source = nullptr;
    ofRectangle box;
    std::vector<float> look;
    std::size_t text = 0;
    bool operator==(const Drawn& o) const {
      return source == o.source && box == o.box && look == o.look && text == o.text;
    }
  };
  // The things of `list` that `other` lacks, each once.
  static void unmatched(const std::vector<Drawn>& list, const std::vector<Drawn>& other,
                        std::vector<ofRectangle>& boxes);

  bool drawing_;
  bool known_ = true;
  std::vector<Drawn> list_;
};

}  // namespace action::frogs
