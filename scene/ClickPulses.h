#pragma once
// A click pulse is the short grow-and-shrink a button plays when tapped; the
// button acts when its pulse ends. A tap belongs to the screen that took it:
// when that screen gives way, the pulses still under way there end at once
// without acting: each button takes its pulse's last value (its size at
// rest), and the record goes without its end event. A record whose template
// the content lacks has no last value: it goes without one.

#include <functional>
#include <string>
#include <vector>

#include "scene/Animation.h"

class AnimationPlayer;

namespace scene {

// Ends every record that `isPulse` picks, as above. `atRest` gets each with
// its last value; without it, the record's target (if any) takes that value
// as its scale.
void endClickPulses(std::vector<Animation>& records, const std::function<bool(const Animation&)>& isPulse,
                    const std::function<void(const Animation&, float)>& atRest = nullptr);
// The same for every record of the player whose name ends with `suffix`
// ("_click").
void endClickPulses(AnimationPlayer& player, const std::string& suffix);
// A record named after its target with the suffix ("play_click", "button_scale").
bool isPulseOfTarget(const Animation& record, const std::string& suffix);

}  // namespace scene
