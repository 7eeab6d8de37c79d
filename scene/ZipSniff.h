#pragma once
// Whether bytes look like a zip archive, before a zip reader is given them.
//
// Every zip archive, an empty one included, ends with an end-of-central-
// directory record: 22 bytes starting "PK\5\6", followed by at most 64 KiB
// of comment. The zip library reads any stream without complaint, so every
// reader of archives (the scene's zip cache, the robot game's maps, the
// picture puzzles' stores) asks this first and tells a foreign or cut-off
// file from an archive. It only sniffs: an archive that passes may still be
// unreadable.

#include <istream>
#include <string>

namespace scene {

// A whole record within the last 22 + 65535 bytes of the content.
bool looksLikeZip(const std::string& bytes);
// The same for the stream's content, of which it reads only that tail; the
// stream is left cleared and at its start.
bool looksLikeZip(std::istream& in);

}  // namespace scene
