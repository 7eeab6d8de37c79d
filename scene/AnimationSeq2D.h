#pragma once
// Two keyframe sequences, one per axis, read from one "animationSeq2D" entry
// of an animation file. The owner plays, updates and reads each axis itself.

#include <string>

#include "scene/AnimationSeq.h"

class AnimationSeq2D {
 public:
  // Reads the last "animationSeq2D" entry with that name; false when there is
  // none (the axes are then left as they were).
  bool loadFromXml(const std::string& fileName, const std::string& entryName);

  AnimationSeq x;
  AnimationSeq y;
  std::string name;
  bool repeat = false;
  float speed = 1.0f;
  float scale = 1.0f;
};
