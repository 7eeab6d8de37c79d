#pragma once
// The sequences of the goodies game's "goodies\animations.xml", read by
// name. A sequence the file lacks stays empty (its animation ends at once
// and the step moves on) and is named in one warning line; each is read
// once per game, the gluttons' two for all four.

#include <string>

#include "ofLog.h"
#include "scene/AnimationSeq.h"

namespace action::goodies {

// The sequence `name` of the file.
inline AnimationSeq goodiesSequence(const std::string& name) {
  const char* const file = "goodies\\animations.xml";
  AnimationSeq seq;
  if (!seq.loadFromXml(file, name)) ofLogWarning("Goodies") << "no sequence \"" << name << "\" in " << file;
  return seq;
}

}  // namespace action::goodies
