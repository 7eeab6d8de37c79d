#pragma once
// The file name part of a path.

#include <string>

namespace tesmira {

// The part of the path after its last '/' or '\'; the whole text when it holds
// neither, and "" when it ends in a separator. Works on UTF-8 and on wide text
// alike (both separators are plain ASCII, never part of a longer character).
std::string fileNameFromPath(const std::string& path);
std::wstring fileNameFromPath(const std::wstring& path);

}  // namespace tesmira
