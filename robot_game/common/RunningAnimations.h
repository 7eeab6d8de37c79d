#pragma once
// The robot game's own running-animation lists.
//
// Every component of the robot game keeps a vector of Animation records and
// advances it once per frame. The walk goes by index, so records appended by
// a callback during the walk (an end that starts the next step) are visited
// in the same pass. Each record drives its target by the scene's name rules
// (scene/AnimationNameRules.h); records without a target only report their
// values.

#include <functional>
#include <string>
#include <vector>

#include "scene/Animation.h"

namespace robot_game {

// Called with each advanced record and its value.
using AnimationStep = std::function<void(Animation& record, float value)>;
// Called once a record's sequence has stopped, after it left the list.
using AnimationEnd = std::function<void(const Animation& record)>;

// Advances every record in order: update, the name rules, step; a stopped
// record is erased, then `end` runs with its copy. Callbacks may append
// records; they must not erase any (the walk does that).
void updateRunningAnimations(std::vector<Animation>& records, const AnimationStep& step = {},
                             const AnimationEnd& end = {});

}  // namespace robot_game
