#pragma once
// Keyframe sequences of the robot game's animation file, read once.
//
// Robots, stars and markers each take several entries of "Robby/animations.xml";
// reading the file once per entry and per robot would parse it dozens of
// times on a map with many stars. get() parses the file the first time it is
// asked for, keeps it until clear(), and hands out copies. An entry the file
// lacks is logged once per name and comes back empty: such a sequence has no
// length, so a run of it ends at its first update.

#include <string>

#include "scene/AnimationSeq.h"

namespace robot_game {

class RobotSequences {
 public:
  // The robot game's animation file.
  static const char* const kFile;  // "Robby/animations.xml"

  // A copy of the entry (named like it even when missing).
  static AnimationSeq get(const std::string& entryName);
  // Forgets the parsed file (content was rewritten, or a test changes folders).
  static void clear();
};

}  // namespace robot_game
