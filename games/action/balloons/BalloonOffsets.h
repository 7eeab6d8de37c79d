#pragma once
// "FunnyBalloonsGame\offsets.xml": how far each pump layer stands to the
// right (negative: left) of its place in the scene, by the number of
// players. The file has one top-level element per pump layer ("pump_blue",
// ...), each with up to four "offset" elements: the first for one player, the
// second for two, and so on.
//
// A layer whose element is missing, or a missing value, gets 0; a file that
// cannot be read gives nothing (the layers stay where they are). Offsets are
// clamped to a few frame widths.

#include <map>
#include <string>
#include <vector>

namespace action::balloons {

using BalloonOffsets = std::map<std::string, int>;

// Reads the offsets of `layers` for `players` (1 to 4) from the file (a
// data path); false, and nothing, when the file cannot be read.
bool readBalloonOffsets(const std::string& path, const std::vector<std::string>& layers, int players,
                        BalloonOffsets& offsets);
// The same from XML text.
bool readBalloonOffsetsText(const std::string& xml, const std::vector<std::string>& layers, int players,
                            BalloonOffsets& offsets);

}  // namespace action::balloons
