#pragma once
// Content files name other content files by paths relative to the data
// folder. Such a path must stay inside it: an absolute path or a ".." step
// would let a content file (which arrives through updates) read any file of
// the machine and copy it into a scene cache.

#include <string>

// False (and logged once per call) for an absolute path or one with a ".."
// component; "\" and "/" both count as separators.
bool isSceneContentPath(const std::string& path);
