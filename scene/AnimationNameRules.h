#pragma once
// What a running record does to its target by the ending of its instance
// name: a name containing "_opacity" sets the target's colour to white with
// the value as alpha (clamped to 0..255), one containing "_scale" sets its
// scale (x, y and z, drawn and target alike) to the value. Other names and
// records without a target are left alone (timers and values read by the
// screen itself).

class Animation;

namespace scene {

void applyNameRules(const Animation& record, float value);

}  // namespace scene
