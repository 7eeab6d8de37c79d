/*
 * Turns a path from the update list into a final place and a staging place by working on the text
 * alone, without looking at the disk. Unsuitable characters are refused first, then the prefix
 * selects the root, and the remaining segments are normalised one by one. Both results are joined
 * from that same segment list, so they always name the same file below their two bases. A separate
 * check tells whether a finished absolute path lies below a given root.
 */
#include "launcher/ClientPath.h"

namespace {

// The closing slash is part of the match, so a folder such as "PROGRAMDATA2" is not taken for the
// marker.
const std::string kWorkFolderMarker = "PROGRAMDATA/";

bool holdsControlCharacter(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// Keeps empty parts so that callers can refuse them: "a//b" gives "a", "", "b", and a trailing
// slash gives an empty last part.
std::vector<std::string> splitSegments(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string joinSegments(const std::string& base, const std::vector<std::string>& segments) {
  std::string path = base;
  for (const std::string& segment : segments) path = joinPath(path, segment);
  return path;
}

}  // namespace

std::string withoutLeadingDotSlash(const std::string& clientPath) {
  if (clientPath.compare(0, 2, "./") == 0) return clientPath.substr(2);
  return clientPath;
}

bool resolveClientPath(const std::string& clientPath, const LauncherFolders& folders, ResolvedClientPath& resolved,
                       std::string& error) {
  if (clientPath.empty()) {
    error = "empty path";
    return false;
  }
  if (clientPath.find('\\') != std::string::npos) {
    error = "backslash in path";
    return false;
  }
  if (holdsControlCharacter(clientPath)) {
    error = "control character in path";
    return false;
  }
  if (clientPath.front() == '/') {
    error = "absolute path";
    return false;
  }

  // Filled locally and handed over at the end, so a refused path leaves the caller's result
  // unchanged.
  ResolvedClientPath result;
  std::string rest = clientPath;
  std::string rootFolder = folders.exeFolder;
  std::string stagingBase = folders.stagingFolder();
  if (rest.compare(0, kWorkFolderMarker.size(), kWorkFolderMarker) == 0) {
    result.root = ClientPathRoot::WorkFolder;
    rest = rest.substr(kWorkFolderMarker.size());
    rootFolder = folders.workFolder;
    stagingBase += "/PROGRAMDATA";
  } else if (rest.compare(0, 3, "../") == 0) {
    // Only this first "../" selects the parent folder; a second one reaches the loop with no
    // segments and is refused.
    result.root = ClientPathRoot::ParentFolder;
    rest = rest.substr(3);
    rootFolder = folders.parentFolder();
    stagingBase += "/external";
  }

  for (const std::string& segment : splitSegments(rest)) {
    if (segment.empty()) {
      error = "empty segment in path";
      return false;
    }
    if (segment == ".") continue;
    // Takes back the previous segment: "data/a/../b.png" becomes "data/b.png", while
    // "data/../../x" fails at the second "..".
    if (segment == "..") {
      if (result.segments.empty()) {
        error = "path climbs above its root";
        return false;
      }
      result.segments.pop_back();
      continue;
    }
    result.segments.push_back(segment);
  }
  // Reached by paths such as "." or "data/..", where nothing is left to name a file.
  if (result.segments.empty()) {
    error = "path names its root, not a file";
    return false;
  }
  result.localPath = joinSegments(rootFolder, result.segments);
  result.stagingPath = joinSegments(stagingBase, result.segments);
  resolved = std::move(result);
  return true;
}

bool isConfinedBelow(const std::string& path, const std::string& root) {
  if (root.empty() || root.front() != '/' || path.size() <= root.size()) return false;
  if (path.find('\\') != std::string::npos || holdsControlCharacter(path)) return false;
  // With the slash added, "/a/bc" does not count as below "/a/b". The root "/" already ends in
  // one.
  const std::string prefix = root == "/" ? root : root + "/";
  if (path.compare(0, prefix.size(), prefix) != 0) return false;
  for (const std::string& segment : splitSegments(path.substr(prefix.size()))) {
    if (segment.empty() || segment == "." || segment == "..") return false;
  }
  return true;
}
