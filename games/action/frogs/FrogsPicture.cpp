/*
 * Lists each painted thing with its source, box and look, and compares two such lists. object()
 * reads the look from a scene object, shape() takes it from the caller, and both append to one
 * list. differences() does not look at known_, so its caller has to ask known() of both pictures.
 */
#include "games/action/frogs/FrogsPicture.h"

#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace action::frogs {

void FrogsPicture::object(ofxInteractiveObject& object) {
  // The template layers ("objects" and the frog layers) stand at the
  // origin: an object's box in its layer is its box in the native frame.
  ofRectangle box;
  if (object.boxNow(box)) {
    const ofVec3f p = object.getPosition(), s = object.getScale(), r = object.getRotation(), v = object.getPivot();
    const ofColor c = object.getColor();
    list_.push_back({&object, scene::growBox(box, ofxInteractive::kEdgeMargin),
                     {p.x, p.y, p.z, s.x, s.y, s.z, r.x, r.y, r.z, v.x, v.y, v.z, static_cast<float>(c.r),
                      static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)},
                     0});
  } else {
    // Without a box the object cannot be listed; one such object marks the whole picture, as
    // nothing sets the flag back.
    known_ = false;
  }
  if (drawing_) object.draw();
}

void FrogsPicture::shape(const void* source, const ofRectangle& box, std::vector<float> look, std::size_t text) {
  list_.push_back({source, box, std::move(look), text});
}

void FrogsPicture::unmatched(const std::vector<Drawn>& list, const std::vector<Drawn>& other,
                             std::vector<ofRectangle>& boxes) {
  // Each entry of the other list matches only once, so a thing listed twice here and once there
  // still gives one box.
  std::vector<bool> matched(other.size(), false);
  for (const Drawn& d : list) {
    bool same = false;
    for (std::size_t i = 0; i < other.size() && !same; ++i) {
      if (!matched[i] && other[i] == d) matched[i] = same = true;
    }
    if (!same && !scene::isEmptyBox(d.box)) boxes.push_back(d.box);
  }
}

void FrogsPicture::differences(const FrogsPicture& other, std::vector<ofRectangle>& boxes) const {
  unmatched(list_, other.list_, boxes);
  unmatched(other.list_, list_, boxes);
}

}  // namespace action::frogs
