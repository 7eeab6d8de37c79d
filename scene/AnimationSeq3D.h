#pragma once
// Three keyframe sequences, one per axis, read from one "animationSeq3D" entry
// of an animation file. The owner plays, updates and reads each axis itself.

#include <string>

#include "scene/AnimationSeq.h"

class AnimationSeq3D {
 public:
  // Reads the last "animationSeq3D" entry with that name; false when there is
  // none (the axes are then left as they were).
  bool loadFromXml(const std::string& fileName, const std::string& entryName);

  AnimationSeq x;
  AnimationSeq y;
  AnimationSeq z;
  std::string name;
  float scale = 1.0f;
  bool repeat = false;
};
