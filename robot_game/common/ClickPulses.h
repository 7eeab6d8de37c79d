#pragma once
// A click pulse is the short grow-and-shrink a button plays when tapped; the
// button acts when its pulse ends. A tap belongs to the screen that took it:
// when that screen gives way (a menu hides, the board gives way to a menu or
// the tape), the pulses still under way there end at once without acting:
// each button takes its pulse's last value, its size at rest, and the
// record goes without its end event.

#include <functional>
#include <vector>

#include "scene/Animation.h"

namespace robot_game {

// Ends every record that `isPulse` picks; `atRest` gets each with its last
// value (not called for a record whose template the content lacks).
void endClickPulses(std::vector<Animation>& records, const std::function<bool(const Animation&)>& isPulse,
                    const std::function<void(const Animation&, float)>& atRest);
// The same for the pulses named "<target's name>_scale", each target scaled
// to its pulse's last value.
void endButtonPulses(std::vector<Animation>& records);

}  // namespace robot_game
