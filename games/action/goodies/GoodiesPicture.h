#pragma once
// What the goodies screen draws beside the objects of its scene, as it was
// last drawn: each pill as it shows (state, whole-pixel place, size, turn,
// opacity) and the text of the match timer. The screen asks it whether the
// next picture would differ, and where: a pill that moved or changed gives
// the box it left and the box it takes (its model seen through the camera
// and its shadow); a new timer text the timer's box.

#include <string>
#include <vector>

#include "games/action/goodies/Dainty.h"
#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

class ofCamera;

namespace action::goodies {

class GoodiesMatch;

class GoodiesPicture {
 public:
  // A picture of the match as it is now has just been drawn.
  void drawn(GoodiesMatch& match);
  // Whether a draw now would show a pill otherwise than the last.
  bool pillsChanged(GoodiesMatch& match) const;
  // Whether a draw now would show another timer text than the last.
  bool timerChanged(GoodiesMatch& match) const;
  // The boxes, in the native frame of `height` rows seen through `camera`,
  // outside which a draw now shows what the last one showed: each changed
  // pill's old and new box and the timer's, grown by the scene's edge
  // margin; false when that cannot be told (nothing drawn yet, pills
  // added or taken away). `shadowSize` is the shadow picture's size at
  // scale 1.
  bool changes(GoodiesMatch& match, const ofCamera& camera, float width, float height, ofVec2f shadowSize,
               std::vector<ofRectangle>& boxes) const;

 private:
  struct PillLook {
    DaintyState state = DaintyState::Created;
    ofVec3f place, scale;
    float angle = 0, opacity = 0;
    bool operator==(const PillLook& o) const;
  };
  static std::vector<PillLook> pillLooks(GoodiesMatch& match);
  // Where a pill that looks so paints: its model (a cube around the place
  // as wide as the model's largest extent either way, which holds it in any
  // turn) through the camera, and its shadow on the table.
  static ofRectangle pillBox(const PillLook& look, const ofCamera& camera, float width, float height,
                             ofVec2f shadowSize);

  bool known_ = false;
  std::vector<PillLook> pills_;
  std::string timer_;
};

}  // namespace action::goodies
