#pragma once
// The game's two own content files, each a root-less XML document.
//
// "AmusingShapes\eyes.xml": one top-level element per cover that has eyes,
// its tag the cover's object name, with integer attributes "left_x",
// "left_y", "right_x", "right_y" (each 0 when missing): where the eye
// picture is drawn relative to the cover's top-left corner. Only the first
// element of a name counts; a cover without one has no eyes.
//
// "AmusingShapes\cover_offsets.xml": top-level "cover" elements whose text is
// a cover's object name and whose "x" and "y" attributes (0 when missing)
// place the cover inside its box, relative to the box's top-left corner. An
// element with empty text is skipped (the ones after it are still read); a
// later element of the same name replaces an earlier one.
//
// A missing or unreadable file reads as empty: no eyes, no offsets.

#include <map>
#include <string>

#include "ofVec3f.h"
#include "ofxXmlSettings.h"

namespace shapes::amusing_shapes {

struct EyeOffsets {
  ofVec3f left, right;
};

class EyesFile {
 public:
  // Reads the file (a data-folder path).
  void load(const std::string& path);
  // The eyes of a cover; false when the file has no element of that name.
  bool find(const std::string& coverName, EyeOffsets& out) const;

 private:
  ofxXmlSettings xml_;
  bool loaded_ = false;
};

// Cover name -> offset (x, y, 0) inside its box.
std::map<std::string, ofVec3f> readCoverOffsets(const std::string& path);

}  // namespace shapes::amusing_shapes
