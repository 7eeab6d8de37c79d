#pragma once
// A click pulse is the short grow-and-shrink a button plays when tapped; the
// button acts when its pulse ends. A tap belongs to the screen that took it:
// when that screen gives way (a menu hides, a lesson changes its stage or is
// left, the chooser starts a lesson), the pulses still under way there end
// at once without acting (endClickPulses): each button takes its pulse's
// last size, its size at rest, and the record goes without its end event.
// The board games' menus use the same rule (boardgames::MenuCore).

#include <functional>
#include <string>
#include <vector>

#include "scene/Animation.h"

class AnimationPlayer;

namespace lessons {

// Ends every record that `isPulse` picks, as above.
void endClickPulses(std::vector<Animation>& records, const std::function<bool(const Animation&)>& isPulse);
// Every record whose name ends with `suffix` ("_click").
void endClickPulses(AnimationPlayer& player, const std::string& suffix);
// A record named after its target with the suffix ("play_click", "task3_scale").
bool isPulseOfTarget(const Animation& record, const std::string& suffix);

}  // namespace lessons
